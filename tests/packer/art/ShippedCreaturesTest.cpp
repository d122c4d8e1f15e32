/*
 * Holds the shipped creature tables against the names of the bundles that PlanArt plans, without
 * building a bundle. The names go into a set first; then the tables are loaded into the static
 * configs of MonsterTmpl, walked row by row and cleared again.
 */
#include <set>

#include "gameConfigs/MonsterTmpl.h"
#include "packer/art/ArtPlans.h"

namespace packer {
namespace {

using game::data::config::MonsterTmpl;

const std::filesystem::path kArt = DAVO_ART_DIR;
const std::filesystem::path kContent = DAVO_CONTENT_DIR;

/// Every creature of the tables shows a figure of the content and makes only sounds that the content has.
TEST(ShippedCreatures, HaveTheirFiguresAndSounds) {
    std::set<std::string> bundles;
    for (const BundlePlan& plan : PlanArt(kContent, kArt)) bundles.insert(plan.name);
    const auto sound = [&](std::int32_t id) { return bundles.contains("audio/" + std::to_string(id)); };

    MonsterTmpl::LoadConfigs(kContent / "tables");
    std::vector<const MonsterTmpl*> creatures;
    MonsterTmpl::FindAll([](const MonsterTmpl&) { return true; }, creatures);
    ASSERT_FALSE(creatures.empty());
    for (const MonsterTmpl* tmpl : creatures) {
        EXPECT_TRUE(bundles.contains("units/" + std::to_string(tmpl->modelId))) << tmpl->name;
        // An id of zero or less stands for no sound. A positive one, say 7, needs a bundle
        // "audio/7".
        EXPECT_TRUE(tmpl->diedAudio <= 0 || sound(tmpl->diedAudio)) << tmpl->name;
        EXPECT_TRUE(tmpl->attackAudio <= 0 || sound(tmpl->attackAudio)) << tmpl->name;
        // Here 0 alone means silence: a negative voice is looked up like any other.
        for (const std::int32_t voice : tmpl->npcAudio) EXPECT_TRUE(voice == 0 || sound(voice)) << tmpl->name;
    }
    MonsterTmpl::ClearConfigs();
    // Other roles die aloud.
    EXPECT_TRUE(bundles.contains("audio/scene_mandie"));
    EXPECT_TRUE(bundles.contains("audio/scene_womandie"));
}

}  // namespace
}  // namespace packer
