/*
 * Resolves a buff's material id to a material, with the body's own as the fallback. OnCreated
 * stores that own material, the first GetMat call builds the table, and the gray material is one
 * object shared by all components.
 */
#include "gameCore/actors/SpecialBuffShow.h"

#include <algorithm>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/ShaderLookup.h"
#include "gameCore/app/GAMECFG.h"

namespace game {
namespace {

constexpr std::string_view kGrayMaterialName = "game/sprites_gray";

// The weights add up to 1, so white stays white; alpha is kept.
constexpr std::string_view kGrayShaderSource = R"(
vec4 Shade() {
    vec4 picture = texture(mainTexture, uv) * color;
    float light = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(vec3(light), picture.a);
}
)";

}  // namespace

DAVO_COMPONENT(SpecialBuffShow, engine::Component);

const std::shared_ptr<engine::Material>& SpecialBuffShow::GrayMaterial() {
    // Chosen once, at the first call: if no asset library exists by then, the material built from
    // the source above stays in use.
    static const std::shared_ptr<engine::Material> gray = [] {
        if (const auto* library = engine::AssetLibrary::TryInstance()) {
            if (auto builtIn = library->BuiltIn<engine::Material>(kGrayMaterialName)) return builtIn;
        }
        return std::make_shared<engine::Material>(std::string(kGrayMaterialName),
                                                  gamebase::FindShader(kGrayMaterialName, kGrayShaderSource));
    }();
    return gray;
}

std::shared_ptr<engine::Material> SpecialBuffShow::GetMat(int matId) {
    if (mats.empty()) {
        // The table has to reach the gray slot: a maximum of 2 gives 5 entries, 7 gives 8. The
        // other slots stay null and fall through to `rawMat`.
        const int count = std::max(GAMECFG::Instance().maxBuffEffectId, kGrayMaterial) + 1;
        mats.resize(static_cast<std::size_t>(count));
        mats[kGrayMaterial] = GrayMaterial();
    }
    if (matId >= kGrayMaterial && matId < static_cast<int>(mats.size()) && mats[static_cast<std::size_t>(matId)]) {
        return mats[static_cast<std::size_t>(matId)];
    }
    return rawMat;
}

void SpecialBuffShow::OnCreated() {
    if (auto* renderer = GetNode().GetComponentInChildren<engine::Renderer>()) rawMat = renderer->SharedMaterial();
}

}  // namespace game
