#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/support/WorldTest.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CEntityPool.h"

namespace game {
namespace {

using data::config::MonsterTmpl;

class CEntityTest : public test::WorldTest {
protected:
    CEntity& AddUnit(const std::string& name = "unit") { return AddRoot(name).AddComponent<CEntity>(); }
};

TEST_F(CEntityTest, AttributesOfOtherUnitsFollowTheirOwnNumbering) {
    CEntity& unit = AddUnit();
    struct Case {
        std::int32_t id;
        std::int32_t value;
    };
    for (const Case c : {Case{0, 200}, Case{1, 50}, Case{2, 0}, Case{3, 10}, Case{5, 25000}, Case{19, 5000},
                         Case{4, 99}, Case{8, 77}}) {
        unit.SetRemoteAttribute(c.id, c.value);
    }
    EXPECT_EQ(unit.hpMax, 200);
    EXPECT_EQ(unit.hp, 50);
    EXPECT_FLOAT_EQ(unit.hpPercent, 0.25F);
    // A maximum of 0 gives an empty bar, never NaN.
    EXPECT_EQ(unit.mpPercent, 0);
    EXPECT_FLOAT_EQ(unit.moveSpeed, 2.5F);
    EXPECT_FLOAT_EQ(unit.attackAcceleration, 0.5F);
}

TEST_F(CEntityTest, TemplateBodyWithoutSizesGetsTheDefaultColliderStandingOnTheUnit) {
    CEntity& unit = AddUnit();
    unit.SetBodySize(2, 1);
    unit.EnableCollider();
    MonsterTmpl tmpl;
    unit.SetBodySize(tmpl);
    ASSERT_NE(unit.Collider(), nullptr);
    EXPECT_FLOAT_EQ(unit.bodyHeight, 1);
    EXPECT_FLOAT_EQ(unit.bodyRadius, 0.3F);
    EXPECT_FLOAT_EQ(unit.Collider()->Size().x, 0.6F);
    EXPECT_FLOAT_EQ(unit.Collider()->Size().y, 1);
    EXPECT_FLOAT_EQ(unit.Collider()->Offset().y, 0.5F);
    for (const float bad : {0.0F, -1.0F}) {
        unit.SetBodyScale(bad);
        EXPECT_EQ(unit.Scale(), engine::Vec2(1));
    }
}

TEST_F(CEntityTest, PoolHandsOutItsLastUnitAndThenNothing) {
    CEntity& unit = AddUnit();
    engine::Node& mount = AddRoot("units");
    CEntityPool::Instance().Put(unit);
    EXPECT_EQ(CEntityPool::Instance().Pick(mount), &unit);
    EXPECT_EQ(unit.GetNode().Parent(), &mount);
    EXPECT_EQ(CEntityPool::Instance().Pick(mount), nullptr);
}

}  // namespace
}  // namespace game
