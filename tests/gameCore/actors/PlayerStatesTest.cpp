#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "gameCore/actors/PlayerFixture.h"
#include "gameCore/actors/states/PlayerMove.h"
#include "gameCore/actors/states/PlayerMoveMoment.h"
#include "gameCore/actors/states/PlayerMoveTo.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/world/CDirectionHelper.h"
#include "gameCore/world/GameAudioManager.h"
#include "support/TempFolder.h"

namespace game::test {
namespace {

using engine::Vec2;
using Anim = GameAvatar::AnimState;
using Code = CPlayerEntity::StateCode;
using GoTo = CPlayerEntity::GoToRangeError;

class PlayerStatesTest : public PlayerFixture {
protected:
    PlayerStatesTest() { setting.isOpenClickMove = true; }
    ~PlayerStatesTest() override { setting.isOpenClickMove = true; }

    PlayerMoveTo& MoveTo() {
        bool running = false;
        return *player->TryGetState<PlayerMoveTo>(Code::moveTo, running);
    }

    /// Frames until the player stands again; false when it never does.
    bool WalkUntilIdle(int most = 2000) {
        for (int frame = 0; frame < most; ++frame) {
            Frames();
            EXPECT_FALSE(IsBlockedAt(player->Position()));
            if (player->IsInState(Code::idle)) return true;
        }
        return false;
    }

    void Dizzy() {
        nolt::NET_SIS_set_state state;
        state.eState = Constants::ES_Dizzy;
        player->OnRemoteStateChanged(state);
    }

