/*
 * Checks the player as a whole: how it is built from the server's role record, how it takes
 * attributes and corrections, and how its two layers of states work together. Action states such
 * as idle, move and moveTo replace each other by priority, while a logic state runs above them, is
 * updated with the frames and may be locked out or ended. Most tests enter a map, change the
 * joystick, a message or the tuning, and run frames, because many effects show only at the next
 * update. The last tests follow a whole errand to an NPC, on foot and by posthouse.
 */
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/LoopingSound.h"
#include "engine/scene/Node.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/PlayerFixture.h"
#include "gameCore/actors/logic/AutoFindNpc.h"
#include "gameCore/actors/states/PlayerIdle.h"
#include "gameCore/actors/states/PlayerMove.h"
#include "gameCore/actors/states/PlayerMoveTo.h"
#include "gameCore/app/Constants.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/RemoteUnits.h"

namespace game::test {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using Code = CPlayerEntity::StateCode;
using Flag = CPlayerEntity::LogicStateUpdateFlag;

class CPlayerEntityTest : public PlayerFixture {};

/// Remembers what the player tells it and reports what the test says.
class LogicProbe final : public CPlayerEntity::LogicState {
public:
    void OnEnter() override { calls.emplace_back("enter"); }
    Flag OnUpdate(bool isLockState) override {
        // Records the argument as a word, so that one list shows both the order of the calls and
        // the lock.
        calls.emplace_back(isLockState ? "locked" : "free");
        return result;
    }
    void OnExit() override { calls.emplace_back("exit"); }

