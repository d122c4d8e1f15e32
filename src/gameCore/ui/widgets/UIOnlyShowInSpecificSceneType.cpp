/*
 * Answers by a linear search whether a scene type is among the configured ones; an empty list
 * matches nothing.
 */
#include "gameCore/ui/widgets/UIOnlyShowInSpecificSceneType.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace game {

DAVO_COMPONENT(UIOnlyShowInSpecificSceneType, engine::Component);

bool UIOnlyShowInSpecificSceneType::ContainsSceneType(std::int32_t st) const {
    return std::ranges::find(specificSceneType, st) != specificSceneType.end();
}

}  // namespace game
