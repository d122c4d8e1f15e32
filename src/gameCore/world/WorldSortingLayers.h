#pragma once

#include "engine/render/SortingLayer.h"

namespace game {

/// The bands in which the world is drawn, from the bottom up. The map's ground lies below the default band, the
/// units, buildings and trees share it, sorted by depth.
namespace WorldSortingLayers {

/// Shadows: over the ground and under everything that stands on it.
engine::SortingLayer Shadow();
/// Labels and health bars over the units.
engine::SortingLayer SceneUI();

}  // namespace WorldSortingLayers

}  // namespace game
