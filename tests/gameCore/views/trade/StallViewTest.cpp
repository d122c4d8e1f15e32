/*
 * Drives the stall view from both ends: requests to open it, taps and server updates go in, and
 * the tests check the slots, the row widgets, the tips and the messages sent back. The fixture
 * builds the configs, a logged-in player with a bag, and the interface tree, and finds the view in
 * it. Another role's stall is fed straight into the view once its look request has been read,
 * while the player's own stall goes through the packet path into DataCache. Outgoing messages are
 * read in the order they were sent, so a test has to consume one before it checks the next.
 */
#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/input/InputEvent.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/GameSceneManager.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/support/ShownTips.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameBagItem.h"
#include "gameCore/views/trade/BuyConfirmView.h"
#include "gameCore/views/trade/StallItem.h"
#include "gameCore/views/trade/StallItemDelistingView.h"
#include "gameCore/views/trade/StallItemListingView.h"
#include "gameCore/views/trade/StallView.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/stall/Stall.h"

namespace game {
namespace {

using Update = nolt::NET_G2C_NEW_STALL_UPDATE_ITEM;
using data::config::ItemTmpl;

// Tests open the own stall with the literal "StallView:42" and others with 77 and 78, so these ids
// and those strings have to change together.
constexpr std::int32_t kPlayerId = 42;
constexpr std::int32_t kOwner = 77;
constexpr std::int32_t kOtherOwner = 78;
constexpr std::int32_t kPotion = 1001;
constexpr std::int32_t kSword = 9100101;
// KeepStall puts the player into this state, and a later state message without it closes whichever
// stall is showing.
constexpr std::int64_t kStalling = 1024;
// The currency numbers travel in the slot data and are also the state numbers of the row's coin
// image, so the tests compare the two directly.
constexpr std::uint8_t kYuanbao = 4;
constexpr std::uint8_t kSilver = 1;

// The letter with putawayBool 0 is the item a stall refuses for its template; the potion is
// allowed, so its bound stack is refused for the binding alone. The potion's price limits, 1 to
// 1000, leave room for the 45 typed into the listing box.
constexpr std::string_view kItems = R"({"data": [
    {"id": 1001, "name": "Healing potion", "icon": 41, "glow": 3, "putawayBool": 1, "recommendPrice": 30,
     "bottomPrice": 1, "maxPrice": 1000},
    {"id": 1002, "name": "Quest letter", "icon": 42, "putawayBool": 0},
    {"id": 9100101, "name": "Iron sword", "icon": 43, "putawayBool": 1}]})";

// One text to a line, the key before the first colon. A refusal's result number picks its text, so
// dwResult 3 shows E_Stall_3. In E_Client_410 the placeholders are month, day, hour and minute,
// with the last two padded to two digits.
constexpr std::string_view kTexts = R"(E_Client_202:No details
E_Client_205:Not for stalls
E_Client_206:Already on the stall
E_Client_207:The stall is full
E_Client_410:Away since {0}/{1} {2:D2}:{3:D2}
E_Stall_3:Sold out already)";

/// The interface root with the stall view (its title, offline note, end button and a grid of slot rows) and the
/// purchase, pricing and take-back boxes.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "viewManager": "$views", "confirmBoxManager": "$boxes" } }],
  "children": [
    { "id": "boxes", "name": "boxes", "shown": false, "rect": {}, "components": [{ "component": "GameConfirmBoxManager" }],
      "children": [
        { "name": "BuyConfirmView", "shown": false, "rect": {}, "components": [{ "component": "BuyConfirmView" }] },
        { "name": "StallItemListingView", "shown": false, "rect": {}, "components": [{ "component": "StallItemListingView" }] },
        { "name": "StallItemDelistingView", "shown": false, "rect": {}, "components": [{ "component": "StallItemDelistingView" }] }
      ] },
    { "id": "views", "name": "views", "rect": {}, "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "StallView", "shown": false, "rect": { "sizeDelta": [600, 600] },
          "components": [{ "component": "StallView", "fields": { "tittle": "$title", "stallItemListView": "$grid",
                          "otherDesc": "$desc", "endStall": "$end" } }],
          "children": [
            { "id": "title", "rect": {}, "components": [{ "component": "Label", "fields": { "text": "layout" } }] },
            { "id": "desc", "rect": {}, "components": [{ "component": "Label", "fields": { "text": "layout" } }] },
            { "id": "end", "rect": {}, "components": [{ "component": "Image" }, { "component": "Button" }] },
            { "id": "grid", "rect": { "sizeDelta": [600, 600] },
              "components": [{ "component": "CustomGridView", "fields": { "groupNum": 2, "groupSize": 84, "autoResetPivot": false } }],
              "children": [
                { "name": "row", "rect": { "sizeDelta": [274, 84] },
                  "components": [{ "component": "Image" }, { "component": "StallItem", "fields": { "itemName": "$name",
                     "itemIcon": "$icon", "priceType": "$coin", "price": "$price", "itemNum": "$count", "soldOut": "$soldOut" } }],
                  "children": [
                    { "id": "icon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage", "fields": { "iconType": "item" } }] },
                    { "id": "name", "rect": {}, "components": [{ "component": "Label" }] },
                    { "id": "coin", "rect": {}, "components": [{ "component": "Image" }, { "component": "StateImage" }] },
                    { "id": "price", "rect": {}, "components": [{ "component": "Label" }] },
                    { "id": "count", "rect": {}, "components": [{ "component": "Label" }] },
                    { "id": "soldOut", "shown": false, "rect": {}, "components": [{ "component": "Image" }] }
                  ] }
              ] }
          ] }
      ] }
  ]
})";

