#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

class Camera;

/// A component that cameras draw while it is active. They go by sorting layer, then by order in the layer, then from
/// far to near by the node's position; among equals, the one enabled last lies on top.
///
/// A subclass that overrides OnEnabled or OnDisabled calls this class's too.
class Renderer : public Component {
public:
    SortingLayer GetSortingLayer() const { return mSortingLayer; }
    void SetSortingLayer(SortingLayer layer) { mSortingLayer = layer; }
    int OrderInLayer() const { return mOrderInLayer; }
    void SetOrderInLayer(int order) { mOrderInLayer = order; }

    /// Null means the default shader with alpha blending.
    const std::shared_ptr<Material>& SharedMaterial() const { return mMaterial; }
    /// Drops the own copy.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// A copy of the shared material that only this renderer draws with, made at the first call.
    const std::shared_ptr<Material>& OwnMaterial();

    /// A mark for whoever chooses the renderers of a shadow camera.
    bool CastsShadow() const { return mCastsShadow; }
    void SetCastsShadow(bool casts) { mCastsShadow = casts; }

    /// The world x and y that it may cover; a camera that sees none of it skips it. Without bounds it is always drawn.
    virtual std::optional<Rect> WorldBounds() { return std::nullopt; }
    /// Called once for each camera that sees it, and not at all in a frame that is not drawn.
    virtual void Draw(DrawList& list, const Camera& camera) = 0;

protected:
    /// The world x and y that a box in the node's space covers.
    Rect WorldBoundsOf(Vec3 min, Vec3 max) const;
    Rect WorldBoundsOf(const Rect& area) const { return WorldBoundsOf({area.Min(), 0}, {area.Max(), 0}); }
    /// The own copy if there is one, else the shared material.
    const Material* DrawnMaterial() const { return mOwnMaterial ? mOwnMaterial.get() : mMaterial.get(); }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Camera;

    /// In no order.
    static std::span<Renderer* const> AllActive();

    SortingLayer mSortingLayer;
    int mOrderInLayer = 0;
    std::shared_ptr<Material> mMaterial;
    bool mCastsShadow = false;

    /// Counts up with every enabling of any renderer.
    std::uint32_t mSerial = 0;
    std::size_t mActiveIndex = 0;
    std::shared_ptr<Material> mOwnMaterial;

    DAVO_FIELDS(Renderer, mSortingLayer, mOrderInLayer, mMaterial, mCastsShadow);
};

}  // namespace engine