    std::vector<std::string> calls;
    // With none the logic goes on; a test sets another flag to let it end.
    Flag result = Flag::none;
};

TEST_F(CPlayerEntityTest, TakesTheRoleRecordAndStandsIdleWhereTheMapMessageSays) {
    auto& p = Enter(CenterOf(5, 20));
    EXPECT_TRUE(p.isHadInited);
    EXPECT_EQ(p.uid, kRoleId);
    EXPECT_EQ(p.level, 12);
    EXPECT_EQ(p.mActorType, Constants::kActorTypePlayerRole);
    EXPECT_EQ(p.shadowLevel, 1);
    EXPECT_TRUE(p.isShowHpBar);
    EXPECT_EQ(p.mapId, kMapId);
    EXPECT_EQ(p.mapInstanceId, kInstanceId);
    EXPECT_EQ(p.pkMode, nolt::NET_SIS_get_role_init_state_att::ERolePK_Guild);
    EXPECT_FLOAT_EQ(p.moveSpeed, kSpeed);
    // The attribute cases below imply a maximum health of 200 and maximum mana of 80, so these
    // shares stand for 150 and 20.
    EXPECT_FLOAT_EQ(p.hpPercent, 0.75F);
    EXPECT_FLOAT_EQ(p.mpPercent, 0.25F);
    EXPECT_EQ(p.Position(), CenterOf(5, 20));
    EXPECT_EQ(p.Direction(), CDirection::Down);
    EXPECT_TRUE(p.IsInState(Code::idle));
    ASSERT_NE(p.moveController(), nullptr);
    EXPECT_EQ(p.GetNode().GetComponent<MoveController>(), p.moveController());
}

TEST_F(CPlayerEntityTest, ADeadRoleLiesUntilTheServerRevivesItAndAStallingOneCannotWalkOff) {
    OpenMap();
    auto record = RoleRecord();
    record.dwState = Constants::ES_Dead;
    // Built by hand, because the record must already say dead when InitPlayerRole chooses the
    // first state.
    auto& dead = scene->GetNode().AddChild("dead").AddComponent<CPlayerEntity>();
    dead.InitPlayerRole(*scene, record, MapAt(CenterOf(5, 20)));
    // Takes what was logged during the setup out of the list, so that it does not count later.
    TakeErrors();
    // Stays pressed for the rest of the test, so that standing still is due to the state and not
    // to missing input.
    stick.direction = CDirection::Right;
    dead.OnPlayerActorUpdate(kDt);
    EXPECT_TRUE(dead.IsInState(Code::death));
    EXPECT_EQ(dead.Position(), CenterOf(5, 20));
    nolt::NET_SIS_set_state revived;
    dead.OnRemoteStateChanged(revived);
    // The first update after the revival only leaves death for idle; the walk begins with the
    // second one, though the joystick was held all the time.
    dead.OnPlayerActorUpdate(kDt);
    EXPECT_TRUE(dead.IsInState(Code::idle));
    dead.OnPlayerActorUpdate(kDt);
    EXPECT_TRUE(dead.IsInState(Code::move));

    record.dwState = Constants::ES_Dead;
    // The record is dead and stalling at once, and the stall decides the state.
    record.n64RoleState = Constants::ERS_Stall;
    auto& stalling = scene->GetNode().AddChild("stalling").AddComponent<CPlayerEntity>();
    stalling.InitPlayerRole(*scene, record, MapAt(CenterOf(9, 20)));
    TakeErrors();
    stalling.OnPlayerActorUpdate(kDt);
    EXPECT_TRUE(stalling.IsInState(Code::stall));
    EXPECT_EQ(stalling.Position(), CenterOf(9, 20));
}

TEST_F(CPlayerEntityTest, IsPutOnWalkableGroundNearTheServersPoint) {
    Block(5, 20);
    auto& p = Enter(CenterOf(5, 20));
    EXPECT_NE(p.Position(), CenterOf(5, 20));
    EXPECT_FALSE(IsBlockedAt(p.Position()));
    // The new place may differ from the server's point by less than the snap distance.
    EXPECT_LT(glm::distance(p.Position(), CenterOf(5, 20)), CPlayerEntity::kGroundSnapDistance);
}

TEST_F(CPlayerEntityTest, TakesTheOwnRolesAttributes) {
    auto& p = Enter(CenterOf(5, 20));
    // The rows share one player and depend on their order. Health of 400 out of 200 is capped at
    // 1, and a maximum of 0 gives 0 instead of a division by zero. Speed and cooldown arrive in
    // ten-thousandths: 25000 becomes 2.5. The last row expects the 2.5 that the earlier speed row
    // left behind.
    const struct {
        std::int32_t id;
        std::int32_t value;
        float CPlayerEntity::*field;
        float expected;
    } cases[] = {
        {Constants::ERA_HP, 50, &CPlayerEntity::hpPercent, 0.25F},
        {Constants::ERA_HP, 400, &CPlayerEntity::hpPercent, 1},
        {Constants::ERA_MaxHP, 0, &CPlayerEntity::hpPercent, 0},
        {Constants::ERA_MP, 40, &CPlayerEntity::mpPercent, 0.5F},
        {Constants::ERA_MaxMP, 0, &CPlayerEntity::mpPercent, 0},
        {Constants::ERA_Speed_XZ, 25000, &CPlayerEntity::moveSpeed, 2.5F},
        {Constants::ERA_ReduceCd, 1500, &CPlayerEntity::attackAcceleration, 0.15F},
        // Other units' speed id means something else for the own role.
        {5, 90000, &CPlayerEntity::moveSpeed, 2.5F},
    };
    for (const auto& c : cases) {
        p.SetPlayerRemoteAttribute(c.id, c.value);
        EXPECT_FLOAT_EQ(p.*c.field, c.expected) << "attribute " << c.id << " = " << c.value;
    }
}

TEST_F(CPlayerEntityTest, TheWarningLoopPlaysWhileTheHealthIsLowButAboveNothing) {
    auto& p = Enter(CenterOf(5, 20));
    // The loop may not exist yet, which counts as silent just like a hidden node.
    const auto playing = [] {
        const engine::LoopingSound* loop = GameAudioManager::Instance().LowHpAudioSource();
        return loop && loop->GetNode().IsShown();
    };
    // Out of 200, 39 is 19.5 percent and plays, while 40 is exactly 20 percent and does not. The
    // order switches the loop on and off repeatedly, and 150 at the end leaves it silent for the
    // check of the dead player.
    const struct {
        std::int32_t hp;
        bool playing;
    } cases[] = {{39, true}, {40, false}, {1, true}, {0, false}, {20, true}, {150, false}};
    for (const auto& c : cases) {
        p.SetPlayerRemoteAttribute(Constants::ERA_HP, c.hp);
        EXPECT_EQ(playing(), c.playing) << c.hp << " of 200";
    }
    // A dead player's health changes nothing of it.
    p.dwState = Constants::ES_Dead;
    p.SetPlayerRemoteAttribute(Constants::ERA_HP, 10);
    EXPECT_FALSE(playing());
}

TEST_F(CPlayerEntityTest, AStateOfHigherPriorityRefusesRequestsAndAnEqualOneGivesWay) {
    auto& p = Enter(CenterOf(5, 20));
    EXPECT_TRUE(p.TryChangeState<PlayerMove>(Code::move));
    EXPECT_TRUE(p.IsInState(Code::move));
    // Idle ranks below move, so the request is refused and the running state stays untouched.
    EXPECT_FALSE(p.TryChangeState<PlayerIdle>(Code::idle));
    EXPECT_TRUE(p.IsInState(Code::move));

    bool inited = false;
    // The callback hands the state its path as part of the change, so the walk does not start
    // without a destination.
    EXPECT_TRUE(p.TryChangeState<PlayerMoveTo>(Code::moveTo, [&](PlayerMoveTo& s) {
        s.InitPath(CenterOf(8, 20), 0);
        inited = true;
    }));
    EXPECT_TRUE(inited);
    // Leaving the move announced the stop.
    EXPECT_EQ(p.playerSyncOpration.PendingCount(), 1U);
    bool running = false;
    auto* moveTo = p.TryGetState<PlayerMoveTo>(Code::moveTo, running);
    ASSERT_TRUE(moveTo && running);

    Frames(3);
    const float passed = moveTo->passTime();
    EXPECT_GT(passed, 0);
    // The running state only takes the new data: no exit, no second entry.
    EXPECT_TRUE(p.TryChangeState<PlayerMoveTo>(Code::moveTo, [](PlayerMoveTo& s) { s.InitPath(CenterOf(9, 20), 0); }));
    EXPECT_EQ(moveTo->passTime(), passed);
    EXPECT_EQ(moveTo->dstPos(), CenterOf(9, 20));
}

TEST_F(CPlayerEntityTest, LogsCodesOutOfRangeAndSlotsOfAnotherKind) {
    auto& p = Enter(CenterOf(5, 20));
    // Three ways to fail, none of which changes the state: count is 15 and lies past the last
    // slot, while idle (1) and dead (6) are slots that hold no PlayerMove.
    EXPECT_FALSE(p.TryChangeState<PlayerMove>(Code::count));
    EXPECT_FALSE(p.TryChangeState<PlayerMove>(Code::idle));
    EXPECT_FALSE(p.TryChangeState<PlayerMove>(Code::dead));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("error! actionState = 15", "TrySetState[PlayerMove] not match state! code = 1",
                            "TrySetState[PlayerMove] not match state! code = 6"));
    EXPECT_TRUE(p.IsInState(Code::idle));

