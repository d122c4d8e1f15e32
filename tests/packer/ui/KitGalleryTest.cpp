/*
 * Shows a gallery of the interface's shared widgets and plays through it with taps, keys, drags
 * and the wheel. The fixture copies the content to a temporary folder, adds the gallery's page,
 * packs it all and opens the bundles from memory. ShowScreen then gives quests to a list and items
 * to a grid, whose item controls copy their source into their child nodes. A tap on such a control
 * sets the view's selected index, while the buttons reach KitGalleryView, which records its
 * answers for the test to compare. ShowScreen has to run before the gallery's parts are looked up,
 * since it creates the nodes.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/input/Handlers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/support/UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameBase/UIKit/SelectableShow.h"
#include "gameBase/UIKit/TabItem.h"
#include "gameBase/UIKit/TabView.h"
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

    // Has to be bound before a handler runs, as AddCount, OnOk and the test read through it.
    Ref<InputField> count;
    std::vector<std::string> answers;

private:
    // Text that is no number reads as 0, and the clamp keeps the result from 1 to 20: an empty
    // field with step -1 gives 1, and 20 with step 1 stays 20.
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

/// An item control that a tap chooses.
class ChosenByTap : public gamebase::ScrollItemsViewItem, public PressHandler {
public:
    // The control marks nothing itself: it asks the view above it to select its index, which is
    // read at the tap, and the look changes in ShowSelect. It has to sit somewhere under a
    // ScrollItemsView.
    void OnClick(const PointerEvent& /*event*/) override {
        GetNode().GetComponentInParents<gamebase::ScrollItemsView>()->SetSelectedIndex(ItemIndex());
    }

    DAVO_FIELDS(ChosenByTap);
};

DAVO_COMPONENT(ChosenByTap, gamebase::ScrollItemsViewItem);

// Filled by position through make_shared, so the order of the fields is part of its use. The icon
// is the name of a sprite that the library can find.
struct Quest {
    std::string title;
    std::string task;
    std::string icon;
};

/// A row of the quest log.
class GalleryQuestRow : public ChosenByTap {
    void OnItemSourceChanged() override {
        const Quest* quest = ItemSource().Get<Quest>();
        if (!quest) return;
        // The row's template must hold children named title, note, icon and mark, each with the
        // component that is asked for here or in ShowSelect.
        GetNode().Find("title")->GetComponent<Label>()->SetText(quest->title);
        GetNode().Find("note")->GetComponent<Label>()->SetText(quest->task);
        GetNode().Find("icon")->GetComponent<Image>()->SetSprite(AssetLibrary::Instance().Find<Sprite>(quest->icon));
    }

    void ShowSelect(bool isSelected) override {
        GetNode().Find("mark")->GetComponent<gamebase::SelectableShow>()->SetSelected(isSelected);
    }

    DAVO_FIELDS(GalleryQuestRow);
};

DAVO_COMPONENT(GalleryQuestRow, ChosenByTap);

// Every field may be empty; an Item with all three empty stands for a free slot of the satchel.
struct Item {
    std::string icon;
    std::string count;
    std::string quality;
};

/// A slot of the satchel.
class GallerySlot : public ChosenByTap {
    void OnItemSourceChanged() override {
        const Item* item = ItemSource().Get<Item>();
        if (!item) return;
        // An empty Item passes through the same lines as a full one, so a control that showed a
        // potion before loses its icon, count and tint.
        const std::string icon = item->icon.empty() ? "blank" : item->icon;
        GetNode().Find("icon")->GetComponent<Image>()->SetSprite(AssetLibrary::Instance().Find<Sprite>(icon));
        GetNode().Find("count")->GetComponent<Label>()->SetText(item->count);
        // Both an empty quality and one that cannot be parsed end in a clear colour, the first by
        // its zero alpha and the second by the fallback.
        const auto quality = Color::Parse(item->quality.empty() ? "#00000000" : item->quality);
        GetNode().Find("quality")->GetComponent<Image>()->SetColor(quality.value_or(kTransparent));
    }

