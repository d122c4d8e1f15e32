/*
 * Runs the local player's unit: its action states, the logic state above them, its set-up on a map
 * and its answers to server events. Each frame OnPlayerActorUpdate runs the action state, flushes
 * the outbox, then lets the logic state decide. SetState and SetLogicState are the points where a
 * running state is exchanged, and they pair each exit with an enter. InitPlayerRole must have
 * filled the state slots before a state can be entered. Until it has set isHadInited, health
 * changes cause neither sounds nor potion use.
 */
#include "gameCore/actors/CPlayerEntity.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/logic/AutoFindNpc.h"
#include "gameCore/actors/logic/AutoQuest.h"
#include "gameCore/actors/states/PlayerCast.h"
#include "gameCore/actors/states/PlayerDead.h"
#include "gameCore/actors/states/PlayerDeath.h"
#include "gameCore/actors/states/PlayerIdle.h"
#include "gameCore/actors/states/PlayerInjury.h"
#include "gameCore/actors/states/PlayerMove.h"
#include "gameCore/actors/states/PlayerMoveMoment.h"
#include "gameCore/actors/states/PlayerMoveTo.h"
#include "gameCore/actors/states/PlayerSpecialMoveDash.h"
#include "gameCore/actors/states/PlayerSpecialMoveRepel.h"
#include "gameCore/actors/states/PlayerSpell.h"
#include "gameCore/actors/states/PlayerStall.h"
#include "gameCore/actors/states/PlayerTeleport.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameEffectManager.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameCore/world/TargetSelectShow.h"
#include "gameProtocal/combat/PKMode.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/team/Members.h"
#include "gameProtocal/world/MapChange.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {

DAVO_COMPONENT(CPlayerEntity, CEntity);

namespace {

constexpr std::int32_t kLevelUpEffect = 8893;
constexpr std::string_view kLevelUpAudio = "scene_lvup";
// Kinds of damage whose misses have their own hints.
constexpr std::int32_t kMagicDamage = 2;
constexpr std::int32_t kPoisonDamage = 3;
/// Below this share of health the warning loop plays.
constexpr float kLowHpShare = 0.2F;

// True when at least one of the bits is set, not necessarily all of them.
bool HasBits(std::int64_t value, std::int64_t bits) {
    return (value & bits) != 0;
}

}  // namespace

// Action states.

bool CPlayerEntity::CheckStateCode(std::uint8_t stCode) {
    // Checks the range only. Codes 0 and 14 pass although InitStates puts nothing in their slots,
    // so SetState with either leaves no state running.
    if (stCode < StateCode::count) return true;
    engine::Log::Error("error! actionState = {0}", stCode);
    return false;
}

void CPlayerEntity::LogStateMismatch(const std::string& className, std::uint8_t stCode) {
    engine::Log::Error("TrySetState[{0}] not match state! code = {1}", className, stCode);
}

// Asking for the running state does nothing: it is neither left nor entered again.
void CPlayerEntity::SetState(AbstractState* newState) {
    if (newState == mState) return;
    if (mState) {
        AbstractState* old = mState;
        // Cleared before Exit, so that code called from there does not find the old state still
        // running.
        mState = nullptr;
        old->Exit();
    }
    mState = newState;
    if (!newState) {
        SetBaseZOrder(0);
        return;
    }
    // mState is set already, so IsInState answers for the new state while Enter runs.
    newState->Enter();
    SetBaseZOrder(newState->GetZBaseOrder());
}

void CPlayerEntity::SetState(std::uint8_t stCode) {
    if (!CheckStateCode(stCode)) {
        SetState(nullptr);
        return;
    }
    SetState(states[stCode].get());
}

bool CPlayerEntity::IsInState(std::uint8_t stCode) const {
    // An empty slot never counts as running, because mState is tested for null first.
    return mState && stCode < StateCode::count && states[stCode].get() == mState;
}

bool CPlayerEntity::disableMove() const {
    return (dwState & (Constants::ES_Dead | Constants::ES_Dizzy | Constants::ES_Tie)) != 0;
}

