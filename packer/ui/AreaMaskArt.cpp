#include "packer/ui/AreaMaskArt.h"

#include <nlohmann/json.hpp>

namespace packer::ui {

namespace {

constexpr std::string_view kUIRedSafe = "game/AreaMask_UIRedSafe";

/// The circles come in the canvas's own space, as (centre x, centre y, 0, radius); an empty slot is all zero. Where the
/// circles overlap, the ground is safe if it lies inside any of them.
constexpr std::string_view kUIRedSafeSource = R"(uniform vec4 _WorldToCanvas;
uniform vec4 _Area1;
uniform vec4 _Area2;
uniform vec4 _Area3;
uniform float _EdgeBlurLength;

float Inside(vec4 area, vec2 point) {
    if (area.w <= 0.0) return 0.0;
    float blur = max(_EdgeBlurLength, 0.5);
    return 1.0 - smoothstep(area.w - blur, area.w, distance(point, area.xy));
}

float Rim(vec4 area, vec2 point) {
    if (area.w <= 0.0) return 0.0;
    return 1.0 - smoothstep(0.4, 1.6, abs(distance(point, area.xy) - area.w));
}

vec4 Shade() {
    vec2 point = worldPosition.xy * _WorldToCanvas.xy + _WorldToCanvas.zw;
    float inside = max(Inside(_Area1, point), max(Inside(_Area2, point), Inside(_Area3, point)));
    float rim = max(Rim(_Area1, point), max(Rim(_Area2, point), Rim(_Area3, point)));
    float danger = 0.5 * (1.0 - inside);
    vec4 red = vec4(vec3(0.78, 0.1, 0.08) * danger, danger);
    vec4 line = vec4(vec3(1.0, 0.5, 0.38) * rim, rim) * 0.9;
    return (line + red * (1.0 - line.a)) * color;
}
)";

}  // namespace

void WriteAreaMasks(engine::BundleWriter& writer) {
    writer.Add(engine::AssetKind::Shader, std::string(kUIRedSafe), kUIRedSafeSource);
    const nlohmann::ordered_json material{{"shader", kUIRedSafe},
                                          {"parameters", {{{"name", "_EdgeBlurLength"}, {"number", 10}}}}};
    writer.Add(engine::AssetKind::Material, std::string(kUIRedSafe), material.dump());
}

}  // namespace packer::ui
