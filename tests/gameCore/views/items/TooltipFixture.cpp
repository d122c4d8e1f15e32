/*
 * Puts together the JSON of a whole in-game root, creates the interface from it and gives tests
 * the means to find nodes, read labels and press on the screen. `RootJson` joins fixed text with
 * the pieces from `Control` and `MenuEntries`, `MakeRoot` turns it into the `GameUI` instance, and
 * the constructor binds its references to that instance. Presses travel as events through `input`
 * and take effect in the frames run right after. The root, the item table, `DataCache` and
 * `DataPool` are shared by the process, so they are reset on the way in and cleared on the way
 * out.
 */
#include "gameCore/views/items/TooltipFixture.h"

#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectComponent.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameUIFixture.h"

namespace game::test {
namespace {

using data::config::ItemTmpl;

// Gives one JSON object with a comma behind it, so another sibling must follow. The anchors sit at
// the lower left and the position is the middle of the control: `slotUR` at (1000, 600) covers 968
// to 1032 across and 568 to 632 up. The name goes in unescaped and must hold no quotes.
std::string Control(std::string_view name, int x, int y) {
    return std::string(R"({ "name": ")") + std::string(name) +
           R"(", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "sizeDelta": [64, 64] }, "components": [{ "component": "Image" }] },)";
}

