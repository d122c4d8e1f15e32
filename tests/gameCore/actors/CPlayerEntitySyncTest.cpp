/*
 * Checks how the player's walk is announced to the server, from the prediction of a straight path
 * down to the packet. MoveSynchronizer decides when a new path is needed, the player pushes the
 * resulting walk, and the outbox keeps the latest push of a kind until it is sent. The first two
 * tests drive these two pieces alone. The others move a player by joystick or by direct steps and
 * look at moveSync and the outbox between frames. Tests that read packets connect the channel
 * first.
 */
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/PlayerFixture.h"
#include "gameCore/app/Constants.h"
#include "gameCore/world/CDirectionHelper.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/world/Movement.h"

namespace game::test {
namespace {

using engine::Vec2;
using Sync = CPlayerEntity::MoveSynchronizer;

class CPlayerEntitySyncTest : public PlayerFixture {
protected:
    /// The messages that reached the server, up to the stop that the test sends last.
    std::vector<std::int32_t> ReadUntilStop() {
        std::vector<std::int32_t> codes;
        // Ends at the stop or when no packet comes, so a stop that was never sent gives a shorter
        // list instead of an endless loop.
        while (true) {
            const auto packet = ReadPacket();
            if (!packet) break;
            codes.push_back(packet->msgDataTypeCode);
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_stop_walk>) break;
        }
        return codes;
    }
};

constexpr float kTolerance = 0.0001F;

TEST(MoveSynchronizerTest, AnnouncesAgainOnlyWhenThePlayerLeavesThePrediction) {
    const Vec2 right{1, 0};
    const Vec2 upRight = CDirectionHelper::ConvertValue(CDirection::UpRight);
    // The path starts at (0, 0) and is 10 long, so the share of 0.8 puts the limit at 8: x = 8
    // still fits, 8.01 does not. A point behind the start, another direction or a sideways offset
    // above the tolerance also breaks the prediction, while an offset equal to the tolerance does
    // not.
    const struct {
        Vec2 dir;
        Vec2 p;
        bool expected;
    } alongRight[] = {
        {right, {5, 0}, false},          {right, {8, 0}, false},    {Vec2(0, 1), {5, 0}, true},
        {right, {8.01F, 0}, true},       {right, {-0.5F, 0}, true}, {right, {5, 0.001F}, true},
        {right, {5, kTolerance}, false},
    };
    Sync sync(kTolerance);
    // Before the first Update there is no prediction to compare with, so a path is needed.
    EXPECT_TRUE(sync.NeedUpdatePath({1, 0}, right, 0.8F));
    sync.Update({0, 0}, right, 10);
    for (const auto& c : alongRight) {
        EXPECT_EQ(sync.NeedUpdatePath(c.p, c.dir, 0.8F), c.expected) << c.p.x << ", " << c.p.y;
    }

    // A start away from the origin and a slanted direction show that the offset is measured from
    // the start and across the path. Shifting the point by 0.01 is far more than the tolerance of
    // 0.0001.
    sync.Update({1, 1}, upRight, 10);
    EXPECT_FALSE(sync.NeedUpdatePath(Vec2(1, 1) + upRight * 3.0F, upRight, 0.8F));
    EXPECT_TRUE(sync.NeedUpdatePath(Vec2(1, 1.01F) + upRight * 3.0F, upRight, 0.8F));
    sync.Clear();
    EXPECT_TRUE(sync.NeedUpdatePath(Vec2(1, 1) + upRight * 3.0F, upRight, 0.8F));

    // Values up to and including the tolerance, of either sign, become 0; a larger one passes
    // unchanged.
    EXPECT_EQ(sync.IgnoreToleranceValue(kTolerance), 0);
    EXPECT_EQ(sync.IgnoreToleranceValue(-kTolerance), 0);
    EXPECT_EQ(sync.IgnoreToleranceValue(0.0002F), 0.0002F);
}

TEST_F(CPlayerEntitySyncTest, TheOutboxSendsTheLatestOfEachKindInTheOrderOfTheLastPushes) {
    ConnectChannel();
    CPlayerEntity::SyncOpration outbox;
    std::int32_t castSkillId = -1;
    // The id starts at -1 to show that even an empty outbox writes it, as 0.
    EXPECT_FALSE(outbox.SyncLocalToRemote(castSkillId));
    EXPECT_EQ(castSkillId, 0);

    outbox.PushWalk(1, 0, 2, 1, 0, kMapId, kInstanceId, false);
    outbox.PushCast(501, 77, 3, 0, 4, 0, 1, 9);
    // Replaces the first walk and moves the kind behind the cast, so two messages are pending and
    // the cast leaves first.
    outbox.PushWalk(5, 0, 6, 0, 1, kMapId, kInstanceId, true);
    EXPECT_EQ(outbox.PendingCount(), 2U);
    EXPECT_TRUE(outbox.SyncLocalToRemote(castSkillId));
    EXPECT_EQ(castSkillId, 501);
    EXPECT_EQ(outbox.PendingCount(), 0U);

    const auto cast = Read<nolt::NET_SIC_skill>();
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->dwSkillID, 501);
    EXPECT_EQ(cast->dwTargetRoleID, 77);
    EXPECT_EQ(cast->n64ItemId, 9);
    EXPECT_EQ(cast->dwMapID, 0);
    const auto walk = Read<nolt::NET_SIC_mouse_walk>();
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->dstPos0, 5);
    EXPECT_EQ(walk->dstPos2, 6);
    EXPECT_EQ(walk->faceTo1, 1);
    EXPECT_TRUE(walk->bIsWalk);
    EXPECT_EQ(walk->dwMapID, kMapId);
    EXPECT_EQ(walk->dwInstanceID, kInstanceId);

    // A stop pushed behind a pending walk goes after it.
    outbox.PushWalk(1, 0, 1, 1, 0, kMapId, kInstanceId, false);
    outbox.PushStand(2, 0, 2, 1, 0, kMapId, kInstanceId);
    // No cast is in this batch, so the id falls back from 501 to 0.
    outbox.SyncLocalToRemote(castSkillId);
    EXPECT_EQ(castSkillId, 0);
    EXPECT_EQ(ReadUntilStop(),
              (std::vector{sulo::kTypeCode<nolt::NET_SIC_mouse_walk>, sulo::kTypeCode<nolt::NET_SIC_stop_walk>}));
}

