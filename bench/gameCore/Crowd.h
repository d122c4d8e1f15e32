#pragma once

namespace engine {
class World;
}

namespace bench {

/// The persistent overlays that the scene draws over its units: head texts, health bars and blob shadows, on plain
/// pictures of their own.
void AddSceneOverlays(engine::World& world);

}  // namespace bench
