#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/LoopingSound.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/PlayerFixture.h"
#include "gameCore/actors/states/PlayerCast.h"
#include "gameCore/actors/states/PlayerSpecialMoveDash.h"
#include "gameCore/actors/states/PlayerSpell.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/GamePickItemFilterSetting.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameEffectManager.h"
#include "gameCore/world/GameLootList.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/combat/Death.h"
#include "gameProtocal/item/GroundItems.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/RemoteUnits.h"

namespace game::test {
namespace {

using data::config::SkillTmpl;
using engine::Vec2;
using Code = CPlayerEntity::StateCode;
using Move = nolt::NET_SIS_special_move;

constexpr std::int32_t kBolt = 1001;
constexpr std::int32_t kSlash = 1002;
constexpr std::int32_t kWalkingChannel = 2001;
constexpr std::int32_t kRootedChannel = 2002;
constexpr std::int32_t kQuickDash = 3001;
constexpr std::int32_t kPlainDash = 3002;
constexpr std::int32_t kBoltGlow = 9001;
constexpr std::int32_t kSlashGlow = 9002;

/// Two instant skills that light up the caster, a channel that lets the player walk and one that roots it, a dash at
/// six units a second and one without a speed of its own. None of the figures' actions is shipped here.
constexpr std::string_view kSkills = R"({"data": [
    {"id": 1001, "action": 3, "actionPlaySpeed": 2, "skillTarget": 3, "oneselfEffect": 9001},
    {"id": 1002, "action": 2, "skillTarget": 3, "oneselfEffect": 9002},
    {"id": 2001, "action": 3, "skillTarget": 3, "PilotTime": 2500, "Moveable": 1},
    {"id": 2002, "action": 3, "skillTarget": 3, "PilotTime": 1000},
    {"id": 3001, "action": 0, "specialMoveSpeed": 6},
    {"id": 3002, "action": 0}
]})";

/// Stall plates that count how many hang over units.
class Plates final : public engine::Object, public CEntity::IStallInfoPanel {
public:
    class Plate final : public engine::Object, public CEntity::IStallInfo {
    public:
        void SetStallName(const std::optional<std::string>& /*stallName*/) override {}
        void UpdatePosition() override {}
    };

    engine::Ref<CEntity::IStallInfo> Aquire(CEntity& /*unit*/) override {
        ++shown;
        return &plate;
    }
    void Recycle(CEntity::IStallInfo& /*plate*/) override { --shown; }

    Plate plate;
    int shown = 0;
};

/// A logic state that only notes its end.
class Errand final : public CPlayerEntity::LogicState {
public:
    void OnEnter() override {}
    CPlayerEntity::LogicStateUpdateFlag OnUpdate(bool /*isLockState*/) override {
        return CPlayerEntity::LogicStateUpdateFlag::none;
    }
    void OnExit() override { ended = true; }

    bool ended = false;
};

class PlayerActionStatesTest : public PlayerFixture {
protected:
    PlayerActionStatesTest() {
        SkillTmpl::AddConfigsByJson(kSkills);
        data::config::ItemTmpl::AddConfigsByJson(R"({"data": [{"id": 501, "name": "Wolf pelt"}]})");
    }

    ~PlayerActionStatesTest() override {
        SkillTmpl::ClearConfigs();
        data::config::ItemTmpl::ClearConfigs();
        for (const std::string& error : TakeErrors()) {
            if (!error.starts_with("load effects/") && !error.starts_with("load units/")) ADD_FAILURE() << error;
        }
    }

    static nolt::NET_SIS_skill Confirmation(std::int32_t skillId) {
        nolt::NET_SIS_skill data;
        data.dwSrcRoleID = kRoleId;
        data.dwSkillID = skillId;
        data.vFaceDir0 = 1;
        return data;
    }

    /// The server's confirmation of the player's cast, as the casting hands it on.
    template <class State>
    bool Confirm(std::uint8_t code, std::int32_t skillId) {
        const SkillTmpl* skill = SkillTmpl::Find(skillId);
        return player->TryChangeState<State>(code, [&](State& s) { s.Init(Confirmation(skillId), *skill); });
    }

    static Move ForceMove(std::int32_t type, Vec2 to, std::int32_t skillId = 0) {
        Move move;
        move.eType = type;
        move.dw_role_id = kRoleId;
        move.vDestPos0 = to.x;
        move.vDestPos2 = to.y;
        move.vDestDir0 = -1;
        move.dwParam = skillId;
        return move;
    }