// The index is the slot number as it travels, counted from 1, and the price is for one piece. A
// serial and a count of 0 describe an emptied slot.
nolt::tagNewStallData Entry(std::uint8_t index, std::int64_t serial, std::int16_t count, std::int32_t price,
                            std::uint8_t coin = kYuanbao, std::int32_t tmpl = kPotion) {
    return {.byIndex = index,
            .dwItemID = tmpl,
            .n64Serial = serial,
            .n16Count = count,
            .n32YuanBao = price,
            .nCurrencyType = coin};
}

// Takes the entries by value and moves them into the message; the offline time stays 0 unless the
// caller sets it, as LookAt does.
Update StallUpdate(std::uint8_t state, std::int32_t owner, std::vector<nolt::tagNewStallData> entries) {
    return {.state = state, .dwRoleID = owner, .data = std::move(entries)};
}

/// The player, role 42 with a bag of potions and a bound one, looks at stalls and keeps one of ten slots.
class StallViewTest : public test::GameChannelTest {
protected:
    // Order matters here: templates and texts are loaded and the caches emptied before anything
    // reads them, and the role's id arrives before its bag, so that role 42 counts as the player.
    // The interface comes after the data, and the view can be looked up only once the tree exists.
    // Roles 77 and 78 get stall names; a role without one, such as 79, makes the view ask for it.
    StallViewTest() {
        ItemTmpl::AddConfigsByJson(kItems);
        StringConfig::LoadFromFile(kTexts);
        DataCache::ClearInstance();
        DataPool::ClearInstance();
        ConnectChannel();
        nolt::NET_SIS_get_role_init_state_att att{};
        att.dwRoleId = kPlayerId;
        Receive(att);
        nolt::NET_SIS_get_role_init_state_item bag{.n16SzBag = 8};
        bag.byData = {
            {.n64_serial = 501, .dw_data_id = kPotion, .n16Num = 5, .eConType = Constants::EICT_Bag, .n16Index = 0},
            {.n64_serial = 502,
             .dw_data_id = kPotion,
             .n16Num = 1,
             .byBind = 1,
             .eConType = Constants::EICT_Bag,
             .n16Index = 1},
            {.n64_serial = 503, .dw_data_id = 1002, .n16Num = 1, .eConType = Constants::EICT_Bag, .n16Index = 2}};
        DataCache::Instance().InitPlayerRoleItemsData(std::move(bag));
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        RunFrames();
        TakeErrors();
        view = GameUI::Instance()->FindView<StallView>(StallView::kViewName);
        DataPool::Instance().SetStallName(kOwner, "Ann's wares");
        DataPool::Instance().SetStallName(kOtherOwner, "Bo's wares");
    }

    // The interface goes first because its views read the caches and configs cleared after it.
    ~StallViewTest() override {
        GameUI::DestoryInstance();
        DataCache::ClearInstance();
        DataPool::ClearInstance();
        ItemTmpl::ClearConfigs();
        StringConfig::Clear();
    }

    // Packs the message and hands it to the scene manager at once, without running frames, so its
    // effect can be checked on the next line. Messages sent with Deliver are instead waited for
    // with RunUntil or NextTip.
    template <sulo::DataObject T>
    static bool Receive(const T& message) {
        return GameSceneManager::Instance().OnNetRecived(*sulo::Packet::Creat(message, false));
    }