    PlayerSetting& setting = PlayerSetting::Instance();
};

TEST_F(PlayerStatesTest, TheJoystickWalksOrRunsThePlayerAndItsReleaseStopsItInTheSameFrame) {
    auto& p = Enter(CenterOf(5, 20));
    stick.direction = CDirection::Right;
    Frames();
    ASSERT_TRUE(p.IsInState(Code::move));
    EXPECT_EQ(p.Avatar().GetCurrentAnimState(), Anim::Run);
    ASSERT_NE(GameAudioManager::Instance().MoveAudioSource(), nullptr);

    Vec2 at = p.Position();
    Frames();
    EXPECT_FLOAT_EQ(p.Position().x - at.x, kSpeed * kDt);
    stick.jog = true;
    at = p.Position();
    Frames();
    EXPECT_EQ(p.Avatar().GetCurrentAnimState(), Anim::Walk);
    EXPECT_FLOAT_EQ(p.Position().x - at.x, kSpeed * kDt / 2);
    EXPECT_TRUE(p.playerSyncOpration.walk().bIsWalk);

    stick.direction = CDirection::None;
    at = p.Position();
    Frames();
    EXPECT_TRUE(p.IsInState(Code::idle));
    EXPECT_EQ(p.Position(), at);
    // The stop leaves with that frame's flush.
    EXPECT_EQ(p.playerSyncOpration.stand().curPos0, at.x);
    EXPECT_EQ(p.playerSyncOpration.stand().curPos2, at.y);
    EXPECT_EQ(p.playerSyncOpration.stand().faceTo0, 1);
}

TEST_F(PlayerStatesTest, APlayerWhoMayNotMoveStopsWalking) {
    auto& p = Enter(CenterOf(5, 20));
    stick.direction = CDirection::Right;
    Frames(2);
    Dizzy();
    const Vec2 at = p.Position();
    Frames();
    EXPECT_TRUE(p.IsInState(Code::idle));
    EXPECT_EQ(p.Position(), at);
    // Nor does a request start a walk.
    EXPECT_FALSE(p.TryStartMove());
    EXPECT_FALSE(p.TryStartMoveMoment(CenterOf(9, 20)));
    EXPECT_EQ(p.TryStartMoveTo(CenterOf(9, 20), 0), nullptr);
    EXPECT_EQ(p.GoToPointRange(CenterOf(9, 20), 1, 3), GoTo::disableMove);

    nolt::NET_SIS_set_state free;
    p.OnRemoteStateChanged(free);
    stick.direction = CDirection::None;
    ASSERT_NE(p.TryStartMoveTo(CenterOf(12, 20), 0), nullptr);
    Frames(2);
    Dizzy();
    Frames();
    EXPECT_TRUE(p.IsInState(Code::idle));
}

TEST_F(PlayerStatesTest, AStepTowardsATapLastsWhatTheSpeedNeedsForItAtMostSixTenths) {
    setting.isOpenClickMove = false;
    auto& p = Enter(CenterOf(5, 20));
    const struct {
        Vec2 offset;
        float lastTime;
        CDirection dir;
    } cases[] = {
        {{5, 0}, 0.6F, CDirection::Right},
        {{0, 1}, 0.2F, CDirection::Up},
        {{-0.5F, -0.5F}, std::sqrt(0.5F) / kSpeed, CDirection::DownLeft},
    };
    bool running = false;
    auto* step = p.TryGetState<PlayerMoveMoment>(Code::moveMoment, running);
    for (const auto& c : cases) {
        p.OnGroundPointDown({}, p.Position() + c.offset);
        ASSERT_TRUE(p.IsInState(Code::moveMoment));
        EXPECT_FLOAT_EQ(step->lastTime(), c.lastTime);
        EXPECT_EQ(step->dir(), c.dir);
    }
    // It runs along its direction until the time is up.
    const Vec2 at = p.Position();
    EXPECT_TRUE(WalkUntilIdle());
    const Vec2 walked = p.Position() - at;
    EXPECT_NEAR(glm::length(walked), std::sqrt(0.5F), 2 * kSpeed * kDt);
    EXPECT_EQ(CDirectionHelper::ConvertValue(walked), CDirection::DownLeft);
}

TEST_F(PlayerStatesTest, ATapOnTheOwnSpotKeepsTheFacingAndASecondStepTheSameWayIsAnnounced) {
    setting.isOpenClickMove = false;
    auto& p = Enter(CenterOf(5, 20));
    p.OnGroundPointDown({}, p.Position());
    EXPECT_TRUE(p.IsInState(Code::idle));
    EXPECT_EQ(p.Direction(), CDirection::Down);

    p.OnGroundPointDown({}, p.Position() + Vec2(1, 0));
    ASSERT_TRUE(WalkUntilIdle());
    p.OnGroundPointDown({}, p.Position() + Vec2(1, 0));
    std::int32_t sent = 0;
    p.playerSyncOpration.SyncLocalToRemote(sent);
    Frames();
    // The first step after the stop tells the server again that the player runs.
    EXPECT_EQ(p.playerSyncOpration.PendingCount(), 1U);
    EXPECT_GT(p.playerSyncOpration.walk().dstPos0, p.Position().x);
}

TEST_F(PlayerStatesTest, ATapWhileTheJoystickIsHeldOnlyClearsTheTargetAndARightClickKeepsIt) {
    auto& p = Enter(CenterOf(5, 20));
    auto& other = scene->GetNode().AddChild("other").AddComponent<CEntity>();
    stick.direction = CDirection::Up;
    Frames();
    p.SetCurrentTarget(&other, false);
    p.OnGroundPointDown({}, CenterOf(12, 20));
    EXPECT_EQ(p.currentTarget(), nullptr);
    EXPECT_TRUE(p.IsInState(Code::move));

    stick.direction = CDirection::None;
    Frames();
    ::test::TempFolder folder;
    engine::Device windows{{.platform = engine::Platform::Windows, .dataFolder = folder.Path() / "data"}};
    p.SetCurrentTarget(&other, false);
    p.OnGroundPointDown({.button = engine::MouseButton::Right}, CenterOf(12, 20));
    EXPECT_EQ(p.currentTarget(), &other);
    EXPECT_TRUE(p.IsInState(Code::moveTo));
    p.OnGroundPointDown({.button = engine::MouseButton::Left}, CenterOf(3, 20));
    EXPECT_EQ(p.currentTarget(), nullptr);
    EXPECT_EQ(MoveTo().dstPos(), CenterOf(12, 20));
}

TEST_F(PlayerStatesTest, AWalkWithinTheOwnCellGoesStraightToTheTappedPixel) {
    auto& p = Enter(CenterOf(5, 20));
    const Vec2 tap = CenterOf(5, 20) + Vec2(0.10456F, 0.0299F);
    ASSERT_NE(p.TryStartMoveTo(tap, 0), nullptr);
    ASSERT_EQ(MoveTo().wayPoints().size(), 1U);
    EXPECT_EQ(MoveTo().wayPoints()[0], engine::IVec2(std::trunc(tap.x * 100), std::trunc(tap.y * 100)));
    EXPECT_FALSE(MoveTo().PathInvalid());
    // The last step is a whole one, so the player ends within a step of the point.
    EXPECT_TRUE(WalkUntilIdle());
    EXPECT_LT(glm::distance(p.Position(), tap), kSpeed * kDt);
}

TEST_F(PlayerStatesTest, AWalkFindsItsWayAroundAWallAndStopsWithinTheStopDistance) {
    // A wall two cells thick across the middle with a gap at the bottom.
    for (std::int32_t row = 8; row < kRows; ++row) {
        Block(10, row);
        Block(11, row);
    }
    auto& p = Enter(CenterOf(6, 24));
    const Vec2 goal = CenterOf(15, 24);
    auto* walk = p.TryStartMoveTo(goal, 0.3F);
    ASSERT_NE(walk, nullptr);
    EXPECT_GT(walk->wayPoints().size(), 1U);
    EXPECT_TRUE(WalkUntilIdle());
    const float left = glm::distance(p.Position(), goal);
    EXPECT_LT(left, 0.3F);
    EXPECT_GT(left, 0.2F);
}

TEST_F(PlayerStatesTest, AnUnreachableDestinationEndsTheWalkAtOnceAndTheApproachSaysSo) {
    // The goal sits in a closed room.
    for (std::int32_t row = 16; row <= 26; ++row) {
        Block(20, row);
        Block(24, row);
    }
    for (std::int32_t col = 20; col <= 24; ++col) {
        Block(col, 16);
        Block(col, 17);
        Block(col, 25);
        Block(col, 26);
    }
    auto& p = Enter(CenterOf(5, 20));
    const Vec2 goal = CenterOf(22, 21);
    ASSERT_NE(p.TryStartMoveTo(goal, 0), nullptr);
    EXPECT_TRUE(MoveTo().PathInvalid());
    Frames();
    EXPECT_TRUE(p.IsInState(Code::idle));
    EXPECT_EQ(p.GoToPointRange(goal, 1, 3), GoTo::targetPathInvalid);
    EXPECT_EQ(p.GoToPointRange(p.Position() + Vec2(0.5F, 0), 1, 3), GoTo::successed);
    EXPECT_EQ(p.GoToPointRange(CenterOf(9, 20), 1, 3), GoTo::moving);
    EXPECT_TRUE(p.IsInState(Code::moveTo));
}

TEST_F(PlayerStatesTest, ATargetPlacedOffTheMapOrAtNoNumberHasNoWayToIt) {
    auto& p = Enter(CenterOf(5, 20));
    ASSERT_NE(p.TryStartMoveTo(CenterOf(12, 20), 0), nullptr);
    // The server may place the player, and the target that the automatic fight follows, anywhere.
    p.SetPosition(Vec2(1e9F, 3));
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (const Vec2 target : {Vec2(-kInfinity, 3), Vec2(std::nanf(""), 3), Vec2(3e9F, 3), Vec2(3, -1)}) {
        MoveTo().UpdatePath(target, 0);
        EXPECT_TRUE(MoveTo().PathInvalid()) << target.x << ", " << target.y;
        EXPECT_THAT(MoveTo().wayPoints(), testing::IsEmpty());
    }
}

TEST_F(PlayerStatesTest, ARunningWalkPlansAgainOnlyForADestinationThatMovedATenth) {
    auto& p = Enter(CenterOf(5, 20));
    ASSERT_NE(p.TryStartMoveTo(CenterOf(15, 20), 0), nullptr);
    Frames(3);
    const auto planned = MoveTo().wayPoints();
    p.TryStartMoveTo(CenterOf(15, 20) + Vec2(0, 0.09F), 0.5F);
    EXPECT_EQ(MoveTo().dstPos(), CenterOf(15, 20));
    EXPECT_EQ(MoveTo().wayPoints(), planned);
    p.TryStartMoveTo(CenterOf(15, 20) + Vec2(0, 0.11F), 0.5F);
    EXPECT_EQ(MoveTo().dstPos(), CenterOf(15, 20) + Vec2(0, 0.11F));
    EXPECT_FLOAT_EQ(MoveTo().sqrStoppingDistance(), 0.25F);
    EXPECT_TRUE(p.IsInState(Code::moveTo));
}

TEST_F(PlayerStatesTest, AWalkThatTheGridKeepsBlockingPlansAgainAfterFiveSeconds) {
    auto& p = Enter(CenterOf(5, 20));
    ASSERT_NE(p.TryStartMoveTo(CenterOf(15, 20), 0), nullptr);
    Frames();
    // A wall appears across the planned way, and the player keeps running into it.
    for (std::int32_t row = 0; row < kRows; ++row) Block(7, row);
    auto& walk = MoveTo();
    float longest = 0;
    for (int frame = 0; frame < 10 * 64 && walk.navMeshBlockLastTime >= longest; ++frame) {
        longest = walk.navMeshBlockLastTime;
        EXPECT_FALSE(walk.PathInvalid());
        Frames();
    }
    // The block timer started again just past five seconds, and the new plan finds no way through the wall.
    EXPECT_GT(longest, PlayerMoveTo::kNavBlockReplanTime - kDt);
    EXPECT_LE(longest, PlayerMoveTo::kNavBlockReplanTime);
    EXPECT_EQ(walk.navMeshBlockLastTime, 0);
    EXPECT_TRUE(walk.PathInvalid());
    EXPECT_TRUE(p.IsInState(Code::moveTo));
    Frames();
    EXPECT_TRUE(p.IsInState(Code::idle));
}

}  // namespace
}  // namespace game::test
