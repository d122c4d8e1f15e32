/*
 * Turns presses and taps on the world into commands by casting a ray from the scene's camera
 * against the colliders. A press goes through GroundAt to the local player, a click goes through
 * UnitAt to the unit that was hit. Both lookups give nothing without a current scene, a local
 * player and a camera, so the handlers act only on a result.
 */
#include "gameCore/ui/SceneTouch.h"

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/items/GameTextPopupBox.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/SVR2DCamera.h"

namespace game {

DAVO_COMPONENT(SceneTouch, gamebase::TouchIntercept);

namespace {

engine::LayerMask MaskOf(std::initializer_list<std::string_view> names) {
    engine::LayerMask mask;
    for (const std::string_view name : names) {
        // A name without a layer is skipped, so the mask holds just the layers that exist.
        if (const auto layer = engine::Layer::Find(name)) mask = mask | *layer;
    }
    return mask;
}

/// The scene's camera, when the world has a local player to command.
const engine::Camera* CommandingCamera() {
    const GameScene* scene = GameScene::Current();
    if (!scene || !scene->playerActor()) return nullptr;
    const SVR2DCamera* follow = scene->mSceneCamera();
    return follow ? follow->GetCamera() : nullptr;
}

/// The first collider on those layers under a screen point.
std::optional<engine::Hit> CastAt(const engine::Camera& camera, engine::Vec2 screenPoint, engine::LayerMask layers) {
    engine::Physics* physics = engine::Physics::TryInstance();
    if (!physics) return std::nullopt;
    const engine::Ray ray = camera.ScreenRay(screenPoint);
    // The cast is flat: the z of the ray's origin and direction is dropped. A collider that
    // already contains the origin counts as a hit, which matters when the ray points straight into
    // the screen and has no direction left in the plane.
    return physics->Raycast(engine::Vec2(ray.origin), engine::Vec2(ray.direction), SceneTouch::kRayLength, layers,
                            engine::StartInside::Hits);
}

}  // namespace

void SceneTouch::OnPointerDown(const engine::PointerEvent& event) {
    // A press on the world puts the tooltips away at once, whether or not it commands the player.
    if (GameUI* root = GameUI::Instance()) {
        if (root->itemPopupBox) root->itemPopupBox->Hide();
        if (root->textPopupBox) root->textPopupBox->Hide();
    }
    if (const auto ground = GroundAt(event.position)) {
        // The scene and the player need no null test here, because GroundAt gives a point only
        // after CommandingCamera has found both.
        GameScene::Current()->playerActor()->OnGroundPointDown(event, *ground);
    }
}

void SceneTouch::OnClick(const engine::PointerEvent& event) {
    if (const auto touched = UnitAt(event.position)) touched->first->OnClicked(event.button, touched->second);
}

std::optional<engine::Vec2> SceneTouch::GroundAt(engine::Vec2 screenPoint) {
    const engine::Camera* camera = CommandingCamera();
    const auto ground = engine::Layer::Find("Ground");
    if (!camera || !ground) return std::nullopt;
    // The unit layers are in the mask so that a unit in front of the ground stops the ray; the
    // layer test below then rejects the hit, and the player does not walk to a spot behind the
    // unit.
    const auto hit = CastAt(*camera, screenPoint, MaskOf({"Ground", "Unit", "OtherPlayer"}));
    if (!hit || hit->collider->GetNode().GetLayer() != *ground) return std::nullopt;
    return hit->point;
}

std::optional<std::pair<CEntity*, engine::Vec2>> SceneTouch::UnitAt(engine::Vec2 screenPoint) {
    const engine::Camera* camera = CommandingCamera();
    if (!camera) return std::nullopt;
    const auto hit = CastAt(*camera, screenPoint, MaskOf({"Unit", "OtherPlayer"}));
    if (!hit) return std::nullopt;
    // The collider may sit on a node below the unit's own, so the unit is looked for up through
    // the parents.
    CEntity* unit = hit->collider->GetNode().GetComponentInParents<CEntity>();
    if (!unit) return std::nullopt;
    return std::pair(unit, hit->point);
}

}  // namespace game
