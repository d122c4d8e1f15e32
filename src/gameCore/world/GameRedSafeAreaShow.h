#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/world/RedSafeArea.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Darkens the whole map outside the newest three safe circles: one quad over the map, whose material is told the
/// circles. The circles change every frame, the material at most every so often.
class GameRedSafeAreaShow : public engine::Component {
public:
    static constexpr std::string_view kNodeName = "SceneRedSafeAreaShow";
    static constexpr std::string_view kMaterialName = "game/AreaMask_SceneRedSafe";
    /// The material's circles, newest first: centre x, centre y, 0, radius.
    static constexpr std::array<std::string_view, 3> kShaderAreaParamNames{"_Area1", "_Area2", "_Area3"};

    /// A new node of the current scene with the display, set up over the map's area in world units.
    static GameRedSafeAreaShow& Create(const engine::Rect& sceneArea);

    /// Builds the quad once; without a material it stays without one.
    void InitCommponent(const engine::Rect& sceneArea);
    /// Every frame while the map has circles; an empty list or none hides the display.
    void Show(const std::vector<RedSafeArea>* list);
    void RefreshMaterial();

    engine::Material* Material() const { return m_Material.get(); }
    const std::vector<engine::Vec4>& AreaList() const { return areaList; }
    float RefreshMaterialWaitTime() const { return refreshMaterialWaitTime; }
    bool HadInited() const { return hadInited; }

private:
    void OnUpdate() override;

    std::vector<engine::Vec4> areaList;
    float refreshMaterialWaitTime = 0.2F;
    std::shared_ptr<engine::Material> m_Material;
    bool isMaterialDirty = false;
    float refreshMaterialWait = 0;
    bool hadInited = false;
    engine::Ref<engine::MeshRenderer> mRenderer;

    DAVO_FIELDS(GameRedSafeAreaShow, refreshMaterialWaitTime, m_Material);
};

}  // namespace game