    /// Frames until the player stands again, counting this one; -1 when it does not within `most`.
    int FramesUntilIdle(int most = 1000) {
        for (int frame = 1; frame <= most; ++frame) {
            Frames();
            if (player->IsInState(Code::idle)) return frame;
        }
        return -1;
    }

    /// The frame on which a state that lasts that long ends: the first that begins at or after it.
    static int FrameAfter(float seconds) { return static_cast<int>(std::ceil(seconds / kDt)) + 1; }

    static std::size_t Effects(std::int32_t effectId) {
        const GameEffectManager& effects = GameEffectManager::Instance();
        std::size_t count = 0;
        for (std::size_t i = 0; i < effects.SlotCount(); ++i) count += effects.Slot(i).effectId == effectId ? 1 : 0;
        return count;
    }

    /// The walks and stops that reached the server, in order: true for a stop. A posthouse request, which leaves at
    /// once, marks the end.
    std::vector<bool> SentMoves(Vec2* lastStop = nullptr) {
        player->TryRequestPosthouseTeleport(0, 1);
        std::vector<bool> moves;
        while (const auto packet = ReadPacket()) {
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_posthouse>) break;
            nolt::NET_SIC_stop_walk stop;
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_stop_walk> && packet->TryGet(stop)) {
                moves.push_back(true);
                if (lastStop) *lastStop = {stop.curPos0, stop.curPos2};
            } else if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_mouse_walk>) {
                moves.push_back(false);
            }
        }
        return moves;
    }

    void SetDead(bool dead) {
        nolt::NET_SIS_set_state state;
        state.eState = dead ? std::int32_t{Constants::ES_Dead} : 0;
        player->OnRemoteStateChanged(state);
    }

    void SetStalling(bool stalling) {
        nolt::NET_SIS_set_role_state state;
        state.eState = stalling ? std::int64_t{Constants::ERS_Stall} : 0;
        player->OnRemoteRoleStateChanged(state);
    }

    /// Another player's role comes into view.
    CEntity& AddRole(std::int32_t uid, std::uint8_t level, std::int32_t prof) {
        nolt::NET_SIS_get_remote_role_state message;
        message.RoleData.dwID = uid;
        message.RoleData.nLevel = level;
        message.RoleData.eClassType = prof;
        scene->AddUnit(message);
        return *scene->GetUnit(uid);
    }

    static nolt::NET_SIS_role_dead DeathBy(std::int32_t killer) {
        nolt::NET_SIS_role_dead death;
        death.dw_role_id = kRoleId;
        death.dwSrcRoleID = killer;
        return death;
    }

    static bool LowHpPlaying() {
        const engine::LoopingSound* loop = GameAudioManager::Instance().LowHpAudioSource();
        return loop && loop->GetNode().IsShown();
    }
};

TEST_F(PlayerActionStatesTest, ACastWhoseActionNeverPlaysEndsAfterItsGraceAndASecondOneOnlyTakesItsPlace) {
    auto& p = Enter(CenterOf(5, 20));
    ASSERT_TRUE(Confirm<PlayerCast>(Code::cast, kBolt));
    ASSERT_TRUE(p.IsInState(Code::cast));
    EXPECT_EQ(Effects(kBoltGlow), 1U);
    EXPECT_FLOAT_EQ(p.Avatar().GetAnimSpeed(), 2);
    EXPECT_EQ(p.Direction(), CDirection::Right);
    // A walk waits for the cast.
    EXPECT_EQ(p.TryStartMoveTo(CenterOf(9, 20), 0), nullptr);

    Frames(10);
    ASSERT_TRUE(Confirm<PlayerCast>(Code::cast, kSlash));
    bool running = false;
    const auto* cast = p.TryGetState<PlayerCast>(Code::cast, running);
    EXPECT_EQ(cast->skillTmpl, SkillTmpl::Find(kSlash));
    EXPECT_FLOAT_EQ(cast->playSpeed, 1);
    // Not entered again: nothing of the second skill shows, and the grace runs from the first.
    EXPECT_EQ(Effects(kSlashGlow), 0U);
    EXPECT_FLOAT_EQ(p.Avatar().GetAnimSpeed(), 2);
    EXPECT_EQ(FramesUntilIdle(), FrameAfter(ActionWatch::kAnimationGrace) - 10);
    EXPECT_FLOAT_EQ(p.Avatar().GetAnimSpeed(), 1);
}

