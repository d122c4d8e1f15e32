#pragma once

#include "engine/render/SortingLayer.h"

namespace game {

/// Where the world's overlays are drawn. The map lies in the default band: its flat ground and decorations at negative
/// orders, what stands on it, units included, at order 0, sorted by depth.
namespace WorldSortingLayers {

/// Shadows, in the default band: over the flat ground and its decorations, under everything that stands.
inline constexpr int kShadowOrder = -50;

/// Labels and health bars over the units.
engine::SortingLayer SceneUI();

}  // namespace WorldSortingLayers

}  // namespace game