    // The request is the view's name, a colon and the role id; the view itself judges the
    // parameter and stays closed on a bad one.
    static void Open(std::string_view request) { GameUI::Instance()->OpenView(request); }

    /// Opens another role's stall, as its plate does, and answers the look with those slots.
    void LookAt(std::int32_t owner, std::vector<nolt::tagNewStallData> entries, std::int32_t offline = 0) {
        // The look request is read here, so the next Read in a test meets only what was sent
        // afterwards. The answer has to be a LOOK_OTHER update, since the view ignores other kinds
        // until it has its first list.
        Open("StallView:" + std::to_string(owner));
        ExpectLookAt(owner);
        Update look = StallUpdate(Update::E_NEWSTALL_LOOK_OTHER, owner, std::move(entries));
        look.dwOfflineTime = offline;
        view->OnRemoteUpdate(look);
    }

    /// The next message asks to look at that role's stall.
    void ExpectLookAt(std::int32_t owner) {
        // Frames must run before the request can be read. A failed ASSERT leaves only this helper,
        // not the test that called it, so the test goes on with its own checks.
        RunFrames();
        const auto look = Read<nolt::NET_C2G_REQUEST_NEW_STALL_LOOK_OTHER>();
        ASSERT_TRUE(look);
        EXPECT_EQ(look->dwStallRoleID, owner);
    }

    /// The player's own stall runs with those slots. The role's state is the model's: it needs no scene.
    static void KeepStall(std::vector<nolt::tagNewStallData> entries) {
        // The role state is set before the start message brings the slots. The update names the
        // player as owner, which makes it fill the stall kept in DataCache, so this works before
        // the view is opened.
        DataCache::Instance().UpdatePlayerRoleAttData(
            nolt::NET_SIS_set_role_state{.dw_role_id = kPlayerId, .eState = kStalling});
        Update start = StallUpdate(Update::E_NEWSTALL_START, kPlayerId, std::move(entries));
        Receive(start);
    }

    // Lays the grid out first so that the row shows the latest slot data. The index counts from 0
    // while slot numbers travel from 1: Row(3) is the slot sent as 4. The row must exist, as the
    // result is dereferenced unchecked.
    StallItem& Row(int index) const {
        view->stallItemListView->LayOutNow();
        return *view->stallItemListView->GetItemControl(index)->GetComponent<StallItem>();
    }
    // Index 0 is the potion stack 501, 1 the bound potion 502 and 2 the quest letter.
    std::shared_ptr<GameItemGrid> BagSlot(std::size_t index) const {
        return DataCache::Instance().GetItemsContainer(Constants::EICT_Bag)->at(index);
    }

    /// Waits for the answer of the server to show its tip.
    std::string NextTip() {
        // Take hands over what has been shown so far, so polling stops at the first batch with
        // something in it. Only the first tip of that batch is returned; the rest are dropped with
        // it.
        std::vector<std::string> shown;
        RunUntil([&] {
            shown = tips.Take();
            return !shown.empty();
        });
        return shown.front();
    }

    // Collects tips from the start of the test; Take also clears them, so each check sees only the
    // tips since the last one.
    test::ShownTips tips;
    // Owned by the interface, not by the fixture: it is valid until the destructor tears the
    // interface down.
    StallView* view = nullptr;
};