// The number in the name, the position among the children and the argument to `OnMenuClicked` are
// the same `i`, which lets a test treat a child's index as a menu index.
std::string MenuEntries() {
    std::string entries;
    for (int i = 0; i < 9; ++i) {
        // The comma goes before an entry, not after it, so the array closes without a trailing
        // one.
        if (i > 0) entries += ",";
        entries += R"({ "name": "entry)" + std::to_string(i) +
                   R"(", "rect": { "sizeDelta": [120, 40] }, "components": [{ "component": "Image" },
                     { "component": "Button", "fields": { "onClick": { "call": "OnMenuClicked", "with": )" +
                   std::to_string(i) + "} } }] }";
    }
    return entries;
}

// A "$" value points at the node with that "id", so the two must change together. The touch layer
// comes first among the canvas's children and lies below the rest. Some sizes repeat the box's own
// fields: the scroll area, 140 shorter than the panel and shifted by -30, leaves 40 at the foot
// for the bottom area and 100 at the top, the value of `topReserveSize`. The introduction is 22
// lower than its area, as in `bottomExtReserveSize`.
std::string RootJson() {
    return std::string(R"({
  "components": [{ "component": "GameUI", "fields": {
    "staticCanvas": "$canvas", "uiCamera": "$camera", "viewManager": "$views",
    "itemPopupBox": "$itemBox", "textPopupBox": "$textBox" } }],
  "children": [
    { "id": "camera", "components": [{ "component": "Camera" }] },
    { "id": "canvas", "name": "Canvas", "rect": {}, "components": [{ "component": "Canvas", "fields": { "camera": "$camera" } }],
      "children": [
        { "name": "sceneTouch", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [{ "component": "SceneTouch" }] },)") +
           Control("slotUR", 1000, 600) + Control("slotUL", 200, 600) + Control("slotLR", 1000, 100) +
           Control("slotLL", 200, 100) + R"(
        { "id": "views", "name": "views", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
          "children": [{ "name": "ChatView", "shown": false, "rect": {},
                         "components": [{ "component": "ChatView", "fields": { "contentInput": "$chatInput" } }],
                         "children": [{ "id": "chatInput", "rect": { "sizeDelta": [400, 44] },
                                        "components": [{ "component": "Image" }, { "component": "InputField" }],
                                        "children": [{ "rect": {}, "components": [{ "component": "FieldLabel" }] }] }] }] },
        { "id": "itemBox", "name": "itemBox", "shown": false, "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [{ "component": "GameItemPopupBox", "fields": {
            "popupPanel": "$itemPanel", "itemName": "$name", "itemIcon": "$icon", "cornerText": "$corner",
            "itemLevel": "$need", "itemPropDesc": "$desc", "itemDurabilityDesc": "$durability", "itemSrcPlayerDesc": "$maker",
            "itemPropScrollRect": "$scroll", "itemIntroduction": "$intro", "itemCategoryShow": "$category",
            "menuPanel": "$menu", "topReserveSize": 100, "bottomGap": 5, "bottomExtReserveSize": 22,
            "bottomArea": "$bottom", "minHeight": 130, "maxHeight": 560, "itemSrcPlayerDescHeight": 24 } }],
          "children": [
            { "id": "itemPanel", "name": "panel", "rect": { "sizeDelta": [300, 130] }, "components": [{ "component": "Image" }],
              "children": [
                { "id": "name", "name": "name", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 24] },
                  "components": [{ "component": "Label", "fields": { "takesPointer": false } }] },
                { "id": "icon", "name": "icon", "rect": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [48, 48] },
                  "components": [{ "component": "Image" }, { "component": "IconImage", "fields": { "iconType": "item" } }] },
                { "id": "corner", "name": "corner", "rect": { "sizeDelta": [60, 20] }, "components": [{ "component": "Label" }] },
                { "id": "need", "name": "need", "rect": { "sizeDelta": [100, 20] }, "components": [{ "component": "Label" }] },
                { "id": "durability", "name": "durability", "rect": { "sizeDelta": [100, 20] }, "components": [{ "component": "Label" }] },
                { "id": "category", "name": "category", "rect": { "sizeDelta": [20, 20] }, "components": [{ "component": "Image" }, { "component": "StateImage" }] },
                { "id": "scroll", "name": "scroll", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, -30], "sizeDelta": [-20, -140] },
                  "components": [{ "component": "ScrollView", "fields": { "content": "$desc", "scrollsHorizontally": false } }],
                  "children": [
                    { "id": "viewport", "name": "viewport", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                      "components": [{ "component": "Image" }, { "component": "Mask" }],
                      "children": [
                        { "id": "desc", "name": "desc", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0] },
                          "components": [{ "component": "Label", "fields": { "takesPointer": false } }],
                          "children": [
                            { "id": "maker", "name": "maker", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 24] },
                              "components": [{ "component": "Label", "fields": { "takesPointer": false } }] }
                          ] }
                      ] }
                  ] },
                { "id": "bottom", "name": "bottom", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 40] },
                  "children": [
                    { "id": "intro", "name": "intro", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -22] },
                      "components": [{ "component": "Label", "fields": { "takesPointer": false } }] }
                  ] },
                { "id": "menu", "name": "menu", "rect": { "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [0, 1], "position": [8, 0], "sizeDelta": [136, 60] },
                  "components": [{ "component": "Image" }, { "component": "ColumnLayout", "fields": { "spacing": 4, "stretches": true,
                                  "padding": { "left": 8, "right": 8, "top": 8, "bottom": 8 } } }],
                  "children": [)" +
           MenuEntries() + R"(] }
              ] }
          ] },
        { "id": "textBox", "name": "textBox", "shown": false, "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [{ "component": "GameTextPopupBox", "fields": { "popupPanel": "$textPanel", "descText": "$text",
                          "cornerText": "$lock", "minHeight": 150 } }],
          "children": [
            { "id": "textPanel", "name": "panel", "rect": { "sizeDelta": [300, 150] }, "components": [{ "component": "Image" }],
              "children": [
                { "id": "lock", "name": "lock", "rect": { "sizeDelta": [60, 20] }, "components": [{ "component": "Label" }] },
                { "id": "text", "name": "text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -10] },
                  "components": [{ "component": "Label", "fields": { "takesPointer": false } }] }
              ] }
          ] }
      ] }
  ]
})";
}

// Runs inside the fixture's initializer list, before the constructor's body.
GameUI& MakeRoot() {
    GameUI::CreateInstance(engine::Template("gameui", RootJson()));
    GameUI* made = GameUI::Instance();
    // The fixture holds references, which need an object, so a missing root ends construction
    // here.
    if (!made) throw std::logic_error("no root");
    return *made;
}

}  // namespace

