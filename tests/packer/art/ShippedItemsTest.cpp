#include <set>

#include "gameConfigs/ItemTmpl.h"
#include "packer/art/ArtPlans.h"

namespace packer {
namespace {

using game::data::config::ItemTmpl;

const std::filesystem::path kArt = DAVO_ART_DIR;
const std::filesystem::path kContent = DAVO_CONTENT_DIR;

/// Every item of the tables has a model of the content to lie on the ground as.
TEST(ShippedItems, LieOnTheGroundAsTheirModels) {
    std::set<std::string> bundles;
    for (const BundlePlan& plan : PlanArt(kContent, kArt)) bundles.insert(plan.name);
    ItemTmpl::LoadConfigs(kContent / "tables");
    std::vector<const ItemTmpl*> items;
    ItemTmpl::FindAll([](const ItemTmpl&) { return true; }, items);
    ASSERT_FALSE(items.empty());
    for (const ItemTmpl* tmpl : items) {
        EXPECT_TRUE(tmpl->modeId <= 0 || bundles.contains("items/" + std::to_string(tmpl->modeId))) << tmpl->name;
        EXPECT_TRUE(tmpl->QualityIndex().has_value()) << tmpl->name << " has a quality without a colour";
    }
    ItemTmpl::ClearConfigs();
}

}  // namespace
}  // namespace packer
