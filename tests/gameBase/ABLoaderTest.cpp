/*
 * Exercises the loader on its own, below the manager's tasks. A manifest must be in place first:
 * TryInit takes a saved one, and TryUseStreamingAssetsManifest turns to the shipped one. After
 * that, names resolve to files named by hash, Load opens them, and opened bundles that are not
 * global join a queue that UnloadAllLowLevelBundles works off. Logged errors are checked through
 * TakeErrors, which also empties them, so a later check sees nothing of an earlier one.
 */
#include "gameBase/ABCacheLevel.h"
#include "gameBase/ABConfigPath.h"
#include "gameBase/ABLoader.h"
#include "gameBase/BundleShelf.h"

namespace gamebase {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ABLoaderTest : public BundleShelf {
protected:
    // Two separate pairs and a loner: ui/appgui needs shared/font, d_5/town needs shared/ground,
    // and d_2/town needs nothing. This lets a test tell a global bundle's dependency from an
    // ordinary one's.
    ABLoaderTest() {
        Define("ui/appgui", {"shared/font"});
        Define("shared/font");
        Define("d_5/town", {"shared/ground"});
        Define("shared/ground");
        Define("d_2/town");
    }

    const std::vector<std::string> kAll{"ui/appgui", "shared/font", "d_5/town", "shared/ground", "d_2/town"};
    ABLoader loader;
};

TEST(ABLoaderCacheLevelTest, TheNameGivesTheLevel) {
    // The level comes from a prefix at the very start: d_5/town gives VeryHigh, but ui/d_5/x gives
    // None. Spaces around the number and a plus sign are accepted, as in d_ 3 /x and d_+4/x, while
    // a minus sign, 300, letters or no digits give None.
    const std::vector<std::pair<std::string_view, int>> cases{
        {"global/icons/item", ABCacheLevel::Global},
        {"abfixed/global/role_ac", ABCacheLevel::Global},
        {"d_5/town", ABCacheLevel::VeryHigh},
        {"d_2/town", ABCacheLevel::Low},
        {"d_ 3 /x", ABCacheLevel::Nomal},
        {"d_+4/x", ABCacheLevel::High},
        {"d_-1/x", ABCacheLevel::None},
        {"d_300/x", ABCacheLevel::None},
        {"d_/x", ABCacheLevel::None},
        {"d_a/x", ABCacheLevel::None},
        {"d_2a/x", ABCacheLevel::None},
        {"ui/d_5/x", ABCacheLevel::None},
        {"d_7", ABCacheLevel::None},
        {"globalx/icons", ABCacheLevel::None},
    };
    for (const auto& [name, level] : cases) EXPECT_EQ(ABLoader::GetCacheLevel(name), level) << name;
}

TEST_F(ABLoaderTest, TheShippedManifestServesWhenNoneIsSaved) {
    Ship(kAll);
    loader.TryInit();
    EXPECT_FALSE(loader.HadInited());
    EXPECT_FALSE(loader.IsABExist("ui/appgui"));

    loader.TryUseStreamingAssetsManifest();
    ASSERT_TRUE(loader.HadInited());
    EXPECT_THAT(loader.GetMissingFileABList(), IsEmpty());
    EXPECT_EQ(loader.GetABFileName("ui/appgui"), HashOf("ui/appgui"));
    EXPECT_EQ(loader.GetABFileName("ui/none"), std::nullopt);
    ASSERT_TRUE(loader.GetDependencies("ui/appgui"));
    EXPECT_THAT(*loader.GetDependencies("ui/appgui"), ElementsAre("shared/font"));
    EXPECT_FALSE(loader.GetDependencies("ui/none"));

    // A shipped file is opened from the package even when the save folder has one of that name too.
    Save({"ui/appgui"});
    const auto path = loader.GetABFilePath("ui/appgui");
    ASSERT_TRUE(path);
    EXPECT_THAT(path->string(), HasSubstr("package!assets/ab/android/"));
    EXPECT_NE(loader.Load("ui/appgui"), nullptr);
}

TEST_F(ABLoaderTest, TheSavedManifestNamesTheFilesThatAreMissing) {
    Ship({"shared/font"});
    SaveManifest(kAll);
    Save({"d_2/town"});
    loader.TryInit();
    ASSERT_TRUE(loader.HadInited());
    // Five are listed, shared/font is in the package and d_2/town in the save folder, which leaves
    // three. They come sorted by name, not in the order of kAll.
    EXPECT_THAT(loader.GetMissingFileABList(), ElementsAre("d_5/town", "shared/ground", "ui/appgui"));
    EXPECT_TRUE(loader.IsABFileExist("shared/font"));
    EXPECT_TRUE(loader.IsABFileExist("d_2/town"));
    EXPECT_FALSE(loader.IsABFileExist("ui/appgui"));
    EXPECT_FALSE(loader.IsABFileExist("ui/none"));
    // A listed bundle has a path even while its file is absent, and the path points into the save
    // folder; an unlisted name has none.
    EXPECT_EQ(loader.GetABFilePath("ui/appgui"), *ABConfigPath::SaveDir() / HashOf("ui/appgui"));
    EXPECT_EQ(loader.GetABFilePath("ui/none"), std::nullopt);

    EXPECT_EQ(loader.Load("ui/appgui"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ui/appgui")));
    EXPECT_EQ(loader.Load("ui/none"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ui/none")));
}

TEST_F(ABLoaderTest, AManifestIsReloadedFromBytesAndABadOneIsRefused) {
    Save(kAll);
    // The bundle files are saved but no manifest is, and files alone do not initialise the loader.
    loader.InitManifest();
    EXPECT_FALSE(loader.HadInited());

    EXPECT_TRUE(loader.ReloadManifest(ManifestBundleOf({"ui/appgui", "shared/font"})));
    EXPECT_TRUE(loader.IsABExist("ui/appgui"));
    EXPECT_FALSE(loader.IsABExist("d_2/town"));
    EXPECT_NE(loader.Load("ui/appgui"), nullptr);

    // The first input is a bundle without a manifest and the second is three loose bytes. Both are
    // refused without giving up the current manifest, so ui/appgui is still listed.
    EXPECT_FALSE(loader.ReloadManifest(BytesOf("d_2/town")));
    EXPECT_FALSE(loader.ReloadManifest(sulo::Bytes{1, 2, 3}));
    EXPECT_TRUE(loader.IsABExist("ui/appgui"));

    // Bundles opened under an earlier manifest stay open.
    EXPECT_TRUE(loader.ReloadManifest(ManifestBundleOf({"d_2/town"})));
    EXPECT_TRUE(loader.IsHadLoaded("ui/appgui"));
    loader.SetManifest(nullptr);
    EXPECT_FALSE(loader.HadInited());
    EXPECT_FALSE(loader.IsABExist("d_2/town"));
}

TEST_F(ABLoaderTest, GlobalBundlesAndAllTheyNeedAreNeverQueuedForUnloading) {
    Ship(kAll);
    loader.TryInit();
    loader.TryUseStreamingAssetsManifest();
    for (const auto& name : kAll) ASSERT_NE(loader.Load(name), nullptr) << name;

    EXPECT_TRUE(loader.IsGlobal("d_5/town"));
    EXPECT_TRUE(loader.IsGlobal("shared/ground"));
    EXPECT_FALSE(loader.IsGlobal("d_2/town"));
    // Five bundles are open; d_5/town is global and makes its dependency shared/ground global too,
    // so 5 - 2 = 3 are queued.
    EXPECT_EQ(loader.GetNeedUnloadedBundlesCount(), 3U);
    // A count of 0 sets no limit: the whole queue goes in one call.
    EXPECT_EQ(loader.UnloadAllLowLevelBundles(0), 3);
    EXPECT_TRUE(loader.IsHadLoaded("d_5/town"));
    EXPECT_TRUE(loader.IsHadLoaded("shared/ground"));
    EXPECT_FALSE(loader.IsHadLoaded("ui/appgui"));
    EXPECT_FALSE(loader.IsHadLoaded("d_2/town"));
}

TEST_F(ABLoaderTest, AReopenedBundleIsUnloadedOnceAndItsStaleQueueEntryDropped) {
    Ship(kAll);
    loader.TryInit();
    loader.TryUseStreamingAssetsManifest();
    loader.Load("ui/appgui");
    loader.Load("shared/font");
    // Unloading by name leaves the queue entry behind. After the reopening below, the queue is
    // ui/appgui, shared/font, ui/appgui, which makes the 3 expected there.
    EXPECT_TRUE(loader.Unload("ui/appgui"));
    EXPECT_FALSE(loader.Unload("ui/appgui"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Unload ui/appgui failed!"));

    loader.Load("ui/appgui");
    EXPECT_EQ(loader.GetNeedUnloadedBundlesCount(), 3U);
    // The first entry finds the bundle open again and unloads it; the second is dropped without counting.
    EXPECT_EQ(loader.UnloadAllLowLevelBundles(1), 1);
    EXPECT_FALSE(loader.IsHadLoaded("ui/appgui"));
    EXPECT_EQ(loader.UnloadAllLowLevelBundles(1), 1);
    EXPECT_FALSE(loader.IsHadLoaded("shared/font"));
    EXPECT_EQ(loader.UnloadAllLowLevelBundles(1), 0);
    EXPECT_EQ(loader.GetNeedUnloadedBundlesCount(), 0U);
}

TEST_F(ABLoaderTest, ABundleIsRegisteredOnceAndOnlyUnderItsOwnName) {
    Ship(kAll);
    loader.TryInit();
    loader.TryUseStreamingAssetsManifest();
    auto request = loader.LoadFromFileAsync("ui/appgui");
    ASSERT_TRUE(request);
    // This opens the bundle while the asynchronous request for it is still under way. When that
    // request ends, the bundle already registered is returned and the queue still holds one entry.
    engine::Bundle* opened = loader.Load("ui/appgui");
    Frames();
    EXPECT_EQ(loader.OnBundleLoadFinish("ui/appgui", request->TakeBundle()), opened);
    EXPECT_EQ(loader.GetNeedUnloadedBundlesCount(), 1U);
    // A null bundle gives null though ui/appgui is registered, and logs nothing: the next
    // TakeErrors finds a single error, from the mismatch.
    EXPECT_EQ(loader.OnBundleLoadFinish("ui/appgui", nullptr), nullptr);

    // A file that holds another bundle is not taken for the one that the manifest names.
    EXPECT_EQ(loader.OnBundleLoadFinish("d_2/town", engine::Bundle::Open(BytesOf("shared/font"))), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("holds the bundle shared/font")));
    EXPECT_FALSE(loader.IsHadLoaded("d_2/town"));
    EXPECT_FALSE(loader.LoadFromFileAsync("ui/none"));
}

TEST_F(ABLoaderTest, DependenciesThatAreNotOpenAreListedFromTheLast) {
    Define("ui/bag", {"shared/font", "shared/ground"});
    Ship({"ui/bag", "shared/font", "shared/ground"});
    loader.TryInit();
    loader.TryUseStreamingAssetsManifest();
    std::vector<std::string> missing;
    loader.GetAllDependsNotLoaded("ui/bag", missing);
    EXPECT_THAT(missing, ElementsAre("shared/ground", "shared/font"));
    EXPECT_FALSE(loader.CheckAllDependsLoaded("ui/bag"));

    loader.Load("shared/ground");
    loader.Load("shared/font");
    // Looks at the dependencies alone, since ui/bag itself was never opened.
    EXPECT_TRUE(loader.CheckAllDependsLoaded("ui/bag"));
}

}  // namespace
}  // namespace gamebase
