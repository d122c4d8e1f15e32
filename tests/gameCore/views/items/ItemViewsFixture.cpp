/*
 * Builds the interface that item view tests run against and takes it down again. The constructor
 * resets the shared state, fills the string and item tables from the constants below and then
 * creates the interface root from a JSON template. Tests put items in through `LoadBag`, which
 * writes to the `DataCache` singleton, and read the outcome from the nodes. There are two separate
 * trees: `root` holds the windows and the message log, `shell` the message box and the tip. The
 * caches and tables outlive a single test, so the destructor empties them again.
 */
#include "gameCore/views/items/ItemViewsFixture.h"

#include <stdexcept>

#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/GameTextRecord.h"
#include "gameCore/ui/GameTextRecords.h"
#include "gameCore/ui/GameUIWorldLink.h"
#include "gameCore/ui/MessageBoxView.h"
#include "gameCore/ui/ShellFixture.h"
#include "gameProtocal/item/BagContents.h"

namespace game::test {

namespace {

// A field value such as "$lineText" refers to a node by its "id", while the helpers below look
// nodes up by "name", so the two must be kept apart when renaming. The label of a log line, for
// example, has the id "lineText" but the name "text", and `LogLines` searches for "text". The
// recycle kinds 1 and 4 of the setting items match the "recovery" values of the sword and the
// trophy in `kItems`.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": {
    "viewManager": "$views", "confirmBoxManager": "$boxes", "textRecords": "$log", "useItemRemind": "$remind",
    "bagFullShow": "$full" } }],
  "children": [
    { "id": "log", "name": "log", "rect": { "sizeDelta": [400, 200] },
      "components": [{ "component": "GameTextRecords" }],
      "children": [
        { "name": "line", "rect": { "sizeDelta": [0, 20] },
          "components": [{ "component": "GameTextRecord", "fields": { "textContent": "$lineText" } }],
          "children": [{ "id": "lineText", "name": "text", "rect": {}, "components": [{ "component": "Label" }] }] }
      ] },
    { "id": "full", "name": "full", "rect": {} },
    { "id": "remind", "name": "remind", "shown": false, "rect": {},
      "components": [{ "component": "UseItemRemind", "fields": { "itemIcon": "$remindIcon", "buttonText": "$remindText" } }],
      "children": [
        { "id": "remindIcon", "name": "icon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage" }] },
        { "id": "remindText", "name": "text", "rect": {}, "components": [{ "component": "Label" }] }
      ] },
    { "id": "views", "name": "views", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "BagView", "shown": false, "rect": { "sizeDelta": [600, 600] },
          "components": [{ "component": "GameBagView", "fields": {
            "bagGrids": "$grid", "sizeInfo": "$size", "weightInfo": "$weight", "coin3": "$silver" } }],
          "children": [
            { "id": "grid", "name": "grid", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0] },
              "components": [{ "component": "CustomGridView", "fields": { "groupNum": 4, "groupSize": 50, "autoResetPivot": false } }],
              "children": [
                { "name": "cell", "rect": { "sizeDelta": [50, 50] },
                  "components": [{ "component": "Image" }, { "component": "GameBagItem", "fields": {
                    "itemIcon": "$cellIcon", "selectShow": "$cellChosen", "itemNum": "$cellCount",
                    "recycleShow": "$cellRecycle" } }],
                  "children": [
                    { "id": "cellIcon", "name": "icon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage" }] },
                    { "id": "cellChosen", "name": "chosen", "rect": {} },
                    { "id": "cellCount", "name": "count", "rect": {}, "components": [{ "component": "Label" }] },
                    { "id": "cellRecycle", "name": "recycle", "rect": {} }
                  ] }
              ] },
            { "id": "size", "name": "size", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "weight", "name": "weight", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "silver", "name": "silver", "rect": {}, "components": [{ "component": "Label" }] },
            { "name": "any", "rect": {}, "components": [{ "component": "GameBagOnlyShowWithSelectItem", "fields": { "param": "itemAndEquip" } }] },
            { "name": "item", "rect": {}, "components": [{ "component": "GameBagOnlyShowWithSelectItem", "fields": { "param": "item" } }] },
            { "name": "stack", "shown": false, "rect": {}, "components": [{ "component": "GameBagOnlyShowWithSelectItem", "fields": { "param": "stackItems" } }] },
            { "name": "equip", "rect": {}, "components": [{ "component": "GameBagOnlyShowWithSelectItem", "fields": { "param": "equip" } }] }
          ] },
        { "name": "RecycleSettingView", "shown": false, "rect": {},
          "components": [{ "component": "RecycleSettingView", "fields": { "autoRecycleSwitch": "$auto" } }],
          "children": [
            { "id": "auto", "name": "auto", "rect": {}, "components": [{ "component": "Image" }, { "component": "SelectableButton" }] },
            { "name": "untyped", "rect": {}, "components": [{ "component": "Toggle" }, { "component": "RecycleSettingItem" }] },
            { "name": "gear", "rect": {}, "components": [{ "component": "Toggle" }, { "component": "RecycleSettingItem", "fields": { "attachRecycleType": 1 } }] },
            { "name": "trophies", "rect": {}, "components": [{ "component": "Toggle" }, { "component": "RecycleSettingItem", "fields": { "attachRecycleType": 4 } }] }
          ] }
      ] },
    { "id": "boxes", "name": "boxes", "shown": false, "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "component": "GameConfirmBoxManager" }],
      "children": [
        { "name": "GameItemSplitView", "shown": false, "rect": { "sizeDelta": [300, 200] },
          "components": [{ "component": "GameItemSplitView",
                           "fields": { "splitNumInput": "$count", "itemIcon": "$item", "itemName": "$itemName" } }],
          "children": [
            { "id": "item", "name": "item", "rect": {}, "components": [{ "component": "Image" }, { "component": "ItemTmplImage" }] },
            { "id": "itemName", "name": "itemName", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "count", "name": "count", "rect": {}, "components": [{ "component": "InputField" }] }
          ] }
      ] }
  ]
})";

