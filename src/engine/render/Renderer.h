#pragma once

#include <array>
#include <optional>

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
    /// Its places in the drawing orders of the last two cameras that drew it, each under the stamp of that camera's
    /// frame, so that a camera can start from its last order while another one draws the same renderers.
    struct DrawnRanks {
        struct Rank {
            std::uint32_t stamp = 0;
            std::uint32_t place = 0;
        };

        std::optional<std::uint32_t> Of(std::uint32_t stamp) const {
            if (ranks[0].stamp == stamp) return ranks[0].place;
            if (ranks[1].stamp == stamp) return ranks[1].place;
            return std::nullopt;
        }
        /// Takes the camera's own slot of its frame `lastStamp`, or else the one written longer ago.
        void Set(std::uint32_t lastStamp, Rank rank) {
            const bool isFirst =
                ranks[0].stamp == lastStamp || (ranks[1].stamp != lastStamp && ranks[0].stamp < ranks[1].stamp);
            ranks[isFirst ? 0 : 1] = rank;
        }

        std::array<Rank, 2> ranks;
    };
    DrawnRanks mDrawnRanks;
    std::size_t mActiveIndex = 0;
    std::shared_ptr<Material> mOwnMaterial;

    DAVO_FIELDS(Renderer, mSortingLayer, mOrderInLayer, mMaterial, mCastsShadow);
};

}  // namespace engine
