#include "gameCore/world/BuiltInMarker.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace game {

engine::Node* InstantiateBuiltInMarker(std::string_view resourceName) {
    const auto* library = engine::AssetLibrary::TryInstance();
    const auto resource = library ? library->BuiltIn<engine::Template>(resourceName) : nullptr;
    if (!resource) return nullptr;
    std::unique_ptr<engine::Node> made = resource->Build();
    // Shown while it joins the world, so that its hooks run now; the marker hides itself until it is used.
    made->SetShown(true);
    return &engine::World::Instance().PersistentScene().Adopt(std::move(made));
}

}  // namespace game