TEST_F(StallViewTest, TheParameterMustBeARoleIdAndAnotherRolesStallIsAskedForUnderItsLiteralTitle) {
    constexpr std::int32_t kUnnamed = 79;
    // Letters, digits followed by a letter, an empty parameter and none at all. The second matters
    // most: a parser content with the leading digits would open stall 79.
    for (const std::string_view bad : {"StallView:abc", "StallView:79x", "StallView:", "StallView"}) {
        Open(bad);
        EXPECT_FALSE(view->IsOpened()) << bad;
    }

    // Without a title the owner's name makes one; both are shown as typed. The first thing sent is this look.
    DataPool::Instance().SetRoleName(kUnnamed, "<b>Ann</b>");
    // The fixture gave 79 no stall name, so the title falls back to the role's name plus a fixed
    // suffix. Only the name is made literal; otherwise its tags would be read as markup.
    Open("StallView:79");
    ASSERT_TRUE(view->IsOpened());
    EXPECT_EQ(view->StallRoleId(), kUnnamed);
    EXPECT_FALSE(view->IsShowPlayerSelfStall());
    EXPECT_FALSE(view->endStall->GetNode().IsShown());
    EXPECT_EQ(view->tittle->Text(), engine::LiteralMarkup("<b>Ann</b>") + "的摊位");
    EXPECT_EQ(view->otherDesc->Text(), "");
    ExpectLookAt(kUnnamed);
    // The request for the missing title follows the look, so the two have to be read in this
    // order.
    const auto asked = Read<nolt::NET_SIC_stall_get_title>();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->dwStallRoleID, std::vector<std::int32_t>{kUnnamed});

    view->Close();
    // With a stall name stored, it replaces the role's name and the suffix is dropped. The
    // unclosed tag shows that broken markup is kept as text as well.
    DataPool::Instance().SetStallName(kUnnamed, "<color=red>Deals");
    Open("StallView:79");
    EXPECT_EQ(view->tittle->Text(), engine::LiteralMarkup("<color=red>Deals"));
    ExpectLookAt(kUnnamed);
}

