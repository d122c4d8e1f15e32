/*
 * Builds a frame of four strips along the rectangle's edges and lets a shader scroll the texture
 * through it. OnStart installs the material, and BuildMesh writes the speeds and the sprite's
 * texture box into it before adding the vertices. A changed speed thus reaches the shader with the
 * next mesh build.
 */
#include "gameBase/UIKit/BorderImage.h"

#include <array>

#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "gameBase/ShaderLookup.h"

namespace gamebase {
namespace {

constexpr engine::NameHash kSpeedX = "_UVSpeedX";
constexpr engine::NameHash kSpeedY = "_UVSpeedY";
constexpr engine::NameHash kBox = "_UVBox";

/// Scrolls the texture coordinates within the box, wrapping at its edges.
constexpr std::string_view kFlowShaderSource = R"(
uniform float _UVSpeedX;
uniform float _UVSpeedY;
uniform vec4 _UVBox;

vec4 Shade() {
    vec2 size = max(_UVBox.zw - _UVBox.xy, vec2(1e-6));
    vec2 shifted = (uv - _UVBox.xy) / size + vec2(_UVSpeedX, _UVSpeedY) * time;
    return texture(mainTexture, _UVBox.xy + fract(shifted) * size) * color;
}
)";

}  // namespace

DAVO_COMPONENT(BorderImage, engine::Image);

void BorderImage::OnStart() {
    SetMaterial(
        std::make_shared<engine::Material>(std::string(kFlowShader), FindShader(kFlowShader, kFlowShaderSource)));
}

void BorderImage::BuildMesh(engine::Mesh& mesh) {
    const auto& sprite = GetSprite();
    const engine::Rect box = sprite ? sprite->OuterUv() : engine::Rect{0, 0, 1, 1};
    if (const auto& material = GetMaterial()) {
        // Each value is set only where the material knows it, so a shader without these uniforms
        // can be used too.
        if (material->HasParameter(kSpeedX)) material->SetFloat(kSpeedX, flowSpeedX);
        if (material->HasParameter(kSpeedY)) material->SetFloat(kSpeedY, flowSpeedY);
        if (material->HasParameter(kBox)) material->SetVector(kBox, engine::Vec4(box.Min(), box.Max()));
    }

    const engine::Rect r = PixelAdjustedRect();
    if (borderThickness <= 0 || r.IsEmpty()) return;
    const auto t = static_cast<float>(borderThickness);
    // The first corner comes back as a fifth stop, because it needs two texture positions: the
    // start of the box for the first side and its end for the last.
    const engine::Vec2 outer[] = {r.Min(), {r.Max().x, r.y}, r.Max(), {r.x, r.Max().y}, r.Min()};
    const engine::Vec2 inset[] = {{t, t}, {-t, t}, {-t, -t}, {t, -t}, {t, t}};
    constexpr int kStops = 5;
    const auto uAt = [&](int stop) { return box.x + box.width * 0.25F * static_cast<float>(stop); };
    for (int i = 0; i < kStops; ++i) mesh.AddVertex({outer[i], 0}, GetColor(), {uAt(i), box.y});
    for (int i = 0; i < kStops; ++i) {
        mesh.AddVertex({outer[i] + inset[i], 0}, GetColor(), {uAt(i), box.Max().y});
    }
    // Vertices 0 to 4 are the outer loop and 5 to 9 the inner one, so side 1 becomes the triangles
    // 1, 6, 7 and 1, 7, 2.
    for (std::uint32_t side = 0; side < 4; ++side) {
        mesh.AddTriangle(side, side + kStops, side + kStops + 1);
        mesh.AddTriangle(side, side + kStops + 1, side + 1);
    }
}

}  // namespace gamebase
