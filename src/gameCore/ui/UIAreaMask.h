#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/NameHash.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Material;
}

namespace game {

/// Marks up to three circles on a map picture: one quad over its rectangle whose material paints around the circles.
/// Its owner hands it the circles every so often, between Begin and Finish; a circle reaches the material only when it
/// changed, and the mask hides while it has none. Each mask draws with a copy of its own of the shared material.
class UIAreaMask : public engine::Graphic {
public:
    static constexpr std::string_view kMaterialName = "game/AreaMask_UIRedSafe";
    /// The material's circles, one a slot: centre x, centre y, 0, radius, in the canvas's own space; zero when empty.
    static constexpr std::array<engine::NameHash, 3> kShaderParamNames{
        engine::NameHash("_Area1"), engine::NameHash("_Area2"), engine::NameHash("_Area3")};
    static constexpr engine::NameHash kShaderParamEdgeBlur{"_EdgeBlurLength"};
    /// As many circles as the material has slots.
    static constexpr std::size_t kMaxAreas = kShaderParamNames.size();

    /// The shared material, loaded once from the built-in resources; null when they have none.
    static const std::shared_ptr<engine::Material>& TemplateMaterial();

    /// Starts a new set of circles.
    void Begin();
    /// A circle whose centre lies `xLeft` right of and `yBottom` above the mask's bottom-left corner, in its own units.
    /// Those beyond the third of a set are dropped.
    void Push(float xLeft, float yBottom, float r);
    /// Sends the circles that changed to the material, and shows the mask exactly while it has some.
    void Finish();
    /// Drops every circle, in the material too, and hides the mask.
    void Clear();

    /// Whether two circles count as the same: centre and radius each equal within a relative millionth.
    static bool IsSimilarityArea(const engine::Vec4& a1, const engine::Vec4& a2);
    std::size_t AreaListCount() const { return areaList.size(); }
    const std::vector<engine::Vec4>& AreaList() const { return areaList; }

    /// The softness of the circles' edges, in units of the canvas.
    float edgeBlur = 10;

protected:
    void OnCreated() override;
    void BuildMesh(engine::Mesh& mesh) override;

private:
    /// Takes the material at the first need, also on a node that has not shown yet; false while it has none.
    bool Prepare();

    std::vector<engine::Vec4> areaList;
    std::vector<engine::Vec4> newAreaList;
    bool isPrepared = false;
    bool hasMaterial = false;

    DAVO_FIELDS(UIAreaMask, edgeBlur);
};

}  // namespace game
