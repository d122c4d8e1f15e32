/*
 * Turns ground touches, the steering control and walk orders into movement states, and sends
 * travel requests to the server. The movement starters first check that moving is allowed, then
 * fetch a state with TryGetState, give it its goal and enter it. WalkIntoRange serves the range
 * functions, whose callers repeat the call and read the progress from the returned code. Posthouse
 * requests share one timestamp that spaces them out.
 */
#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/platform/Device.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/states/PlayerMove.h"
#include "gameCore/actors/states/PlayerMoveMoment.h"
#include "gameCore/actors/states/PlayerMoveTo.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameCore/world/TargetPoint.h"
#include "gameProtocal/world/MapChange.h"

// What the player asks for: touches on the ground, walks and travel.

namespace game {

namespace {

/// A second posthouse request sooner than this is refused.
constexpr double kPosthouseRequestGap = 2;

// Without a device instance the answer is false, and a press is then handled as a screen touch.
bool IsWindows() {
    const auto* device = engine::Device::TryInstance();
    return device && device->GetPlatform() == engine::Platform::Windows;
}

}  // namespace

void CPlayerEntity::OnGroundPointDown(const engine::PointerEvent& eventData, engine::Vec2 point) {
    // Off Windows the button isn't looked at, so any press is a touch that both moves the player
    // and drops the target.
    if (!IsWindows()) {
        OnGroundPointDownByScreenTouch(point);
        return;
    }
    switch (eventData.button) {
        case engine::MouseButton::Right: OnGroundPointDownByMouseRightButton(point); break;
        case engine::MouseButton::Left: OnGroundPointDownByMouseLeftButton(point); break;
        default: break;
    }
}

void CPlayerEntity::OnGroundPointDownByScreenTouch(engine::Vec2 point) {
    OnGroundPoint(point, true);
}

void CPlayerEntity::OnGroundPointDownByMouseRightButton(engine::Vec2 point) {
    OnGroundPoint(point, false);
}

void CPlayerEntity::OnGroundPoint(engine::Vec2 point, bool clearTarget) {
    // Walking by hand ends whatever logic state is running; otherwise it would go on steering the
    // player.
    SetLogicState(nullptr);
    if (TargetPoint* mark = TargetPoint::Instance()) mark->Show({point, 0});
    // A touch drops the selected target, while a right click keeps it, since on Windows the left
    // button does that.
    if (clearTarget) SetCurrentTarget(nullptr, false);
    // The steering control wins over the tap: the mark is shown, but no walk starts.
    if (IsControlMoving()) return;
    if (PlayerSetting::Instance().isOpenClickMove) {
        TryStartMoveTo(point, kClickMoveStopDistance);
    } else {
        TryStartMoveMoment(point);
    }
}

void CPlayerEntity::OnGroundPointDownByMouseLeftButton(engine::Vec2 /*point*/) {
    // Only the selection is cleared; a running logic state and a walk go on.
    SetCurrentTarget(nullptr, false);
}

// Starts a walk or redirects the running one, and returns its state. Null means that no walk was
// started or changed.
PlayerMoveTo* CPlayerEntity::TryStartMoveTo(engine::Vec2 p, float stopDistance) {
    if (disableMove()) return nullptr;
    GameScene* scene = Scene();
    const engine::Vec2 q = scene ? scene->ModifyGroundPosition(p.x, p.y, kGroundSnapDistance) : p;
    // Compared after the point was moved onto walkable ground, since a tap on blocked ground may
    // end up right where the player stands.
    if (q == Position()) return nullptr;
    bool isRunning = false;
    auto* moveTo = TryGetState<PlayerMoveTo>(StateCode::moveTo, isRunning);
    if (!moveTo || (mState && mState->priority() > moveTo->priority())) return nullptr;
    if (isRunning) {
        // A running walk gets a new path in place, without entering its state again.
        moveTo->UpdatePath(q, stopDistance);
    } else {
        moveTo->InitPath(q, stopDistance);
        SetState(moveTo);
    }
    return moveTo;
}

bool CPlayerEntity::TryStartMoveMoment(engine::Vec2 p) {
    if (disableMove()) return false;
    GameScene* scene = Scene();
    const engine::Vec2 q = scene ? scene->ModifyGroundPosition(p.x, p.y, kGroundSnapDistance) : p;
    // A tap on the spot where the player stands would only turn it to no direction.
    if (q == Position()) return false;
    bool isRunning = false;
    auto* moveMoment = TryGetState<PlayerMoveMoment>(StateCode::moveMoment, isRunning);
    if (!moveMoment || (mState && mState->priority() > moveMoment->priority())) return false;
    // The goal is set before the state is entered, so that it doesn't start with an earlier one.
    moveMoment->SetData(q);
    SetState(moveMoment);
    return true;
}

bool CPlayerEntity::TryStartMove() {
    if (disableMove()) return false;
    const GameWorldUI* ui = GameWorldUI::Installed();
    if (!ui || !ui->HasRoot()) return false;
    bool jog = false;
    const CDirection direction = ui->GetControlMoveDirection2D(jog);
    // No direction means that the control is released, so there is nothing to start.
    if (direction == CDirection::None) return false;
    bool isRunning = false;
    auto* move = TryGetState<PlayerMove>(StateCode::move, isRunning);
    if (!move || (mState && mState->priority() > move->priority())) return false;
    move->InitDirection(direction, jog);
    SetState(move);
    return true;
}

CPlayerEntity::GoToRangeError CPlayerEntity::GoToPointRange(engine::Vec2 point, float ar, float collisionTimeout) {
    if (disableMove()) return GoToRangeError::disableMove;
    const engine::Vec2 v = point - Position();
    // Compares squares and includes the border: with an offset of (2, 2) and a range of 3, 8 <= 9
    // counts as arrived.
    if (glm::dot(v, v) <= ar * ar) return GoToRangeError::successed;
    return WalkIntoRange(point, ar, collisionTimeout);
}

// Made to be called again and again while the walk lasts: the first call starts it, later ones
// update the path and watch for trouble. Unlike TryStartMoveTo, it neither snaps the point to the
// ground nor compares priorities.
CPlayerEntity::GoToRangeError CPlayerEntity::WalkIntoRange(engine::Vec2 point, float stopDistance,
                                                           float collisionTimeout) {
    bool isRunning = false;
    auto* moveTo = TryGetState<PlayerMoveTo>(StateCode::moveTo, isRunning);
    if (!moveTo) return GoToRangeError::targetPathInvalid;
    if (!isRunning) {
        moveTo->InitPath(point, stopDistance);
        SetState(moveTo);
        // The timeouts aren't looked at on the first call, because the walk has only just begun.
        return moveTo->PathInvalid() ? GoToRangeError::targetPathInvalid : GoToRangeError::moving;
    }
    moveTo->UpdatePath(point, stopDistance);
    if (moveTo->PathInvalid()) return GoToRangeError::targetPathInvalid;
    // Being held up by a collision has a code of its own, while a walk blocked by the navigation
    // mesh for too long is reported like an invalid path.
    if (moveTo->collisioningLastTime > collisionTimeout) return GoToRangeError::collisioningTimeout;
    if (moveTo->navMeshBlockLastTime > collisionTimeout) return GoToRangeError::targetPathInvalid;
    return GoToRangeError::moving;
}

double CPlayerEntity::PosthouseRequestWaitTime() const {
    // After a request at second 100, the wait at 100.5 is 1.5 seconds; from 102 on it is held at 0
    // rather than going negative.
    return std::max(prePosthouseTeleportTime + kPosthouseRequestGap - engine::Clock::RealTime(), 0.0);
}

void CPlayerEntity::TryRequestPosthouseTeleport(std::int32_t /*npcId*/, std::int32_t posthouseId) {
    const double now = engine::Clock::RealTime();
    if (now - prePosthouseTeleportTime < kPosthouseRequestGap) {
        Tip::Show(StringConfig::GetValue("E_Client_107"), Tip::kShowTime);
        return;
    }
    // Only an accepted request moves the time, so pressing during the wait doesn't make it longer.
    prePosthouseTeleportTime = now;
    nolt::NET_SIC_posthouse request;
    request.dwPosID = posthouseId;
    NetManager::Send(request);
}

}  // namespace game
