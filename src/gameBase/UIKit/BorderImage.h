#pragma once

#include "engine/ui/Image.h"

namespace gamebase {

/// A border whose texture runs once around the rectangle, a quarter a side, and scrolls: a highlighted slot.
class BorderImage : public engine::Image {
public:
    static constexpr std::string_view kFlowShader = "Custom/UI-FlowUV";

    std::int32_t borderThickness = 5;
    /// Texture boxes a second.
    float flowSpeedX = 1;
    float flowSpeedY = 0;

protected:
    void OnStart() override;
    void BuildMesh(engine::Mesh& mesh) override;

private:
    DAVO_FIELDS(BorderImage, borderThickness, flowSpeedX, flowSpeedY);
};

}  // namespace gamebase
