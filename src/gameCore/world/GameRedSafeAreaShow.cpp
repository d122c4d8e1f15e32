/*
 * Draws the mask around the safe circles as one quad over the map whose shader works out the shade
 * per pixel. Create sets up the node, quad and refresh interval; Show then copies the circles into
 * areaList and marks the material dirty. OnUpdate passes them to the material through
 * RefreshMaterial once the interval has run out, so many calls of Show can share one material
 * update.
 */
#include "gameCore/world/GameRedSafeAreaShow.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "gameBase/ShaderLookup.h"
#include "gameCore/world/WorldSortingLayers.h"

namespace game {

namespace {

/// One texture repeat per this many world units.
constexpr float kUnitsPerRepeat = 100;

// How often the circles reach the material, by the quality level.
constexpr int kHighQuality = 4;
// Levels 2 and 3 refresh every 0.1 seconds, 4 and above every 0.05, and the rest every 0.2.
constexpr int kMiddleQuality = 2;
constexpr float kHighQualityWait = 0.05F;
constexpr float kMiddleQualityWait = 0.1F;
constexpr float kLowQualityWait = 0.2F;

/// Over the ground and its shadows, under what stands on it.
constexpr int kMaskOrder = WorldSortingLayers::kShadowOrder + 1;

/// Outside every circle the ground sinks into a dim blood-red; each circle's edge glows and slowly throbs.
constexpr std::string_view kMaskSource = R"(
uniform vec4 _Area1;
uniform vec4 _Area2;
uniform vec4 _Area3;

float Inside(vec4 area) {
    if (area.w <= 0.0) return 0.0;
    return 1.0 - smoothstep(area.w - 0.2, area.w, distance(worldPosition.xy, area.xy));
}

float Rim(vec4 area) {
    if (area.w <= 0.0) return 0.0;
    return 1.0 - smoothstep(0.0, 0.12, abs(distance(worldPosition.xy, area.xy) - area.w));
}

vec4 Shade() {
    float inside = max(Inside(_Area1), max(Inside(_Area2), Inside(_Area3)));
    float rim = max(Rim(_Area1), max(Rim(_Area2), Rim(_Area3))) * (0.7 + 0.3 * sin(time * 3.0));
    float shade = 0.6 * (1.0 - inside);
    vec4 dark = vec4(vec3(0.16, 0.01, 0.02) * shade, shade);
    vec4 glow = vec4(vec3(0.95, 0.22, 0.12) * rim, rim) * 0.85;
    return glow + dark * (1.0 - glow.a);
}
)";

}  // namespace

DAVO_COMPONENT(GameRedSafeAreaShow, engine::Component);

GameRedSafeAreaShow& GameRedSafeAreaShow::Create(const engine::Rect& sceneArea) {
    auto& node = engine::World::Instance().CurrentScene().AddRoot(std::string(kNodeName));
    auto& show = node.AddComponent<GameRedSafeAreaShow>();
    show.InitCommponent(sceneArea);
    // Without a screen the quality counts as 0, which gives the longest wait.
    const int quality = engine::Screen::TryInstance() ? engine::Screen::Instance().QualityLevel() : 0;
    show.refreshMaterialWaitTime = quality >= kHighQuality     ? kHighQualityWait
                                   : quality >= kMiddleQuality ? kMiddleQualityWait
                                                               : kLowQualityWait;
    return show;
}

void GameRedSafeAreaShow::InitCommponent(const engine::Rect& sceneArea) {
    // Only the first call builds the quad, so a later call with another area has no effect.
    if (hadInited) return;
    hadInited = true;
    if (!m_Material) {
        m_Material = std::make_shared<engine::Material>(std::string(kMaterialName),
                                                        gamebase::FindShader(kMaterialName, kMaskSource));
    }
    // The texture coordinates grow with the map: a width of 250 units gives 2.5 repeats.
    const float w = sceneArea.width / kUnitsPerRepeat;
    const float h = sceneArea.height / kUnitsPerRepeat;
    mRenderer = GetNode().GetComponent<engine::MeshRenderer>();
    if (!mRenderer) mRenderer = &GetNode().AddComponent<engine::MeshRenderer>();
    engine::Mesh& mesh = mRenderer->EditMesh();
    mesh.Clear();
    mesh.AddQuad(sceneArea, engine::Color32(255, 255, 255, 255), {0, 0, w, h});
    mRenderer->SetCastsShadow(false);
    mRenderer->SetOrderInLayer(kMaskOrder);
    mRenderer->SetSharedMaterial(m_Material);
}

void GameRedSafeAreaShow::Show(const std::vector<RedSafeArea>* list) {
    if (!list || list->empty()) {
        if (GetNode().IsShown()) GetNode().SetShown(false);
        return;
    }
    if (!GetNode().IsShown()) GetNode().SetShown(true);
    isMaterialDirty = true;
    areaList.clear();
    // New circles are appended to the list, so walking it backwards puts the newest at index 0,
    // which feeds _Area1.
    for (auto area = list->rbegin(); area != list->rend(); ++area) {
        areaList.emplace_back(area->pos.x, area->pos.y, 0, area->radius);
    }
}

void GameRedSafeAreaShow::OnUpdate() {
    // The frame that brings the wait to zero or below still returns; the next one refreshes. The
    // dirty flag stays set meanwhile, so a change made during the wait is delayed and not lost.
    if (refreshMaterialWait > 0) {
        refreshMaterialWait -= engine::Clock::DeltaTime();
        return;
    }
    if (!isMaterialDirty) return;
    isMaterialDirty = false;
    refreshMaterialWait = refreshMaterialWaitTime;
    RefreshMaterial();
}

void GameRedSafeAreaShow::RefreshMaterial() {
    if (!m_Material) return;
    // Of five circles the first three in areaList, the newest, are sent. With a single circle only
    // _Area1 is written and the other two parameters keep their values; the shader ignores an area
    // whose radius is not above zero.
    const std::size_t count = std::min(areaList.size(), kShaderAreaParamNames.size());
    for (std::size_t i = count; i-- > 0;) {
        m_Material->SetVector(engine::NameHash(kShaderAreaParamNames[i]), areaList[i]);
    }
}

}  // namespace game
