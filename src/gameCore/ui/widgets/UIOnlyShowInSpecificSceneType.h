#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

/// A HUD element that shows only on maps of the kinds listed; without a list it shows on none.
class UIOnlyShowInSpecificSceneType : public engine::Component {
public:
    /// The SceneType values of the map table.
    std::vector<std::int32_t> specificSceneType;

    bool ContainsSceneType(std::int32_t st) const;

private:
    DAVO_FIELDS(UIOnlyShowInSpecificSceneType, specificSceneType);
};

}  // namespace game
