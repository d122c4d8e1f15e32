#include <nlohmann/json.hpp>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/support/UiTest.h"
#include "engine/ui/InputField.h"
#include "packer/ui/InterfacePlans.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace packer {
namespace {

using namespace engine;

/// The gallery's screen, which answers its widgets as a game's view would.
class KitGalleryView : public Component {
public:
    static constexpr int kMostPotions = 20;

    Ref<InputField> count;
    std::vector<std::string> answers;

private:
    void AddCount(int step) {
        const int now = std::atoi(count->Text().c_str());
        count->SetText(std::to_string(std::clamp(now + step, 1, kMostPotions)));
    }
    void OnOk() { answers.push_back("ok " + count->Text()); }
    void OnCancel() { answers.emplace_back("cancel"); }
    void OnClose() { answers.emplace_back("close"); }

    DAVO_FIELDS(KitGalleryView, count, AddCount, OnOk, OnCancel, OnClose);
};

DAVO_COMPONENT(KitGalleryView, Component);

/// Icons of the art package, as a game's icon bundle would hold them.
sulo::Bytes IconBundle() {
    constexpr int kIcon = 32;
    constexpr int kSheetHeight = 1024;
    const sulo::Bytes sheet =
        sulo::ReadFile(std::filesystem::path(DAVO_ART_DIR) / "images" / "icons" / "icons.png");
    BundleWriter writer("test/icons");
    writer.AddTexture("icons", sheet);
    const struct {
        std::string_view name;
        int row;
        int column;
    } icons[] = {
        {"health-potion", 8, 0}, {"mana-potion", 8, 1}, {"blue-gem", 8, 4}, {"red-gem", 8, 6},
        {"scroll", 9, 0},        {"green-potion", 10, 2}, {"coins", 11, 0}, {"dagger", 12, 0},
        {"sword", 12, 1},        {"red-sword", 12, 3},  {"shield", 15, 0}, {"helm", 20, 0},
        {"boots", 22, 0},        {"ring", 24, 6},       {"amulet", 26, 4}, {"book", 28, 1},
        {"key", 28, 2},
    };
    for (const auto& [name, row, column] : icons) {
        const nlohmann::json shape{
            {"texture", "icons"},
            {"region", {column * kIcon, kSheetHeight - (row + 1) * kIcon, kIcon, kIcon}}};
        writer.Add(AssetKind::Sprite, std::string(name), shape.dump());
    }
    return writer.Write();
}

/// Packs the game's interface content with the gallery's screen beside it, and opens the bundles.
class KitGallery : public test::UiTest {
protected:
    KitGallery() {
        const std::filesystem::path content = folder / "content";
        std::filesystem::create_directories(content);
        std::filesystem::copy(std::filesystem::path(DAVO_CONTENT_DIR) / "ui", content / "ui",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(content / "ui" / "views");
        std::filesystem::copy_file(std::filesystem::path(DAVO_CONTENT_DIR).parent_path() / "tests/packer/ui/KitGallery.yaml",
                                   content / "ui" / "views" / "KitGallery.yaml");
        for (const BundlePlan& plan : PlanInterface(content)) {
            BundleWriter writer(plan.name);
            plan.build(writer);
            bundles.push_back(Bundle::Open(writer.Write()));
        }
        bundles.push_back(Bundle::Open(IconBundle()));
    }

    std::shared_ptr<Template> Find(std::string_view bundle, std::string_view name) const {
        for (const auto& each : bundles) {
            if (each->Name() == bundle) return each->Load<Template>(name);
        }
        return nullptr;
    }

    test::TempFolder folder;
    AssetLibrary library;
    std::vector<std::unique_ptr<Bundle>> bundles;
};

TEST_F(KitGallery, EveryWidgetAnswersThePlayer) {
    // Each shared widget stands on its own, with its defaults.
    const auto kit = std::ranges::find(bundles, kInterfaceKitBundle, &Bundle::Name);
    ASSERT_NE(kit, bundles.end());
    const auto widgets = (*kit)->LoadAll<Template>();
    EXPECT_GE(widgets.size(), 8);
    for (const auto& widget : widgets) widget->Instantiate(&root).Destroy();

    Node& screen = Find("ui/kitgallery", "KitGallery")->Instantiate(&root);
    auto& view = *screen.GetComponent<KitGalleryView>();
    RunFrames();

    const auto tapNamed = [&](std::string_view path) {
        Node* node = screen.Find(path);
        ASSERT_NE(node, nullptr) << path;
        Tap(MiddleOf(*node->GetComponent<RectComponent>()));
    };
    tapNamed("split/body/choice/count/more");
    tapNamed("split/body/choice/count/more");
    tapNamed("split/body/choice/count/more");
    tapNamed("split/body/choice/count/less");
    EXPECT_EQ(view.count->Text(), "3");
    tapNamed("split/body/answers/ok");
    tapNamed("satchel/header/close");
    EXPECT_THAT(view.answers, testing::ElementsAre("ok 3", "close"));

    EXPECT_EQ(Screenshot("kit").Size(), IVec2(1280, 720));
}

}  // namespace
}  // namespace packer
