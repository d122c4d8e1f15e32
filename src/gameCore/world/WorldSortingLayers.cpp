#include "gameCore/world/WorldSortingLayers.h"

namespace game::WorldSortingLayers {

namespace {

constexpr int kShadowRank = -1;
constexpr int kSceneUIRank = 100;

}  // namespace

engine::SortingLayer Shadow() {
    static const engine::SortingLayer layer = engine::SortingLayer::Define("shadow", kShadowRank);
    return layer;
}

engine::SortingLayer SceneUI() {
    static const engine::SortingLayer layer = engine::SortingLayer::Define("scnui", kSceneUIRank);
    return layer;
}

}  // namespace game::WorldSortingLayers