// The ids must stay equal to the constants in the header (`kPotion` is 1003, `kSword` 9100101),
// since tests build their items from those. Rows leave out the fields that do not matter to them:
// just the potion and the trophy give a "stack_number", and just the sword an "equip_position".
constexpr std::string_view kItems = R"({"data": [
    {"id": 1003, "name": "Healing Potion", "icon": 85, "stack_number": 99},
    {"id": 1201, "name": "Tome: War Cry", "icon": 70, "special_function": 8, "special_function_value_1": 2001},
    {"id": 1502, "name": "Goblin Ear", "icon": 75, "stack_number": 99, "recovery": 4},
    {"id": 1503, "name": "Warden's Hide", "icon": 76, "discardedRemind": 1},
    {"id": 9100101, "name": "Training Sword", "icon": 1, "equip_position": 0, "recovery": 1}
]})";

// One entry per line, with the key before the colon and the text after it.
constexpr std::string_view kTexts =
    "OK:OK\nCancel:Cancel\n"
    "E_Client_6:Your bag is full.\n"
    "E_Client_101:Bound. Drop it?\nE_Client_102:Precious. Drop it?\nE_Client_103:Excellent. Drop it?\n"
    "E_Client_104:Precious. Sell it?\nE_Client_105:Excellent. Sell it?\n"
    "E_Client_501:No healing potion left.\n";

}  // namespace

// The order matters: singletons are reset first so that nothing from an earlier test shows, and
// the tables are filled before `GameUI` is created, because views may read them as soon as they
// exist.
ItemViewsFixture::ItemViewsFixture() {
    DataCache::ClearInstance();
    // Assigning a fresh value resets the settings in place, so references to the singleton stay
    // valid.
    PlayerSetting::Instance() = PlayerSetting();
    shell = &MakeShell().GetNode();
    StringConfig::LoadFromFile(kTexts);
    data::config::ItemTmpl::AddConfigsByJson(kItems);
    ConnectChannel();
    GameUI::CreateInstance(engine::Template("gameui", kRoot));
    // Borrowed, not owned: the pointer holds until the destructor destroys the instance.
    root = GameUI::Instance();
    GameWorldUI::Install(std::make_shared<GameUIWorldLink>());
    // Lets the new tree go through its first frames, so that a test starts from a settled
    // interface.
    RunFrames();
    TakeErrors();
}