void CPlayerEntity::InitStates() {
    // The idle slot stands for all of them. The objects are made once and kept when the player is
    // set up again, so mState stays valid.
    if (states[StateCode::idle]) return;
    states[StateCode::idle] = std::make_unique<PlayerIdle>(*this);
    states[StateCode::move] = std::make_unique<PlayerMove>(*this);
    states[StateCode::moveMoment] = std::make_unique<PlayerMoveMoment>(*this);
    states[StateCode::moveTo] = std::make_unique<PlayerMoveTo>(*this);
    states[StateCode::injury] = std::make_unique<PlayerInjury>(*this);
    states[StateCode::dead] = std::make_unique<PlayerDead>(*this);
    states[StateCode::death] = std::make_unique<PlayerDeath>(*this);
    states[StateCode::cast] = std::make_unique<PlayerCast>(*this);
    states[StateCode::spell] = std::make_unique<PlayerSpell>(*this);
    states[StateCode::specialMoveTeleport] = std::make_unique<PlayerTeleport>(*this);
    states[StateCode::specialMoveDash] = std::make_unique<PlayerSpecialMoveDash>(*this);
    states[StateCode::specialMoveRepel] = std::make_unique<PlayerSpecialMoveRepel>(*this);
    states[StateCode::stall] = std::make_unique<PlayerStall>(*this);
}

// The logic state.

void CPlayerEntity::SetLogicState(LogicState* state) {
    if (state == mLogicState) return;
    LogicState* old = mLogicState;
    // Exchanged before the callbacks, so OnExit of the old state already finds the new one as
    // current.
    mLogicState = state;
    if (old) old->OnExit();
    if (state) state->OnEnter();
    // Asks about both sides, since entering and leaving the automatic fight both change what the
    // UI shows.
    if (IsAutoFight(old) || IsAutoFight(state)) {
        if (GameWorldUI* ui = GameWorldUI::Installed()) ui->RefreshAutoFightStateShow();
    }
}

bool CPlayerEntity::TryStartFindMoveToNpc(std::int32_t npcTmplId, std::int32_t posthouseId, float /*stopDistance*/) {
    if (!mAutoFindNpc) mAutoFindNpc = std::make_unique<AutoFindNpc>(*this);
    // The search comes before the switch, so a failed one does not end another logic state that is
    // running. If this walk runs already, SetLogicState does nothing and it goes on with the new
    // destination.
    if (!mAutoFindNpc->InitFindPath(npcTmplId, posthouseId)) return false;
    SetLogicState(mAutoFindNpc.get());
    return true;
}

// Set-up and the frame.

