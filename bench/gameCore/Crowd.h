#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Camera;
class Sprite;
class World;
}  // namespace engine

namespace game {
class CEntity;
class GameScene;
}  // namespace game

/// A crowd of creatures on a map without a grid, as the scene benchmarks draw it.
namespace bench {

constexpr engine::IVec2 kScreen{1280, 720};
/// A frame of the stepped clock.
constexpr double kFrame = 1.0 / 64;
/// The crowd stands in the camera's view, a little more than the screen at the default zoom.
constexpr engine::Vec2 kCrowdArea{18, 10};
/// Body, hair and weapon, from a handful of sheets.
constexpr int kLayers = 3;
constexpr int kSheets = 4;
constexpr engine::IVec2 kLayerPixels{64, 96};

/// The persistent overlays that the scene draws over its units: head texts, health bars and blob shadows, on plain
/// pictures of their own.
void AddSceneOverlays(engine::World& world);
/// The main camera, and the map the crowd stands on, whose camera may go wherever the crowd is.
game::GameScene& OpenCrowdMap(engine::World& world, engine::Camera*& camera);
/// Blank pictures for the crowd's layers.
std::vector<std::shared_ptr<engine::Sprite>> MakeLooks();
/// A creature of the first template at the point, with its health bar shown and its layers of the looks, chosen by its
/// id so that neighbours differ.
game::CEntity& AddCreature(game::GameScene& scene, std::int32_t id, engine::Vec2 at,
                           const std::vector<std::shared_ptr<engine::Sprite>>& looks);

}  // namespace bench