TEST_F(PlayerActionStatesTest, AChannelHoldsForItsTimeAndAWalkDuringItEndsWithAStop) {
    ConnectChannel();
    auto& p = Enter(CenterOf(5, 20));
    ASSERT_TRUE(Confirm<PlayerSpell>(Code::spell, kWalkingChannel));
    EXPECT_EQ(stick.spellBar, SkillTmpl::Find(kWalkingChannel));
    EXPECT_EQ(p.Direction(), CDirection::Right);
    const Vec2 from = p.Position();
    stick.direction = CDirection::Right;
    stick.jog = true;
    Frames(20);
    // At full speed, whatever the stick says, and the channel goes on.
    EXPECT_FLOAT_EQ(p.Position().x - from.x, kSpeed * kDt * 20);
    EXPECT_TRUE(p.IsInState(Code::spell));
    stick.direction = CDirection::None;
    Frames(20);
    stick.direction = CDirection::Left;
    Frames(20);
    const int ends = FrameAfter(2.5F) - 60;
    stick.direction = CDirection::None;
    EXPECT_EQ(FramesUntilIdle(), ends);
    EXPECT_EQ(stick.spellBar, nullptr);
    const Vec2 end = p.Position();
    Frames(10);

    Vec2 lastStop{0};
    EXPECT_THAT(SentMoves(&lastStop), testing::ElementsAre(false, true, false, true));
    EXPECT_EQ(lastStop, end);

    // A channel that roots the player leaves the stick unheard, and so does a stunned player in one that does not.
    ASSERT_TRUE(Confirm<PlayerSpell>(Code::spell, kRootedChannel));
    stick.direction = CDirection::Right;
    EXPECT_EQ(FramesUntilIdle(), FrameAfter(1));
    EXPECT_EQ(p.Position(), end);
    stick.direction = CDirection::None;
    nolt::NET_SIS_set_state stunned;
    stunned.eState = Constants::ES_Dizzy;
    p.OnRemoteStateChanged(stunned);
    ASSERT_TRUE(Confirm<PlayerSpell>(Code::spell, kWalkingChannel));
    stick.direction = CDirection::Right;
    Frames(10);
    EXPECT_EQ(p.Position(), end);
}

TEST_F(PlayerActionStatesTest, ADashTakesItsLengthOverItsSpeedOrHalfASecondAndEndsOnThePoint) {
    auto& p = Enter(CenterOf(5, 20));
    const struct {
        std::int32_t skill;
        float length;
        float seconds;
    } cases[] = {
        {kQuickDash, 3, 0.5F},     {kPlainDash, 3, 0.5F},
        {kPlainDash, 8, 0.5F},     {kQuickDash, 0, PlayerSpecialMoveDash::kLeastDuration},
        {kQuickDash, 1.5F, 0.25F},
    };
    for (const auto& c : cases) {
        const Vec2 from = p.Position();
        const Vec2 to = from + Vec2(c.length, 0);
        p.OnForceMove(ForceMove(Move::ESMT_Assault, to, c.skill));
        ASSERT_TRUE(p.IsInState(Code::specialMoveDash));
        EXPECT_EQ(p.Direction(), CDirection::Left);
        // The server's correction does not fight the dash.
        nolt::NET_SIS_move_failed failed;
        failed.curPos0 = CenterOf(1, 1).x;
        failed.curPos2 = CenterOf(1, 1).y;
        p.OnRemoteMoveFailed(failed);
        // Give or take a frame for the rounding of the length.
        EXPECT_NEAR(FramesUntilIdle(), FrameAfter(c.seconds), 1) << c.skill << " over " << c.length;
        EXPECT_EQ(p.Position(), to);
    }

    // Halfway in time is halfway along.
    const Vec2 from = p.Position();
    p.OnForceMove(ForceMove(Move::ESMT_Assault, from + Vec2(3, 0), kQuickDash));
    Frames(17);
    EXPECT_FLOAT_EQ(p.Position().x, from.x + 1.5F);

    // A dash that names no skill leaves the running one alone.
    p.OnForceMove(ForceMove(Move::ESMT_Assault, from, 4242));
    EXPECT_TRUE(p.IsInState(Code::specialMoveDash));
    Frames(20);
    EXPECT_EQ(p.Position(), from + Vec2(3, 0));
    p.OnForceMove(ForceMove(Move::ESMT_Assault, from, 4242));
    EXPECT_TRUE(p.IsInState(Code::idle));
}