TEST_F(CPlayerEntitySyncTest, TheFirstPushAfterAQuietSpellLeavesAtOnceAndTheNextWaitsForTheGap) {
    ConnectChannel();
    auto& p = Enter(CenterOf(2, 20));
    Frames(10);
    stick.direction = CDirection::Right;
    // The push's first frame only enters the walk; the second frame walks, and its walk leaves at once.
    Frames();
    EXPECT_EQ(p.playerSyncOpration.PendingCount(), 0U);
    Frames();
    EXPECT_EQ(p.playerSyncOpration.PendingCount(), 0U);
    EXPECT_EQ(p.syncLocalWaitTimer, 0);
    const auto first = Read<nolt::NET_SIC_mouse_walk>();
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->dstPos0, p.Position().x + CPlayerEntity::kPredictDistance);

    // A turn is held back until the frames add up to the gap.
    stick.direction = CDirection::Up;
    int held = 0;
    // The turn is pushed only inside a frame, so the count is still 0 before the first one; held
    // == 0 forces that frame. The turn stays pending after frames 1 to 4 and is gone after the
    // fifth, which is counted too.
    for (; p.playerSyncOpration.PendingCount() > 0 || held == 0; ++held) Frames();
    EXPECT_EQ(held, 5);
}

TEST_F(CPlayerEntitySyncTest, AStraightRunIsAnnouncedTenUnitsAheadAndAgainAfterEightOfThem) {
    auto& p = Enter(CenterOf(2, 20));
    stick.direction = CDirection::Right;
    Frames();
    std::vector<Vec2> starts;
    for (int frame = 0; frame < 150; ++frame) {
        // A changed start marks a new announcement, so comparing it around each frame catches them
        // all.
        const Vec2 before = p.moveSync.s;
        Frames();
        if (p.moveSync.s != before) starts.push_back(p.moveSync.s);
    }
    ASSERT_EQ(starts.size(), 2U);
    EXPECT_GT(starts[1].x - starts[0].x, 8);
    // The path is renewed in the first frame beyond 8 units, so the overshoot stays below the
    // length of one step.
    EXPECT_LT(starts[1].x - starts[0].x, 8 + kSpeed * kDt);
    EXPECT_EQ(p.moveSync.e, p.moveSync.s + Vec2(CPlayerEntity::kPredictDistance, 0));
    EXPECT_EQ(p.playerSyncOpration.walk().dstPos0, p.moveSync.e.x);
    EXPECT_FALSE(p.playerSyncOpration.walk().bIsWalk);
}

