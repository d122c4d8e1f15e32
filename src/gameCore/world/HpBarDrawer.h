#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class MeshRenderer;
class Sprite;
}  // namespace engine

namespace game {

class CEntity;

/// All the health bars of a frame as one mesh, rebuilt every frame from a reused buffer. The fill is cut at the health
/// share rather than squeezed, and the empty bar shows only over what is missing.
class HpBarDrawer : public engine::Component {
public:
    /// A frame's bars stop once the buffer holds more vertices than this.
    static constexpr std::uint32_t kMaxVertices = 4096;
    static constexpr int kEmptySprite = 0;

    /// Null while there is none.
    static HpBarDrawer* Current() { return sCurrent.Get(); }

    /// Once a frame before the first bar, with the rotation of the scene's camera.
    void BegainDraw(engine::Quat cameraRoration);
    /// Once for each unit whose bar shows.
    void Draw(const CEntity& ga);
    /// A bar of the sprite `showType`, filled to `percent`, over the anchor.
    void DrawBar(engine::Vec3 anchor, float percent, int showType);
    /// Once a frame after the last bar.
    void EndDraw();

    /// By the units' kind of bar; the first is the empty bar. They share one texture.
    void SetSprites(std::vector<std::shared_ptr<engine::Sprite>> barSprites);
    /// The bars of the last finished frame.
    const engine::Mesh& GetMesh() const;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void TakeMaterial();

    static inline engine::Ref<HpBarDrawer> sCurrent;

    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Vec2 hpBarSize{1.1F, 0.12F};
    engine::Mesh vh;
    engine::Ref<engine::MeshRenderer> mMesh;
    engine::Color32 color;
    engine::Vec3 v_p1{0};
    engine::Vec3 v_p2{0};
    engine::Vec3 v_p3{0};
    engine::Vec3 v_p4{0};

    DAVO_FIELDS(HpBarDrawer, sprites, hpBarSize);
};

}  // namespace game