TEST_F(PlayerActionStatesTest, APushEndsOnWalkableGroundAndAJumpPausesForMoreThanHalfASecond) {
    Block(9, 20);
    auto& p = Enter(CenterOf(5, 20));
    p.OnForceMove(ForceMove(Move::ESMT_Repel, CenterOf(9, 20)));
    ASSERT_TRUE(p.IsInState(Code::specialMoveRepel));
    // Without a skill the glide takes half a second.
    EXPECT_EQ(FramesUntilIdle(), FrameAfter(0.5F) - 1);
    EXPECT_FALSE(IsBlockedAt(p.Position()));
    EXPECT_LT(glm::distance(p.Position(), CenterOf(9, 20)), CPlayerEntity::kGroundSnapDistance);

    p.OnForceMove(ForceMove(Move::ESMT_Teleport, CenterOf(20, 30)));
    EXPECT_EQ(p.Position(), CenterOf(20, 30));
    EXPECT_EQ(p.Direction(), CDirection::Left);
    ASSERT_TRUE(p.IsInState(Code::specialMoveTeleport));
    // Half a second has passed at the start of the 33rd frame; the pause ends on the next.
    EXPECT_EQ(FramesUntilIdle(), 34);

    for (const std::int32_t type : {Move::ESMT_Pull, Move::ESMT_Continue_Teleport}) {
        p.OnForceMove(ForceMove(type, CenterOf(5, 20)));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre("未处理的特殊移动:" + std::to_string(type)));
        EXPECT_EQ(p.Position(), CenterOf(20, 30));
        EXPECT_TRUE(p.IsInState(Code::idle));
    }
}

TEST_F(PlayerActionStatesTest, AForcedMoveToAPlaceOffTheMapOrThatIsNoNumberLeavesThePlayerWhereItIs) {
    auto& p = Enter(CenterOf(5, 20));
    const Vec2 at = p.Position();
    for (const std::int32_t type : {Move::ESMT_Assault, Move::ESMT_Repel, Move::ESMT_Teleport}) {
        for (const Vec2 to : {Vec2(NAN, at.y), Vec2(at.x, INFINITY), Vec2(-1, at.y), CenterOf(5, kRows + 4)}) {
            p.OnForceMove(ForceMove(type, to, kQuickDash));
            Frames(40);
            EXPECT_EQ(p.Position(), at) << type << " to " << to.x << ", " << to.y;
            EXPECT_TRUE(p.IsInState(Code::idle)) << type;
        }
    }
}

TEST_F(PlayerActionStatesTest, NothingThePlayerAsksForDisturbsADeathOrAStallAndTheForcedMovesWaitForBoth) {
    auto& p = Enter(CenterOf(5, 20));
    SetDead(true);
    nolt::NET_SIS_role_dead death;
    death.dw_role_id = kRoleId;
    death.nCanYuandiFuHuo = 1;
    p.OnDead(death);
    ASSERT_TRUE(p.IsInState(Code::dead));
    EXPECT_FLOAT_EQ(p.zBaseOrder, 10);
    EXPECT_FALSE(Confirm<PlayerCast>(Code::cast, kBolt));
    p.OnForceMove(ForceMove(Move::ESMT_Assault, CenterOf(9, 20), kQuickDash));
    p.OnForceMove(ForceMove(Move::ESMT_Repel, CenterOf(9, 20)));
    stick.direction = CDirection::Right;
    Frames(40);
    EXPECT_TRUE(p.IsInState(Code::dead));
    EXPECT_EQ(p.Position(), CenterOf(5, 20));
    stick.direction = CDirection::None;

    // A stall outranks even a death, which then cannot take its place.
    SetStalling(true);
    ASSERT_TRUE(p.IsInState(Code::stall));
    p.OnDead(death);
    EXPECT_TRUE(p.IsInState(Code::stall));
    EXPECT_FLOAT_EQ(p.zBaseOrder, 0);
    EXPECT_EQ(p.TryStartMoveTo(CenterOf(9, 20), 0), nullptr);
}

