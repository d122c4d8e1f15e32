/*
 * Builds a small but working interface from JSON text in memory, with the trading window, an empty
 * bag and a confirm box manager, and lets tests read its nodes and the messages it sends. The
 * constructor fills process-wide stores (item table, texts, player cache, clock) before it creates
 * the interface that reads them, and the destructor takes the interface down before it empties
 * them. Outgoing traffic is read by sending a marker message and collecting what arrives ahead of
 * it. Incoming packets skip the channel and go straight to the dispatcher.
 */
#include "gameCore/views/trade/TradingViewFixture.h"

#include <chrono>
#include <stdexcept>

#include "engine/assets/Template.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameSceneManager.h"
#include "gameCore/ui/ShellFixture.h"
#include "gameCore/views/trade/TradingBrowsePage.h"
#include "gameCore/views/trade/TradingPutawayPage.h"
#include "gameCore/views/trade/TradingView.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/trading/Selling.h"

namespace game::test {
namespace {

using namespace std::chrono;

// Midnight UTC. Listings are put up at this day plus 4 hours and the clock is set to plus 5, so
// listings are one hour old whatever day stands here.
constexpr sys_days kListedDay = year(2026) / 6 / 1;

// The ids have to match kPotion, kRing and kSword. The potion's maxPrice just fits 32 signed bits,
// so a stack of them gives a total that does not; the sword's narrow 100 to 5000 lets a test reach
// both bounds. The ring has no bounds, as its putawayBool of 0 keeps it from being priced.
constexpr std::string_view kItems = R"({"data": [
    {"id": 1001, "name": "Healing potion", "icon": 11, "glow": 1, "putawayBool": 1, "recommendPrice": 50,
     "bottomPrice": 10, "maxPrice": 2000000000},
    {"id": 1002, "name": "Copper ring", "icon": 12, "putawayBool": 0, "recommendPrice": 30},
    {"id": 9000100, "name": "Iron sword", "icon": 13, "putawayBool": 1, "recommendPrice": 900, "bottomPrice": 100,
     "maxPrice": 5000}
]})";

// One entry per line: key, colon, text. Tests compare labels and tips with these words, so a
// change here changes what they expect.
constexpr std::string_view kTexts =
    "OK:OK\nC_Trading_0:No such item\nC_Trading_2:Withdrawn\nC_Trading_3:Sold\nC_Trading_4:Expired\n"
    "C_Trading_5:Collect\nC_Trading_6:Taken back\nC_Trading_10:Closed\nC_Trading_11:Time is up\n"
    "C_Trading_12:Listed\nC_Trading_13:Bought\nE_Trading_3:Not enough gems\nE_Client_205:Not for sale\n"
    "E_Client_620:Too dear\n";

// The id is what a "$id" field reference points to, the name is what a Find path follows; both get
// the same word here. It is pasted in without escaping, so it must hold no quote or backslash.
std::string Label(std::string_view id) {
    return std::string(R"({ "id": ")") + std::string(id) + R"(", "name": ")" + std::string(id) +
           R"(", "rect": {}, "components": [{ "component": "Label" }] })";
}

// A node without components, enough where only being shown or hidden matters. Starting it hidden
// lets a test see the code switch it on.
std::string Marker(std::string_view id, bool shown = true) {
    return std::string(R"({ "id": ")") + std::string(id) + R"(", "name": ")" + std::string(id) + R"(", "shown": )" +
           (shown ? "true" : "false") + R"(, "rect": {} })";
}

std::string Icon(std::string_view id) {
    return std::string(R"({ "id": ")") + std::string(id) + R"(", "name": ")" + std::string(id) +
           R"(", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage" }] })";
}

std::string Field(std::string_view id) {
    return std::string(R"({ "id": ")") + std::string(id) + R"(", "name": ")" + std::string(id) +
           R"(", "rect": { "sizeDelta": [200, 44] }, "components": [{ "component": "Image" }, { "component": "InputField" }],
              "children": [{ "rect": {}, "components": [{ "component": "FieldLabel" }] }] })";
}