TEST_F(StallViewTest, UpdatesOfTheShownStallFillEmptyAndSellSlotsAndEverythingElseIsIgnored) {
    // Slot numbers travel from 1; 0 and those beyond the ten slots are skipped.
    LookAt(kOwner, {Entry(1, 11, 5, 20), Entry(0, 12, 1, 1), Entry(11, 13, 1, 1), Entry(10, 14, 1, 300, kSilver)});
    // Held across the cases below, which see each update through it.
    const auto& slots = view->OtherStallGrids();
    // Four entries arrived, yet there are ten slots: number 1 lands at position 0 and number 10 at
    // position 9, while the slots between stay empty.
    ASSERT_EQ(slots.size(), 10U);
    EXPECT_EQ(slots[0]->itemId, 11);
    EXPECT_EQ(slots[9]->itemId, 14);
    EXPECT_EQ(view->FindGrid(12), nullptr);
    EXPECT_EQ(view->FindGrid(13), nullptr);
    EXPECT_EQ(Row(0).itemName->Text(), "Healing potion");
    EXPECT_EQ(Row(0).price->Text(), "20");
    EXPECT_EQ(Row(0).itemNum->Text(), "5");
    EXPECT_EQ(Row(0).priceType->CurrentState(), kYuanbao);
    EXPECT_EQ(Row(9).priceType->CurrentState(), kSilver);
    // A single piece shows no count, unlike the 5 in the first row.
    EXPECT_EQ(Row(9).itemNum->Text(), "");
    EXPECT_EQ(Row(1).priceType->CurrentState(), StallItem::kEmptyPriceType);
    EXPECT_FALSE(Row(1).priceType->GetNode().IsShown());
    EXPECT_TRUE(Row(0).priceType->GetNode().IsShown());
    EXPECT_EQ(view->otherDesc->Text(), "");

    // What slots 1 and 2 must hold once the update has been applied: serial and count of the
    // first, serial of the second.
    struct Case {
        const char* what;
        Update update;
        std::int64_t serial0;
        std::int32_t count0;
        std::int64_t serial1;
    };
    // The cases build on one another, so their order counts. In a sale the count is what is left,
    // not what was bought: 5 becomes 2. The updates of another owner and of kind 4 carry an empty
    // slot 1, so serial 11 would vanish if either were applied. A start replaces the whole list:
    // only slot 2, with 16, remains.
    const Case cases[] = {
        {"an item goes up", StallUpdate(Update::E_NEWSTALL_ITEMUP, kOwner, {Entry(2, 15, 2, 7)}), 11, 5, 15},
        {"a sale whose serial no longer matches", StallUpdate(Update::E_NEWSTALL_BUY, kOwner, {Entry(1, 99, 1, 20)}),
         11, 5, 15},
        {"a sale", StallUpdate(Update::E_NEWSTALL_BUY, kOwner, {Entry(1, 11, 2, 20)}), 11, 2, 15},
        {"another owner's stall", StallUpdate(Update::E_NEWSTALL_ITEMDOWN, kOtherOwner, {Entry(1, 0, 0, 0)}), 11, 2,
         15},
        {"kind 4", StallUpdate(4, kOwner, {Entry(1, 0, 0, 0)}), 11, 2, 15},
        {"an item comes down", StallUpdate(Update::E_NEWSTALL_ITEMDOWN, kOwner, {Entry(2, 0, 0, 0)}), 11, 2, 0},
        {"the stall starts anew", StallUpdate(Update::E_NEWSTALL_START, kOwner, {Entry(2, 16, 1, 5)}), 0, 0, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->OnRemoteUpdate(c.update);
        EXPECT_EQ(slots[0]->itemId, c.serial0);
        EXPECT_EQ(slots[0]->itemNum, c.count0);
        EXPECT_EQ(slots[1]->itemId, c.serial1);
        EXPECT_EQ(Row(0).price->Text(), c.serial0 ? "20" : "");
        EXPECT_EQ(Row(1).itemName->Text(), c.serial1 ? "Healing potion" : "");
    }
    // Slot 10 held serial 14 from the first list and no case named it, so only the new start can
    // have emptied it.
    EXPECT_EQ(slots[9]->itemId, 0);
}

TEST_F(StallViewTest, AnOfflineOwnerIsNotedAndAnUpdateBeforeTheFirstListIsIgnored) {
    Open("StallView:77");
    ExpectLookAt(kOwner);
    // This has the right owner, but there are no slots yet to put the item in, so neither slots
    // nor rows appear.
    view->OnRemoteUpdate(StallUpdate(Update::E_NEWSTALL_ITEMUP, kOwner, {Entry(1, 11, 5, 20)}));
    EXPECT_TRUE(view->OtherStallGrids().empty());
    EXPECT_EQ(view->stallItemListView->ItemCount(), 0);

    // The server's clock runs eight hours ahead of UTC, the device's here five hours behind: early on the fourth on
    // the server is the afternoon of the third here.
    using namespace std::chrono;
    engine::Clock::Instance().SetZoneOffset(-5h);
    // 03:05 on 4 March at eight hours ahead is 19:05 UTC on 3 March, and five hours behind that is
    // 14:05 on the 3rd. Crossing midnight makes a wrong day show up as well as a wrong hour.
    const std::int32_t packedAway = ServerTime::GetServFormatTime(local_days(year(2026) / 3 / 4) + 3h + 5min);
    Update look = StallUpdate(Update::E_NEWSTALL_LOOK_OTHER, kOwner, {Entry(1, 11, 5, 20)});
    look.dwOfflineTime = packedAway;
    view->OnRemoteUpdate(look);
    EXPECT_EQ(view->otherDesc->Text(), "Away since 3/3 14:05");
    EXPECT_EQ(view->OtherStallGrids()[0]->itemId, 11);
}

TEST_F(StallViewTest, TheFormerOwnersGoodsAreGoneTheMomentAnotherStallOpens) {
    LookAt(kOwner, {Entry(1, 11, 5, 20), Entry(2, 12, 1, 9)});
    EXPECT_EQ(Row(0).itemName->Text(), "Healing potion");
    view->Close();

    // Nothing answers this look, so the checks below see the view between opening and the first
    // list.
    Open("StallView:78");
    ExpectLookAt(kOtherOwner);
    for (const auto& slot : view->OtherStallGrids()) EXPECT_TRUE(slot->IsEmpty());
    // The rows are blanked rather than removed: Row needs them to exist even before the new
    // owner's list arrives.
    EXPECT_EQ(Row(0).itemName->Text(), "");
    EXPECT_EQ(Row(1).price->Text(), "");
    EXPECT_EQ(view->FindGrid(11), nullptr);
    // A late update of the former stall changes nothing here.
    view->OnRemoteUpdate(StallUpdate(Update::E_NEWSTALL_ITEMUP, kOwner, {Entry(1, 11, 5, 20)}));
    // The view now shows 78, so an update naming 77 is dropped by its owner, although its slot
    // number is valid.
    EXPECT_TRUE(view->OtherStallGrids()[0]->IsEmpty());
}

TEST_F(StallViewTest, BuyingSendsTheUnitPriceAndTheCountAndARefusalShowsItsTip) {
    LookAt(kOwner, {Entry(3, 11, 5, 20), Entry(4, 12, 0, 9)});
    // The arguments are serial, unit price and count. The slot number is not passed: the view
    // finds it from the serial and sends it counted from 1, here 3.
    view->BuyItem(11, 20, 3);
    RunFrames();
    const auto buy = Read<nolt::NET_C2G_REQUEST_NEW_STALL_BUY>();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->dwStallRoleID, kOwner);
    EXPECT_EQ(buy->byIndex, 3);
    EXPECT_EQ(buy->n64Serial, 11);
    EXPECT_EQ(buy->n16Count, 3);
    // The price of one piece, not the 60 that three cost.
    EXPECT_EQ(buy->n32YuanBao, 20);
    Deliver(nolt::NET_G2C_REQUEST_NEW_STALL_BUY_RESULT{.dwResult = 3});
    EXPECT_EQ(NextTip(), "Sold out already");

    // An item that left the stall meanwhile, and a count of none, are not bought.
    view->BuyItem(99, 20, 1);
    view->BuyItem(11, 20, 0);
    // This request serves as a marker. Since the next message read is this look, neither of the
    // two calls above sent a purchase.
    view->RequestStallData();
    ExpectLookAt(kOwner);

    // A sold-out slot shows its mark and takes no taps.
    EXPECT_TRUE(Row(3).soldOut->IsShown());
    EXPECT_FALSE(Row(2).soldOut->IsShown());
    Row(3).OnClick(engine::PointerEvent{});
    // Serial 12 has no record in the item cache, so an accepted icon tap would have shown the tip
    // about missing details.
    Row(3).OnIconClicked();
    EXPECT_TRUE(tips.Take().empty());
}

