#pragma once

#include <string_view>

#include "engine/assets/BundleWriter.h"
#include "packer/ui/Theme.h"

namespace packer::ui {

/// Changes whenever the markers below change, so that the built-in resources are packed again.
inline constexpr std::string_view kMarkerArtVersion = "markers 3";

/// The world's small markers, which the art lacks, as built-in templates with their pictures: the mark of a tap on
/// the ground ("game/targetPoint"), the ring under the target ("game/targetSelectShow"), and the aim of a skill
/// with its reach, area and direction ("game/skillCastSelectShow").
void WriteMarkers(const Theme& theme, engine::BundleWriter& writer);

}  // namespace packer::ui