// Put together from the inside out: the row of each list, then the two pages, then the window
// around them. The prefixes offer, listing and sell keep ids apart, so that a "$" reference names
// one node in the whole template. Each list holds a single row; further rows follow its pattern,
// as the seven listings of the sell test show.
std::string Root() {
    const std::string offerRow =
        R"({ "name": "row", "rect": { "sizeDelta": [500, 60] }, "components": [{ "component": "TradingBrowseItem", "fields": {
        "itemIcon": "$offerIcon", "itemName": "$offerName", "itemNum": "$offerNum", "stateInfo": "$offerState",
        "priceInfo": "$offerPrice", "totalPriceInfo": "$offerTotal", "myGoodsShow": "$offerOwn", "btnBuyItem": "$offerBuy" } }],
      "children": [)" +
        Icon("offerIcon") + ", " + Label("offerName") + ", " + Label("offerNum") + ", " + Label("offerState") + ", " +
        Label("offerPrice") + ", " + Label("offerTotal") + ", " + Marker("offerOwn") + ", " + Marker("offerBuy") +
        "] }";
    const std::string listingRow =
        R"({ "name": "row", "rect": { "sizeDelta": [500, 60] }, "components": [{ "component": "TradingPutawayItem", "fields": {
        "itemIcon": "$listingIcon", "itemName": "$listingName", "itemNum": "$listingNum", "lastTime": "$listingTime",
        "priceInfo": "$listingPrice", "btnItemGetback": "$listingBack", "btnItemDown": "$listingDown" } }],
      "children": [)" +
        Icon("listingIcon") + ", " + Label("listingName") + ", " + Label("listingNum") + ", " + Label("listingTime") +
        ", " + Label("listingPrice") + ", " + Marker("listingBack") + ", " + Marker("listingDown") + "] }";
    // The category buttons differ in what they are given: "potion" has a key and a mark, "gem" a
    // key alone, "broken" neither. The list is 600 high and a row 60, which is room for ten rows
    // stacked without gaps.
    const std::string browse =
        R"({ "id": "browse", "name": "browse", "rect": {}, "components": [{ "component": "TradingBrowsePage", "fields": {
        "itemsPanel": "$panel", "sortTypeShow": "$arrow", "searchInput": "$search" } }],
      "children": [
        { "id": "arrow", "name": "arrow", "rect": {} }, )" +
        Field("search") + R"(,
        { "name": "potion", "rect": {}, "components": [{ "component": "TradingBrowseTypeItem", "fields": { "browseFilterKey": "potion", "selectShow": "$potionMark" } }],
          "children": [)" +
        Marker("potionMark", false) +
        R"(] },
        { "name": "gem", "rect": {}, "components": [{ "component": "TradingBrowseTypeItem", "fields": { "browseFilterKey": "gem" } }] },
        { "name": "broken", "rect": {}, "components": [{ "component": "TradingBrowseTypeItem" }] },
        { "id": "panel", "name": "panel", "rect": {}, "components": [{ "component": "TradingBrowseItemsPanel", "fields": {
            "itemsList": "$offers", "emptyShow": "$empty", "waitShow": "$wait", "curPageInfo": "$page", "btnPageUp": "$up", "btnPageDown": "$down" } }],
          "children": [
            { "id": "offers", "name": "offers", "rect": { "sizeDelta": [500, 600] }, "components": [{ "component": "CustomListView", "fields": { "autoResetPivot": false } }],
              "children": [)" +
        offerRow + R"(] }, )" + Marker("empty") + ", " + Marker("wait", false) + ", " + Label("page") + ", " +
        Marker("up") + ", " + Marker("down") + R"(
          ] }
      ] })";
    // The page starts hidden, so a test has to show it before using it. Its two buttons for
    // putting up have no nodes here; tests call their handlers.
    const std::string sell =
        R"({ "id": "sell", "name": "sell", "shown": false, "rect": {}, "components": [{ "component": "TradingPutawayPage", "fields": {
        "putawayItemIcon": "$sellIcon", "putawayItemName": "$sellName", "putawayItemNum": "$sellNum", "onePriceInput": "$price",
        "totalPriceInfo": "$total", "managedCostInfo": "$fee", "tradeTaxInfo": "$tax", "putawayHelper": "$hint", "sellingItemsList": "$listings" } }],
      "children": [)" +
        Icon("sellIcon") + ", " + Label("sellName") + ", " + Label("sellNum") + ", " + Field("price") + ", " +
        Label("total") + ", " + Label("fee") + ", " + Label("tax") + ", " + Marker("hint") + R"(,
        { "id": "listings", "name": "listings", "rect": { "sizeDelta": [500, 600] }, "components": [{ "component": "CustomListView", "fields": { "autoResetPivot": false } }],
          "children": [)" +
        listingRow +
        R"(] }
      ] })";
    // Find paths start below this root, as in "views/TradingView/sell". The two windows have names
    // but no ids, since they are opened by name. BagView is a bare GameView, which suffices to
    // tell whether something opened it.
    return R"({
  "components": [{ "component": "GameUI", "fields": { "viewManager": "$views", "confirmBoxManager": "$boxes" } }],
  "children": [
    { "id": "views", "name": "views", "rect": {}, "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "BagView", "shown": false, "rect": {}, "components": [{ "component": "GameView" }] },
        { "name": "TradingView", "shown": false, "rect": {}, "components": [{ "component": "TradingView", "fields": {
            "browsePage": "$browse", "putawayPage": "$sell" } }],
          "children": [)" +
           browse + ", " + sell + R"(] }
      ] },
    { "id": "boxes", "name": "boxes", "shown": false, "rect": {}, "components": [{ "component": "GameConfirmBoxManager" }] }
  ]
})";
}

}  // namespace

std::int32_t TradingViewFixture::ListedAt() {
    // The time is turned into the server's wall clock before it is packed, so 04:00 UTC is stored
    // as 12:00.
    return ServerTime::GetServFormatTime(ServerTime::serverTimeZone.ToWallTime(kListedDay + hours(4)));
}