void CPlayerEntity::InitPlayerRole(GameScene& scene, const nolt::NET_SIS_get_role_init_state_att& data,
                                   const nolt::NET_SIS_goto_new_map& gotoNewMapData) {
    // Set back for the whole set-up: the health values filled in below must not look like a sudden
    // fall and set off a potion or the warning sound.
    isHadInited = false;
    if (const auto layer = engine::Layer::Find("Player")) GetNode().SetLayer(*layer);
    shadowLevel = 1;
    mActorType = Constants::kActorTypePlayerRole;

    // Has to come before the first state change below, which needs filled slots.
    InitStates();

    mScene = &scene;
    uid = data.dwRoleId;
    level = data.nLevel;
    prof = data.eClassType;
    sex = data.Avatar.bySex;
    actorName = sulo::CodingHelper::DecodeUnicode(data.sz_role_name);
    pkValue = data.iPKValue;
    tittleId = data.u16ActTitleID0;
    tittleId1 = data.u16ActTitleID1;
    tittleId2 = data.u16ActTitleID2;
    guildId = data.dwGuildID;
    guildTag = data.eGuildPos;
    teamId = data.dwTeamId;
    spouseId = data.dwSpouseID;
    n64RoleState = data.n64RoleState;

    // Comes after mScene is set, because PlaceAt asks the scene for walkable ground.
    InitPositionRotation(gotoNewMapData);
    mapId = gotoNewMapData.dwMapID;
    mapInstanceId = gotoNewMapData.dwInstanceID;
    monsterHost = 0;
    monsterTmpl = nullptr;

    // Both requests go by the ids taken from the record above.
    TrySetupGuildName();
    TrySetupSpouseName();
    EnableCollider();

    // The component stays on the node, so a later set-up finds it and adds no second one.
    if (!GetNode().GetComponent<MoveController>()) GetNode().AddComponent<MoveController>();
    mMoveController = GetNode().GetComponent<MoveController>();

    // The position in the list is the attribute's id; SetPlayerRemoteAttribute passes over those
    // it has no use for.
    for (std::size_t i = 0; i < data.nAtt.size(); ++i) {
        SetPlayerRemoteAttribute(static_cast<std::int32_t>(i), data.nAtt[i]);
    }
    dwState = data.dwState;
    pkMode = data.ePKState;

    SetBodyScale(1);
    isShowHpBar = true;
    ShowHeadInfo();

    // A stall is checked before death. Stall and idle are set without asking priorities, so a
    // state left running from before cannot block them.
    if (HasBits(n64RoleState, Constants::ERS_Stall)) {
        SetState(StateCode::stall);
    } else if (Dead()) {
        TryChangeState<PlayerDeath>(StateCode::death);
    } else {
        SetState(StateCode::idle);
    }

    ClearBuffList();

    Avatar().InitAvatarData(sex, data.AvatarEquip.sAvatarEquipBase);
    Avatar().UpdateAllReplacement();

    // Whoever arrives dead gets the notice at once and without a killer, as none is known here.
    if (Dead()) {
        if (GameWorldUI* ui = GameWorldUI::Installed()) ui->OpenDeadNotify(nullptr, true, std::nullopt);
    }

    UpdateEnableMoveCollider();
    isHadInited = true;
    // The automatic quest travelled here, and goes on with the new map's player.
    if (const data::config::QuestTmpl* quest = AutoQuest::TakeJourneyQuest()) {
        // Makes mAutoQuest when there is none yet, which the next line relies on.
        StartAutoQuest(*quest);
        mAutoQuest->WaitFor(AutoQuest::kJourneyViewDelay);
    }
}

void CPlayerEntity::InitPositionRotation(const nolt::NET_SIS_goto_new_map& data) {
    PlaceAt({data.pos0, data.pos2}, {data.faceTo0, data.faceTo1});
    // A target chosen at the old place is not carried over to the new one.
    SetCurrentTarget(nullptr, false);
    if (mAutoQuest) mAutoQuest->OnJourneyEnded();
}

void CPlayerEntity::PlaceAt(engine::Vec2 pos, engine::Vec2 face) {
    // A bad position changes nothing: place, facing and the announced walk all stay.
    if (!engine::IsFinite(pos)) {
        engine::Log::Warning("The player cannot be put at ({0}, {1})", pos.x, pos.y);
        return;
    }
    // A facing that is not a number keeps the one that the player has.
    if (!engine::IsFinite(face)) face = engine::Vec2(0);
    // Moves the point onto walkable ground within kGroundSnapDistance; without a scene it is taken
    // as given.
    if (GameScene* scene = Scene()) pos = scene->ModifyGroundPosition(pos.x, pos.y, kGroundSnapDistance);
    SetPositionDirection(pos, face);
    // A walk announced from the old place no longer holds: the next step announces afresh.
    moveSync.Clear();
}

void CPlayerEntity::OnPlayerActorUpdate(float dt) {
    // May end slightly below zero, so the time left has to be tested with a comparison, not for
    // equality with zero.
    if (gcd > 0) gcd -= dt;
    // Runs before the flush, so that what the state announces in this frame can leave in the same
    // frame.
    if (mState) mState->Update(dt);
    PlayerSyncLocalOpration(dt);
    if (mLogicState) {
        if (IsControlMoving()) {
            // Steering by hand ends the logic state before it can act once more against the
            // player's wish.
            SetLogicState(nullptr);
        } else if (mLogicState->OnUpdate(mState && mState->lockLogicState()) != LogicStateUpdateFlag::none) {
            // Failures end it just as success does: every flag but none leads here.
            SetLogicState(nullptr);
        }
    }
    if (!Dead()) {
        // Without a maximum a share tells nothing, and nothing is low.
        const float hpShare = hpMax > 0 ? hpPercent : 1;
        const float mpShare = mpMax > 0 ? mpPercent : 1;
        DataCache::Instance().TryAutoUseHpMpItem(hpShare, mpShare, engine::Clock::RealTimeFloat());
    }
}

