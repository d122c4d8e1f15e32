#pragma once

#include <filesystem>
#include <vector>

#include "packer/BundlePlan.h"

namespace packer {

/// The bundles made of the art package: figure layers ("units/1001") and, for a role's, the parts of the interface's
/// paper doll ("uiavatar/1001"), effects ("effects/101"), loot ("items/501"), icon sets ("global/icons/item"), tiles
/// ("tiles/grassland"), sounds ("audio/scene_move") and full-screen backgrounds ("ui/bg/badlands"), each chosen by an
/// entry in the folder of its kind in `content`. `art` is the package's data folder. Raises a SourceError for a bad
/// entry.
std::vector<BundlePlan> PlanArt(const std::filesystem::path& content, const std::filesystem::path& art);

}  // namespace packer
