/*
 * Drives the stall window and the stall plates of the packed in-game interface and checks that
 * their text can be read and their parts keep clear of each other. The fixture fills the shared
 * DataCache, DataPool and item configs, builds the GameUI singleton over them and takes all of it
 * down after each test. The tests hand messages straight to the views in place of a server, run
 * frames so that the layout settles, then look parts up by node path. Role 100 is the player and
 * role 77 another owner, which decides how the stall is shown.
 */
#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameViewManager.h"
#include "gameCore/ui/SceneStallInfo.h"
#include "gameCore/ui/SceneStallInfoPanel.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/trade/BuyConfirmView.h"
#include "gameCore/views/trade/StallView.h"
#include "packer/ui/InterfacePlans.h"
#include "packer/ui/PackedScreen.h"

namespace packer {
namespace {

using Update = nolt::NET_G2C_NEW_STALL_UPDATE_ITEM;

const std::string kStallView = "Canvas/views/StallView";
constexpr std::int32_t kOwner = 77;
// A fixed moment keeps the screenshot the same from day to day. Month, day, hour and minute all
// have two digits, so none of them can shorten the note.
const std::int32_t kAway = game::ServerTime::GetServFormatTime(
    std::chrono::local_days(std::chrono::year(2026) / 12 / 28) + std::chrono::hours(23) + std::chrono::minutes(59));

/// The in-game interface packed from the content, with the stall view over another role's full stall of long names
/// and big prices, and a plate of the longest title there can be.
class StallScreen : public PackedScreen {
protected:
    StallScreen() : PackedScreen(engine::Screen::kDefaultSize) {
        Open(PlanInterface(DAVO_CONTENT_DIR));
        // The stall's slots refer to item 1001 by id alone, so its config has to be there before a
        // slot is filled.
        game::data::config::ItemTmpl::AddConfigsByJson(
            R"({"data": [{"id": 1001, "name": "Elixir of the Northern Watch", "icon": 41}]})");
        game::DataCache::ClearInstance();
        game::DataPool::ClearInstance();
        nolt::NET_SIS_get_role_init_state_att role;
        role.dwRoleId = 100;
        // One zero for each index below ERA_End, so that a lookup of an attribute finds an entry.
        role.nAtt.assign(game::Constants::ERA_End, 0);
        game::DataCache::Instance().InitPlayerRoleAttData(role);
        // The template comes out of the bundles opened above, and the role is already set, so the
        // interface starts with a player.
        game::GameUI::CreateInstance(*library.Find<engine::Template>("gameui"));
        root = game::GameUI::Instance();
        RunFrames();
        TakeErrors();
    }

    ~StallScreen() override {
        // The interface goes before the data it was built over. The singletons outlive a test, so
        // what stays in them would reach the next one.
        game::GameUI::DestoryInstance();
        game::DataPool::ClearInstance();
        game::DataCache::ClearInstance();
        game::data::config::ItemTmpl::ClearConfigs();
    }

    const engine::Node& ScreenRoot() const override { return root->GetNode(); }

    /// The view made from its bundle, as the view manager does on its first opening, then opened.
    game::StallView& OpenStall(std::int32_t owner) {
        // This adds a new view node on each call, so a test calls it once and opens the view again
        // through root->OpenView.
        library.Find<engine::Template>("StallView")->Instantiate(&root->viewManager->GetNode());
        RunFrames();
        TakeErrors();
        // The part before the colon names the view and the number after it is the stall's owner,
        // as in "StallView:77".
        root->OpenView("StallView:" + std::to_string(owner));
        RunFrames(2);
        TakeErrors();
        return *root->FindView<game::StallView>(game::StallView::kViewName);
    }

