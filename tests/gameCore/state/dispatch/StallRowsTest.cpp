/*
 * Checks where stall messages end up: another role's stall goes to the stall view, the player's
 * own to the model, and item records to a cache that the view draws levels from. Look builds the
 * stall update, and CreateRoot adds the interface only when a test wants it, so the same messages
 * can be sent with and without a view. The view has to be told whose stall it shows before that
 * stall's update arrives.
 */
#include "engine/assets/Template.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/state/ModelFixture.h"
#include "gameCore/state/dispatch/RowsFixture.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/trade/StallView.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/stall/Stall.h"

namespace game {
namespace {

using Update = nolt::NET_G2C_NEW_STALL_UPDATE_ITEM;

constexpr std::int32_t kOwner = 6001;
constexpr std::int64_t kStalling = 1024;

/// The interface root with the stall view among its views, hidden until opened.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "viewManager": "$views" } }],
  "children": [
    { "id": "views", "name": "views", "rect": {}, "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [{ "name": "StallView", "shown": false, "rect": {}, "components": [{ "component": "StallView" }] }] }
  ]
})";

/// The stall rows with and without the interface root.
class StallRowsTest : public test::RowsFixture {
protected:
    StallRowsTest() {
        // 1001 is the item that Look puts on the stall, and 9100101 is the equipment in the item
        // record.
        data::config::ItemTmpl::AddConfigsByJson(R"({"data": [{"id": 1001}, {"id": 9100101}]})");
        HotFix::SetHotFixCreator([this] { return engine::Ref<HotFix::IHotFixImpl>(&script); });
    }

    void CreateRoot() {
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        RunFrames();
        view = GameUI::Instance()->FindView<StallView>(StallView::kViewName);
    }

    ~StallRowsTest() override {
        // The interface goes first, while the script creator and the item configs are still in
        // place for its views.
        GameUI::DestoryInstance();
        HotFix::SetHotFixCreator(nullptr);
        data::config::ItemTmpl::ClearConfigs();
    }

    static Update Look(std::int32_t owner, std::int64_t serial) {
        return {.state = Update::E_NEWSTALL_LOOK_OTHER,
                .dwRoleID = owner,
                .data = {{.byIndex = 1, .dwItemID = 1001, .n64Serial = serial, .n16Count = 2, .n32YuanBao = 5}}};
    }

    test::ModelScript script;
    StallView* view = nullptr;
};

TEST_F(StallRowsTest, AnotherRolesStallGoesToTheStallViewEvenHiddenAndTheOwnToTheModel) {
    // Without an interface the update is taken and nothing is loaded for it.
    EXPECT_TRUE(Receive(Look(kOwner, 11)));

    CreateRoot();
    view->SetStallRoleId(kOwner);
    ASSERT_FALSE(view->IsOpened());
    EXPECT_TRUE(Receive(Look(kOwner, 11)));
    // One item came, yet all ten slots exist. Its byIndex of 1 lands in slot 0, so the message
    // counts from 1.
    ASSERT_EQ(view->OtherStallGrids().size(), 10U);
    // The grid's itemId is the serial, 11, not the config id 1001.
    EXPECT_EQ(view->OtherStallGrids()[0]->itemId, 11);
    EXPECT_EQ(DataCache::Instance().StallGrids(), nullptr);

    // The own stall's update fills the model's slots and leaves the view's alone.
    Receive(nolt::NET_SIS_set_role_state{.dw_role_id = kPlayerId, .eState = kStalling});
    EXPECT_TRUE(Receive(Look(kPlayerId, 12)));
    ASSERT_NE(DataCache::Instance().FindStallGrid(12), nullptr);
    EXPECT_EQ(view->OtherStallGrids()[0]->itemId, 11);
}

TEST_F(StallRowsTest, ItemRecordsOfAStallAreCachedGiveTheirLevelsAndAreLeftToTheScriptToo) {
    nolt::NET_G2C_ROLE_UPDATE_CONTYPE_ITEM items{.dwRoleID = kOwner};
    items.byEquip.push_back({.sItem = {.n64_serial = 21, .dw_data_id = 9100101}, .equipSpec = {.nLevel = 4}});
    // False leaves the message to the script as well, unlike the stall update, which is answered
    // with true.
    EXPECT_FALSE(Receive(items));
    // The record is kept although no view exists yet, so it may arrive before the interface does.
    ASSERT_NE(StallView::GetOtherItemGrid(21), nullptr);

    CreateRoot();
    view->SetStallRoleId(kOwner);
    Receive(Look(kOwner, 21));
    // Look carries no level. The 4 comes from the record cached earlier, joined by serial 21.
    EXPECT_EQ(view->OtherStallGrids()[0]->itemStrengthenLevel, 4);
    items.byEquip[0].equipSpec.nLevel = 6;
    EXPECT_FALSE(Receive(items));
    // A newer record reaches a grid already filled: the level goes from 4 to 6 without another
    // stall update.
    EXPECT_EQ(view->OtherStallGrids()[0]->itemStrengthenLevel, 6);
}

}  // namespace
}  // namespace game
