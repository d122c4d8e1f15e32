#include "gameBase/EffectTime.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "sulo.CoreModule/ListCache.h"

namespace gamebase {

DAVO_COMPONENT(EffectTime, engine::Component);

void EffectTime::SetPlaySpeed(float speed) {
    if (!mHasCollected) {
        // An effect that never changes speed has nothing to gather.
        if (speed == 1) return;
        mHasCollected = true;
        auto animators = sulo::ListCache<engine::Animator*>::Get();
        GetNode().GetComponentsInChildren(*animators, engine::Hidden::Skip);
        // Lasting, since they are gathered once and must hold when a pool hands the effect out again.
        for (engine::Animator* animator : *animators) mPlayers.push_back(engine::Lasting(animator));
    }
    for (const auto& player : mPlayers) {
        if (player) player->SetSpeed(speed);
    }
}

}  // namespace gamebase
