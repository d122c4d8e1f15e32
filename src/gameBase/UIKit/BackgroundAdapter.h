#pragma once

#include "engine/ui/Image.h"

namespace gamebase {

/// A background picture that covers its whole rectangle without distortion, cropping what sticks out evenly on both
/// sides. The crop is a share of the whole texture, so it is exact for sprites that fill theirs.
class BackgroundAdapter : public engine::Image {
protected:
    void BuildMesh(engine::Mesh& mesh) override;

private:
    DAVO_FIELDS(BackgroundAdapter);
};

}  // namespace gamebase
