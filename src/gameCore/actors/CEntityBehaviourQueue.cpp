/*
 * Runs a unit's behaviours one after another: one is current, the others wait in a queue. Server
 * messages come in through the PushBev functions, which fold them into a move that is running or
 * last in line, or else add a new behaviour at the end. StartBehaviour puts a behaviour into
 * effect, and StartNextBehaviour takes the next one from the queue or falls back to idle.
 * InitBehaviour has to create the queue first; until then pushed behaviours are dropped. A
 * behaviour that is replaced or thrown out is handed back through Recycle.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/behaviours/BehaviourCast.h"
#include "gameCore/actors/behaviours/BehaviourDead.h"
#include "gameCore/actors/behaviours/BehaviourDeath.h"
#include "gameCore/actors/behaviours/BehaviourIdle.h"
#include "gameCore/actors/behaviours/BehaviourInjury.h"
#include "gameCore/actors/behaviours/BehaviourMove.h"
#include "gameCore/actors/behaviours/BehaviourMoveForOtherPlayer.h"
#include "gameCore/actors/behaviours/BehaviourRelax.h"
#include "gameCore/actors/behaviours/BehaviourRevive.h"
#include "gameCore/actors/behaviours/BehaviourSpecialMove.h"
#include "gameCore/actors/behaviours/BehaviourStall.h"
#include "gameCore/actors/behaviours/BehaviourStand.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/combat/Death.h"
#include "gameProtocal/world/Movement.h"

namespace game {
namespace {

// Compared with a squared length, so the shortest distance that counts as a move is 1e-5, whose
// square is 1e-10.
constexpr float kLeastMove = 1e-10F;

/// A time from the wire that is not a number, or below 0, counts as none: the unit is put at its goal at once.
float MoveTimeOf(float seconds) {
    // Infinity also becomes 0, so a move's time is always finite: 1.5 stays 1.5, while -2 and
    // infinity both give 0.
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

// Gives null for a behaviour of another kind and for a null pointer, so mCurBev can be passed
// without a check.
template <class T>
T* As(CEntity::IBehaviour* bev) {
    return dynamic_cast<T*>(bev);
}

}  // namespace

// Chooses the first behaviour from the unit's state. The order matters: death goes before
// stalling, and both go before walking. It may be called again, as an existing queue is emptied
// and the current behaviour recycled before the choice.
void CEntity::InitBehaviour(engine::Vec2 moveTargetPoint) {
    if (mBehaviourSequence) {
        ClearBehaviourSequence();
    } else {
        mBehaviourSequence.emplace();
    }
    const engine::Vec2 v = moveTargetPoint - Position();
    if (Dead()) {
        StartBehaviour(BehaviourDeath::Instance());
    } else if (IsStalling()) {
        StartBehaviour(BehaviourStall::Instance());
    } else if (glm::dot(v, v) >= kLeastMove && AcceptsPlace(moveTargetPoint)) {
        StartBehaviourMove(moveTargetPoint);
    } else {
        StartBehaviour(BehaviourIdle::Instance());
    }
}

// Replaces the current behaviour and leaves the queue alone. The old one is recycled before
// OnStart runs, so mCurBev is null during that call. If OnStart refuses, the unit is left with no
// current behaviour, and callers must expect mCurBev to be null.
void CEntity::StartBehaviour(IBehaviour& bev) {
    if (mCurBev) mCurBev->Recycle();
    mCurBev = nullptr;
    if (!bev.OnStart(*this)) {
        // A refused behaviour never becomes current, so this is the last chance to hand it back.
        bev.Recycle();
        SetBaseZOrder(0);
        return;
    }
    mCurBev = &bev;
    currentBehaviourLastTime = 0;
    SetBaseZOrder(bev.GetZBaseOrder());
}

// Tries one behaviour per call. If that one refuses to start, the rest of the queue stays as it is
// until the next call.
void CEntity::StartNextBehaviour() {
    if (mBehaviourSequence && mBehaviourSequence->Count() > 0) {
        StartBehaviour(*mBehaviourSequence->Dequeue());
    } else {
        StartBehaviour(BehaviourIdle::Instance());
    }
}

// Everything current or waiting is recycled without being run. The new behaviour must not be among
// the waiting ones, or it would be recycled just before its start.
void CEntity::ResetStartBehaviour(IBehaviour& bev) {
    ClearBehaviourSequence();
    StartBehaviour(bev);
}

CEntity::IBehaviour* CEntity::GetLastBehaviour() const {
    if (mBehaviourSequence && mBehaviourSequence->Count() > 0) return mBehaviourSequence->PeekLast();
    return mCurBev;
}

// Only puts the behaviour in line; it runs when StartNextBehaviour reaches it. The caller gives it
// up here and must not recycle it afterwards.
void CEntity::PushBehaviour(IBehaviour& bev) {
    if (!mBehaviourSequence) {
        // Nobody would ever run or return it.
        bev.Recycle();
        return;
    }
    // The test is by address, so a shared one such as BehaviourDead::Instance() is not queued
    // twice in a row. It is not recycled here, because it is still current or waiting.
    if (GetLastBehaviour() == &bev) return;
    mBehaviourSequence->Enqueue(&bev);
}

// The emptied queue itself stays, so later pushes still work.
void CEntity::ClearBehaviourSequence() {
    if (!mBehaviourSequence) return;
    while (mBehaviourSequence->Count() > 0) mBehaviourSequence->Dequeue()->Recycle();
    if (mCurBev) mCurBev->Recycle();
    mCurBev = nullptr;
}

void CEntity::StartBehaviourMove(engine::Vec2 dst) {
    // The full offset also serves as the direction and is not normalised. For an offset 10 long at
    // speed 4, the move takes 2.5 seconds.
    const engine::Vec2 v = dst - Position();
    // A unit that the server gives no speed goes there at once.
    const float t = moveSpeed > 0 ? MoveTimeOf(glm::length(v) / moveSpeed) : 0;
    if (IsOtherRoleActor()) {
        auto& move = BehaviourMoveForOtherPlayer::Aquire();
        move.InitMove(dst, v, t, false);
        StartBehaviour(move);
        return;
    }
    auto& move = BehaviourMove::Aquire();
    move.InitMove(dst, v, t);
    StartBehaviour(move);
}

// The hurt reaction shows only on a unit that is idle or relaxing with nothing waiting, so it
// never cuts into a move or a cast. False means that nothing was changed.
bool CEntity::TryPushInjury() {
    if (BehaviourSequenceSize() > 0) return false;
    if (mCurBev != &BehaviourIdle::Instance() && mCurBev != &BehaviourRelax::Instance()) return false;
    StartBehaviour(BehaviourInjury::Instance());
    return true;
}

// Keeps a stream of walk messages from filling the queue. If two walks arrive during a cast, the
// first queues a move and the second overwrites its goal, so one move waits, with the latest goal.
void CEntity::PushBevMove(engine::Vec2 p, engine::Vec2 d, float moveTime) {
    if (!mBehaviourSequence) return;
    const float t = MoveTimeOf(moveTime);
    // The running move may be redirected only while nothing waits behind it. Otherwise the new
    // goal would take effect ahead of behaviours that were queued earlier.
    if (mBehaviourSequence->Count() == 0) {
        if (auto* running = As<BehaviourMove>(mCurBev)) {
            running->OnMovingUpdate(Position(), p, d, t);
            return;
        }
    } else if (auto* last = As<BehaviourMove>(mBehaviourSequence->PeekLast())) {
        last->InitMove(p, d, t);
        return;
    }
    auto& move = BehaviourMove::Aquire();
    move.InitMove(p, d, t);
    PushBehaviour(move);
}

void CEntity::PushBevMoveOtherPlayerRole(engine::Vec2 p, engine::Vec2 d, float moveTime, bool isWalking) {
    if (!mBehaviourSequence) return;
    const float t = MoveTimeOf(moveTime);
    if (mBehaviourSequence->Count() == 0) {
        if (auto* running = As<BehaviourMoveForOtherPlayer>(mCurBev)) {
            running->OnMovingUpdate(*this, Position(), p, d, t, isWalking);
            return;
        }
    } else if (auto* last = As<BehaviourMoveForOtherPlayer>(mBehaviourSequence->PeekLast())) {
        last->InitMove(p, d, t, isWalking);
        return;
    }
    auto& move = BehaviourMoveForOtherPlayer::Aquire();
    move.InitMove(p, d, t, isWalking);
    PushBehaviour(move);
}

// A stop is folded into the move it ends, whether that move is running or last in line. A separate
// stand is queued only after some other behaviour.
void CEntity::PushBevStand(engine::Vec2 p, engine::Vec2 d) {
    if (!mBehaviourSequence) return;
    if (mBehaviourSequence->Count() == 0) {
        if (auto* running = As<BehaviourMove>(mCurBev)) {
            running->OnMovingStop(Position(), p, d);
            return;
        }
    } else if (auto* last = As<BehaviourMove>(mBehaviourSequence->PeekLast())) {
        last->InitStop(p, d);
        return;
    }
    PushBehaviour(BehaviourStand::Aquire(p, d));
}

// Must look for the same move type that PushBevMoveOtherPlayerRole queues, or the stop would never
// find its move.
void CEntity::PushBevStandOtherPlayerRole(engine::Vec2 p, engine::Vec2 d) {
    if (!mBehaviourSequence) return;
    if (mBehaviourSequence->Count() == 0) {
        if (auto* running = As<BehaviourMoveForOtherPlayer>(mCurBev)) {
            running->OnMovingStop(Position(), p, d);
            return;
        }
    } else if (auto* last = As<BehaviourMoveForOtherPlayer>(mBehaviourSequence->PeekLast())) {
        last->InitStop(p, d);
        return;
    }
    PushBehaviour(BehaviourStand::Aquire(p, d));
}

void CEntity::PushBevMove(const nolt::NET_SIS_synchronize_walk& data) {
    // Components 0 and 2 of the position make up the ground point.
    const engine::Vec2 p{data.dstPos0, data.dstPos2};
    if (!AcceptsPlace(p)) return;
    const engine::Vec2 d = GetLookAtPointDirection(p);
    if (IsOtherRoleActor()) {
        PushBevMoveOtherPlayerRole(p, d, data.curTime, data.bIsWalk);
    } else {
        PushBevMove(p, d, data.curTime);
    }
}

void CEntity::PushBevStand(const nolt::NET_SIS_synchronize_stand& data) {
    if (!mBehaviourSequence) return;
    const engine::Vec2 p{data.curPos0, data.curPos2};
    const engine::Vec2 d{data.faceTo0, data.faceTo1};
    if (!AcceptsPlace(p)) return;
    if (IsOtherRoleActor()) {
        PushBevStandOtherPlayerRole(p, d);
    } else {
        PushBevStand(p, d);
    }
}

void CEntity::PushBevSpecialMove(const nolt::NET_SIS_special_move& data) {
    if (!mBehaviourSequence) return;
    const engine::Vec2 destination{data.vDestPos0, data.vDestPos2};
    const engine::Vec2 direction{data.vDestDir0, data.vDestDir1};
    // An assault's cast goes with its dash.
    if (!AcceptsPlace(destination)) return;
    const data::config::SkillTmpl* skill = data::config::SkillTmpl::Find(data.dwParam);
    // Taken only once the place is accepted, so the early returns above have nothing to recycle.
    auto& move = BehaviourSpecialMove::Aquire(destination, direction, data.eType, skill);

    if (data.eType == nolt::NET_SIS_special_move::ESMT_Assault && data.dwParam != 0) {
        if (!skill) {
            // Without a skill there is no cast to play, but the unit still has to make its dash.
            PushBehaviour(move);
            return;
        }
        SkillCastParam param;
        param.targetPoint = destination;
        param.targetDirection = direction;
        auto& cast = BehaviourCast::Aquire();
        // The cast is given the dash and is queued in its place, so the dash is not pushed as
        // well.
        cast.Init(*skill, param, &move);
        PushBehaviour(cast);
        return;
    }

    // At most one behaviour gives way: the running one if nothing waits, otherwise the last in
    // line. Those further ahead still run first.
    if (mBehaviourSequence->Count() == 0) {
        if (mCurBev && mCurBev->IsReplaceBySpecialMove()) {
            StartBehaviour(move);
            return;
        }
    } else if (mBehaviourSequence->PeekLast()->IsReplaceBySpecialMove()) {
        mBehaviourSequence->DequeueLast()->Recycle();
    }
    PushBehaviour(move);
}

void CEntity::PushBevCast(const nolt::NET_SIS_skill& data) {
    if (data.dw_error_code != 0 || !mBehaviourSequence) return;
    const data::config::SkillTmpl* skill = data::config::SkillTmpl::Find(data.dwSkillID);
    if (!skill) {
        engine::Log::Error("can't find skill[{0}]", data.dwSkillID);
        return;
    }
    SkillCastParam param;
    param.targetUnitId = data.dwTarRoleID;
    param.targetPoint = {data.vDesPos0, data.vDesPos2};
    param.targetDirection = {data.vFaceDir0, data.vFaceDir1};
    auto& cast = BehaviourCast::Aquire();
    cast.Init(*skill, param, nullptr);
    PushBehaviour(cast);
}

// Death normally discards all that is waiting and starts at once. Behind a special move it is
// queued instead, so whatever was queued before that move also runs first.
void CEntity::PushBevDead(const nolt::NET_SIS_role_dead& /*data*/) {
    if (!mBehaviourSequence) return;
    // A forced move ends first; then the unit falls.
    if (As<BehaviourSpecialMove>(GetLastBehaviour())) {
        PushBehaviour(BehaviourDead::Instance());
        return;
    }
    ResetStartBehaviour(BehaviourDead::Instance());
}

void CEntity::PushBevRevive(const nolt::NET_SIS_role_revive& data) {
    if (data.dw_error_code != 0 || !mBehaviourSequence) return;
    // A place that cannot be stood on still brings the unit back, where it lies.
    const engine::Vec2 p{data.curPos0, data.curPos2};
    PushBehaviour(BehaviourRevive::Aquire(AcceptsPlace(p) ? p : Position()));
}

}  // namespace game
