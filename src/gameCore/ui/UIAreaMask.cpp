/*
 * Keeps a material's circle slots in step with the circles its owner pushes. Begin empties the new
 * set, Push converts each circle to canvas space and adds it, and Finish compares the set with
 * areaList, which mirrors what the material holds, and sends the differences. Each of these steps
 * first goes through Prepare and does nothing without a material.
 */
#include "gameCore/ui/UIAreaMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectComponent.h"
#include "gameBase/UIKit/VertexTools.h"

namespace game {

DAVO_COMPONENT(UIAreaMask, engine::Graphic);

namespace {

bool NearlyEqual(float p, float q) {
    constexpr float kRelative = 0.000001F;
    constexpr float kSmallest = 8 * std::numeric_limits<float>::denorm_min();
    // The comparison is strict, so the tiny lower bound is what makes two zeros equal. Near 1000
    // the tolerance is about 0.001.
    return std::abs(p - q) < std::max(kRelative * std::max(std::abs(p), std::abs(q)), kSmallest);
}

}  // namespace

const std::shared_ptr<engine::Material>& UIAreaMask::TemplateMaterial() {
    static std::shared_ptr<engine::Material> mat;
    // A null result is not final: the next call tries the library again.
    if (!mat) {
        if (const auto* library = engine::AssetLibrary::TryInstance()) {
            mat = library->BuiltIn<engine::Material>(kMaterialName);
        }
    }
    return mat;
}

void UIAreaMask::OnCreated() {
    SetTakesPointer(false);
    Prepare();
}

bool UIAreaMask::Prepare() {
    if (isPrepared) return hasMaterial;
    // Set before the outcome is known, so the search runs once and later calls return its result
    // from hasMaterial.
    isPrepared = true;
    // A material that the graphic already has is used as it is, without a copy and without
    // edgeBlur.
    if (GetMaterial()) {
        hasMaterial = true;
        return true;
    }
    const auto& shared = TemplateMaterial();
    if (!shared) return false;
    // The circles are written into the material, so masks sharing one instance would overwrite
    // each other's.
    auto own = std::make_shared<engine::Material>(*shared);
    own->SetFloat(kShaderParamEdgeBlur, edgeBlur);
    SetMaterial(std::move(own));
    hasMaterial = true;
    return true;
}

void UIAreaMask::Begin() {
    if (Prepare()) newAreaList.clear();
}

void UIAreaMask::Push(float xLeft, float yBottom, float r) {
    // The limit also keeps Finish within kShaderParamNames, which it indexes by a circle's
    // position in the set.
    if (!Prepare() || newAreaList.size() >= kMaxAreas) return;
    const engine::Canvas* own = GetCanvas();
    if (!own) return;
    const engine::Node& canvas = own->Outermost().GetNode();
    // The material sees the canvas's own space: take the centre and a point of the rim there.
    const engine::Rect& rect = GetRect();
    const engine::Vec2 centre(rect.x + xLeft, rect.y + yBottom);
    const auto centreOnScreen = engine::LocalToScreen(GetNode(), centre);
    const auto rimOnScreen = engine::LocalToScreen(GetNode(), centre + engine::Vec2(r, 0));
    if (!centreOnScreen || !rimOnScreen) return;
    const auto c = engine::ScreenToLocal(canvas, *centreOnScreen);
    const auto rim = engine::ScreenToLocal(canvas, *rimOnScreen);
    if (!c || !rim) return;
    // Measuring the radius between two converted points includes any scaling: where the canvas
    // space is twice as fine, a radius of 10 becomes 20.
    newAreaList.emplace_back(c->x, c->y, 0, glm::distance(*c, *rim));
}

void UIAreaMask::Finish() {
    if (!Prepare()) return;
    engine::Material& material = *GetMaterial();
    const std::size_t n = newAreaList.size();
    bool changed = false;
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vec4& a = newAreaList[i];
        // A skipped circle keeps its old entry, so slow drift is measured against the value last
        // sent and goes out once it adds up.
        if (i < areaList.size() && IsSimilarityArea(areaList[i], a)) continue;
        material.SetVector(kShaderParamNames[i], a);
        if (i < areaList.size()) {
            areaList[i] = a;
        } else {
            areaList.push_back(a);
        }
        changed = true;
    }
    if (areaList.size() > n) {
        // Empties the slots that the new set no longer fills: going from three circles to one
        // clears indices 2 and 1.
        for (std::size_t i = areaList.size(); i-- > n;) material.SetVector(kShaderParamNames[i], engine::Vec4(0));
        areaList.resize(n);
        changed = true;
    }
    if (!changed) return;
    GetNode().SetShown(n > 0);
    if (n > 0) MarkMeshDirty();
}

void UIAreaMask::Clear() {
    if (!Prepare()) return;
    // Every slot is emptied too: a shorter set after this would otherwise show the old circles in the slots it leaves.
    engine::Material& material = *GetMaterial();
    for (const engine::NameHash slot : kShaderParamNames) material.SetVector(slot, engine::Vec4(0));
    // With the mirror empty, the next Finish sends every circle afresh.
    areaList.clear();
    GetNode().SetShown(false);
}

bool UIAreaMask::IsSimilarityArea(const engine::Vec4& a1, const engine::Vec4& a2) {
    return NearlyEqual(a1.x, a2.x) && NearlyEqual(a1.y, a2.y) && NearlyEqual(a1.w, a2.w);
}

void UIAreaMask::BuildMesh(engine::Mesh& mesh) {
    if (!hasMaterial || areaList.empty()) return;
    const engine::Rect r = PixelAdjustedRect();
    // The quad is given by two corners, not by a size: a rectangle at (10, 20) of 100 by 50
    // becomes (10, 20, 110, 70).
    gamebase::VertexTools::AddQuad(mesh, engine::Vec4(r.x, r.y, r.x + r.width, r.y + r.height),
                                   engine::Color32(GetColor()), engine::Vec4(0, 0, 1, 1));
}

}  // namespace game
