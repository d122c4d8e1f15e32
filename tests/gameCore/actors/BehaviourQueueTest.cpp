/*
 * Drives one unit at a time through its behaviour queue, with server messages in and running
 * behaviour, queue length and position out. A test builds messages with the helpers, pushes them
 * with the PushBev methods and advances time by hand through Frame. Some pushes act at once, by
 * re-aiming or replacing what runs or waits, and others lie in the queue until a frame starts
 * them, so the place of each Frame call is part of the test. The skill table is global: the
 * fixture fills it before a test and empties it after.
 */
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/support/WorldTest.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/behaviours/BehaviourCast.h"
#include "gameCore/actors/behaviours/BehaviourDead.h"
#include "gameCore/actors/behaviours/BehaviourDeath.h"
#include "gameCore/actors/behaviours/BehaviourIdle.h"
#include "gameCore/actors/behaviours/BehaviourInjury.h"
#include "gameCore/actors/behaviours/BehaviourMove.h"
#include "gameCore/actors/behaviours/BehaviourMoveForOtherPlayer.h"
#include "gameCore/actors/behaviours/BehaviourSpecialMove.h"
#include "gameCore/actors/behaviours/BehaviourStall.h"
#include "gameCore/actors/behaviours/BehaviourStand.h"
#include "gameCore/app/Constants.h"
#include "gameCore/world/GameSceneFrameUpdatedData.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/combat/Death.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/world/Movement.h"

namespace game {
namespace {

using data::config::SkillTmpl;
using engine::Vec2;
using ESMT = nolt::NET_SIS_special_move;

constexpr std::int32_t kSlash = 100101;
constexpr std::int32_t kCharge = 100201;

/// A slash whose action the figure has no animation for, and a charge that dashes at 10 units a second.
constexpr std::string_view kSkills = R"({"data": [
    {"id": 100101, "action": 2, "actionPlaySpeed": 1.5},
    {"id": 100201, "action": 2, "specialMoveSpeed": 10}
]})";

class BehaviourQueueTest : public test::WorldTest {
protected:
    BehaviourQueueTest() { SkillTmpl::AddConfigsByJson(kSkills); }
    ~BehaviourQueueTest() override { SkillTmpl::ClearConfigs(); }

    /// A creature, or another player's role, standing at the origin with a speed of 1.
    CEntity& Unit(std::uint8_t kind = Constants::kActorTypeMonster) {
        // The kind has to be set before InitBehaviour and before the first walk, because it
        // decides whether the unit moves by BehaviourMove or by BehaviourMoveForOtherPlayer. The
        // target given here is the place where the unit already stands, so it starts idle.
        CEntity& unit = AddRoot("unit").AddComponent<CEntity>();
        unit.mActorType = kind;
        unit.moveSpeed = 1;
        unit.InitBehaviour({0, 0});
        return unit;
    }

    // Updates this unit alone by exactly dt, so the times in a test can be added up by hand.
    void Frame(CEntity& unit, float dt) { unit.OnSceneUpdate(dt, frame); }

    GameSceneFrameUpdatedData frame;

    // The ground position travels in fields 0 and 2 of the message, so y goes to dstPos2. The
    // seconds are the time the walk may take, not a point in time.
    static nolt::NET_SIS_synchronize_walk Walk(Vec2 to, float seconds, bool isWalk = false) {
        nolt::NET_SIS_synchronize_walk walk;
        walk.dstPos0 = to.x;
        walk.dstPos2 = to.y;
        walk.curTime = seconds;
        walk.bIsWalk = isWalk;
        return walk;
    }

    // The facing uses fields 0 and 1, unlike the position beside it, which uses 0 and 2.
    static nolt::NET_SIS_synchronize_stand Stand(Vec2 at, Vec2 facing = {1, 0}) {
        nolt::NET_SIS_synchronize_stand stand;
        stand.curPos0 = at.x;
        stand.curPos2 = at.y;
        stand.faceTo0 = facing.x;
        stand.faceTo1 = facing.y;
        return stand;
    }

    // The skill matters to an assault, whose dash speed comes from the template that dwParam
    // names; the other kinds leave it at 0.
    static nolt::NET_SIS_special_move Forced(std::int32_t type, Vec2 to, std::int32_t skill = 0) {
        nolt::NET_SIS_special_move move;
        move.eType = type;
        move.vDestPos0 = to.x;
        move.vDestPos2 = to.y;
        move.vDestDir0 = 1;
        move.dwParam = skill;
        return move;
    }