TEST_F(StallViewTest, TheItemCacheStartsAnewPastFiftyAndGivesTheSlotsTheirUpgradeLevels) {
    // The cache lives as long as the program: past fifty entries whatever came before, the next message starts it
    // anew with its fifty.
    const auto records = [](std::int64_t from, std::int64_t count) {
        nolt::NET_G2C_ROLE_UPDATE_CONTYPE_ITEM message{.dwRoleID = kOwner};
        for (std::int64_t serial = from; serial < from + count; ++serial)
            message.byData.push_back({.n64_serial = serial, .dw_data_id = kPotion});
        return message;
    };
    // Whatever earlier tests left behind, 51 new serials bring the cache past fifty. The next
    // message therefore empties it first, leaving exactly its own 50.
    StallView::UpdateOtherRoleItemCache(records(2000, 51));
    StallView::UpdateOtherRoleItemCache(records(1000, 50));
    ASSERT_EQ(StallView::OtherRoleItemCache().size(), 50U);

    nolt::NET_G2C_ROLE_UPDATE_CONTYPE_ITEM sword{.dwRoleID = kOwner};
    sword.byEquip.push_back({.sItem = {.n64_serial = 11, .dw_data_id = kSword}, .equipSpec = {.nLevel = 7}});
    // Exactly fifty is not past the limit, so this record is added to the others and makes 51.
    StallView::UpdateOtherRoleItemCache(sword);
    EXPECT_EQ(StallView::OtherRoleItemCache().size(), 51U);

    // The slot data carries no upgrade level; the view takes it from the cached record with the
    // same serial, 11, so the record must arrive before the list.
    LookAt(kOwner, {Entry(1, 11, 1, 500, kYuanbao, kSword)});
    EXPECT_EQ(view->OtherStallGrids()[0]->itemStrengthenLevel, 7);
    EXPECT_EQ(Row(0).itemIcon->strengthenLevel, 7);

    // With 51 the next message empties the cache first; the sword's record is renewed with a higher level.
    sword.byEquip[0].equipSpec.nLevel = 9;
    StallView::UpdateOtherRoleItemCache(sword);
    EXPECT_EQ(StallView::OtherRoleItemCache().size(), 1U);
    EXPECT_EQ(StallView::GetOtherItemGrid(1000), nullptr);
    // Carries the renewed level into slots already on show, without asking for the list again.
    view->RefreshOtherStallGridsStrengthenLevel();
    EXPECT_EQ(view->OtherStallGrids()[0]->itemStrengthenLevel, 9);
    EXPECT_EQ(Row(0).itemIcon->strengthenLevel, 9);

    // The icon tells about a cached item; without its record the player hears that there are no details.
    Row(0).OnIconClicked();
    EXPECT_TRUE(tips.Take().empty());
    // Serial 12 was never cached, so its slot can be shown and sold but its icon has nothing to
    // tell.
    view->OnRemoteUpdate(StallUpdate(Update::E_NEWSTALL_ITEMUP, kOwner, {Entry(2, 12, 1, 5)}));
    Row(1).OnIconClicked();
    EXPECT_EQ(tips.Take(), std::vector<std::string>{"No details"});
}

