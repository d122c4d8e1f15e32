/*
 * Runs a channel by the clock. Init fixes the aim, the channel time and whether walking is
 * allowed; entry starts the effects and the bar; updates compare passTime() with the channel time.
 * Meanwhile an update can walk the player by joystick and fire the projectile by the action's
 * progress. mIsWalking marks a walk whose stop still has to be reported, by an update or on exit.
 */
#include "gameCore/actors/states/PlayerSpell.h"

#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/combat/Casts.h"

namespace game {

namespace {

constexpr float kMillisecond = 0.001F;

}  // namespace

void PlayerSpell::Init(const nolt::NET_SIS_skill& data, const data::config::SkillTmpl& skill) {
    TakeConfirmedSkill(data, skill);
    targetDirection = {data.vFaceDir0, data.vFaceDir1};
    if (skill.skillTarget == 0) {
        const CEntity* target = host.FindSceneUnit(targetUnitId);
        // When no unit with that id is found, the player keeps its present facing.
        targetDirection = target ? host.GetLookAtPointDirection(target->Position()) : host.GetDirectionV2();
    }
    // PilotTime counts milliseconds: 2500 gives 2.5 s.
    spellLifeTime = static_cast<float>(skill.PilotTime) * kMillisecond;
    movable = skill.Moveable != 0;
}

void PlayerSpell::OnEnter() {
    if (!skillTmpl) {
        host.SetState(CPlayerEntity::StateCode::idle);
        return;
    }
    mIsWalking = false;
    host.SetDirection(targetDirection);
    if (castAnimation != GameAvatar::AnimState::Idle) {
        host.Avatar().PlayAnim(castAnimation, 0, 0);
        host.Avatar().SetAnimSpeed(playSpeed);
    }
    StartSkillShow();
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->StartSpellBar(*skillTmpl);
    host.ResetMoveSynchronizer();
}

void PlayerSpell::OnUpdate(float dt) {
    bool jog = false;
    const GameWorldUI* ui = GameWorldUI::Installed();
    // A stun or a tie holds the player even in a channel that lets it walk.
    const bool mayWalk = movable && ui && !host.disableMove();
    const CDirection direction = mayWalk ? ui->GetControlMoveDirection2D(jog) : CDirection::None;
    if (direction != CDirection::None) {
        host.SetDirection(direction);
        // The strength of the push is ignored: jog is read but false is passed, so the channel has
        // one pace.
        host.DoMoveDirectionBySpeed(direction, dt, false);
        mIsWalking = true;
    } else if (mIsWalking) {
        // The announced walk would go on without the stick.
        host.SyncLocalStopMove();
        mIsWalking = false;
    }

    float normalizedTime = 0;
    if (host.Avatar().GetPlayingState(castAnimation, 0, normalizedTime) == GameAvatar::PlayingState::inState) {
        projectile.TryTriggeringEvent(host, *skillTmpl, targetUnitId, normalizedTime);
    }
    // Tested after the projectile, so a launch due in the final frame still happens.
    if (passTime() >= spellLifeTime) {
        host.SetState(CPlayerEntity::StateCode::idle);
        return;
    }
    if (skillTmpl->isPhantom > 0) host.Avatar().GenerateShadow();
}

void PlayerSpell::OnExit() {
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->EndSpellBar();
    // A channel that ends in mid-walk still owes the server the stop.
    if (mIsWalking) host.SyncLocalStopMove();
    mIsWalking = false;
}

}  // namespace game
