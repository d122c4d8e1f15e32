#include "gameBase/UIKit/FlowBorder.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"

namespace gamebase {
namespace {

constexpr float kSides = 4;
/// A strip that would wind round more often than this, on a rectangle almost without size, stops there.
constexpr int kMostCorners = 64;

/// One side's stretch of the band: where it starts and ends on the inner edge and on the outer one.
struct Side {
    engine::Vec2 innerStart;
    engine::Vec2 innerEnd;
    engine::Vec2 outerStart;
    engine::Vec2 outerEnd;
};

Side SideOf(int side, const engine::Rect& inner, const engine::Rect& outer) {
    const engine::Vec2 in0 = inner.Min();
    const engine::Vec2 in1{inner.Max().x, inner.y};
    const engine::Vec2 in2 = inner.Max();
    const engine::Vec2 in3{inner.x, inner.Max().y};
    const engine::Vec2 out0 = outer.Min();
    const engine::Vec2 out1{outer.Max().x, outer.y};
    const engine::Vec2 out2 = outer.Max();
    const engine::Vec2 out3{outer.x, outer.Max().y};
    switch (side) {
        case 0: return {in0, in1, out0, out1};
        case 1: return {in1, in2, out1, out2};
        case 2: return {in2, in3, out2, out3};
        default: return {in3, in0, out3, out0};
    }
}

/// The point on the outer edge straight across from a point on the inner edge of that side.
engine::Vec2 Across(int side, engine::Vec2 innerPoint, const engine::Rect& outer) {
    switch (side) {
        case 0: return {innerPoint.x, outer.y};
        case 1: return {outer.Max().x, innerPoint.y};
        case 2: return {innerPoint.x, outer.Max().y};
        default: return {outer.x, innerPoint.y};
    }
}

/// The rectangle inset on every side, shrunk to its centre line where the band is wider than half of it.
engine::Rect Inset(const engine::Rect& rect, float thickness) {
    const engine::Vec2 inset = glm::min(engine::Vec2(thickness), rect.Size() * 0.5F);
    return engine::Rect::FromCorners(rect.Min() + inset, rect.Max() - inset);
}

/// One strip of `spriteLen` pixels per unit of u, laid along the inner edge of a band `thickness` wide inside `rc`.
void AddBorderDraw(engine::Mesh& vh, engine::Color32 color, const engine::Rect& rc, const engine::Rect& uv,
                   float spriteLen, float thickness, float flowProgress) {
    const float uMax = uv.Max().x;
    if (!(uv.x < uMax)) return;
    const engine::Rect inner = Inset(rc, thickness);
    // Without a perimeter the strip would never get anywhere.
    if (!(inner.width + inner.height > 0)) return;

    const std::uint32_t first = vh.VertexCount();
    const auto addPair = [&](engine::Vec2 innerPoint, engine::Vec2 outerPoint, float u) {
        vh.AddVertex({innerPoint, 0}, color, {u, uv.y});
        vh.AddVertex({outerPoint, 0}, color, {u, uv.Max().y});
    };

    float u = uv.x;
    float p = flowProgress;
    for (int corners = 0; u < uMax && corners <= kMostCorners; ++corners) {
        if (!(p >= 0 && p < kSides)) break;
        const int sideIndex = static_cast<int>(p);
        const Side side = SideOf(sideIndex, inner, rc);
        const float length = glm::distance(side.innerStart, side.innerEnd);
        const float passed = p - static_cast<float>(sideIndex);
        const engine::Vec2 direction = length > 0 ? (side.innerEnd - side.innerStart) / length : engine::Vec2(0);
        const engine::Vec2 point = side.innerStart + direction * length * passed;
        const float toCorner = length * (1 - passed);
        const float remaining = (uMax - u) * spriteLen;

        if (vh.VertexCount() == first) addPair(point, Across(sideIndex, point, rc), u);
        if (remaining <= toCorner) {
            const engine::Vec2 end = point + direction * remaining;
            addPair(end, Across(sideIndex, end, rc), uMax);
            break;
        }
        u += toCorner / spriteLen;
        addPair(side.innerEnd, side.outerEnd, u);
        p = static_cast<float>((sideIndex + 1) % static_cast<int>(kSides));
    }

    for (std::uint32_t t = vh.VertexCount(); t-- > first + 2;) vh.AddTriangle(t, t - 1, t - 2);
}

}  // namespace

DAVO_COMPONENT(FlowBorder, engine::Graphic);

void FlowBorder::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (sprite == mSprite) return;
    mSprite = std::move(sprite);
    MarkMeshDirty();
}

float FlowBorder::ClampValue04(float value) {
    if (!std::isfinite(value)) return 0;
    float wrapped = std::fmod(value, kSides);
    if (wrapped < 0) wrapped += kSides;
    // A tiny negative value comes back as 4 itself.
    return wrapped < kSides ? wrapped : 0;
}

bool FlowBorder::IsInHorizontal(float flowPosition) {
    return (flowPosition >= 0 && flowPosition < 1) || (flowPosition >= 2 && flowPosition < 3);
}

const engine::Texture* FlowBorder::MainTexture() const {
    return mSprite ? mSprite->GetTexture().get() : nullptr;
}

void FlowBorder::OnStart() {
    mFlowProgress = ClampValue04(initFlowProgress);
}

void FlowBorder::OnUpdate() {
    if (mWait++ < updateWaitFrames) return;
    const float p = ClampValue04(mFlowProgress + flowSpeed * engine::Clock::DeltaTime());
    if (p != mFlowProgress) {
        mFlowProgress = p;
        MarkMeshDirty();
    }
    mWait = 0;
}

void FlowBorder::BuildMesh(engine::Mesh& mesh) {
    if (spriteLen <= 0 || borderThickness <= 0 || divide <= 0) return;
    const engine::Rect uv = mSprite ? mSprite->InnerUv() : engine::Rect{0, 0, 1, 1};
    if (uv.width == 0) return;

    const engine::Rect r = PixelAdjustedRect();
    const float length = static_cast<float>(spriteLen) / std::abs(uv.width);
    float p = mFlowProgress;
    for (std::int32_t strip = 0; strip < divide; ++strip) {
        AddBorderDraw(mesh, GetColor(), r, uv, length, static_cast<float>(borderThickness), p);
        p = ClampValue04(p + kSides / static_cast<float>(divide));
    }
}

}  // namespace gamebase