    void ShowSelect(bool isSelected) override { GetNode().Find("chosen")->SetShown(isSelected); }

    DAVO_FIELDS(GallerySlot);
};

DAVO_COMPONENT(GallerySlot, ChosenByTap);

/// Icons of the art package, as a game's icon bundle would hold them.
sulo::Bytes IconBundle() {
    constexpr int kIcon = 32;
    constexpr int kSheetHeight = 1024;
    const sulo::Bytes sheet = sulo::ReadFile(std::filesystem::path(DAVO_ART_DIR) / "images" / "icons" / "icons.png");
    BundleWriter writer("test/icons");
    writer.AddTexture("icons", sheet);
    const struct {
        std::string_view name;
        int row;
        int column;
    } icons[] = {
        {"health-potion", 8, 0}, {"mana-potion", 8, 1}, {"blue-gem", 8, 4}, {"red-gem", 8, 6}, {"scroll", 9, 0},
        {"green-potion", 10, 2}, {"coins", 11, 0},      {"dagger", 12, 0},  {"sword", 12, 1},  {"red-sword", 12, 3},
        {"shield", 15, 0},       {"helm", 20, 0},       {"boots", 22, 0},   {"ring", 24, 6},   {"amulet", 26, 4},
        {"book", 28, 1},         {"key", 28, 2},
    };
    for (const auto& [name, row, column] : icons) {
        // Rows count down from the top while a region's y counts up from the bottom, hence the
        // subtraction. For ring, row 24 and column 6, x is 6 * 32 = 192 and y is 1024 - 25 * 32 =
        // 224. The texture's name must be the one given to AddTexture.
        const nlohmann::json shape{{"texture", "icons"},
                                   {"region", {column * kIcon, kSheetHeight - (row + 1) * kIcon, kIcon, kIcon}}};
        writer.Add(AssetKind::Sprite, std::string(name), shape.dump());
    }
    return writer.Write();
}