// Members start in the order the class declares them: `screen`, `input` and `toolkit` exist before
// the root is made, and both boxes are read from `root` once it is bound. Moving `root` further up
// in the class would break this.
TooltipFixture::TooltipFixture() : root(MakeRoot()), itemBox(*root.itemPopupBox), textBox(*root.textPopupBox) {
    // `AddConfigsByJson` adds to what the table holds, so rows from an earlier test are removed
    // first.
    ItemTmpl::ClearConfigs();
    ItemTmpl::AddConfigsByJson(R"({"data": [
        {"id": 1003, "name": "Healing Potion", "desc": "Restores 200 health.", "quality": 1, "type": 1},
        {"id": 3001, "name": "Old Chest", "desc": " ", "icon": 9},
        {"id": 9100101, "name": "Training Sword", "desc": "A plain blade.", "quality": 3, "type": 2, "icon": 99,
         "newnessToUse": 10}]})");
    // Emptied before the first frames, so that the components start from blank state.
    DataCache::ClearInstance();
    DataPool::ClearInstance();
    RunFrames();
    // The root's start logs this one error. Taking it here lets a test compare the errors it
    // causes itself with an exact list.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("HotFix.Current is null!")));
    Journal().clear();
}

// The root is destroyed in the body, while `screen`, `input` and `toolkit` are still alive; they
// go with the members afterwards. From here on `root`, `itemBox` and `textBox` must not be used.
TooltipFixture::~TooltipFixture() {
    GameUI::DestoryInstance();
    ItemTmpl::ClearConfigs();
    DataCache::ClearInstance();
    DataPool::ClearInstance();
    Journal().clear();
}

// Paths start below the root's node, as in "Canvas/slotUR". A wrong path throws with the path as
// its message, so a failing test names the node it missed.
engine::Node& TooltipFixture::Find(std::string_view path) const {
    engine::Node* node = root.GetNode().Find(path);
    if (!node) throw std::invalid_argument(std::string(path));
    return *node;
}

// The node must carry a `Label`, since `Get` dereferences the component it finds.
std::string TooltipFixture::Text(std::string_view path) const {
    return Get<engine::Label>(path).Text();
}

// The point is in screen pixels from the lower left. The pointer stays down afterwards, so a
// caller that goes on to press elsewhere pushes the `PointerUp` itself.
void TooltipFixture::Press(engine::Vec2 point) {
    input.Push(engine::PointerDown{point, engine::kMouse});
    RunFrames();
}

// `Press` runs frames before the release is pushed, so down and up are handled in different
// frames.
void TooltipFixture::Tap(engine::Vec2 point) {
    Press(point);
    input.Push(engine::PointerUp{point, engine::kMouse});
    RunFrames();
}

// Turns the node's own rectangle into screen pixels, which makes panels comparable with the fixed
// places of the controls whatever their parents and pivots are.
engine::Rect TooltipFixture::OnScreen(const engine::RectNode& node) {
    return engine::LocalToScreen(node, node.GetRect());
}

// The template decides the kind of record, so the item table must be filled before this is called.
// An id without a template takes the plain path, and there `maxDurability` has no effect.
std::shared_ptr<GameItemGrid> TooltipFixture::Slot(nolt::tagItem item, std::uint8_t maxDurability) {
    auto slot = std::make_shared<GameItemGrid>(0);
    if (ItemTmpl::Find(item.dw_data_id) && ItemTmpl::Find(item.dw_data_id)->IsEquipment()) {
        // The equipment record carries the item whole, so its serial, binding and use count come
        // along.
        nolt::tagEquip equip{.sItem = item};
        equip.equipSpec.byMaxNewness = maxDurability;
        slot->Init(equip);
    } else {
        slot->Init(item);
    }
    return slot;
}

}  // namespace game::test