    static nolt::NET_SIS_skill Cast(std::int32_t skill) {
        nolt::NET_SIS_skill cast;
        cast.dwSkillID = skill;
        cast.vFaceDir0 = 1;
        return cast;
    }

    // Gives null when a behaviour of another type is running, so a test can check the type and
    // then keep the pointer to see whether a later message reuses the same object.
    template <class T>
    static T* Running(const CEntity& unit) {
        return dynamic_cast<T*>(unit.CurrentBehaviour());
    }
};

// Compares each axis on its own, with a tolerance for summed float steps. A NaN coordinate fails,
// as its comparison is false.
MATCHER_P(Near, expected, "") {
    return std::abs(arg.x - expected.x) < 1e-4F && std::abs(arg.y - expected.y) < 1e-4F;
}

TEST_F(BehaviourQueueTest, MovesArriveAFewHundredthsEarly) {
    struct Case {
        float moveTime;
        float acceleration;
    };
    // The expected factors follow moveTime / (moveTime - 0.05): 0.25 / 0.20 = 1.25. At 0.05 s or
    // less that quotient would be infinite or negative, so the factor stays 1.
    for (const Case c : {Case{0.05F, 1}, Case{0.01F, 1}, Case{0.25F, 1.25F}, Case{0.5F, 0.5F / 0.45F}}) {
        EXPECT_FLOAT_EQ(BehaviourMove::CatchUpAcceleration(c.moveTime), c.acceleration) << c.moveTime;
    }
}

TEST_F(BehaviourQueueTest, AUnitComesIntoViewDeadStallingMovingOrIdle) {
    struct Case {
        std::int32_t state;
        std::int64_t roleState;
        Vec2 target;
        const CEntity::IBehaviour* expected;
    };
    CEntity& unit = Unit(Constants::kActorTypeOtherRole);
    // Each case also carries what the later ones need, which proves the order: death wins over a
    // stall, and a stall wins over a target to walk to. The expected behaviours are shared
    // instances, so they can be compared by address.
    for (const Case& c : {Case{Constants::ES_Dead, Constants::ERS_Stall, {1, 1}, &BehaviourDeath::Instance()},
                          Case{0, Constants::ERS_Stall, {1, 1}, &BehaviourStall::Instance()},
                          Case{0, 0, {0, 0}, &BehaviourIdle::Instance()}}) {
        unit.dwState = c.state;
        unit.n64RoleState = c.roleState;
        unit.InitBehaviour(c.target);
        EXPECT_EQ(unit.CurrentBehaviour(), c.expected);
    }
    // The last case left both states at 0, so now the target alone decides. A move belongs to its
    // unit and has no shared instance, hence the check by type.
    unit.InitBehaviour({1, 1});
    EXPECT_NE(Running<BehaviourMoveForOtherPlayer>(unit), nullptr);
}

TEST_F(BehaviourQueueTest, WalkMessagesReAimTheRunningMoveFromWhereTheCreatureStands) {
    CEntity& unit = Unit();
    unit.PushBevMove(Walk({2, 0}, 2));
    Frame(unit, 0.5F);
    auto* move = Running<BehaviourMove>(unit);
    ASSERT_NE(move, nullptr);
    const Vec2 halfway = unit.Position();
    EXPECT_GT(halfway.x, 0);

    // A walk that arrives during a walk is not queued: the running object gets a new target and
    // starts again from the present position. Without the new srcPos the creature would jump back
    // to the start of its old path.
    unit.PushBevMove(Walk({halfway.x, 3}, 1));
    EXPECT_EQ(Running<BehaviourMove>(unit), move);
    EXPECT_EQ(unit.BehaviourSequenceSize(), 0);
    EXPECT_THAT(move->srcPos, Near(halfway));
    unit.PushBevMove(Walk({0, 3}, 1));
    EXPECT_EQ(Running<BehaviourMove>(unit), move);

    // The last walk was given 1 s and arrives about 0.05 s early, so one frame of 1 s covers it
    // whole.
    Frame(unit, 1);
    EXPECT_THAT(unit.Position(), Near(Vec2(0, 3)));
}