    // Starts as true to prove that a failed lookup resets it.
    bool running = true;
    EXPECT_EQ(p.TryGetState<PlayerIdle>(200, running), nullptr);
    EXPECT_FALSE(running);
    // Unlike TryChangeState, SetState does not keep the old state when the code is out of range:
    // afterwards there is no current state at all.
    p.SetState(std::uint8_t{200});
    EXPECT_THAT(TakeErrors(), ElementsAre("error! actionState = 200"));
    EXPECT_EQ(p.CurrentState(), nullptr);
}

TEST_F(CPlayerEntityTest, TheLogicStateHearsWhetherTheActionStateLocksItAndEndsWhenItSaysSo) {
    auto& p = Enter(CenterOf(5, 20));
    LogicProbe logic;
    p.SetLogicState(&logic);
    Frames();
    p.TryChangeState<PlayerMove>(Code::move);
    stick.direction = CDirection::Right;
    // The joystick takes over from the logic at once.
    Frames();
    EXPECT_EQ(p.CurrentLogicState(), nullptr);
    EXPECT_THAT(logic.calls, ElementsAre("enter", "free", "exit"));

    // A joystick still held would throw out the next logic as well, so it is released and one
    // frame lets the walk end.
    stick.direction = CDirection::None;
    Frames();
    logic.calls.clear();
    p.TryChangeState<PlayerMoveTo>(Code::moveTo, [&](PlayerMoveTo& s) { s.InitPath(CenterOf(20, 20), 0); });
    p.SetLogicState(&logic);
    Frames();
    EXPECT_EQ(p.CurrentLogicState(), &logic);
    // The flag is read from the next update, so that frame still records a free call before the
    // exit.
    logic.result = Flag::invalidPath;
    Frames();
    EXPECT_EQ(p.CurrentLogicState(), nullptr);
    // The walk along a path leaves the logic free; it ends the logic by its own answer.
    EXPECT_THAT(logic.calls, ElementsAre("enter", "free", "free", "exit"));
}

TEST_F(CPlayerEntityTest, AStepTowardsATapLocksTheLogic) {
    auto& p = Enter(CenterOf(5, 20));
    LogicProbe logic;
    // The step has to run before the frame, because the lock comes from the action state that is
    // current when the logic is updated.
    ASSERT_TRUE(p.TryStartMoveMoment(CenterOf(9, 20)));
    p.SetLogicState(&logic);
    Frames();
    EXPECT_THAT(logic.calls, ElementsAre("enter", "locked"));
}

