#include "gameCore/views/trade/TradeViewsFixture.h"

#include <stdexcept>

#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/ShellFixture.h"

namespace game::test {

namespace {

constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": {
    "viewManager": "$views", "confirmBoxManager": "$boxes" } }],
  "children": [
    { "id": "views", "name": "views", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }] },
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

constexpr std::string_view kItems = R"({"data": [
    {"id": 1003, "name": "Healing Potion", "icon": 85, "stack_number": 99},
    {"id": 9100101, "name": "Training Sword", "icon": 1, "glow": 2, "equip_position": 0}
]})";

constexpr std::string_view kTexts = "OK:OK\nCancel:Cancel\nE_Client_601:Nothing left to buy.\n";

}  // namespace

TradeViewsFixture::TradeViewsFixture() {
    DataCache::ClearInstance();
    shell = &MakeShell().GetNode();
    StringConfig::LoadFromFile(kTexts);
    data::config::ItemTmpl::AddConfigsByJson(kItems);
    ConnectChannel();
    GameUI::CreateInstance(engine::Template("gameui", kRoot));
    root = GameUI::Instance();
    RunFrames();
    TakeErrors();
}

TradeViewsFixture::~TradeViewsFixture() {
    GameUI::DestoryInstance();
    DataCache::ClearInstance();
    data::config::ItemTmpl::ClearConfigs();
    StringConfig::Clear();
}

engine::Node& TradeViewsFixture::Find(std::string_view path) const {
    engine::Node* node = root->GetNode().Find(path);
    if (!node) throw std::invalid_argument(std::string(path));
    return *node;
}

std::string TradeViewsFixture::TextOf(std::string_view path) const {
    return Find(path).GetComponent<engine::Label>()->Text();
}

std::string TradeViewsFixture::TipText() const {
    const engine::Node* tip = shell->Find("tip");
    return tip->IsShown() ? shell->Find("tip/text")->GetComponent<engine::Label>()->Text() : std::string();
}

}  // namespace game::test