TEST_F(StallViewTest, TheOwnStallPutsUpTakesDownAndEndsThroughTheServer) {
    KeepStall({Entry(1, 501, 5, 20)});
    Open("StallView:42");
    ASSERT_TRUE(view->IsShowPlayerSelfStall());
    EXPECT_TRUE(view->endStall->GetNode().IsShown());
    EXPECT_EQ(view->tittle->Text(), "我的摊位");
    ASSERT_EQ(view->stallItemListView->ItemCount(), 10);
    EXPECT_EQ(Row(0).itemNum->Text(), "5");

    // A bound item, or one not for stalls, is refused; the potion on the stall cannot go up twice.
    EXPECT_TRUE(view->OnViewEvent(GameBagItem::kDoubleClickedEvent, std::any(BagSlot(1))));
    view->ShowItemAddOrRemove(BagSlot(2));
    view->UpItem(BagSlot(0), kYuanbao, 30);
    // One tip for each call, in order: the bound potion, the letter whose template forbids it, and
    // the potion whose serial 501 is already in slot 1.
    EXPECT_EQ(tips.Take(), (std::vector<std::string>{"Not for stalls", "Not for stalls", "Already on the stall"}));
    EXPECT_FALSE(view->OnViewEvent("OtherEvent", std::any(BagSlot(0))));

    // The slot changes only when the server says so.
    Receive(StallUpdate(Update::E_NEWSTALL_ITEMDOWN, kPlayerId, {Entry(1, 0, 0, 0)}));
    EXPECT_EQ(Row(0).itemName->Text(), "");
    // With slot 1 empty again the same stack is accepted. The caller names no slot, and the first
    // free one is taken.
    view->UpItem(BagSlot(0), kSilver, 30);
    RunFrames();
    const auto up = Read<nolt::NET_C2G_REQUEST_NEW_STALL_UP>();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->data.byIndex, 1);
    EXPECT_EQ(up->data.n64Serial, 501);
    EXPECT_EQ(up->data.dwItemID, kPotion);
    // The whole stack goes up; UpItem takes a currency and a price but no count.
    EXPECT_EQ(up->data.n16Count, 5);
    EXPECT_EQ(up->data.nCurrencyType, kSilver);
    EXPECT_EQ(up->data.n32YuanBao, 30);
    // Sending the request does not fill the slot; the row stays blank until an update arrives.
    EXPECT_EQ(Row(0).itemName->Text(), "");

    // Position 3 travels as slot 4. The request goes out even though nothing lies in that slot,
    // leaving the answer to the server.
    view->DownItem(DataCache::Instance().StallGrids()->at(3));
    RunFrames();
    const auto down = Read<nolt::NET_C2G_REQUEST_NEW_STALL_DOWN>();
    ASSERT_TRUE(down);
    EXPECT_EQ(down->byIndex, 4);

    // A refused end keeps the stall; an accepted one closes the view.
    view->OnEndStallClick();
    RunFrames();
    ASSERT_TRUE(Read<nolt::NET_C2G_REQUEST_NEW_STALL_END>());
    // Any tip shown here comes from the result number; the stall and the view are left as they
    // were.
    Deliver(nolt::NET_G2C_REQUEST_NEW_STALL_END_RESULT{.dwResult = 3});
    EXPECT_EQ(NextTip(), "Sold out already");
    EXPECT_TRUE(view->IsOpened());
    view->OnEndStallClick();
    RunFrames();
    ASSERT_TRUE(Read<nolt::NET_C2G_REQUEST_NEW_STALL_END>());
    // The default result of 0 means accepted. The view closes once the message has been handled,
    // hence the wait.
    Deliver(nolt::NET_G2C_REQUEST_NEW_STALL_END_RESULT{});
    RunUntil([&] { return !view->IsOpened(); });
    // Without a running stall there is no slot list at all, so callers get null here rather than
    // ten empty slots.
    EXPECT_EQ(DataCache::Instance().StallGrids(), nullptr);
}

TEST_F(StallViewTest, AFullOwnStallRefusesAndAChangeOfThePlayersStallStateClosesWhicheverStallShows) {
    std::vector<nolt::tagNewStallData> full;
    // Serials 601 to 610 differ from the potion's 501, so the refusal comes from the lack of a
    // free slot and not from the item being up already.
    for (std::uint8_t index = 1; index <= 10; ++index) full.push_back(Entry(index, 600 + index, 1, 1));
    KeepStall(full);
    Open("StallView:42");
    view->UpItem(BagSlot(0), kYuanbao, 30);
    EXPECT_EQ(tips.Take(), std::vector<std::string>{"The stall is full"});

    view->Close();
    LookAt(kOwner, {Entry(1, 11, 5, 20)});
    ASSERT_TRUE(view->IsOpened());
    // The message leaves the state at its default, so the player no longer keeps a stall. The view
    // closes at once although it is showing role 77's stall, not the player's.
    DataCache::Instance().UpdatePlayerRoleAttData(nolt::NET_SIS_set_role_state{.dw_role_id = kPlayerId});
    EXPECT_FALSE(view->IsOpened());
}

