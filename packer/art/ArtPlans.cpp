/*
 * Runs the planner of each kind of art over its own subfolder of the content, all appending to one
 * list, so the plans come out in call order, from units to backgrounds.
 */
#include "packer/art/ArtPlans.h"

#include "packer/art/ArtFamilies.h"

namespace packer {

std::vector<BundlePlan> PlanArt(const std::filesystem::path& content, const std::filesystem::path& art) {
    std::vector<BundlePlan> plans;
    PlanUnits(content / "units", art, plans);
    PlanEffects(content / "effects", art, plans);
    PlanLoot(content / "items", art, plans);
    PlanIcons(content / "icons", art, plans);
    PlanTiles(content / "tiles", art, plans);
    PlanSounds(content / "audio", art, plans);
    PlanBackgrounds(content / "backgrounds", art, plans);
    return plans;
}

}  // namespace packer
