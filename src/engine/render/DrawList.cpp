#include "engine/render/DrawList.h"

#include <algorithm>

#include "sulo.CoreModule/Error.h"

namespace engine {
namespace {

const Texture* TextureOf(const DrawState& state) {
    if (state.texture) return state.texture;
    if (state.material && state.material->MainTexture()) return state.material->MainTexture().get();
    return Texture::White().get();
}

Color32 Tinted(Color32 color, Color32 tint) {
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)};
}

}  // namespace

void DrawList::Clear(const Material* replacement) {
    mVertices.Clear();
    mIndices.Clear();
    mBatches.clear();
    mReplacement = replacement;
}

void DrawList::Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toWorld,
                   const DrawState& state, Color tint) {
    if (indices.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(indices);
    if (highest >= vertices.size() || indices.size() % 3 != 0) {
        throw sulo::Error(sulo::ErrorKind::IndexOutOfRange, "A mesh has a triangle that lacks a vertex");
    }

    const std::uint32_t shift = mVertices.Count() - lowest;
    std::ranges::transform(indices, AddIndices(indices.size(), state), [shift](auto index) { return index + shift; });

    const auto used = vertices.subspan(lowest, highest - lowest + 1);
    const Color32 tintBytes = tint;
    const bool isTinted = tintBytes != Color32();
    std::ranges::transform(used, mVertices.Extend(used.size()), [&](const Vertex& vertex) {
        const Color32 color = isTinted ? Tinted(vertex.color, tintBytes) : vertex.color;
        return Vertex{TransformPoint(toWorld, vertex.position), color, vertex.uv};
    });
}

void DrawList::AddQuad(const Rect& area, const Rect& uv, Color32 color, const Mat4& toWorld, const DrawState& state) {
    const std::uint32_t first = mVertices.Count();
    std::uint32_t* index = AddIndices(6, state);
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) *index++ = first + corner;

    // Each edge is worked out as a neighbouring quad would, so that no seam opens between them.
    const Vec3 left = toWorld[0] * area.x + toWorld[3];
    const Vec3 right = toWorld[0] * area.Max().x + toWorld[3];
    const Vec3 bottom = toWorld[1] * area.y;
    const Vec3 top = toWorld[1] * area.Max().y;
    Vertex* corners = mVertices.Extend(4);
    corners[0] = {left + bottom, color, uv.Min()};
    corners[1] = {left + top, color, {uv.x, uv.Max().y}};
    corners[2] = {right + top, color, uv.Max()};
    corners[3] = {right + bottom, color, {uv.Max().x, uv.y}};
}

std::uint32_t* DrawList::AddIndices(std::size_t count, const DrawState& state) {
    const DrawState drawn{mReplacement ? mReplacement : state.material, TextureOf(state), state.clip};
    if (mBatches.empty() || mBatches.back().state != drawn) mBatches.push_back({drawn, mIndices.Count()});
    mBatches.back().indexCount += static_cast<std::uint32_t>(count);
    return mIndices.Extend(count);
}

}  // namespace engine