TEST_F(StallViewTest, ATapOnAnotherRolesSlotOffersItAtItsUnitPriceUpToTheCountLeft) {
    LookAt(kOwner, {Entry(1, 11, 5, 20, kSilver)});
    Row(0).OnClick(engine::PointerEvent{});
    auto* box = GameUI::Instance()->GetConfirmBox<BuyConfirmView>();
    ASSERT_TRUE(box->IsShown());
    EXPECT_EQ(box->ItemId(), 11);
    EXPECT_EQ(box->ItemTmplId(), kPotion);
    EXPECT_EQ(box->PriceCoinType(), kSilver);
    // The box gets the unit price and, as its upper limit, the slot's count, so 3 pieces out of 5
    // can be chosen.
    EXPECT_EQ(box->PriceCoinCount(), 20);
    EXPECT_EQ(box->MinBuyNum(), 1);
    EXPECT_EQ(box->MaxBuyNum(), 5);
    box->SetBuyNum(3);
    box->OnOkClicked();
    RunFrames();
    const auto buy = Read<nolt::NET_C2G_REQUEST_NEW_STALL_BUY>();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->n16Count, 3);
    // The chosen count does not multiply the price: 3 pieces are sent at 20 each, just as when
    // BuyItem is called directly.
    EXPECT_EQ(buy->n32YuanBao, 20);
    EXPECT_EQ(buy->byIndex, 1);
}

TEST_F(StallViewTest, OnTheOwnStallADoubleTappedBagItemIsPricedOrTakenBackAndASlotTapTakesItBack) {
    // Slot 2 is filled and slot 1 left free, so that the new item's slot and the taken-back one
    // cannot be confused.
    KeepStall({Entry(2, 501, 5, 20)});
    Open("StallView:42");
    DataCache::Instance().AddNewItem(
        {.n64_serial = 504, .dw_data_id = kPotion, .n16Num = 2, .eConType = Constants::EICT_Bag, .n16Index = 3});

    auto* listing = GameUI::Instance()->GetConfirmBox<StallItemListingView>();
    // Serial 504 is not on the stall, so the double tap opens the pricing box. The same event for
    // 501 further down opens the take-back box instead.
    EXPECT_TRUE(view->OnViewEvent(GameBagItem::kDoubleClickedEvent, std::any(BagSlot(3))));
    ASSERT_TRUE(listing->IsShown());
    listing->SetPriceNum(45);
    listing->OnOkClicked();
    RunFrames();
    const auto up = Read<nolt::NET_C2G_REQUEST_NEW_STALL_UP>();
    ASSERT_TRUE(up);
    // The search for a free slot starts at the front: slot 1 is taken although the occupied slot
    // is 2.
    EXPECT_EQ(up->data.byIndex, 1);
    EXPECT_EQ(up->data.n64Serial, 504);
    EXPECT_EQ(up->data.n32YuanBao, 45);

    auto* delisting = GameUI::Instance()->GetConfirmBox<StallItemDelistingView>();
    EXPECT_TRUE(view->OnViewEvent(GameBagItem::kDoubleClickedEvent, std::any(BagSlot(0))));
    EXPECT_FALSE(listing->IsShown());
    ASSERT_TRUE(delisting->IsShown());
    delisting->OnOkClicked();
    // Row 1 is slot 2, still holding 501: the first request has had no answer, so the item can be
    // tapped again.
    Row(1).OnClick(engine::PointerEvent{});
    ASSERT_TRUE(delisting->IsShown());
    delisting->OnOkClicked();
    RunFrames();
    // Both ways of taking the item back, from the bag and from the slot, have to send the same
    // request for slot 2.
    for (int i = 0; i < 2; ++i) {
        const auto down = Read<nolt::NET_C2G_REQUEST_NEW_STALL_DOWN>();
        ASSERT_TRUE(down);
        EXPECT_EQ(down->byIndex, 2);
    }
}

}  // namespace
}  // namespace game
