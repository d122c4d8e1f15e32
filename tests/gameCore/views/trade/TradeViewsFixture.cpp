/*
 * Builds a small game interface from text held in this file, so that tests can drive the shop, the
 * phone binding and the purchase box without asset files. The constructor clears the shared model,
 * makes the shell, fills the text and item tables, connects the channel and then creates the
 * interface root. The destructor takes the root down before it empties what the root's views can
 * read. The helpers look nodes up by path, in the root's tree or in the shell's, and read their
 * labels. Model, tables and root are singletons, so whatever one test leaves in them would reach
 * the next.
 */
#include "gameCore/views/trade/TradeViewsFixture.h"

#include <stdexcept>

#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/ShellFixture.h"
#include "gameProtocal/role/Attributes.h"

namespace game::test {

namespace {

// A field value such as "$grid" refers to the node whose "id" is "grid". Ids have to be unique in
// the whole layout, while names may repeat: the shop cell and the purchase box both have nodes
// named "icon", "name" and "coin", told apart by the ids "cellIcon" and "buyIcon" and so on. The
// cell is 300 wide and the grid puts 3 in a group, which fills the shop's width of 900.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": {
    "viewManager": "$views", "confirmBoxManager": "$boxes" } }],
  "children": [
    { "id": "views", "name": "views", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "ShopView", "shown": false, "rect": { "sizeDelta": [900, 600] },
          "components": [{ "component": "ShopView", "fields": { "shopItemListView": "$grid", "pageSelect": "$tabs" } }],
          "children": [
            { "id": "tabs", "name": "tabs", "rect": {},
              "components": [{ "component": "TabView", "fields": { "OnSelectedChanged": "OnShopTypeSelectChanged" } }],
              "children": [
                { "name": "1", "rect": {}, "components": [{ "component": "Image" }, { "component": "TabItem" }] },
                { "name": "5", "rect": {}, "components": [{ "component": "Image" }, { "component": "TabItem" }] },
                { "name": "sale", "rect": {}, "components": [{ "component": "Image" }, { "component": "TabItem" }] }
              ] },
            { "id": "grid", "name": "grid", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0] },
              "components": [{ "component": "CustomGridView", "fields": { "groupNum": 3, "groupSize": 100, "autoResetPivot": false } }],
              "children": [
                { "name": "cell", "rect": { "sizeDelta": [300, 100] },
                  "components": [{ "component": "Image" }, { "component": "ShopViewItem", "fields": {
                    "itemName": "$cellName", "itemIcon": "$cellIcon", "priceType": "$cellCoin", "priceText": "$cellPrice",
                    "selectedShow": "$cellChosen" } }],
                  "children": [
                    { "id": "cellIcon", "name": "icon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage", "fields": { "iconType": "item" } }] },
                    { "id": "cellName", "name": "name", "rect": {}, "components": [{ "component": "Label" }] },
                    { "id": "cellCoin", "name": "coin", "rect": {}, "components": [{ "component": "Image" }, { "component": "StateImage" }] },
                    { "id": "cellPrice", "name": "price", "rect": {}, "components": [{ "component": "Label" }] },
                    { "id": "cellChosen", "name": "chosen", "shown": false, "rect": {} }
                  ] }
              ] }
          ] },
        { "name": "VerificationView", "shown": false, "rect": { "sizeDelta": [600, 400] },
          "components": [{ "component": "VerificationView", "fields": {
            "phoneNumInput": "$phone", "verifyCodeInput": "$code", "btnGetVerifyCode": "$getCode",
            "phoneBindStateInfo": "$state", "NextGetVerifyCodeWait": "$wait" } }],
          "children": [
            { "id": "phone", "name": "phone", "rect": {}, "components": [{ "component": "InputField" }],
              "children": [{ "name": "line", "rect": {}, "components": [{ "component": "FieldLabel" }] }] },
            { "id": "code", "name": "code", "rect": {}, "components": [{ "component": "InputField" }],
              "children": [{ "name": "line", "rect": {}, "components": [{ "component": "FieldLabel" }] }] },
            { "id": "getCode", "name": "getCode", "rect": {}, "components": [{ "component": "Image" }, { "component": "Button" }] },
            { "id": "state", "name": "state", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "wait", "name": "wait", "shown": false, "rect": {}, "components": [{ "component": "Label" }] }
          ] }
      ] },
    { "id": "boxes", "name": "boxes", "shown": false, "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "component": "GameConfirmBoxManager" }],
      "children": [
        { "name": "BuyConfirmView", "shown": false, "rect": { "sizeDelta": [300, 200] },
          "components": [{ "component": "BuyConfirmView", "fields": {
            "itemName": "$buyName", "itemIcon": "$buyIcon", "priceType": "$buyCoin", "priceText": "$buyTotal",
            "buyLimitText": "$buyLimit", "buyNumInput": "$buyCount" } }],
          "children": [
            { "id": "buyIcon", "name": "icon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage", "fields": { "iconType": "item" } }] },
            { "id": "buyName", "name": "name", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "buyCoin", "name": "coin", "rect": {}, "components": [{ "component": "Image" }, { "component": "StateImage" }] },
            { "id": "buyTotal", "name": "total", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "buyLimit", "name": "limit", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "buyCount", "name": "count", "rect": {}, "components": [
              { "component": "InputField", "fields": { "onValueChanged": "OnBuyNumChanged" } }],
              "children": [{ "name": "digits", "rect": {}, "components": [{ "component": "FieldLabel" }] }] }
          ] }
      ] }
  ]
})";

