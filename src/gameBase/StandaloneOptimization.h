#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace gamebase {

/// Keeps a desktop build from spinning a whole core: it yields the processor for a millisecond every frame.
class StandaloneOptimization : public engine::Component {
public:
    /// Makes the persistent object that carries it, once.
    static void Start();
    static bool HadInstance() { return static_cast<bool>(sInstance); }

private:
    void OnUpdate() override;

    static inline engine::Ref<StandaloneOptimization> sInstance;

    DAVO_FIELDS(StandaloneOptimization);
};

}  // namespace gamebase