// This body runs before the base class is destroyed, so the interface goes down while the base
// fixture still exists. The world link is removed first, so that it is no longer installed when
// the interface root goes.
ItemViewsFixture::~ItemViewsFixture() {
    GameWorldUI::Install(nullptr);
    GameUI::DestoryInstance();
    DataCache::ClearInstance();
    PlayerSetting::Instance() = PlayerSetting();
    data::config::ItemTmpl::ClearConfigs();
    StringConfig::Clear();
}

// The container is fixed to the bag, so an item for another container has to be built by hand.
// Members that are not named here are value-initialised.
nolt::tagItem ItemViewsFixture::Item(std::int64_t serial, std::int32_t tmplId, std::int16_t index, std::int16_t num) {
    return {.n64_serial = serial, .dw_data_id = tmplId, .n16Num = num, .eConType = kBag, .n16Index = index};
}

// Makes a sword in the bag with a count of 1. Zero for `bestAttribute` leaves the attribute list
// untouched; another value goes into its first entry alone and has to fit 16 bits.
nolt::tagEquip ItemViewsFixture::Equip(std::int64_t serial, std::int16_t index, std::int32_t bestAttribute) {
    nolt::tagEquip equip{.sItem = Item(serial, kSword, index)};
    if (bestAttribute != 0) equip.equipSpec.sBestAtt.n16BestAttId[0] = static_cast<std::int16_t>(bestAttribute);
    return equip;
}

// Hands the block straight to the cache instead of delivering it over the channel. The vectors are
// taken by value and moved on, so a caller can pass a braced list.
void ItemViewsFixture::LoadBag(std::vector<nolt::tagItem> items, std::vector<nolt::tagEquip> equips) {
    nolt::NET_SIS_get_role_init_state_item block{.n16SzBag = kBagSize, .n16SzRoleWare = 4};
    block.byData = std::move(items);
    block.byEquip = std::move(equips);
    DataCache::Instance().InitPlayerRoleItemsData(std::move(block));
}

// Needs a loaded bag, as the container is dereferenced unchecked. With `kBagSize` 8 the indices
// run from 0 to 7; a negative index turns into a huge unsigned number and is refused by `at` like
// one past the end.
std::shared_ptr<GameItemGrid> ItemViewsFixture::Slot(std::int32_t index) {
    return (*DataCache::Instance().GetItemsContainer(kBag)).at(static_cast<std::size_t>(index));
}

engine::Node& ItemViewsFixture::Find(std::string_view path) const {
    engine::Node* node = root->GetNode().Find(path);
    // Throwing with the path makes a mistyped path fail the test by name instead of through a null
    // pointer. The search covers `root` alone; nodes of the shell are looked up on `shell`
    // directly.
    if (!node) throw std::invalid_argument(std::string(path));
    return *node;
}

// The label must sit on the named node itself, not on a child of it.
std::string ItemViewsFixture::TextOf(std::string_view path) const {
    return Find(path).GetComponent<engine::Label>()->Text();
}

bool ItemViewsFixture::AsksPlayer() const {
    return shell->Find("messageBox")->IsShown();
}

// Reads the label whether or not the box shows, so a test that cares about that checks
// `AsksPlayer` as well.
std::string ItemViewsFixture::Question() const {
    return shell->Find("messageBox/Content")->GetComponent<engine::Label>()->Text();
}

// Calls the click handler directly and runs no frames; effects that need a frame have to be waited
// for by the caller.
void ItemViewsFixture::AnswerOk() {
    shell->Find("messageBox")->GetComponent<MessageBoxView>()->OnOkClicked();
}

std::string ItemViewsFixture::TipText() const {
    const engine::Node* tip = shell->Find("tip");
    // A hidden tip and a shown tip without text both give an empty string, so this cannot tell
    // them apart.
    return tip->IsShown() ? shell->Find("tip/text")->GetComponent<engine::Label>()->Text() : std::string();
}

std::vector<std::string> ItemViewsFixture::LogLines() const {
    std::vector<std::string> lines;
    for (const auto& line : root->textRecords->Lines()) {
        // The condition covers both the null check and the visibility check, so `IsShowing` is not
        // called on an empty entry. Skipped entries leave no gap: of three lines with the middle
        // one hidden, the result has two strings, and its index 1 is the third line.
        const engine::Node* text = line && line->IsShowing() ? line->GetNode().Find("text") : nullptr;
        if (text) lines.push_back(text->GetComponent<engine::Label>()->Text());
    }
    return lines;
}

}  // namespace game::test