TEST_F(CPlayerEntityTest, UnitsStopTheMoverOnlyWhenTheTuningAllowsItAndOutsideSafeAreas) {
    auto& p = Enter(CenterOf(5, 20));
    nolt::NET_SIS_set_role_state safe;
    safe.eState = Constants::ERS_SafeArea;
    const nolt::NET_SIS_set_role_state open;
    EXPECT_FALSE(p.moveController()->IsCollisioningUnitLayer());
    // Changing the tuning alone does nothing until the role state is applied again.
    config.enablePlayerCollider = 1;
    p.OnRemoteRoleStateChanged(open);
    // Only a change of the safe-area bit applies the tuning again.
    EXPECT_FALSE(p.moveController()->IsCollisioningUnitLayer());
    p.OnRemoteRoleStateChanged(safe);
    EXPECT_FALSE(p.moveController()->IsCollisioningUnitLayer());
    // Leaving the safe area flips the bit, and now the changed tuning takes effect.
    p.OnRemoteRoleStateChanged(open);
    EXPECT_TRUE(p.moveController()->IsCollisioningUnitLayer());
}

TEST_F(CPlayerEntityTest, ARefusedWalkPutsThePlayerWhereTheServerSaysAndKeepsTheState) {
    auto& p = Enter(CenterOf(5, 20));
    stick.direction = CDirection::Right;
    Frames(4);
    ASSERT_TRUE(p.IsInState(Code::move));
    nolt::NET_SIS_move_failed failed;
    failed.curPos0 = CenterOf(3, 20).x;
    failed.curPos2 = CenterOf(3, 20).y;
    // Only the x part of the facing is set, and -1 there means left.
    failed.faceTo0 = -1;
    p.OnRemoteMoveFailed(failed);
    EXPECT_EQ(p.Position(), CenterOf(3, 20));
    EXPECT_EQ(p.Direction(), CDirection::Left);
    EXPECT_TRUE(p.IsInState(Code::move));
    // The walk goes on from there and is announced afresh.
    Frames();
    // The new path starts at the corrected row and already a step to the right, so the old
    // prediction was dropped with the correction.
    EXPECT_EQ(p.moveSync.s.y, CenterOf(3, 20).y);
    EXPECT_GT(p.moveSync.s.x, CenterOf(3, 20).x);

    // A place that is not a number leaves the player where it is.
    const Vec2 at = p.Position();
    // The bad x is enough to refuse the whole correction. The next message has a good place but
    // still an infinite facing: the place is taken and the facing ignored, so the player keeps
    // looking right, where the joystick turned it.
    failed.curPos0 = std::numeric_limits<float>::quiet_NaN();
    failed.faceTo0 = std::numeric_limits<float>::infinity();
    p.OnRemoteMoveFailed(failed);
    EXPECT_EQ(p.Position(), at);
    failed.curPos0 = CenterOf(3, 20).x;
    p.OnRemoteMoveFailed(failed);
    EXPECT_EQ(p.Position(), CenterOf(3, 20));
    EXPECT_EQ(p.Direction(), CDirection::Right);
}

TEST_F(CPlayerEntityTest, AHitOnThePlayerShowsItsNumbersInThePlayersLook) {
    using Num = GameWorldUI::BattleNum;
    using Shown = StickUI::Shown;
    auto& p = Enter(CenterOf(5, 20));
    const auto hit = [](bool absorb, bool miss, bool parry, bool crit, std::int32_t change) {
        nolt::NET_SIS_role_hp_change data;
        data.eCause = nolt::NET_SIS_role_hp_change::ERHPCC_Other;
        data.bAbsorb = absorb;
        data.bMiss = miss;
        data.bParry = parry;
        data.bCrit = crit;
        data.nHPChange = change;
        return data;
    };
    // The flags are ranked: absorb hides a miss, and a miss hides a parry; both show 0 instead of
    // the change. A parry is shown together with the damage that came through. Without flags the
    // sign decides, and a positive change is a heal. The true in each entry marks the player's own
    // look.
    const struct {
        nolt::NET_SIS_role_hp_change data;
        std::vector<Shown> shown;
    } cases[] = {
        {hit(true, true, false, false, -5), {{Num::Absorb, true, 0}}},
        {hit(false, true, true, false, -5), {{Num::Miss, true, 0}}},
        {hit(false, false, true, false, -30), {{Num::Parry, true, 0}, {Num::Damage, true, -30}}},
        {hit(false, false, false, true, -80), {{Num::CritDamage, true, -80}}},
        {hit(false, false, false, false, 20), {{Num::Heal, true, 20}}},
    };
    for (const auto& c : cases) {
        // The list collects over all hits, so it is emptied before each case.
        stick.battleNums.clear();
        p.RemoteSync(c.data);
        EXPECT_EQ(stick.battleNums, c.shown);
    }
}