// The ids must stay equal to kPotion and kSword in the fixture's header. The two rows differ on
// purpose in their columns: the potion has a stack limit of 99 and no equip position, the sword
// has an equip position and no stack limit.
constexpr std::string_view kItems = R"({"data": [
    {"id": 1003, "name": "Healing Potion", "icon": 85, "stack_number": 99},
    {"id": 9100101, "name": "Training Sword", "icon": 1, "glow": 2, "equip_position": 0}
]})";

// One text a line, the key before the colon; {0} is the place for a value. Tests compare against
// the finished wording, so a change here has to be made in their expectations too.
constexpr std::string_view kTexts =
    "OK:OK\nCancel:Cancel\nE_Client_601:Nothing left to buy.\n"
    "E_Mall_6:Not enough money.\n"
    "E_Verify_1:Bound to {0}.\nE_Verify_2:Not bound.\nE_Verify_3:Bad code.\nE_Verify_4:No code.\n"
    "E_Verify_5:Bad number.\nE_Verify_6:No number.\nE_Verify_7:Wait {0} s\nE_Verify_8:Bound now.\n"
    "E_Verify_11:Wrong code.\n";

}  // namespace

// The order matters: the model is emptied before anything can read it, and both tables are filled
// before the root is created, so a view that looks up a text or an item while it starts finds it.
TradeViewsFixture::TradeViewsFixture() {
    DataCache::ClearInstance();
    shell = &MakeShell().GetNode();
    // Despite the function's name, the argument here is the text itself and not a path.
    StringConfig::LoadFromFile(kTexts);
    data::config::ItemTmpl::AddConfigsByJson(kItems);
    ConnectChannel();
    GameUI::CreateInstance(engine::Template("gameui", kRoot));
    // A borrowed pointer: the singleton owns the root, and the pointer is good only until
    // DestoryInstance in the destructor.
    root = GameUI::Instance();
    // Lets the new tree go through its first frames, so a test begins with views that have already
    // started.
    RunFrames();
    // Drops the errors logged during the setup, so that a later TakeErrors in a test returns just
    // what the test itself caused.
    TakeErrors();
}

// The root goes first, while the model and the tables still stand, because its views may use them
// as they are destroyed. The base class, which made the shell, is torn down after this body.
TradeViewsFixture::~TradeViewsFixture() {
    GameUI::DestoryInstance();
    DataCache::ClearInstance();
    data::config::ItemTmpl::ClearConfigs();
    StringConfig::Clear();
}

// Works on the shared model, so the level lasts until the destructor clears it. SetLevel(10)
// followed by SetLevel(20) creates the role once and then only changes its level.
void TradeViewsFixture::SetLevel(std::int16_t level) {
    DataCache& model = DataCache::Instance();
    // A level change needs a role to apply to, so the first call creates one. Later calls skip
    // this and keep the other attributes as they are.
    if (!model.PlayerRoleAttData()) {
        nolt::NET_SIS_get_role_init_state_att att{};
        att.dwRoleId = 42;
        // Every one of the 120 attributes starts at zero, so only what a test sets stands out.
        att.nAtt.assign(120, 0);
        model.InitPlayerRoleAttData(att);
    }
    // The id must be the 42 given above, since the message names the role that it changes.
    model.UpdatePlayerRoleAttData(nolt::NET_SIS_change_role_level{.dw_role_id = 42, .nLevel = level});
}

// The path starts below the root's node. A wrong path throws with the path as its message, so the
// test fails naming it; Get and TextOf rely on this and dereference the node without a check.
engine::Node& TradeViewsFixture::Find(std::string_view path) const {
    engine::Node* node = root->GetNode().Find(path);
    if (!node) throw std::invalid_argument(std::string(path));
    return *node;
}

// The node at the path has to carry a Label itself; a label on one of its children is not looked
// for.
std::string TradeViewsFixture::TextOf(std::string_view path) const {
    return Find(path).GetComponent<engine::Label>()->Text();
}

// Searches the shell's tree, not the root's. Whether the tip is shown decides first, so text still
// held by a hidden tip is not taken for a current one.
std::string TradeViewsFixture::TipText() const {
    const engine::Node* tip = shell->Find("tip");
    return tip->IsShown() ? shell->Find("tip/text")->GetComponent<engine::Label>()->Text() : std::string();
}

// As with the tip, a hidden box counts as no question, whatever its label holds.
std::string TradeViewsFixture::Question() const {
    if (!shell->Find("messageBox")->IsShown()) return {};
    return shell->Find("messageBox/Content")->GetComponent<engine::Label>()->Text();
}

}  // namespace game::test
