/*
 * Turns a point into a direction and a running time, then runs that way until the time is used up
 * or a cast, a joystick walk or a movement ban ends it.
 */
#include "gameCore/actors/states/PlayerMoveMoment.h"

#include <algorithm>

#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/world/CDirectionHelper.h"
#include "gameCore/world/GameAudioManager.h"

namespace game {

void PlayerMoveMoment::SetData(engine::Vec2 dstPos) {
    const engine::Vec2 v = dstPos - host.Position();
    mDir = CDirectionHelper::ConvertValue(v);
    // Without speed the player cannot get there at all.
    const float time = host.moveSpeed > 0 ? glm::length(v) / host.moveSpeed : 0;
    // At speed 5 a point 2 units away takes 0.4 s; one 10 units away would take 2 s and is cut to
    // 0.6 s.
    mLastTime = std::clamp(time, 0.0F, max_time_len);
}

void PlayerMoveMoment::OnEnter() {
    host.Avatar().PlayAnim(GameAvatar::AnimState::Run);
    GameAudioManager::Instance().StartMoveAudio();
}

void PlayerMoveMoment::OnUpdate(float dt) {
    if (host.TryDoCast() || host.TryStartMove()) return;
    if (host.disableMove()) {
        host.SetState(CPlayerEntity::StateCode::idle);
        return;
    }
    // With no direction the player stays put, but the time below still runs down and ends the
    // state.
    if (mDir != CDirection::None) {
        host.SetDirection(mDir);
        host.DoMoveDirectionBySpeed(mDir, dt, false);
    }
    mLastTime -= dt;
    if (mLastTime < 0) host.SetState(CPlayerEntity::StateCode::idle);
}

void PlayerMoveMoment::OnExit() {
    host.SyncLocalStopMove();
    GameAudioManager::Instance().StopMoveAudio();
}

}  // namespace game