TEST_F(CPlayerEntitySyncTest, AColliderOfTheGroundShortensTheAnnouncement) {
    auto& wall = AddRoot("wall");
    wall.SetLayer(engine::Layer::Define("Ground"));
    wall.SetLocalPosition({6, 3.2F, 0});
    wall.AddComponent<engine::BoxCollider>().SetSize({0.2F, 2});
    auto& p = Enter(CenterOf(2, 20));
    stick.direction = CDirection::Right;
    Frames(2);
    // The circle of the body meets the wall's face.
    EXPECT_NEAR(p.moveSync.e.x, 6 - 0.1F - p.bodyRadius, 0.01F);
}

TEST_F(CPlayerEntitySyncTest, RunningIntoAWallAnnouncesWhereThePlayerStandsEveryFrame) {
    for (std::int32_t row = 0; row < kRows; ++row) Block(6, row);
    // Off the line of the corners, so that the player slides into the notch between two blocked cells.
    auto& p = Enter(CenterOf(4, 20) + Vec2(0, 0.03F));
    stick.direction = CDirection::Right;
    // Enough frames to reach the wall and finish sliding, so that the position no longer changes
    // below.
    Frames(40);
    const Vec2 stuck = p.Position();
    EXPECT_LT(stuck.x, CenterOf(6, 20).x);
    for (int frame = 0; frame < 3; ++frame) {
        Frames();
        EXPECT_EQ(p.Position(), stuck);
        // A path of no length makes the destination the player's own position. The y of the plane
        // travels as dstPos2.
        EXPECT_EQ(p.moveSync.d, Vec2(0));
        EXPECT_EQ(p.playerSyncOpration.walk().dstPos0, stuck.x);
        EXPECT_EQ(p.playerSyncOpration.walk().dstPos2, stuck.y);
    }
}

TEST_F(CPlayerEntitySyncTest, AStepOfNoLengthMovesAndAnnouncesNothing) {
    auto& p = Enter(CenterOf(4, 20));
    const Vec2 at = p.Position();
    // No time and no speed are two ways to a step of length 0, and both return before a path is
    // predicted or pushed.
    EXPECT_EQ(p.DoMoveDirectionBySpeed(Vec2(1, 0), 0, false), MoveFlag::none);
    p.SetPlayerRemoteAttribute(Constants::ERA_Speed_XZ, 0);
    EXPECT_EQ(p.DoMoveDirectionBySpeed(Vec2(1, 0), kDt, false), MoveFlag::none);
    EXPECT_EQ(p.Position(), at);
    EXPECT_EQ(p.playerSyncOpration.PendingCount(), 0U);
    EXPECT_EQ(p.moveSync.d, Vec2(0));
}

TEST_F(CPlayerEntitySyncTest, AStepTowardsAPointIsAFullOneAndReportsWhetherThePointWasWithinIt) {
    auto& p = Enter(CenterOf(4, 20));
    const Vec2 at = p.Position();
    MoveFlag flag = MoveFlag::error;
    // The point is only 0.05 away, yet the player moves the whole kSpeed * kDt and passes it. The
    // result tells that the point was reached; the flag tells about obstacles separately.
    EXPECT_TRUE(p.DoMoveToBySpeed(at + Vec2(0, 0.05F), kDt, false, flag));
    EXPECT_EQ(flag, MoveFlag::none);
    EXPECT_EQ(p.Direction(), CDirection::Up);
    EXPECT_FLOAT_EQ(p.Position().y, at.y + kSpeed * kDt);
    // Walking halves the step, so the same distance is no longer within it.
    EXPECT_FALSE(p.DoMoveToBySpeed(p.Position() + Vec2(-0.05F, 0), kDt, true, flag));
    EXPECT_EQ(p.Direction(), CDirection::Left);
    // The point where the player stands keeps the facing.
    EXPECT_TRUE(p.DoMoveToBySpeed(p.Position(), kDt, false, flag));
    EXPECT_EQ(p.Direction(), CDirection::Left);
}

}  // namespace
}  // namespace game::test
