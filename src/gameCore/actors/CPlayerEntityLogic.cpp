/*
 * Creates the player's logic states on first use and makes one of them current. The entity owns
 * the state objects and reuses them, while mLogicState only points at the running one. States that
 * need a quest or a skill are given it before SetLogicState is called, and StartAutoCastLogicState
 * picks between attacking and walking to cast by the skill's row.
 */
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/logic/AutoAttack.h"
#include "gameCore/actors/logic/AutoFight.h"
#include "gameCore/actors/logic/AutoFindNpc.h"
#include "gameCore/actors/logic/AutoQuest.h"
#include "gameCore/actors/logic/MoveCast.h"
#include "gameCore/app/GAMECFG.h"

// The logic states that the player starts: the automatic fight and quest, attacking a target, walking to cast.

namespace game {

namespace {

// Whom a skill may be aimed at.
constexpr std::int32_t kTargetRuleHostile = 0;
constexpr std::int32_t kTargetRuleFriendly = 1;
constexpr std::int32_t kTargetRuleAny = 2;

}  // namespace

// The logic objects are complete only here.
CPlayerEntity::CPlayerEntity() : moveSync(GAMECFG::Instance().playerMovePredictedTolerance) {}

CPlayerEntity::~CPlayerEntity() = default;

bool CPlayerEntity::IsAutoFight(const LogicState* state) const {
    // Without the null test, no running state would equal an automatic fight that was never
    // created, and the answer would be true.
    return state && state == mLogicStateAutoFight.get();
}

bool CPlayerEntity::IsInAutoFight() const {
    return IsAutoFight(mLogicState);
}

void CPlayerEntity::StartAutoFight() {
    if (!mLogicStateAutoFight) mLogicStateAutoFight = std::make_unique<AutoFight>(*this);
    SetLogicState(mLogicStateAutoFight.get());
}

bool CPlayerEntity::IsInAutoQuest() const {
    return mLogicState && mLogicState == mAutoQuest.get();
}

void CPlayerEntity::StartAutoQuest(const data::config::QuestTmpl& quest) {
    if (!mAutoQuest) mAutoQuest = std::make_unique<AutoQuest>(*this);
    // The quest is set on every start, because the object may still hold an earlier one.
    mAutoQuest->InitQuest(quest);
    SetLogicState(mAutoQuest.get());
}

void CPlayerEntity::StartAutoAttackCurrentTarget(const data::config::SkillTmpl* skill) {
    if (!skill) return;
    if (!mLogicStateAutoAttack) mLogicStateAutoAttack = std::make_unique<AutoAttack>(*this);
    mLogicStateAutoAttack->Init(skill);
    SetLogicState(mLogicStateAutoAttack.get());
}

void CPlayerEntity::StartMoveCastCurrentTarget(const data::config::SkillTmpl* skill) {
    if (!skill) return;
    if (!mLogicStateMoveCast) mLogicStateMoveCast = std::make_unique<MoveCast>(*this);
    mLogicStateMoveCast->Init(skill);
    SetLogicState(mLogicStateMoveCast.get());
}

void CPlayerEntity::StartAutoAttackTarget(CEntity* tar) {
    if (!tar) return;
    SetCurrentTarget(tar, true);
    // Keeps the skill that TryStartCast remembered; the normal attack only fills an empty place.
    // If no skill is learned it stays null and no attack starts, though the target is already
    // selected.
    if (!preCastAutoAttackSkill) preCastAutoAttackSkill = GetNormalAttackSkill();
    StartAutoAttackCurrentTarget(preCastAutoAttackSkill);
}

void CPlayerEntity::StartAutoCastLogicState(const data::config::SkillTmpl* skill) {
    if (!skill) return;
    // A hostile skill with autoAttackType 1 goes on attacking, and the same skill with type 0 is
    // cast once in range through MoveCast. A nonzero type with a rule outside 0 to 2 starts
    // nothing.
    if (skill->autoAttackType != 0 && skill->targetRule == kTargetRuleHostile) {
        StartAutoAttackCurrentTarget(skill);
    } else if (skill->autoAttackType == 0 || skill->targetRule == kTargetRuleFriendly ||
               skill->targetRule == kTargetRuleAny) {
        StartMoveCastCurrentTarget(skill);
    }
}

}  // namespace game
