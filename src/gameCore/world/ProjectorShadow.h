#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layer.h"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
class Node;
class RenderTarget;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CEntity;

/// Real-time shadows of the units near the player. Each frame a copy of every chosen unit's sprites is laid on the
/// ground, slanted away from the light; a second camera draws those copies as one-channel silhouettes into a texture,
/// so that overlapping shadows do not darken twice, and a patch of ground around the player shows the texture as
/// shade. It lives on a persistent node of its own, made on first use.
class ProjectorShadow : public engine::Component {
public:
    static constexpr std::string_view kResourceName = "game/ProjectorShadow";

    /// Made on first use.
    static ProjectorShadow* Instance();
    /// Null before the first use.
    static ProjectorShadow* Existing() { return sInstance.Get(); }
    /// What the scene's cameras are not to draw: the copies that the shadows are made from.
    static engine::LayerMask CasterLayers();
    /// Shows or hides the shadows, when they exist.
    static void ActiveInstance(bool isActive);

    /// Once a frame before the first unit, with the position that the scene's camera follows.
    void BegainDraw(engine::Vec3 cameraFllowPosition);
    /// Adds the unit's shadow.
    void Draw(const CEntity& ga);
    /// Adds the shadow of every sprite below the node, whose feet stand at `feet`.
    void DrawNode(engine::Node& unitNode, engine::Vec3 feet);
    /// Once a frame after the last unit.
    void EndDraw();
    /// No unit casts a shadow any more; for frames that do not project.
    void Clear();

    engine::Camera* ShadowCamera() const { return mShadowCam.Get(); }
    /// The sprite copies drawn this frame.
    std::size_t CasterCount() const { return mUsedCasters; }
    /// Where the copy of a point at `height` above the feet falls, as an offset from the feet.
    engine::Vec2 ShadowOffset(engine::Vec2 offsetFromFeet) const;

private:
    /// The copy of one sprite: a slanted holder at the feet with the sprite inside.
    struct Caster {
        engine::Ref<engine::Node> holder;
        engine::Ref<engine::SpriteRenderer> copy;
    };

    void OnCreated() override;
    void OnDestroyed() override;
    void Setup();
    void TakeSlant();
    Caster& NextCaster();

    static inline engine::Ref<ProjectorShadow> sInstance;

    float mProjectorSize = 12;
    int mRenderTexSize = 1024;
    /// How dark the ground is under a shadow.
    float mShadowOpacity = 0.5F;
    /// The light's height over the horizon, and its direction on the ground from straight up, in degrees: low and
    /// from the left, so that shadows fall beside the figures rather than behind them.
    float shadowRotationX = 35;
    float shadowRotationY = -60;
    engine::Ref<engine::Camera> mShadowCam;
    engine::Ref<engine::MeshRenderer> mProjector;
    std::shared_ptr<engine::RenderTarget> mShadowRT;
    std::shared_ptr<engine::Material> mReplaceMat;
    std::shared_ptr<engine::Material> mProjectorMat;
    engine::Ref<engine::Node> mCasterRoot;
    std::vector<Caster> mCasters;
    std::size_t mUsedCasters = 0;
    /// The slant as a turn, a stretch and a turn.
    engine::Quat mHolderRotation = engine::kNoRotation;
    engine::Vec3 mHolderScale{1};
    engine::Quat mCopyRotation = engine::kNoRotation;
    engine::Mat4 mSlant{1};
    std::vector<engine::SpriteRenderer*> rendererCache;

    DAVO_FIELDS(ProjectorShadow, mProjectorSize, mShadowOpacity, shadowRotationX, shadowRotationY);
};

}  // namespace game
