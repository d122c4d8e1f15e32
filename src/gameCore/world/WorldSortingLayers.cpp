/*
 * Creates the overlay layer on the first call and returns that same layer on every later one.
 */
#include "gameCore/world/WorldSortingLayers.h"

namespace game::WorldSortingLayers {

namespace {

constexpr int kSceneUIRank = 100;

}  // namespace

engine::SortingLayer SceneUI() {
    static const engine::SortingLayer layer = engine::SortingLayer::Define("scnui", kSceneUIRank);
    return layer;
}

}  // namespace game::WorldSortingLayers
