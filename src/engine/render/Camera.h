#pragma once

#include "engine/base/Ray.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace engine {

/// An orthographic view from its node along the node's z axis, at whatever lies in front of it or behind.
/// Screen points are in the pixels of the screen, or of its target, from the bottom-left corner.
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    /// The first active camera whose node has the main tag, or null.
    static Camera* Main();
    /// The active cameras in drawing order. The list is good until one is enabled, disabled or reordered.
    static std::span<Camera* const> AllActive();

    /// Half the height of the view, in world units.
    float Size() const;
    void SetSize(float size) { mSize = size; }
    IVec2 PixelSize() const;
    /// Width over height.
    float Aspect() const;

    /// The layers whose renderers it draws.
    LayerMask Layers() const { return mLayers; }
    void SetLayers(LayerMask layers) { mLayers = layers; }
    /// A higher one draws later.
    int Order() const { return mOrder; }
    void SetOrder(int order) { mOrder = order; }
    /// Without one it draws over what earlier cameras have left.
    std::optional<Color> ClearColor() const { return mClears ? std::optional(mClearColor) : std::nullopt; }
    void SetClearColor(std::optional<Color> color);

    /// Null means the screen.
    const std::shared_ptr<RenderTarget>& Target() const { return mTarget; }
    void SetTarget(std::shared_ptr<RenderTarget> target) { mTarget = std::move(target); }
    /// Takes the place of the material of all that it draws.
    void SetReplacementMaterial(std::shared_ptr<Material> material) { mReplacementMaterial = std::move(material); }
    /// Once the camera has drawn, the whole picture is replaced by what this material makes of it.
    const std::shared_ptr<Material>& Effect() const { return mEffect; }
    void SetEffect(std::shared_ptr<Material> material) { mEffect = std::move(material); }

    /// Has it draw a renderer whatever its layer, until ClearChosen.
    void Choose(Renderer& renderer) { mChosen.emplace_back(&renderer); }
    void ClearChosen() { mChosen.clear(); }

    Vec2 WorldToScreen(Vec3 point) const;
    /// The point in the camera's own plane.
    Vec3 ScreenToWorld(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return {ScreenToWorld(point), Forward()}; }
    Vec3 Forward() const;
    /// Takes what it sees to x and y from -1 to 1, and z to 0.
    Mat4 WorldToView() const;
    /// The world x and y that it sees; nothing when it is tilted, since that depends on z then.
    std::optional<Rect> VisibleArea() const;

    /// Replaces the list's content with what it sees, sorted and batched. It needs no window.
    void Collect(DrawList& list);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// A renderer in view, with its place in the drawing order packed into two numbers.
    struct Sighting {
        std::uint64_t layerAndOrder = 0;
        std::uint64_t depthAndSerial = 0;
        Renderer* renderer = nullptr;

        bool operator<(const Sighting& other) const {
            return layerAndOrder != other.layerAndOrder ? layerAndOrder < other.layerAndOrder
                                                        : depthAndSerial < other.depthAndSerial;
        }
    };

    Vec2 HalfExtent() const { return {Size() * Aspect(), Size()}; }
    /// Also sets apart those that it drew in its last frame from the newcomers.
    void FindSightings();
    /// The drawing order changes little from frame to frame, so it starts from the last one.
    void SortSightings();

    float mSize = 5;
    LayerMask mLayers = LayerMask::All();
    int mOrder = 0;
    bool mClears = true;
    Color mClearColor = kBlack;
    std::shared_ptr<Material> mReplacementMaterial;
    std::shared_ptr<Material> mEffect;

    std::shared_ptr<RenderTarget> mTarget;
    std::vector<Ref<Renderer>> mChosen;
    std::vector<Sighting> mSightings;
    /// By their places in its last frame's order, with gaps for those that it no longer sees.
    std::vector<Sighting> mKept;
    std::vector<Sighting> mNewcomers;
    /// Stamps the renderers that it drew in its last frame, and how many.
    std::uint32_t mDrawnStamp = 0;
    std::uint32_t mDrawnCount = 0;

    DAVO_FIELDS(Camera, mSize, mLayers, mOrder, mClears, mClearColor, mReplacementMaterial, mEffect);
};

}  // namespace engine
