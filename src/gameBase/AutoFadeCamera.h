#pragma once

#include <array>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace gamebase {

class AutoFade;

/// Sits on a camera and, every frame, fades the AutoFade objects that its view ray passes through, and lets them
/// recover once the ray misses them.
class AutoFadeCamera : public engine::Component {
public:
    static constexpr std::size_t kMostHits = 8;

    /// The objects currently fading or recovering.
    std::size_t FadingCount() const { return mFadeItems.size(); }

    /// The layers whose colliders the ray tests.
    engine::LayerMask testFadeLayer;
    /// The ray's length in world units.
    std::int32_t testFadeDistance = 15;

private:
    void OnUpdate() override;

    std::array<engine::Hit, kMostHits> mHitsCache{};
    std::vector<engine::Ref<AutoFade>> mFadeItems;

    DAVO_FIELDS(AutoFadeCamera, testFadeLayer, testFadeDistance);
};

}  // namespace gamebase
