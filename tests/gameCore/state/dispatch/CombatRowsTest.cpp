/*
 * Hands combat and movement messages to the dispatcher and checks what they change in a scene with
 * a player and, in the first test, one other unit. The fixture loads a single skill for the casts
 * to name, and two helpers fill in the cast and revival messages. The steps of a test build on
 * each other: the death has a cast to drop, and the revival has a death to undo.
 */
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/state/dispatch/RowsFixture.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/combat/Death.h"
#include "gameProtocal/item/SafeCircle.h"
#include "gameProtocal/world/Movement.h"

namespace game {
namespace {

using data::config::SkillTmpl;
using engine::Vec2;

constexpr std::int32_t kSlash = 101;

class CombatRowsTest : public test::RowsFixture {
protected:
    CombatRowsTest() {
        SkillTmpl::ClearConfigs();
        SkillTmpl::AddConfigsByJson(R"({"data": [{"id": 101, "skillName": "Slash", "attackRange": 1}]})");
    }
    ~CombatRowsTest() override { SkillTmpl::ClearConfigs(); }

    static nolt::NET_SIS_skill Cast(std::int32_t caster, std::int32_t error = 0) {
        return {.dwSrcRoleID = caster, .dwTarRoleID = kPlayerId, .dwSkillID = kSlash, .dw_error_code = error};
    }
    // The ground position travels in components 0 and 2, so at.y goes into curPos2: {3, 1} is sent
    // as curPos0 = 3 and curPos2 = 1.
    static nolt::NET_SIS_role_revive Revival(std::int32_t unit, Vec2 at, std::int32_t error = 0) {
        return {.dw_error_code = error, .dw_role_id = unit, .dwMapId = 3, .curPos0 = at.x, .curPos2 = at.y};
    }
};

TEST_F(CombatRowsTest, OtherUnitsCastDieAndReviveAsTheServerSays) {
    CEntity& other = Role(7, {2, 2});
    // Targeting the unit first gives its death something to clear in the player.
    Player().SetCurrentTarget(&other, false);

    EXPECT_TRUE(Receive(Cast(7, 12)));
    EXPECT_EQ(other.BehaviourSequenceSize(), 0) << "a refused cast shows nothing";
    EXPECT_TRUE(Receive(Cast(7)));
    EXPECT_EQ(other.BehaviourSequenceSize(), 1);
    // The test made no unit 404, and the row still takes the packet.
    EXPECT_TRUE(Receive(Cast(404)));

    EXPECT_TRUE(Receive(nolt::NET_SIS_role_dead{.dw_role_id = 7, .dwSrcRoleID = kPlayerId}));
    EXPECT_EQ(other.BehaviourSequenceSize(), 0) << "it falls at once, dropping the cast";
    EXPECT_EQ(Player().currentTarget(), nullptr) << "the player lets go of a dead target";

    EXPECT_TRUE(Receive(Revival(7, {3, 1}, 2)));
    EXPECT_EQ(other.BehaviourSequenceSize(), 0);
    EXPECT_TRUE(Receive(Revival(7, {3, 1})));
    // Time has to pass before the unit's place is checked, whereas the player's own revival below
    // is checked at once.
    RunSeconds(1);
    EXPECT_EQ(other.Position(), Vec2(3, 1));

    nolt::NET_SIS_special_move push{.eType = nolt::NET_SIS_special_move::ESMT_Teleport, .dw_role_id = 7};
    push.vDestPos0 = 1;
    push.vDestPos2 = 4;
    EXPECT_TRUE(Receive(push));
    RunSeconds(1);
    EXPECT_EQ(other.Position(), Vec2(1, 4));
}

TEST_F(CombatRowsTest, ThePlayersOwnDeathAndRevivalGoToThePlayer) {
    EXPECT_TRUE(Receive(nolt::NET_SIS_role_dead{.dw_role_id = kPlayerId, .nCanYuandiFuHuo = 1}));
    EXPECT_TRUE(Player().IsInState(CPlayerEntity::StateCode::dead));

    EXPECT_TRUE(Receive(Revival(kPlayerId, {6, 6}, 3)));
    EXPECT_TRUE(Player().IsInState(CPlayerEntity::StateCode::dead)) << "a refused revival only shows its tip";
    EXPECT_TRUE(Receive(Revival(kPlayerId, {6, 6})));
    EXPECT_FALSE(Player().IsInState(CPlayerEntity::StateCode::dead));
    EXPECT_EQ(Player().Position(), Vec2(6, 6));
}

TEST_F(CombatRowsTest, ASafeCircleJoinsTheMap) {
    EXPECT_TRUE(Receive(nolt::item::NET_S2C_tvt_map_center_pos{.fPosX = 4, .fPosZ = 5, .fRadius = 9, .fSpeed = 1}));
    // The list is optional, so it has to exist before the lines below look into it.
    ASSERT_TRUE(Scene().redSafeAreaList().has_value());
    ASSERT_EQ(Scene().redSafeAreaList()->size(), 1U);
    EXPECT_EQ(Scene().redSafeAreaList()->front().pos, Vec2(4, 5));
    EXPECT_NE(Scene().redSafeAreaShow(), nullptr);
}

}  // namespace
}  // namespace game
