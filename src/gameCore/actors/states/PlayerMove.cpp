/*
 * Reads the joystick anew each frame and moves the player by it, changing the animation when the
 * push changes the pace. Entry starts the move sound and exit stops it and reports the halt to the
 * server, so the two must stay paired.
 */
#include "gameCore/actors/states/PlayerMove.h"

#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameWorldUI.h"

namespace game {

namespace {

GameAvatar::AnimState MoveAnim(bool isWalking) {
    return isWalking ? GameAvatar::AnimState::Walk : GameAvatar::AnimState::Run;
}

}  // namespace

// Only the pace is kept. It has to be set before entry, which picks the animation from it.
void PlayerMove::InitDirection(CDirection /*d*/, bool isWalk) {
    mIsWalking = isWalk;
}

void PlayerMove::OnEnter() {
    host.Avatar().PlayAnim(MoveAnim(mIsWalking));
    host.ResetMoveSynchronizer();
    GameAudioManager::Instance().StartMoveAudio();
}

void PlayerMove::OnUpdate(float dt) {
    if (host.TryDoCast()) return;
    bool jog = false;
    const GameWorldUI* ui = GameWorldUI::Installed();
    // Without an installed UI the direction is None, so the walk ends as if the stick were
    // released.
    const CDirection direction = ui ? ui->GetControlMoveDirection2D(jog) : CDirection::None;
    if (direction == CDirection::None || host.disableMove()) {
        host.SetState(CPlayerEntity::StateCode::idle);
        return;
    }
    if (jog != mIsWalking) {
        mIsWalking = jog;
        host.Avatar().PlayAnim(MoveAnim(mIsWalking));
        // The server must hear of the new pace even when the way stays the same.
        host.ResetMoveSynchronizer();
    }
    host.SetDirection(direction);
    host.DoMoveDirectionBySpeed(direction, dt, mIsWalking);
}

void PlayerMove::OnExit() {
    host.SyncLocalStopMove();
    GameAudioManager::Instance().StopMoveAudio();
}

}  // namespace game
