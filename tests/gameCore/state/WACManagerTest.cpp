/*
 * Checks how weapon animation controllers are picked out of an asset bundle by name and kept in
 * numbered slots, and that only one manager can exist. A test writes a small bundle, loads its
 * assets of one kind and hands the finished request to the manager directly, in place of the
 * manager's own loading.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/scene/World.h"
#include "engine/support/WorldTest.h"
#include "gameCore/state/WACManager.h"

namespace game {
namespace {

using engine::AssetKind;
using testing::ElementsAre;

class WACManagerTest : public test::WorldTest {
protected:
    /// What the bundle gives for a load of all its assets of a kind.
    engine::AssetRequest LoadAll(const engine::Bundle& bundle, AssetKind kind) {
        // Loading goes on while the world runs, so frames are stepped until the request is done;
        // the manager then gets a completed one.
        const engine::AssetRequest request = bundle.LoadAllAsync(kind);
        RunUntil([&] { return request.IsDone(); });
        return request;
    }

    // The smallest controller used here, with one named state: "a" gives {"states": [{"name":
    // "a"}]}.
    static std::string Controller(std::string_view state) {
        return R"({"states": [{"name": ")" + std::string(state) + R"("}]})";
    }

    engine::AssetLibrary library;
};

TEST_F(WACManagerTest, TakesTheControllersNamedByAWeaponTypeFromZeroToFifteen) {
    auto& manager = WACManager::Instance();
    EXPECT_EQ(&WACManager::Instance(), &manager);
    EXPECT_EQ(manager.GetNode().Name(), "_weaponAnimatorControllerManager");
    // Without a listed bundle nothing is asked for, and nothing is cached.
    manager.LoadAllWeaponsAC();
    RunFrames(2);
    EXPECT_FALSE(manager.weaponCaches());
    // Asking before any load gives null and does not need a cache.
    EXPECT_EQ(manager.GetWeaponAC(0), nullptr);

    // Only the first two names fit. 16 and -1 lie outside the slots, 2x is not a whole number,
    // weapon_3 lacks the prefix, and ac_weapon_4 is of another kind, so a load of controllers does
    // not include it.
    const auto bundle = engine::Bundle::Open(engine::BundleWriter(std::string(WACManager::kAbName))
                                                 .Add(AssetKind::AnimationController, "ac_weapon_0", Controller("a"))
                                                 .Add(AssetKind::AnimationController, "ac_weapon_15", Controller("b"))
                                                 .Add(AssetKind::AnimationController, "ac_weapon_16", Controller("c"))
                                                 .Add(AssetKind::AnimationController, "ac_weapon_-1", Controller("d"))
                                                 .Add(AssetKind::AnimationController, "ac_weapon_2x", Controller("e"))
                                                 .Add(AssetKind::AnimationController, "weapon_3", Controller("f"))
                                                 .Add(AssetKind::Text, "ac_weapon_4", "not a controller")
                                                 .Write());
    ASSERT_TRUE(bundle);

    const auto controllers = LoadAll(*bundle, AssetKind::AnimationController);
    manager.OnAssetBundleLoad(&controllers);
    ASSERT_TRUE(manager.weaponCaches());
    std::vector<int> filled;
    // Collects the numbers of all filled slots, so a controller put in a wrong slot shows up as
    // well as a missing one.
    for (std::size_t type = 0; type < WACManager::kWeaponTypes; ++type) {
        if ((*manager.weaponCaches())[type]) filled.push_back(static_cast<int>(type));
    }
    EXPECT_THAT(filled, ElementsAre(0, 15));
    EXPECT_EQ(manager.GetWeaponAC(15)->Name(), "ac_weapon_15");
    // Numbers just outside 0 to 15 give null and are not used as an index.
    EXPECT_EQ(manager.GetWeaponAC(16), nullptr);
    EXPECT_EQ(manager.GetWeaponAC(-1), nullptr);

    // A failed load keeps what was loaded; a later one replaces it, and a name that is no controller leaves its slot
    // empty.
    manager.OnAssetBundleLoad(nullptr);
    EXPECT_NE(manager.GetWeaponAC(0), nullptr);
    // This load succeeds but brings only the text ac_weapon_4, whose name would fit slot 4.
    const auto texts = LoadAll(*bundle, AssetKind::Text);
    manager.OnAssetBundleLoad(&texts);
    // Slot 0 held a controller until now; it is empty because the new load replaces the whole
    // cache and does not add to it.
    EXPECT_EQ(manager.GetWeaponAC(0), nullptr);
    EXPECT_EQ(manager.GetWeaponAC(4), nullptr);
}

TEST_F(WACManagerTest, ASecondOneIsRefused) {
    auto& manager = WACManager::Instance();
    // The manager is a component, so a second can be attached to any node; it reports the error
    // and does not take the first one's place.
    engine::World::Instance().PersistentScene().AddRoot("again").AddComponent<WACManager>();
    EXPECT_THAT(TakeErrors(), ElementsAre("WACManager is Singleton!"));
    // Lets a frame pass, so that anything the refused component still does there would show in the
    // checks below.
    RunFrames();
    EXPECT_TRUE(WACManager::HadInstance());
    EXPECT_EQ(&WACManager::Instance(), &manager);
}

}  // namespace
}  // namespace game