TEST_F(CPlayerEntityTest, WalksToAnNpcOfTheMapAndEndsWithinReach) {
    // Registers the NPC's template in a table shared by all tests, which is why it is cleared at
    // the end.
    data::config::MonsterTmpl::AddConfigsByJson(
        R"({"data": [{"id": 3001, "name": "Elder Rowan", "type": 3, "type2": 1, "modelId": 6001}]})");
    auto& p = Enter(CenterOf(5, 20));
    nolt::NET_SIS_get_remote_creature_state npc;
    npc.CreatureData.dwID = 77;
    npc.CreatureData.dw_data_id = 3001;
    npc.CreatureData.fPos0 = CenterOf(30, 24).x;
    npc.CreatureData.fPos2 = CenterOf(30, 24).y;
    // The unit is in the scene before the search starts, so the player walks to it and the
    // posthouse 9004 is not needed.
    scene->AddUnit(npc);
    TakeErrors();

    ASSERT_TRUE(p.TryStartFindMoveToNpc(3001, 9004));
    int frames = 0;
    // The limit on frames makes a walk that never arrives fail at the next check instead of
    // hanging.
    for (; frames < 64 * 10 && p.CurrentLogicState(); ++frames) Frames();
    EXPECT_EQ(p.CurrentLogicState(), nullptr);
    const float left = glm::distance(p.Position(), CenterOf(30, 24));
    EXPECT_LE(left, AutoFindNpc::kAreaRange);
    // The logic ends soon after the range is entered, so the player is at most two steps inside
    // it.
    EXPECT_GT(left, AutoFindNpc::kAreaRange - kSpeed * kDt * 2);
    // The walk ends with the logic: the player stands.
    Frames();
    EXPECT_TRUE(p.IsInState(Code::idle));
    data::config::MonsterTmpl::ClearConfigs();
}

TEST_F(CPlayerEntityTest, AnNpcOnAnotherMapIsReachedByPosthouseAtMostOnceInTwoSeconds) {
    // The channel also carries the clock's own requests.
    const auto nextPosthouse = [&] {
        // Skips packets of other kinds and returns nothing once the channel is empty.
        while (const auto packet = ReadPacket()) {
            nolt::NET_SIC_posthouse request;
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_posthouse> && packet->TryGet(request)) {
                return std::optional(request);
            }
        }
        return std::optional<nolt::NET_SIC_posthouse>();
    };
    ConnectChannel();
    auto& p = Enter(CenterOf(5, 20));
    // Nobody of that template here, and no posthouse elsewhere to go to.
    EXPECT_FALSE(p.TryStartFindMoveToNpc(3001, 0));
    // An id of the current map times 1000 plus 4 is a posthouse of this very map, so there is no
    // journey to make. 9004 below belongs to map 9.
    EXPECT_FALSE(p.TryStartFindMoveToNpc(3001, scene->sceneMapId() * 1000 + 4));
    EXPECT_EQ(p.CurrentLogicState(), nullptr);

    ASSERT_TRUE(p.TryStartFindMoveToNpc(3001, 9004));
    const auto request = nextPosthouse();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->dwPosID, 9004);
    EXPECT_EQ(request->dwNPCID, 0);
    // The logic waits for the journey and does not walk.
    ASSERT_NE(p.CurrentLogicState(), nullptr);
    Frames(10);
    EXPECT_TRUE(p.IsInState(Code::idle));
    EXPECT_NE(p.CurrentLogicState(), nullptr);

    RunSeconds(1.5);
    // Comes after ten frames and 1.5 seconds, within the two seconds, and is dropped without a
    // packet.
    p.TryRequestPosthouseTeleport(0, 9005);
    RunSeconds(1);
    // More than two seconds after the first request, but only one after the dropped one. That it
    // is sent shows that a dropped request does not restart the wait; that 9006 is the next one
    // read shows that 9005 never left.
    p.TryRequestPosthouseTeleport(0, 9006);
    const auto second = nextPosthouse();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->dwPosID, 9006);
}

}  // namespace
}  // namespace game::test
