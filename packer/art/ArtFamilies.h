#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "packer/BundlePlan.h"
#include "packer/art/AnimationSheet.h"

namespace packer {

// The kinds of art, each planned from its folder of content/. They append to `plans`.

void PlanUnits(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans);
void PlanEffects(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans);
void PlanLoot(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans);
void PlanIcons(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans);
void PlanTiles(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans);

/// A tile set of the folder: where the art package defines it, and the numbers of its tiles.
struct TileNumbers {
    std::filesystem::path definition;
    std::set<int> numbers;
};
/// The tile sets of the folder by name, as PlanTiles packs them.
std::map<std::string, TileNumbers> ReadTileNumbers(const std::filesystem::path& folder,
                                                   const std::filesystem::path& art);
/// A tile set of the folder with its picture and each tile's place on it, in the art package's terms (y down).
struct TileFrames {
    std::filesystem::path definition;
    std::filesystem::path image;
    std::map<int, SheetFrame> frames;
};
/// The tile sets of the folder by name.
std::map<std::string, TileFrames> ReadTileFrames(const std::filesystem::path& folder, const std::filesystem::path& art);
void PlanBackgrounds(const std::filesystem::path& folder, const std::filesystem::path& art,
                     std::vector<BundlePlan>& plans);
void PlanSounds(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans);

}  // namespace packer