TEST_F(PlayerActionStatesTest, TheStallPlateHidesHoweverTheStallEnds) {
    Plates plates;
    CEntity::IStallInfoPanel::Install(&plates);
    auto& p = Enter(CenterOf(5, 20));
    SetStalling(true);
    ASSERT_TRUE(p.IsInState(Code::stall));
    EXPECT_EQ(plates.shown, 1);
    Frames(3);
    EXPECT_EQ(plates.shown, 1);
    SetStalling(false);
    Frames();
    EXPECT_TRUE(p.IsInState(Code::idle));
    EXPECT_EQ(plates.shown, 0);

    // The server's jump ends the stall state at once, with the stall still open: the plate goes all the same.
    SetStalling(true);
    EXPECT_EQ(plates.shown, 1);
    p.OnForceMove(ForceMove(Move::ESMT_Teleport, CenterOf(9, 20)));
    EXPECT_TRUE(p.IsInState(Code::specialMoveTeleport));
    EXPECT_EQ(plates.shown, 0);
    CEntity::IStallInfoPanel::Install(nullptr);
}

TEST_F(PlayerActionStatesTest, ADeathStopsTheLogicAndTheWarningAndARevivalStandsThePlayerWhereTheServerSays) {
    auto& p = Enter(CenterOf(5, 20));
    p.SetPlayerRemoteAttribute(Constants::ERA_HP, 20);
    ASSERT_TRUE(LowHpPlaying());
    Errand errand;
    p.SetLogicState(&errand);

    SetDead(true);
    p.SetPlayerRemoteAttribute(Constants::ERA_HP, 0);
    nolt::NET_SIS_role_dead death;
    death.dw_role_id = kRoleId;
    p.OnDead(death);
    EXPECT_TRUE(p.IsInState(Code::dead));
    EXPECT_TRUE(errand.ended);
    EXPECT_EQ(p.CurrentLogicState(), nullptr);
    EXPECT_FALSE(LowHpPlaying());

    Block(12, 24);
    nolt::NET_SIS_role_revive refused;
    refused.dw_error_code = 3;
    refused.curPos0 = CenterOf(12, 24).x;
    refused.curPos2 = CenterOf(12, 24).y;
    p.OnRevive(refused);
    EXPECT_TRUE(p.IsInState(Code::dead));
    nolt::NET_SIS_role_revive revive = refused;
    revive.dw_error_code = 0;
    p.OnRevive(revive);
    // The server clears the dead bit on its own, but the player stands at once.
    EXPECT_TRUE(p.IsInState(Code::idle));
    EXPECT_FALSE(IsBlockedAt(p.Position()));
    EXPECT_LT(glm::distance(p.Position(), CenterOf(12, 24)), CPlayerEntity::kGroundSnapDistance);
}

TEST_F(PlayerActionStatesTest, TheDeathNoticeComesTwoSecondsLaterAndNamesTheKillerAsItWasAtTheDeath) {
    auto& p = Enter(CenterOf(5, 20));
    CEntity& killer = AddRole(5005, 35, 2);
    SetDead(true);
    auto death = DeathBy(5005);
    death.normal_relive = 1;
    death.sinfo = {{501, 3}, {777, 1}, {501, 1}};
    p.OnDead(death);
    // The killer leaves, and its object comes back as somebody else.
    scene->RemoveUnit(5005);
    CEntity& next = AddRole(6006, 3, 1);
    EXPECT_EQ(&next, &killer);

    RunSeconds(1.9);
    EXPECT_TRUE(stick.deadNotices.empty());
    RunSeconds(0.2);
    ASSERT_EQ(stick.deadNotices.size(), 1U);
    const auto& notice = stick.deadNotices[0];
    ASSERT_TRUE(notice.killer);
    EXPECT_EQ(notice.killer->uid, 5005);
    EXPECT_EQ(notice.killer->level, 35);
    EXPECT_EQ(notice.killer->prof, 2);
    EXPECT_FALSE(notice.killer->isMonster);
    EXPECT_FALSE(notice.isNormalRelive);
    EXPECT_EQ(notice.appendInfo, "\n<color=#ff0000>掉落:</color>Wolf pelt*3\n<color=#ff0000>掉落:</color>Wolf pelt*1");
    RunSeconds(3);
    EXPECT_EQ(stick.deadNotices.size(), 1U);
}