// The cache and the item table are emptied first because they outlive a single test. The texts,
// the clock, the channel and the player's attributes have to be in place before GameUI is created,
// as its views may read them while they start. Two frames let the views start, and TakeErrors then
// drops what was reported up to that point.
TradingViewFixture::TradingViewFixture() {
    DataCache::ClearInstance();
    data::config::ItemTmpl::ClearConfigs();
    data::config::ItemTmpl::AddConfigsByJson(kItems);
    shell = &MakeShell().GetNode();
    StringConfig::LoadFromFile(std::string(kTexts));
    engine::Clock::Instance().SetUtcNow(kListedDay + hours(5));
    ConnectChannel();
    nolt::NET_SIS_get_role_init_state_att att;
    att.dwRoleId = kPlayer;
    // One zero for every attribute index below ERA_End, so that looking one up finds an entry.
    att.nAtt.assign(Constants::ERA_End, 0);
    DataCache::Instance().InitPlayerRoleAttData(std::move(att));
    GameUI::CreateInstance(engine::Template("gameui", Root()));
    root = GameUI::Instance();
    RunFrames(2);
    TakeErrors();
}

// The interface goes first, while the cache, the item table and the texts that its views read
// still exist. After this, root points to nothing usable.
TradingViewFixture::~TradingViewFixture() {
    GameUI::DestoryInstance();
    DataCache::ClearInstance();
    data::config::ItemTmpl::ClearConfigs();
    StringConfig::Clear();
}

// Found by its path, while the pages and the panel below are reached through the view's own
// fields. Those accessors therefore also depend on the "$browse", "$sell" and "$panel" wiring in
// Root.
TradingView& TradingViewFixture::View() const {
    return Get<TradingView>("views/TradingView");
}

TradingBrowsePage& TradingViewFixture::Browse() const {
    return *View().browsePage;
}

TradingBrowseItemsPanel& TradingViewFixture::Panel() const {
    return *Browse().itemsPanel;
}

TradingPutawayPage& TradingViewFixture::Sell() const {
    return *View().putawayPage;
}

// Throws with the path as its message instead of returning null, so a mistyped path fails the test
// by name.
engine::Node& TradingViewFixture::Find(std::string_view path) const {
    engine::Node* node = root->GetNode().Find(path);
    if (!node) throw std::out_of_range(std::string(path));
    return *node;
}

std::string TradingViewFixture::TextOf(std::string_view path) const {
    return Get<engine::Label>(path).Text();
}

// Reading a tip also hides it, so a second call gives an empty string until a new tip appears.
// That is how two equal tips in a row can be told apart.
std::string TradingViewFixture::TipText() const {
    engine::Node* tip = shell->Find("tip");
    if (!tip->IsShown()) return {};
    std::string text = shell->Find("tip/text")->GetComponent<engine::Label>()->Text();
    tip->SetShown(false);
    return text;
}

// Unlike TipText this leaves the box open, so it can be read again.
std::string TradingViewFixture::Question() const {
    if (!shell->Find("messageBox")->IsShown()) return {};
    return shell->Find("messageBox/Content")->GetComponent<engine::Label>()->Text();
}

// The count goes into both the item and the listing, so the two agree whichever one a view reads.
// The put-up time is the same for every listing made here.
nolt::trading::tagTradingItemDataMsg TradingViewFixture::Listing(std::int64_t serial, std::int32_t tmplId,
                                                                 std::int16_t num, std::int32_t unitPrice,
                                                                 std::int32_t seller, std::int32_t state) {
    nolt::trading::tagTradingItemDataMsg listing;
    listing.m_ItemInfo.sItem.n64_serial = serial;
    listing.m_ItemInfo.sItem.dw_data_id = tmplId;
    listing.m_ItemInfo.sItem.n16Num = num;
    listing.dwUpRoleID = seller;
    listing.nUnitPrice = unitPrice;
    listing.nNumber = num;
    listing.nState = state;
    listing.tUptime = ListedAt();
    return listing;
}

// Messages arrive in the order they were sent, so whatever precedes the marker was sent before
// this call. The marker is swallowed and the next call starts after it. A test cannot use this to
// look for NET_C2G_Trading_All_Get_Item itself, as the first one ends the reading.
std::vector<sulo::PacketPtr> TradingViewFixture::TakeSent() {
    // A message that the client never sends of its own marks the end of what it has sent.
    NetManager::Send(nolt::trading::NET_C2G_Trading_All_Get_Item{});
    RunFrames();
    std::vector<sulo::PacketPtr> sent;
    for (auto packet = ReadPacket(); packet; packet = ReadPacket()) {
        if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::trading::NET_C2G_Trading_All_Get_Item>) break;
        sent.push_back(std::move(packet));
    }
    return sent;
}

// This reads through TakeSent, so messages it finds are gone afterwards and cannot be inspected.
bool TradingViewFixture::SentNothing() {
    return TakeSent().empty();
}

// The result is the dispatcher's own answer for the packet.
bool TradingViewFixture::ReceivePacket(const sulo::Packet& packet) {
    return GameSceneManager::Instance().OnNetRecived(packet);
}

}  // namespace game::test