TEST_F(BehaviourQueueTest, AStopWhileACreatureRunsSlidesThereInAFewHundredths) {
    CEntity& unit = Unit();
    unit.PushBevMove(Walk({5, 0}, 5));
    Frame(unit, 1);
    // The creature is near x = 1.01 here, so the stop lies ahead of it. It is reached by a short
    // move instead of a jump: still under way after 0.04 s, and over after 0.06 s.
    unit.PushBevStand(Stand({1.5F, 0}));
    Frame(unit, 0.04F);
    EXPECT_NE(Running<BehaviourMove>(unit), nullptr);
    Frame(unit, 0.02F);
    EXPECT_THAT(unit.Position(), Near(Vec2(1.5F, 0)));
    EXPECT_EQ(unit.CurrentBehaviour(), &BehaviourIdle::Instance());
}

TEST_F(BehaviourQueueTest, AnotherPlayerWaitsAtTheEndOfItsWalkUntilTheServerSaysWhereItStops) {
    CEntity& role = Unit(Constants::kActorTypeOtherRole);
    role.PushBevMove(Walk({1, 0}, 1, true));
    Frame(role, 0.1F);
    Frame(role, 2);
    // The time is up: it waits, still walking, for the next message.
    auto* move = Running<BehaviourMoveForOtherPlayer>(role);
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(move->isWalking);
    // After 2.1 s of a walk of 1 s it is still short of the target. A BehaviourMove would have
    // arrived and gone idle by now.
    EXPECT_LT(role.Position().x, 1);

    role.PushBevMove(Walk({2, 0}, 1, true));
    EXPECT_EQ(Running<BehaviourMoveForOtherPlayer>(role), move);
    role.PushBevStand(Stand({1.8F, 0}));
    Frame(role, 0.06F);
    EXPECT_THAT(role.Position(), Near(Vec2(1.8F, 0)));
    EXPECT_EQ(role.CurrentBehaviour(), &BehaviourIdle::Instance());

    // The next walk takes a spare move: the stop of its last use must not end it early.
    role.PushBevMove(Walk({3, 0}, 0.5F));
    Frame(role, 0.1F);
    // Together 1.1 s for a walk of 0.5 s: the move is still there because it waits for a message,
    // as the first one did.
    Frame(role, 1);
    EXPECT_NE(Running<BehaviourMoveForOtherPlayer>(role), nullptr);
}

TEST_F(BehaviourQueueTest, AStopMergedIntoAQueuedWalkEndsThatWalkAtTheStop) {
    CEntity& role = Unit(Constants::kActorTypeOtherRole);
    role.PushBevCast(Cast(kSlash));
    Frame(role, 0.01F);
    role.PushBevMove(Walk({1, 0}, 1));
    // The cast is running and the walk waits behind it, so the stop changes the waiting walk and
    // the queue stays at one entry.
    role.PushBevStand(Stand({0.5F, 0}));
    EXPECT_EQ(role.BehaviourSequenceSize(), 1);
    // This frame outlasts the cast, whose action never plays. The next 0.1 s is enough to reach
    // the stop, although the walk itself was given 1 s.
    Frame(role, 0.4F);
    Frame(role, 0.1F);
    EXPECT_THAT(role.Position(), Near(Vec2(0.5F, 0)));
    EXPECT_EQ(role.CurrentBehaviour(), &BehaviourIdle::Instance());
}

TEST_F(BehaviourQueueTest, ARepelReplacesARunAtOnceAndAMoveQueuedBehindACast) {
    CEntity& unit = Unit();
    unit.PushBevMove(Walk({5, 0}, 5));
    Frame(unit, 0.1F);
    unit.PushBevSpecialMove(Forced(ESMT::ESMT_Repel, {0, -1}));
    EXPECT_NE(Running<BehaviourSpecialMove>(unit), nullptr);
    Frame(unit, 0.25F);
    // The run covered 0.1 s at speed 1 times 5 / 4.95, so the repel starts from x = 0.101. It
    // lasts 0.5 s, and after 0.25 s the unit is halfway, near (0.05, -0.5).
    const Vec2 repelledFrom{0.1F * BehaviourMove::CatchUpAcceleration(5), 0};
    EXPECT_THAT(unit.Position(), Near(glm::mix(repelledFrom, Vec2(0, -1), 0.5F)));

    unit.PushBevCast(Cast(kSlash));
    unit.PushBevMove(Walk({3, 3}, 1));
    ASSERT_EQ(unit.BehaviourSequenceSize(), 2);
    // The repel still runs, with the cast and the walk behind it. The teleport takes the place of
    // the walk at the tail, so the count stays 2 and the cast keeps its turn.
    unit.PushBevSpecialMove(Forced(ESMT::ESMT_Teleport, {4, 4}));
    EXPECT_EQ(unit.BehaviourSequenceSize(), 2);
    EXPECT_NE(dynamic_cast<BehaviourSpecialMove*>(unit.GetLastBehaviour()), nullptr);
}

