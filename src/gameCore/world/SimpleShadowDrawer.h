#pragma once

#include <memory>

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

/// The round shadows under units, all of a frame as one mesh rebuilt from a reused buffer. A blob lies flat on the
/// ground as the camera sees it: as wide as the body and half as high, centred on the unit's feet.
class SimpleShadowDrawer : public engine::Component {
public:
    /// A frame's blobs stop once the buffer holds more vertices than this.
    static constexpr std::uint32_t kMaxVertices = 8192;
    /// How much the ground's slant squeezes a blob's height.
    static constexpr float kGroundSlant = 0.5F;
    /// How far a blob lies behind the feet it is under, so that it never covers them.
    static constexpr float kBehindFeet = 0.01F;

    /// Null while there is none.
    static SimpleShadowDrawer* Current() { return sCurrent.Get(); }

    /// Once a frame before the first blob.
    void BegainDraw();
    /// A blob of radius `r` under the point.
    void Draw(engine::Vec3 pos, float r);
    /// Once a frame after the last blob.
    void EndDraw();

    void SetSprite(std::shared_ptr<engine::Sprite> blob);
    /// The blobs of the last finished frame.
    const engine::Mesh& GetMesh() const;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void TakeMaterial();

    static inline engine::Ref<SimpleShadowDrawer> sCurrent;

    std::shared_ptr<engine::Sprite> sprite;
    engine::Ref<engine::MeshRenderer> mMesh;
    engine::Color32 color;
    engine::Mesh vh;

    DAVO_FIELDS(SimpleShadowDrawer, sprite);
};

}  // namespace game
