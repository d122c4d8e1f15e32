#include "gameCore/actors/CEntity.h"

namespace game {

void CEntity::InitBehaviour(engine::Vec2 moveTargetPoint) {
    (void)moveTargetPoint;
    if (mBehaviourSequence)
        ClearBehaviourSequence();
    else
        mBehaviourSequence.emplace();
}

void CEntity::StartBehaviour(IBehaviour& bev) {
    if (mCurBev) mCurBev->Recycle();
    mCurBev = nullptr;
    if (bev.OnStart(*this)) {
        mCurBev = &bev;
        currentBehaviourLastTime = 0;
        SetBaseZOrder(bev.GetZBaseOrder());
    } else {
        bev.Recycle();
        SetBaseZOrder(0);
    }
}

void CEntity::StartNextBehaviour() {}

void CEntity::ResetStartBehaviour(IBehaviour& bev) {
    ClearBehaviourSequence();
    StartBehaviour(bev);
}

CEntity::IBehaviour* CEntity::GetLastBehaviour() const {
    if (mBehaviourSequence && mBehaviourSequence->Count() > 0) return mBehaviourSequence->PeekLast();
    return mCurBev;
}

void CEntity::PushBehaviour(IBehaviour& bev) {
    if (!mBehaviourSequence || GetLastBehaviour() == &bev) return;
    mBehaviourSequence->Enqueue(&bev);
}

void CEntity::ClearBehaviourSequence() {
    if (!mBehaviourSequence) return;
    while (mBehaviourSequence->Count() > 0) mBehaviourSequence->Dequeue()->Recycle();
    if (mCurBev) mCurBev->Recycle();
    mCurBev = nullptr;
}

void CEntity::StartBehaviourMove(engine::Vec2 dst) {
    (void)dst;
}

bool CEntity::TryPushInjury() {
    return false;
}

void CEntity::PushBevMove(engine::Vec2 p, engine::Vec2 d, float moveTime) {
    (void)p, (void)d, (void)moveTime;
}

void CEntity::PushBevMoveOtherPlayerRole(engine::Vec2 p, engine::Vec2 d, float moveTime, bool isWalking) {
    (void)p, (void)d, (void)moveTime, (void)isWalking;
}

void CEntity::PushBevStand(engine::Vec2 p, engine::Vec2 d) {
    (void)p, (void)d;
}

void CEntity::PushBevStandOtherPlayerRole(engine::Vec2 p, engine::Vec2 d) {
    (void)p, (void)d;
}

void CEntity::PushBevMove(const nolt::NET_SIS_synchronize_walk& data) {
    (void)data;
}

void CEntity::PushBevStand(const nolt::NET_SIS_synchronize_stand& data) {
    (void)data;
}

void CEntity::PushBevSpecialMove(const nolt::NET_SIS_special_move& data) {
    (void)data;
}

void CEntity::PushBevCast(const nolt::NET_SIS_skill& data) {
    (void)data;
}

void CEntity::PushBevDead(const nolt::NET_SIS_role_dead& data) {
    (void)data;
}

void CEntity::PushBevRevive(const nolt::NET_SIS_role_revive& data) {
    (void)data;
}

}  // namespace game
