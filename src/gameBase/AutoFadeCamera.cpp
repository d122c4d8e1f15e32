/*
 * Each frame this casts a ray along the node's forward axis and calls StayFrame on each AutoFade
 * found at a hit. Those objects join mFadeItems, which outlasts the hit: UpdateFade runs on the
 * entries after the marking, until it returns true or the object is gone.
 */
#include "gameBase/AutoFadeCamera.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/AutoFade.h"

namespace gamebase {

DAVO_COMPONENT(AutoFadeCamera, engine::Component);

void AutoFadeCamera::OnUpdate() {
    auto* physics = engine::Physics::TryInstance();
    // Without physics the whole frame is skipped, so objects already listed do not advance either.
    if (!physics) return;
    const engine::Node& node = GetNode();
    const engine::Vec3 forward = node.WorldRotation() * engine::Vec3(0, 0, 1);
    const auto hits = physics->Raycast3D(node.WorldPosition(), forward, static_cast<float>(testFadeDistance),
                                         testFadeLayer, mHitsCache);

    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        auto* fade = hit->collider->GetNode().GetComponent<AutoFade>();
        if (!fade) continue;
        fade->StayFrame();
        const engine::Ref<AutoFade> item = engine::Lasting(fade);
        if (std::ranges::find(mFadeItems, item) != mFadeItems.end()) continue;
        // Lasting, so that one taken back by a pool while faded still recovers and is not handed out faded.
        mFadeItems.push_back(item);
        fade->SetFadeTime(fade->fadeDuration * 2);
    }

    // Counting down keeps the indices still to be visited valid when an entry is erased.
    for (std::size_t i = mFadeItems.size(); i-- > 0;) {
        if (!mFadeItems[i] || mFadeItems[i]->UpdateFade()) mFadeItems.erase(mFadeItems.begin() + std::ptrdiff_t(i));
    }
}

}  // namespace gamebase
