#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Sixteen quads: a row of tiles that is about as long as the screen is wide.
constexpr std::size_t kIndicesPerStretch = 16 * 6;

}  // namespace

DAVO_COMPONENT(MeshRenderer, Renderer);

Mesh& MeshRenderer::EditMesh() {
    mIsMeasured = false;
    return mMesh;
}

std::optional<Rect> MeshRenderer::WorldBounds() {
    Measure();
    return WorldBoundsOf(mBox.min, mBox.max);
}

void MeshRenderer::Draw(DrawList& list, const Camera& camera) {
    Measure();
    const std::optional<Rect> view = camera.VisibleArea();
    const auto isSeen = [&](const Box& box) { return !view || view->Overlaps(WorldBoundsOf(box.min, box.max)); };
    const auto indexAt = [&](auto stretch) {
        return mMesh.indices.begin() +
               std::min((stretch - mStretches.begin()) * kIndicesPerStretch, mMesh.indices.size());
    };

    for (auto end = mStretches.begin(); end != mStretches.end();) {
        const auto first = std::find_if(end, mStretches.end(), isSeen);
        end = std::find_if_not(first, mStretches.end(), isSeen);
        list.Add(mMesh.vertices, {indexAt(first), indexAt(end)}, GetNode().WorldMatrix(), {DrawnMaterial()});
    }
}

void MeshRenderer::Measure() {
    if (std::exchange(mIsMeasured, true)) return;
    mStretches.clear();
    for (std::size_t i = 0; i < mMesh.indices.size(); ++i) {
        // A bad index is for the draw list to report.
        const std::uint32_t index = mMesh.indices[i];
        const Vec3 point = index < mMesh.VertexCount() ? mMesh.vertices[index].position : Vec3(0);
        if (i % kIndicesPerStretch == 0) mStretches.push_back({point, point});
        mStretches.back().Include(point);
    }

    mBox = mStretches.empty() ? Box() : mStretches.front();
    for (const Box& stretch : mStretches) {
        mBox.Include(stretch.min);
        mBox.Include(stretch.max);
    }
}

void MeshRenderer::Box::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

}  // namespace engine