/// Packs the game's interface content with the gallery's screen beside it, and opens the bundles.
class KitGallery : public test::UiTest {
protected:
    explicit KitGallery(IVec2 size = Screen::kDefaultSize) : UiTest(size) {
        const std::filesystem::path content = folder / "content";
        std::filesystem::create_directories(content);
        std::filesystem::copy(std::filesystem::path(DAVO_CONTENT_DIR) / "ui", content / "ui",
                              std::filesystem::copy_options::recursive);
        // copy_file makes no folders, so the target's has to be there; nothing happens if the copy
        // above brought it along.
        std::filesystem::create_directories(content / "ui" / "views");
        // Throws if the content already has a KitGallery.yaml, since copy_file overwrites nothing
        // by default.
        std::filesystem::copy_file(
            std::filesystem::path(DAVO_CONTENT_DIR).parent_path() / "tests/packer/ui/KitGallery.yaml",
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

    template <class T>
    static T& Part(const Node& gallery, std::string_view path) {
        Node* node = gallery.Find(path);
        T* part = node ? node->GetComponent<T>() : nullptr;
        if (!part) throw std::invalid_argument(std::string(path));
        return *part;
    }

    /// The gallery's screen, with the satchel and the quest log filled, and laid out.
    Node& ShowScreen() {
        Node& gallery = Find("ui/kitgallery", "KitGallery")->Instantiate(&root);
        // Ten quests are more than the list shows at once, which gives the test something to
        // scroll to; the last has index 9.
        Part<gamebase::CustomListView>(gallery, "journal/body/quests/viewport/content")
            .SetItems(std::vector<std::shared_ptr<Quest>>{
                std::make_shared<Quest>("An old debt", "Pay the ferryman at Ashen Coast", "coins"),
                std::make_shared<Quest>("The widow's ring", "Search the barrow on the hill", "ring"),
                std::make_shared<Quest>("A sealed letter", "Ride to Hollow Keep", "scroll"),
                std::make_shared<Quest>("Wolves at the gate", "Slain <color=#7FD182>8 / 8</color>", "sword"),
                std::make_shared<Quest>("Bitter medicine", "Gather moonwort <color=#DDB96E>3 / 5</color>",
                                        "green-potion"),
                std::make_shared<Quest>("Under the chapel", "Find the crypt's door", "key"),
                std::make_shared<Quest>("Tears of the lake", "Dive at midnight", "blue-gem"),
                std::make_shared<Quest>("The last watch", "Hold the bridge until dawn", "shield"),
                std::make_shared<Quest>("The drowned library", "Bring back the blue book", "book"),
                std::make_shared<Quest>("A crown of iron", "Speak to the smith of Cinder Pass", "helm"),
            });
        const char* const rare = "#4C86D8";
        const char* const epic = "#A277DD";
        std::vector<std::shared_ptr<Item>> items{
            std::make_shared<Item>("sword", "", rare),
            std::make_shared<Item>("red-sword", "", epic),
            std::make_shared<Item>("dagger", "", "#B9B4A6"),
            std::make_shared<Item>("shield", "", "#69B56B"),
            std::make_shared<Item>("helm", "", "#B9B4A6"),
            std::make_shared<Item>("ring", "", "#E39A3B"),
            std::make_shared<Item>("amulet", "", rare),
            std::make_shared<Item>("boots", "", "#B9B4A6"),
            std::make_shared<Item>("health-potion", "20", ""),
            std::make_shared<Item>("mana-potion", "12", ""),
            std::make_shared<Item>("green-potion", "5", ""),
            std::make_shared<Item>("scroll", "3", ""),
            std::make_shared<Item>("blue-gem", "7", rare),
            std::make_shared<Item>("red-gem", "2", epic),
            std::make_shared<Item>("coins", "99", ""),
            std::make_shared<Item>("key", "", ""),
            std::make_shared<Item>("book", "", ""),
        };
        // The 17 items above are filled up with 15 empty ones, each an object of its own.
        constexpr std::size_t kSatchelSlots = 32;
        while (items.size() < kSatchelSlots) items.push_back(std::make_shared<Item>());
        Part<gamebase::CustomGridView>(gallery, "satchel/body/all/viewport/content").SetItems(items);
        RunFrames();
        return gallery;
    }

    /// The windows and boxes lie on the screen, clear of each other.
    void ExpectPanelsApart(const Node& gallery) const {
        const Rect whole = Rect::FromCorners(Vec2(0), Vec2(screen.Size()));
        std::vector<Rect> panels;
        for (const char* name : {"satchel", "vitals", "split", "journal"}) {
            const Rect panel = ScreenRectOf(*RectNode::From(gallery.Find(name)));
            EXPECT_TRUE(whole.Contains(panel.Min()) && whole.Contains(panel.Max())) << name;
            // Each panel is held against those before it, so the four give 0 + 1 + 2 + 3 = 6
            // comparisons and no pair is left out.
            for (const Rect& other : panels) EXPECT_FALSE(panel.Overlaps(other)) << name;
            panels.push_back(panel);
        }
    }

    // Members are destroyed from the last to the first, so the bundles go before the library, and
    // the folder goes at the end.
    test::TempFolder folder;
    AssetLibrary library;
    std::vector<std::unique_ptr<Bundle>> bundles;
};

/// On a phone of 20:9, which the canvas fills by its height.
class KitGalleryWide : public KitGallery {
protected:
    static constexpr IVec2 kWide{1600, 720};

    KitGalleryWide() : KitGallery(kWide) { canvas.SetMatch(1); }
};

TEST_F(KitGallery, EveryWidgetAnswersThePlayer) {
    // Each shared widget stands on its own, with its defaults.
    const auto kit = std::ranges::find(bundles, kInterfaceKitBundle, &Bundle::Name);
    ASSERT_NE(kit, bundles.end());
    const auto widgets = (*kit)->LoadAll<Template>();
    EXPECT_GE(widgets.size(), 8);
    for (const auto& widget : widgets) widget->Instantiate(&root).Destroy();

    Node& gallery = ShowScreen();
    auto& view = *gallery.GetComponent<KitGalleryView>();

    const auto find = [&](std::string_view path) -> RectNode& {
        RectNode* node = RectNode::From(gallery.Find(path));
        if (!node) throw std::invalid_argument(std::string(path));
        return *node;
    };
    const auto tapNamed = [&](std::string_view path) { Tap(ScreenRectOf(find(path)).Center()); };

    auto& quests = *find("journal/body/quests/viewport/content").GetComponent<gamebase::CustomListView>();
    auto& satchel = *find("satchel/body/all/viewport/content").GetComponent<gamebase::CustomGridView>();

    // A tap chooses a slot of the grid.
    const Rect grid = ScreenRectOf(find("satchel/body/all"));
    // Screen y grows upwards: height - 32 is 32 below the top edge, and 104 from the left falls on
    // the second slot of the first row.
    Tap(grid.Min() + Vec2(72 + 32, grid.height - 32));
    EXPECT_EQ(satchel.SelectedIndex(), 1);

    // The tabs show one page at a time.
    tapNamed("satchel/body/tabs/gear");
    EXPECT_TRUE(find("satchel/body/armoury").IsShown());
    EXPECT_FALSE(find("satchel/body/all").IsShown());
    tapNamed("satchel/body/tabs/everything");
    auto& tabs = *find("satchel/body/tabs").GetComponent<gamebase::TabView>();
    EXPECT_EQ(tabs.SelectedIndex(), 0);
    EXPECT_TRUE(find("satchel/body/all").IsShown());
    EXPECT_FALSE(find("satchel/body/armoury").IsShown());

    tapNamed("journal/body/search");
    Type("crypt");
    auto& search = Part<InputField>(gallery, "journal/body/search");
    EXPECT_EQ(search.Text(), "crypt");
    for (int letter = 0; letter < 5; ++letter) PressKey(Key::Backspace);
    EXPECT_EQ(search.Text(), "");
    PressKey(Key::Escape);

    // The list shows the rows that are in view, and scrolls to the others.
    const Rect list = ScreenRectOf(find("journal/body/quests"));
    const auto rowAt = [&](float fromTop) { return Vec2(list.Center().x, list.Max().y - fromTop); };
    Tap(rowAt(90));
    EXPECT_EQ(quests.SelectedIndex(), 1);
    Send(WheelTurn{list.Center(), {0, -1}});
    RunSeconds(1);
    // The scroll position runs from 1 at the top to 0 at the end, so a turn of the wheel has to
    // bring it below 1.
    EXPECT_LT(quests.GetScrollPosition().y, 1);
    // Each flick drags the rows up by 150 and is left three seconds to run out, so that the list
    // stands still at its end before the next tap.
    for (int flick = 0; flick < 2; ++flick) {
        Drag(rowAt(160), rowAt(10));
        RunSeconds(3);
    }
    EXPECT_NEAR(quests.GetScrollPosition().y, 0, 1e-3);
    // The index counts the quests, not the rows in view, so the last row gives 9 wherever it
    // stands on the screen.
    Tap(rowAt(150));
    EXPECT_EQ(quests.SelectedIndex(), 9);
    // From 1, three steps up and one down pass 2, 3 and 4 and end at 3.
    tapNamed("split/body/choice/count/more");
    tapNamed("split/body/choice/count/more");
    tapNamed("split/body/choice/count/more");
    tapNamed("split/body/choice/count/less");
    EXPECT_EQ(view.count->Text(), "3");
    tapNamed("split/body/answers/ok");
    tapNamed("satchel/header/close");
    // The match is exact: none of the taps before may have left an answer, and the count is the
    // one that stood when ok was tapped.
    EXPECT_THAT(view.answers, testing::ElementsAre("ok 3", "close"));

    ExpectPanelsApart(gallery);
    EXPECT_EQ(Screenshot("kit").Size(), IVec2(1280, 720));
}

TEST_F(KitGalleryWide, TheScreenFitsAWidePhone) {
    ExpectPanelsApart(ShowScreen());
    EXPECT_EQ(Screenshot("kit-wide").Size(), kWide);
}

}  // namespace
}  // namespace packer