TEST_F(PlayerActionStatesTest, NoNoticeFollowsADeathThatMayReviveOnTheSpotOrEndsWithinTheDelay) {
    auto& p = Enter(CenterOf(5, 20));
    SetDead(true);
    auto onTheSpot = DeathBy(5005);
    onTheSpot.nCanYuandiFuHuo = 1;
    p.OnDead(onTheSpot);
    RunSeconds(3);
    EXPECT_TRUE(stick.deadNotices.empty());

    p.OnDead(DeathBy(5005));
    RunSeconds(1);
    SetDead(false);
    nolt::NET_SIS_role_revive revive;
    revive.curPos0 = p.Position().x;
    revive.curPos2 = p.Position().y;
    p.OnRevive(revive);
    SetDead(true);
    // Dead again before the first notice was due: only the second death's shows, on its own time.
    p.OnDead(DeathBy(kRoleId));
    RunSeconds(1.5);
    EXPECT_TRUE(stick.deadNotices.empty());
    RunSeconds(0.6);
    ASSERT_EQ(stick.deadNotices.size(), 1U);
    // Killed by itself, or by nothing in view, without drops: nobody is named and the town awaits.
    EXPECT_FALSE(stick.deadNotices[0].killer);
    EXPECT_TRUE(stick.deadNotices[0].isNormalRelive);
    EXPECT_FALSE(stick.deadNotices[0].appendInfo);
}

TEST_F(PlayerActionStatesTest, ARoleThatEntersDeadLiesThereAndIsToldAtOnce) {
    OpenMap();
    auto record = RoleRecord();
    record.dwState = Constants::ES_Dead;
    auto& p = scene->GetNode().AddChild("dead").AddComponent<CPlayerEntity>();
    p.InitPlayerRole(*scene, record, MapAt(CenterOf(5, 20)));
    TakeErrors();
    EXPECT_TRUE(p.IsInState(Code::death));
    EXPECT_FLOAT_EQ(p.zBaseOrder, 10);
    ASSERT_EQ(stick.deadNotices.size(), 1U);
    EXPECT_FALSE(stick.deadNotices[0].killer);
    EXPECT_TRUE(stick.deadNotices[0].isNormalRelive);
}

/// Ground items around the player, on a clock that the test sets, with the refusals' texts.
class PlayerPickupTest : public PlayerActionStatesTest {
protected:
    PlayerPickupTest() {
        ServerTime::Instance() = ServerTime();
        StringConfig::SetValue("E_Pick_100", "wait {0} s");
        StringConfig::SetValue("E_Pick_101", "not yours");
        ConnectChannel();
        Enter(CenterOf(5, 20));
    }

    ~PlayerPickupTest() override {
        ServerTime::Instance() = savedTime;
        StringConfig::SetValue("E_Pick_100", std::nullopt);
        StringConfig::SetValue("E_Pick_101", std::nullopt);
    }

    /// 2024-03-15 04:34:56 UTC.
    static ServerTime::UtcTime MidMarch() { return ServerTime::ConvertToUTCTime(0x60DEC8B8); }

    static std::int32_t Packed(ServerTime::UtcTime utc) {
        return ServerTime::GetServFormatTime(ServerTime::serverTimeZone.ToWallTime(utc));
    }

    /// An item at that offset from the player; owner 0 is nobody.
    void Drop(std::int64_t serial, Vec2 offset, std::int32_t owner = 0, std::int32_t pickUpTime = 0,
              std::int32_t showTime = 0) {
        nolt::NET_SIS_synchronize_item data;
        data.n64_serial = serial;
        data.dw_data_id = 77;
        data.dwOwnerID = owner;
        data.vPos0 = player->Position().x + offset.x;
        data.vPos2 = player->Position().y + offset.y;
        data.dwPickUpTime = pickUpTime;
        data.dwShowTime = showTime;
        scene->lootList().SyncLootItem(data);
    }

    void Gone(std::int64_t serial) {
        nolt::NET_SIS_role_ground_item_disappear gone;
        gone.n64_serial = {serial};
        scene->lootList().SyncLootItem(gone);
    }

    /// One frame of the standing player at that moment.
    void FrameAt(ServerTime::UtcTime now) {
        engine::Clock::Instance().SetUtcNow(now);
        Frames();
    }