TEST_F(BehaviourQueueTest, ADeathWaitsForARepelButCutsACastShortAndRestoresTheFigureSpeed) {
    CEntity& unit = Unit();
    unit.PushBevSpecialMove(Forced(ESMT::ESMT_Repel, {1, 0}));
    Frame(unit, 0.01F);
    unit.PushBevDead({});
    EXPECT_NE(Running<BehaviourSpecialMove>(unit), nullptr);
    unit.dwState = Constants::ES_Dead;
    // The repel lasts 0.5 s, so this frame ends it and brings on the death that was waiting.
    Frame(unit, 0.6F);
    EXPECT_EQ(unit.CurrentBehaviour(), &BehaviourDead::Instance());
    EXPECT_EQ(unit.zBaseOrder, Constants::kUnitDeadZOrder);

    unit.dwState = 0;
    Frame(unit, 0.01F);
    unit.PushBevCast(Cast(kSlash));
    Frame(unit, 0.01F);
    ASSERT_NE(Running<BehaviourCast>(unit), nullptr);
    EXPECT_FLOAT_EQ(unit.Avatar().GetAnimSpeed(), 1.5F);
    // No frame follows this push: a cast is broken off within the call. It had set the figure to
    // its actionPlaySpeed of 1.5, and leaving it has to put back 1, or the dead figure would keep
    // the speed of the skill.
    unit.PushBevDead({});
    EXPECT_EQ(unit.CurrentBehaviour(), &BehaviourDead::Instance());
    EXPECT_FLOAT_EQ(unit.Avatar().GetAnimSpeed(), 1);
}

TEST_F(BehaviourQueueTest, AnAssaultCastCannotEndBeforeItsDash) {
    CEntity& unit = Unit();
    // An assault runs as a BehaviourCast that carries the dash in specialMove, not as a
    // BehaviourSpecialMove of its own. The dash covers 8 units at 10 a second.
    unit.PushBevSpecialMove(Forced(ESMT::ESMT_Assault, {8, 0}, kCharge));
    Frame(unit, 0.01F);
    auto* cast = Running<BehaviourCast>(unit);
    ASSERT_NE(cast, nullptr);
    ASSERT_NE(cast->specialMove, nullptr);
    // The figure has no action to play; the grace is over long before the 0.8 s dash ends.
    Frame(unit, 0.5F);
    EXPECT_EQ(Running<BehaviourCast>(unit), cast);
    Frame(unit, 0.4F);
    EXPECT_THAT(unit.Position(), Near(Vec2(8, 0)));
    EXPECT_EQ(unit.CurrentBehaviour(), &BehaviourIdle::Instance());
}

TEST_F(BehaviourQueueTest, AUnitThatGoesWithItsMapGivesItsBehavioursBack) {
    CEntity& unit = Unit();
    unit.PushBevMove(Walk({5, 0}, 5));
    Frame(unit, 0.1F);
    unit.PushBevStand(Stand({1, 1}));
    unit.PushBevCast(Cast(kSlash));
    // Counted after the pushes, since those may take spares themselves. The stop went into the
    // running walk, so the unit holds one move and one waiting cast, and both the running and the
    // queued behaviour must come back.
    const std::size_t moves = BehaviourMove::SpareCount();
    const std::size_t casts = BehaviourCast::SpareCount();
    unit.GetNode().Destroy();
    // Destroy takes effect with the engine's frame, so the counts are read only after one has run.
    RunFrames(1);
    EXPECT_EQ(BehaviourMove::SpareCount(), moves + 1);
    EXPECT_EQ(BehaviourCast::SpareCount(), casts + 1);
}

