/*
 * Opens the program's first scene from freshly built bundles and checks what the updater shows
 * while its account server has not answered. The fixture loads the texts, points the shared
 * AppConfig at a local peer, loads the "updater" scene and runs a few frames. Nothing here makes
 * the peer reply, so the updater stays in its first request. The same fixture serves two screen
 * sizes.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/support/UiTest.h"
#include "engine/ui/Label.h"
#include "gameCore/app/AppConfig.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/DefaultLoadingView.h"
#include "gameCore/ui/MessageBoxView.h"
#include "gameCore/views/updater/GameUpdater.h"
#include "packer/art/ArtPlans.h"
#include "packer/ui/InterfacePlans.h"
#include "sulo.CoreModule/Files.h"
#include "support/LoopbackPeer.h"
#include "support/TempFolder.h"

namespace packer {
namespace {

using namespace engine;

/// The bundles that the first scene is shipped with.
std::vector<std::unique_ptr<Bundle>> OpenFirstScenesBundles() {
    std::vector<BundlePlan> plans = PlanInterface(DAVO_CONTENT_DIR);
    for (BundlePlan& plan : PlanArt(DAVO_CONTENT_DIR, DAVO_ART_DIR)) {
        // Of the art, just the backgrounds are taken over. Moving a plan out is fine, as the
        // temporary list is dropped after the loop.
        if (plan.name.starts_with("ui/bg/")) plans.push_back(std::move(plan));
    }
    std::vector<std::unique_ptr<Bundle>> bundles;
    for (const BundlePlan& plan : plans) {
        // Plans are cheap to list but building packs the content, so the choice is made by name
        // before a bundle is built.
        if (plan.name != "ui/kit" && plan.name != "scenes/updater" && !plan.name.starts_with("ui/bg/")) continue;
        BundleWriter writer(plan.name);
        plan.build(writer);
        bundles.push_back(Bundle::Open(writer.Write()));
    }
    return bundles;
}

/// The first scene as the program opens it, with its updater asking an account server that takes its time.
class UpdaterSceneLayout : public test::UiTest {
protected:
    explicit UpdaterSceneLayout(IVec2 size = Screen::kDefaultSize)
        : UiTest(size), device({.dataFolder = folder / "data", .programFile = folder / "bin" / "davo"}) {
        game::StringConfig::LoadFromFile(
            sulo::AsText(sulo::ReadFile(std::filesystem::path(DAVO_CONTENT_DIR) / "texts/textConfig.txt")));
        // Set before the scene is loaded, because the updater starts with the scene and would
        // otherwise ask another address.
        game::AppConfig::Instance().LoginAddr = "http://" + accountServer.Address() + "/account";
        bool isLoaded = false;
        // The callback writes to a local variable by reference, so the wait below has to end
        // before this constructor does. A failed load hands over null and leaves the flag false.
        library.LoadScene("updater", Unowned([&](Scene* scene) { isLoaded = scene != nullptr; }));
        RunUntil([&] { return isLoaded; });
        RunFrames(8);
    }

    ~UpdaterSceneLayout() override {
        // Configuration and texts are shared by the whole process; resetting them keeps this
        // peer's address out of the next test.
        game::AppConfig::Instance() = {};
        game::StringConfig::Clear();
    }

    template <class T>
    T& Find() {
        // Gives the first match in the order of the scene's roots, and throws instead of returning
        // null, so a test can use the result directly.
        for (const auto& root : world.CurrentScene().Roots()) {
            if (T* found = root->GetComponentInChildren<T>()) return *found;
        }
        throw std::invalid_argument("not in the scene");
    }

    // Members are set up in this order, and the device's paths are derived from the folder, so the
    // folder comes first.
    test::TempFolder folder;
    Device device;
    Http http;
    AssetLibrary library;
    std::vector<std::unique_ptr<Bundle>> bundles = OpenFirstScenesBundles();
    test::LoopbackPeer accountServer;
};

class UpdaterSceneWide : public UpdaterSceneLayout {
protected:
    // 1600 by 720 is a ratio of 20 to 9.
    UpdaterSceneWide() : UpdaterSceneLayout({1600, 720}) {}
};

TEST_F(UpdaterSceneLayout, ShowsTheVersionAndTheUpdatesProgressUnderTheGamesName) {
    const auto& updater = Find<game::GameUpdater>();
    // With the request unanswered, the updater must still be at this step, with its bar shown and
    // no message box.
    EXPECT_EQ(updater.CurrentStatus(), game::GameUpdater::Status::updateConfig);
    EXPECT_EQ(updater.mEngineVersion->Text(), "Version 1.0.1");
    const auto& loading = *updater.mLoadingView;
    EXPECT_TRUE(loading.GetNode().IsShownInTree());
    EXPECT_EQ(loading.ShowProgressInfo().tipsInfo, game::StringConfig::GetValue("Update_14"));
    EXPECT_FALSE(updater.mMessageBoxView->GetNode().IsShownInTree());
    Screenshot("updater-own");
}

TEST_F(UpdaterSceneWide, KeepsItsPartsOnAWiderScreen) {
    const auto& updater = Find<game::GameUpdater>();
    EXPECT_TRUE(updater.mLoadingView->GetNode().IsShownInTree());
    Screenshot("updater-wide-own");
}

}  // namespace
}  // namespace packer
