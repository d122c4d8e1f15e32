#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"

namespace game {

/// A named text value that the map editor attached to an object.
struct TilemapObjectProperty {
    std::string name;
    std::string value;

    bool operator==(const TilemapObjectProperty&) const = default;

    DAVO_FIELDS(TilemapObjectProperty, name, value)
};

/// An object placed in the map editor, in pixels of the grid. The scene reads the points of the "waypoint" layer.
struct TilemapObjectData {
    static constexpr std::string_view kWaypointLayer = "waypoint";

    std::string layerName;
    std::int32_t Id = 0;
    std::uint8_t objectType = 0;
    std::string objectName;
    std::string typeStr;
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    /// In the editor's order; a name appears once.
    std::vector<TilemapObjectProperty> properties;

    /// Null when the object has no such property.
    const std::string* FindProperty(std::string_view name) const;

    bool operator==(const TilemapObjectData&) const = default;

    DAVO_FIELDS(TilemapObjectData, layerName, Id, objectType, objectName, typeStr, x, y, w, h, properties)
};

}  // namespace game