TEST_F(BehaviourQueueTest, ACastWhoseActionNeverPlaysEndsAfterTheGrace) {
    CEntity& unit = Unit();
    unit.PushBevCast(Cast(kSlash));
    // The grace ends between 0.3 s and 0.4 s after the start, which also sets the frame lengths of
    // the other tests that wait for a slash to end.
    Frame(unit, 0.3F);
    EXPECT_NE(Running<BehaviourCast>(unit), nullptr);
    Frame(unit, 0.1F);
    EXPECT_EQ(unit.CurrentBehaviour(), &BehaviourIdle::Instance());
    EXPECT_FLOAT_EQ(unit.Avatar().GetAnimSpeed(), 1);

    // A skill without a template is refused when it is pushed: one error is logged and nothing
    // enters the queue.
    auto cast = Cast(404);
    unit.PushBevCast(cast);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("can't find skill[404]")));
    EXPECT_EQ(unit.BehaviourSequenceSize(), 0);
}

TEST_F(BehaviourQueueTest, OnlyAnIdleCreatureFlinches) {
    CEntity& unit = Unit();
    EXPECT_TRUE(unit.TryPushInjury());
    EXPECT_EQ(unit.CurrentBehaviour(), &BehaviourInjury::Instance());
    // A flinch gives way to a walk within a frame, while a walk is never broken off by a flinch.
    unit.PushBevMove(Walk({5, 0}, 5));
    Frame(unit, 0.1F);
    EXPECT_FALSE(unit.TryPushInjury());
    EXPECT_NE(Running<BehaviourMove>(unit), nullptr);
}

TEST_F(BehaviourQueueTest, AStandWhereTheUnitAlreadyStandsFacingThatWayDoesNothing) {
    CEntity& unit = Unit();
    // The direction is set first so that the stand asks for nothing new. It is still queued, and
    // the next frame drops it without leaving idle.
    unit.SetDirection(CDirection::Right);
    unit.PushBevStand(Stand({0, 0}, {1, 0}));
    ASSERT_EQ(unit.BehaviourSequenceSize(), 1);
    Frame(unit, 0.01F);
    EXPECT_EQ(unit.CurrentBehaviour(), &BehaviourIdle::Instance());
    EXPECT_EQ(unit.BehaviourSequenceSize(), 0);
    unit.PushBevStand(Stand({0, 0}, {0, 1}));
    Frame(unit, 0.01F);
    EXPECT_EQ(unit.Direction(), CDirection::Up);
}

TEST_F(BehaviourQueueTest, AUnitWithoutSpeedOrWithABadTimeArrivesAtOnce) {
    CEntity& unit = Unit();
    unit.moveSpeed = 0;
    unit.StartBehaviourMove({3, 4});
    Frame(unit, 0.01F);
    EXPECT_THAT(unit.Position(), Near(Vec2(3, 4)));
    // None of these times can be divided into steps, so the unit is put at the target in the first
    // frame. It goes back to the origin after each one, or the next case would pass without
    // moving.
    for (const float bad : {NAN, -1.0F, INFINITY}) {
        unit.PushBevMove(Walk({1, 1}, bad));
        Frame(unit, 0.01F);
        EXPECT_THAT(unit.Position(), Near(Vec2(1, 1))) << bad;
        unit.SetPosition({0, 0});
    }
}

TEST_F(BehaviourQueueTest, TheStallBitQueuesTheStallOnceAndItsEndLetsTheQueueGoOn) {
    CEntity& role = Unit(Constants::kActorTypeOtherRole);
    nolt::NET_SIS_set_role_state state;
    state.eState = Constants::ERS_Stall;
    role.RemoteSync(state);
    // The stall bit is set in both messages and only another bit is new. A second stall in the
    // queue would stand before the walk pushed below and hold it up after the stall had ended.
    state.eState = Constants::ERS_Stall | Constants::ERS_IsGrayName;
    role.RemoteSync(state);
    Frame(role, 0.01F);
    EXPECT_EQ(role.CurrentBehaviour(), &BehaviourStall::Instance());
    role.PushBevMove(Walk({1, 0}, 1));
    Frame(role, 0.5F);
    EXPECT_EQ(role.CurrentBehaviour(), &BehaviourStall::Instance());
    state.eState = 0;
    role.RemoteSync(state);
    Frame(role, 0.01F);
    EXPECT_NE(Running<BehaviourMoveForOtherPlayer>(role), nullptr);
}

}  // namespace
}  // namespace game
