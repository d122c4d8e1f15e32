#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/FigureShelf.h"
#include "gameCore/actors/states/PlayerCast.h"
#include "gameCore/app/Constants.h"
#include "gameCore/world/GameEffectManager.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/RemoteUnits.h"

namespace game::test {
namespace {

using data::config::SkillTmpl;
using engine::Vec2;
using Anim = GameAvatar::AnimState;
using Code = CPlayerEntity::StateCode;

constexpr std::int32_t kShot = 100101;
constexpr std::int32_t kSpin = 100102;
constexpr std::int32_t kLunge = 100103;
constexpr std::int32_t kArrow = 77;
constexpr std::int32_t kRivalId = 3003;

/// A shot at a unit whose arrow leaves at half of its action, which plays at double speed; a spin of another action
/// with an arrow of its own; a lunge that covers three units in a tenth of a second while its action plays a second.
constexpr std::string_view kSkills = R"({"data": [
    {"id": 100101, "action": 2, "actionPlaySpeed": 2, "skillTarget": 0, "ballisticEffect": 77, "ReadyTime": 0.5},
    {"id": 100102, "action": 8, "skillTarget": 0, "ballisticEffect": 77, "ReadyTime": 0},
    {"id": 100103, "action": 3, "specialMoveSpeed": 30}
]})";

/// The local player with the figure, and another role to shoot at.
class PlayerCastAnimationTest : public FigureShelf {
protected:
    PlayerCastAnimationTest() {
        SkillTmpl::AddConfigsByJson(kSkills);
        nolt::NET_SIS_get_role_init_state_att record;
        record.dwRoleId = 1001;
        record.nAtt.assign(Constants::ERA_End, 0);
        record.nAtt[Constants::ERA_MaxHP] = 100;
        record.nAtt[Constants::ERA_HP] = 100;
        nolt::NET_SIS_goto_new_map map;
        map.faceTo1 = -1;
        player.InitPlayerRole(scene, record, map);
        player.Avatar().InitMonsterAvatar(kFigure);
        player.Avatar().UpdateAllReplacement();
        for (int frame = 0; frame < 10 && !player.Avatar().BodyRenderer(); ++frame) Frames();

        nolt::NET_SIS_get_remote_role_state rival;
        rival.RoleData.dwID = kRivalId;
        rival.RoleData.fPos0 = 3;
        rival.RoleData.destfPos0 = 3;
        scene.AddUnit(rival);
    }

    ~PlayerCastAnimationTest() override {
        SkillTmpl::ClearConfigs();
        // Only the figure is shipped here.
        for (const std::string& error : TakeErrors()) {
            if (!error.starts_with("load effects/") && !error.starts_with("load units/")) ADD_FAILURE() << error;
        }
    }

    /// One frame of the world and of the player.
    void Frame() {
        Frames();
        player.OnPlayerActorUpdate(static_cast<float>(kFrame));
    }

    bool Confirm(std::int32_t skillId) {
        nolt::NET_SIS_skill data;
        data.dwSkillID = skillId;
        data.dwTarRoleID = kRivalId;
        const SkillTmpl* skill = SkillTmpl::Find(skillId);
        return player.TryChangeState<PlayerCast>(Code::cast, [&](PlayerCast& s) { s.Init(data, *skill); });
    }

    static std::size_t Arrows() {
        std::size_t count = 0;
        const GameEffectManager& effects = GameEffectManager::Instance();
        for (std::size_t i = 0; i < effects.SlotCount(); ++i) count += effects.Slot(i).effectId == kArrow ? 1 : 0;
        return count;
    }

    engine::Physics physics;
    GameScene& scene = AddRoot("map").AddComponent<GameScene>();
    CPlayerEntity& player = scene.GetNode().AddChild("player").AddComponent<CPlayerEntity>();
};

TEST_F(PlayerCastAnimationTest, ACastFiresOneArrowOnceItsActionIsHalfwayAndEndsWithTheAction) {
    ASSERT_NE(player.Avatar().BodyRenderer(), nullptr);
    ASSERT_TRUE(Confirm(kShot));
    EXPECT_EQ(player.Direction(), CDirection::Right);
    EXPECT_EQ(player.Avatar().GetCurrentAnimState(), Anim::Attack);

    // At double speed the action takes half a second, and the arrow leaves after a quarter.
    std::vector<std::size_t> arrows;
    int frames = 0;
    for (; frames < 64 && player.IsInState(Code::cast); ++frames) {
        Frame();
        if (frames == 12 || frames == 20) arrows.push_back(Arrows());
    }
    EXPECT_THAT(arrows, testing::ElementsAre(0, 1));
    EXPECT_EQ(Arrows(), 1U);
    // Longer than the grace for an action that never plays.
    EXPECT_NEAR(frames * kFrame, 0.5, 2 * kFrame);
    EXPECT_FLOAT_EQ(player.Avatar().GetAnimSpeed(), 1);
}

TEST_F(PlayerCastAnimationTest, ASecondCastWithAnotherActionEndsTheFirstOnceItsActionHasBeenSeen) {
    ASSERT_TRUE(Confirm(kShot));
    Frame();
    ASSERT_TRUE(Confirm(kSpin));
    // The spin's action never plays: the state sees the shot's replaced and stands, with no arrow of either.
    Frame();
    EXPECT_TRUE(player.IsInState(Code::idle));
    EXPECT_EQ(Arrows(), 0U);
}

TEST_F(PlayerCastAnimationTest, ADashStaysOnItsPointUntilItsActionIsOver) {
    nolt::NET_SIS_special_move lunge;
    lunge.eType = nolt::NET_SIS_special_move::ESMT_Assault;
    lunge.vDestPos0 = 3;
    lunge.vDestDir0 = 1;
    lunge.dwParam = kLunge;
    player.OnForceMove(lunge);
    ASSERT_TRUE(player.IsInState(Code::specialMoveDash));
    for (int frame = 0; frame < 8; ++frame) Frame();
    EXPECT_EQ(player.Position(), Vec2(3, 0));
    EXPECT_TRUE(player.IsInState(Code::specialMoveDash));
    int frames = 8;
    for (; frames < 128 && !player.IsInState(Code::idle); ++frames) Frame();
    EXPECT_NEAR(frames * kFrame, 1, 2 * kFrame);
    EXPECT_EQ(player.Position(), Vec2(3, 0));
}

}  // namespace
}  // namespace game::test