    // Not owned here: CreateInstance makes it and DestoryInstance ends it.
    game::GameUI* root = nullptr;
};

TEST_F(StallScreen, AFullStallShowsEverySlotReadableWithTheOwnersNoteAndTheOwnStallItsEndButton) {
    game::DataPool::Instance().SetStallName(kOwner, "Ten chars!");
    auto& view = OpenStall(kOwner);
    Update look{.state = Update::E_NEWSTALL_LOOK_OTHER, .dwRoleID = kOwner, .dwOfflineTime = kAway};
    for (std::uint8_t index = 1; index <= 10; ++index) {
        // Slots count from 1 and the grid's rows from 0. Index 4 has the count 0 and becomes the
        // sold-out row 3; the other nine hold 9999. The price has ten digits and still fits a
        // signed 32-bit number, whose limit is 2147483647. Odd slots take currency 4 and even ones
        // 1, so both kinds are drawn.
        look.data.push_back({.byIndex = index,
                             .dwItemID = 1001,
                             .n64Serial = index,
                             .n16Count = static_cast<std::int16_t>(index == 4 ? 0 : 9999),
                             .n32YuanBao = 2000000000,
                             .nCurrencyType = static_cast<std::uint8_t>(index % 2 ? 4 : 1)});
    }
    view.OnRemoteUpdate(look);
    RunFrames(2);
    TakeErrors();

    ExpectReadable(kStallView + "/body/stallTitle");
    ExpectReadable(kStallView + "/body/foot/offline");
    EXPECT_FALSE(Part(kStallView + "/body/foot/endStall").IsShownInTree());
    auto& grid = *view.stallItemListView;
    // Fatal on purpose, since the loop and the taps further down count on filled rows.
    ASSERT_EQ(grid.ItemCount(), 10);
    for (int i = 0; i < grid.ItemCount(); ++i) {
        const engine::RectNode* row = grid.GetItemControl(i);
        ASSERT_NE(row, nullptr);
        // The grid names its rows itself, so the path is put together from the row's own name.
        const std::string path = kStallView + "/body/grid/viewport/content/" + row->Name();
        SCOPED_TRACE(i);
        ExpectReadable(path, true);
        ExpectReadable(path + "/slot", true);
        ExpectReadable(path + "/price");
        ExpectReadable(path + "/coin");
        ExpectApart({path + "/slot", path + "/name", path + "/price"});
        if (i == 3) {
            ExpectReadable(path + "/soldOut/caption");
            ExpectApart({path + "/soldOut", path + "/name", path + "/price"});
        }
        // Checked on each row: the mark must show on row 3 and stay hidden on the other nine.
        EXPECT_EQ(Part(path + "/soldOut").IsShown(), i == 3);
    }
    Screenshot("stall-view");

    // A tap on an icon tells about the item; one elsewhere on the slot offers it.
    nolt::NET_G2C_ROLE_UPDATE_CONTYPE_ITEM records{.dwRoleID = kOwner};
    // Serial 1 and id 1001 are those of the first slot, so this record belongs to the item that is
    // tapped next. It has to be cached before the tap.
    records.byData.push_back({.n64_serial = 1, .dw_data_id = 1001, .n16Num = 9999});
    game::StallView::UpdateOtherRoleItemCache(records);
    const engine::RectNode& first = *grid.GetItemControl(0);
    Tap(*first.Find("slot")->GetComponent<engine::Image>());
    EXPECT_TRUE(root->itemPopupBox->IsShown());
    Screenshot("stall-view-tooltip");
    // The popup is put away first, as it could lie over the price and take the second tap.
    root->itemPopupBox->Hide();
    RunFrames();
    Tap(*first.Find("price")->GetComponent<engine::Label>());
    EXPECT_TRUE(root->GetConfirmBox<game::BuyConfirmView>()->IsShown());
    root->GetConfirmBox<game::BuyConfirmView>()->OnCancelClicked();
    RunFrames();

    // The own stall: the same window with its end button, clear of the note.
    view.Close();
    // 100 is the player's own role id from the fixture. The view exists by now, so it is opened
    // without being made again.
    root->OpenView("StallView:100");
    RunFrames(2);
    ExpectReadable(kStallView + "/body/foot/endStall", true);
    ExpectApart({kStallView + "/body/foot/offline", kStallView + "/body/foot/endStall"});
}

TEST_F(StallScreen, PlatesLieUnderTheHudAndTheLongestTitleReadsOnATappablePlate) {
    auto* panel = game::SceneStallInfoPanel::Instance();
    ASSERT_NE(panel, nullptr);
    const engine::Node& canvas = Part("Canvas");
    // Gives a child's position under the canvas, or the number of children when the name is not
    // found. A missing panel thus gets the highest value and fails the comparison below.
    const auto place = [&](std::string_view name) {
        const auto children = canvas.Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i]->Name() == name) return i;
        }
        return children.size();
    };
    // Siblings are drawn in order, so the lower position puts the plates beneath the HUD.
    EXPECT_LT(place(panel->GetNode().Name()), place("mainui"));

    auto& plate = *panel->Plates().front();
    // Ten times W, a letter that is among the widest in proportional fonts, so that other titles
    // of ten Latin letters need hardly more room.
    plate.SetStallName("WWWWWWWWWW");
    // No stall stands in the scene here, so the plate is shown by hand.
    plate.GetNode().SetShown(true);
    RunFrames();
    const std::string path = "Canvas/" + panel->GetNode().Name() + "/" + plate.GetNode().Name();
    ExpectReadable(path, true);
    ExpectReadable(path + "/title");
}

}  // namespace
}  // namespace packer
