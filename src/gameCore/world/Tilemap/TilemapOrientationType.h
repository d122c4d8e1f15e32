#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace game {

/// The layout of a map's cells. Only staggered diamonds can be walked.
enum class TilemapOrientationType : std::uint8_t {
    Unknown = 0,
    Orthogonal = 1,
    Isometric = 2,
    Staggered = 3,
    Hexagonal = 4,
};
BOOST_DESCRIBE_ENUM(TilemapOrientationType, Unknown, Orthogonal, Isometric, Staggered, Hexagonal)

}  // namespace game