    /// The serials asked for, in order; a posthouse request, which leaves at once, marks the end.
    std::vector<std::int64_t> Requested() {
        player->TryRequestPosthouseTeleport(0, 1);
        std::vector<std::int64_t> serials;
        while (const auto packet = ReadPacket()) {
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_posthouse>) break;
            nolt::NET_SIC_role_pickup_item request;
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_role_pickup_item> && packet->TryGet(request)) {
                serials.push_back(request.n64_serial);
            }
        }
        return serials;
    }

    ServerTime savedTime = ServerTime::Instance();
};

TEST_F(PlayerPickupTest, AnItemHalfAUnitAwayIsAskedForAtMostOnceASecond) {
    using std::chrono::milliseconds;
    // The range is compared with the squared distance: 0.25 reaches half a unit.
    Drop(1, {0.55F, 0});
    Drop(2, {0, 0.45F});
    const ServerTime::UtcTime t0 = MidMarch();
    FrameAt(t0);
    FrameAt(t0 + milliseconds(999));
    FrameAt(t0 + milliseconds(1000));
    Gone(2);
    FrameAt(t0 + milliseconds(3000));
    // Not while dead, nor from anywhere but standing.
    Drop(3, {0, -0.3F});
    SetDead(true);
    FrameAt(t0 + milliseconds(5000));
    SetDead(false);
    stick.direction = CDirection::Right;
    FrameAt(t0 + milliseconds(7000));
    EXPECT_TRUE(player->IsInState(Code::move));
    EXPECT_THAT(Requested(), testing::ElementsAre(2, 2));
    EXPECT_TRUE(stick.records.empty());
}

TEST_F(PlayerPickupTest, AnotherRolesItemSaysHowLongItMustWaitOnceASecondAndIsTakenAfterwards) {
    using std::chrono::milliseconds;
    const ServerTime::UtcTime due = MidMarch();
    Drop(1, {0.2F, 0}, 4242, Packed(due));
    ServerTime::UtcTime now = due - milliseconds(30900);
    FrameAt(now);
    FrameAt(now + milliseconds(1000));
    FrameAt(now + milliseconds(1001));
    EXPECT_THAT(stick.records, testing::ElementsAre("wait 30 s", "wait 29 s"));

    // Two minutes or more say only that it is not the player's; so does an item that is not shown yet, wherever it
    // lies, before the nearer one is even looked at.
    Gone(1);
    stick.records.clear();
    now = due + milliseconds(5000);
    Drop(2, {8, 0}, 0, 0, Packed(now + milliseconds(150000)));
    Drop(3, {0, 0.2F}, 4242, Packed(now + milliseconds(130000)));
    FrameAt(now);
    Gone(2);
    FrameAt(now + milliseconds(2000));
    EXPECT_THAT(stick.records, testing::ElementsAre("not yours", "not yours"));

    // Once its time has passed, or when it is the team's, it is the player's to take.
    player->teamId = 9;
    nolt::NET_SIS_synchronize_item teams;
    teams.n64_serial = 4;
    teams.dwTeamID = 9;
    teams.dwOwnerID = 4242;
    teams.dwPickUpTime = Packed(now + milliseconds(600000));
    teams.vPos0 = player->Position().x;
    teams.vPos2 = player->Position().y;
    scene->lootList().SyncLootItem(teams);
    FrameAt(now + milliseconds(4000));
    FrameAt(now + milliseconds(131001));
    EXPECT_THAT(Requested(), testing::ElementsAre(4, 3));
}

TEST_F(PlayerPickupTest, TheAutomaticFightAndQuestLeaveWhatThePickupFilterMarks) {
    auto& filter = GamePickItemFilterSetting::Instance().filterSetting;
    const auto saved = filter;
    filter[77] = 1;
    const data::config::QuestTmpl quest;
    const std::function<void()> logics[] = {[&] { player->StartAutoFight(); }, [&] { player->StartAutoQuest(quest); }};
    auto now = MidMarch();
    for (const auto& start : logics) {
        Drop(1, {0.2F, 0});
        start();
        engine::Clock::Instance().SetUtcNow(now += std::chrono::seconds(2));
        player->TryPickupItem();
        player->StopLogicState();
        // By hand it is taken.
        engine::Clock::Instance().SetUtcNow(now += std::chrono::seconds(2));
        player->TryPickupItem();
        Gone(1);
    }
    filter = saved;
    EXPECT_THAT(Requested(), testing::ElementsAre(1, 1));
}

}  // namespace
}  // namespace game::test
