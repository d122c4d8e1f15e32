#pragma once

#include <filesystem>
#include <vector>

#include "packer/BundlePlan.h"

namespace packer {

// The kinds of art, each planned from its folder of content/. They append to `plans`.

void PlanUnits(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans);
void PlanEffects(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans);
void PlanLoot(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans);
void PlanIcons(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans);
void PlanTiles(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans);
void PlanBackgrounds(const std::filesystem::path& folder, const std::filesystem::path& art,
                     std::vector<BundlePlan>& plans);
void PlanSounds(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans);

}  // namespace packer
