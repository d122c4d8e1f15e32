/*
 * Finds a property by exact name with a linear scan, returning a pointer into the object's own
 * list.
 */
#include "gameCore/world/Tilemap/TilemapObjectData.h"

#include <algorithm>

namespace game {

const std::string* TilemapObjectData::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &TilemapObjectProperty::name);
    return found == properties.end() ? nullptr : &found->value;
}

}  // namespace game