bool CPlayerEntity::IsControlMoving() const {
    const GameWorldUI* ui = GameWorldUI::Installed();
    return ui && ui->IsControlMoving();
}

void CPlayerEntity::SetPlayerRemoteAttribute(std::int32_t attType, std::int32_t attValue) {
    switch (attType) {
        case Constants::ERA_MaxHP: SetVital(Vital::MaxHp, attValue); break;
        case Constants::ERA_HP: SetVital(Vital::Hp, attValue); break;
        case Constants::ERA_MaxMP: SetVital(Vital::MaxMp, attValue); break;
        case Constants::ERA_MP: SetVital(Vital::Mp, attValue); break;
        case Constants::ERA_ReduceCd: SetVital(Vital::AttackAcceleration, attValue); break;
        case Constants::ERA_Speed_XZ: SetVital(Vital::MoveSpeed, attValue); break;
        // Unlisted ids are dropped without a log entry, so a whole attribute list can be passed
        // through.
        default: break;
    }
}

void CPlayerEntity::UpdateHpPercent() {
    // Kept before the new share overwrites it, as a fall through a threshold shows only from both
    // values.
    const float before = hpPercent;
    hpPercent = Ratio(hp, hpMax);
    if (!isHadInited || Dead()) return;
    if (hpMax > 0) TryAutoUseOnHpFall(before, hpPercent);
    // At 150 of 1000 the share is 0.15 and the loop plays; at 300 it is 0.3 and the loop stops.
    // Zero health does not count as low.
    if (hpPercent > 0 && hpPercent < kLowHpShare) {
        GameAudioManager::Instance().StartLowHpAudio();
    } else if (GameAudioManager::HadInstance()) {
        GameAudioManager::Instance().StopLowHpAudio();
    }
}

void CPlayerEntity::TryAutoUseOnHpFall(float before, float after) {
    const PlayerSetting& setting = PlayerSetting::Instance();
    const float tp = PlayerSetting::ThresholdShare(setting.autoUseTpItem);
    const float rp = PlayerSetting::ThresholdShare(setting.autoUseRpItem);
    const auto fallsThrough = [before, after](float threshold) {
        // Fires on the crossing, not while health stays low: with a threshold of 0.3, going from
        // 0.5 to 0.2 fires, and from 0.2 to 0.1 does not. A threshold of 0 switches the item off.
        return threshold > 0 && before > threshold && after < threshold;
    };
    // One blow through both thresholds uses only this item; the other is considered only when this
    // one was not crossed.
    if (fallsThrough(tp)) {
        DataCache::Instance().TryAutoUseTpItem(engine::Clock::RealTimeFloat());
    } else if (fallsThrough(rp)) {
        DataCache::Instance().TryAutoUseRpItem(engine::Clock::RealTimeFloat());
    }
}

void CPlayerEntity::UpdateEnableMoveCollider() {
    MoveController* mover = mMoveController.Get();
    if (!mover) return;
    // Depends on the safe-area bit, so it has to run again whenever that bit changes, as
    // OnRemoteRoleStateChanged does.
    mover->EnableCollisioningUnitLayer(GAMECFG::Instance().enablePlayerCollider != 0 &&
                                       !HasBits(n64RoleState, Constants::ERS_SafeArea));
}

// Server events about the player.

void CPlayerEntity::OnChangePKState(const nolt::NET_SIS_change_pk_state& data) {
    pkMode = data.ePKState;
    // Whom the player may attack depends on the mode, so a ring that exists takes its colour
    // again; none is made for this.
    if (TargetSelectShow* ring = TargetSelectShow::Existing()) ring->RefreshColor();
}

void CPlayerEntity::OnLevelUp(const nolt::NET_SIS_change_role_level& /*data*/) {
    GameEffectManager::Instance().PlayLocation(kLevelUpEffect, engine::Vec3(Position(), 0), engine::Vec2(0));
    GameAudioManager::Instance().PlayUIAudio(kLevelUpAudio);
}

void CPlayerEntity::OnRemoteRoleStateChanged(const nolt::NET_SIS_set_role_state& data) {
    const std::int64_t old = n64RoleState;
    n64RoleState = data.eState;
    // Exclusive or leaves the bits that differ: old 0101 and new 0110 give 0011. The steps below
    // thus react to a change and not to a repeated message.
    const std::int64_t changed = old ^ n64RoleState;
    if (HasBits(changed, Constants::ERS_IsGrayName)) SetHeadInfoNameDirty();
    // Only a newly set bit opens the stall; a cleared one does not change the action state here.
    if (HasBits(changed, Constants::ERS_Stall) && HasBits(n64RoleState, Constants::ERS_Stall)) {
        SetState(StateCode::stall);
    }
    if (HasBits(changed, Constants::ERS_SafeArea)) UpdateEnableMoveCollider();
}

void CPlayerEntity::RemoteSync(const nolt::NET_SIS_role_hp_change& data) {
    using BattleNum = GameWorldUI::BattleNum;
    const data::config::SkillTmpl* skill = nullptr;
    if (data.eCause == nolt::NET_SIS_role_hp_change::ERHPCC_SkillDamage) {
        // dwMisc is read as a skill id only for this cause. For others skill stays null, and a
        // miss then gets the plain hint.
        skill = data::config::SkillTmpl::Find(data.dwMisc);
        const PlayerSetting& setting = PlayerSetting::Instance();
        if (skill && skill->targetEffect != 0 && !setting.hideOtherEffect && !setting.hideOtherPlayer) {
            GameEffectManager::Instance().PlayInActor(skill->targetEffect, this, 1);
        }
    }

    GameWorldUI* ui = GameWorldUI::Installed();
    // The effect above has been started already, so it does not depend on the UI.
    if (!ui) return;
    const engine::Vec2 at = GetScreenPosition(damagePositionOffset);
    const auto show = [&](BattleNum kind, std::int32_t amount) { ui->ShowBattleNum(kind, true, amount, at); };
    // Absorb hides all else and a miss hides the numbers, while a parry is shown in addition to
    // the number that follows.
    if (data.bAbsorb) {
        show(BattleNum::Absorb, 0);
    } else if (data.bMiss) {
        const std::int32_t damageType = skill ? skill->DemageType : 0;
        show(damageType == kMagicDamage    ? BattleNum::MagicMiss
             : damageType == kPoisonDamage ? BattleNum::PoisonMiss
                                           : BattleNum::Miss,
             0);
    } else {
        if (data.bParry) show(BattleNum::Parry, 0);
        // The sign decides: 50 shows as a heal, -120 as damage or critical damage with its sign
        // kept, and 0 as damage.
        if (data.nHPChange > 0) {
            show(BattleNum::Heal, data.nHPChange);
        } else {
            show(data.bCrit ? BattleNum::CritDamage : BattleNum::Damage, data.nHPChange);
        }
    }
}

void CPlayerEntity::OnRemoteStateChanged(const nolt::NET_SIS_set_state& data) {
    // Only the bits are stored; no action state is entered or left here.
    dwState = data.eState;
}

void CPlayerEntity::RemoteSync(const nolt::team::NET_SIS_team_leader_set& data) {
    teamId = data.dwTeamID;
    // The teammate mark in the name text depends on the team id.
    SetHeadInfoNameDirty();
}

void CPlayerEntity::OnRemoteMoveFailed(const nolt::NET_SIS_move_failed& data) {
    // The forced move is driving the position now, and placing the player elsewhere would pull it
    // off that course.
    if (IsInState(StateCode::specialMoveDash) || IsInState(StateCode::specialMoveTeleport) ||
        IsInState(StateCode::specialMoveRepel)) {
        return;
    }
    PlaceAt({data.curPos0, data.curPos2}, {data.faceTo0, data.faceTo1});
}

}  // namespace game
