/*
 * Builds the world the UI tests run in: a whole in-game root made from one JSON template, and
 * three small bundles that can be loaded by name. The constructor makes the root, lays out the
 * bundles, starts the loader and runs the first frames, then empties the journal so that a test
 * starts from silence. The recording classes write their hooks into that one shared journal, where
 * tests compare the order of calls across views and boxes. The remaining helpers look nodes up by
 * path and play mouse input one frame at a time.
 */
#include "gameCore/ui/GameUIFixture.h"

#include "engine/assets/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "gameBase/ABManager.h"

namespace game::test {

// The templates below name their components as text, so these classes must be registered under the
// same names, each with its base, before a template that uses them is made.
DAVO_COMPONENT(RecordingView, GameView);
DAVO_COMPONENT(RecordingBox, GameConfirmBox);
DAVO_COMPONENT(MakingNote, engine::Component);

namespace {

// A value such as "$canvas" points to the node with that id, while tests find nodes by "name", so
// both must be kept in step. Sizes and orders here are what the tests calculate with: the 500 wide
// scroller, the depth sizes 100, 50 and 10, and the child order A, B, plain, C, where a later
// child lies on top. The scroll text is anchored to the right edge with its pivot at its left, so
// x = 0 puts it just outside the band. Log, tips and menu each hold a single sample child.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": {
    "staticCanvas": "$canvas", "uiCamera": "$camera", "viewManager": "$views", "confirmBoxManager": "$boxes",
    "menuPopup": "$menu", "textRecords": "$log", "scrollerTip": "$scroller", "floatingTips": "$floating",
    "playerController": "$controller" } }],
  "children": [
    { "id": "camera", "components": [{ "component": "Camera" }] },
    { "id": "canvas", "name": "Canvas", "rect": {}, "components": [{ "component": "Canvas", "fields": { "camera": "$camera" } }],
      "children": [
        { "name": "mainui", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "children": [
            { "name": "fieldsOnly", "shown": false, "rect": {},
              "components": [{ "component": "UIOnlyShowInSpecificSceneType", "fields": { "specificSceneType": [0, 2] } }] },
            { "name": "nowhere", "rect": {}, "components": [{ "component": "UIOnlyShowInSpecificSceneType" }] },
            { "id": "controller", "name": "controller", "rect": {},
              "components": [{ "component": "PlayerController", "fields": { "moveJoyStick": "$joystick" } }] },
            { "id": "joystick", "name": "joystick", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "position": [200, 200], "sizeDelta": [240, 240] },
              "components": [{ "component": "Image" }, { "component": "PlayerMoveJoyStick", "fields": { "rocker": "$rocker", "areaSize": 100 } }],
              "children": [{ "id": "rocker", "name": "rocker", "rect": { "sizeDelta": [40, 40] } }] },
            { "id": "log", "name": "log", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "position": [640, 400], "sizeDelta": [400, 200] },
              "components": [{ "component": "GameTextRecords" }],
              "children": [
                { "name": "line", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 20] },
                  "components": [{ "component": "GameTextRecord", "fields": { "textContent": "$text", "textCollapse": "$repeat" } }],
                  "children": [
                    { "id": "text", "name": "text", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }, "components": [{ "component": "Label" }] },
                    { "id": "repeat", "name": "repeat", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }, "components": [{ "component": "Label" }] }
                  ] }
              ] },
            { "id": "scroller", "name": "scroller", "shown": false, "rect": { "sizeDelta": [500, 30] },
              "components": [{ "component": "GameScrollerTip", "fields": { "text": "$scrollText" } }],
              "children": [{ "id": "scrollText", "name": "scrollText", "rect": { "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [0, 0.5], "sizeDelta": [10, 30] },
                             "components": [{ "component": "Label" }] }] },
            { "id": "floating", "name": "floating", "shown": false, "rect": { "sizeDelta": [400, 40] },
              "components": [{ "component": "GameFloatingTips" }],
              "children": [
                { "name": "tip", "shown": false, "rect": { "sizeDelta": [100, 30] },
                  "components": [{ "component": "GameFloatingTip", "fields": { "text": "$tipText", "icon": "$tipIcon" } }],
                  "children": [
                    { "id": "tipText", "name": "tipText", "rect": {}, "components": [{ "component": "Label" }] },
                    { "id": "tipIcon", "name": "tipIcon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage" }] }
                  ] }
              ] }
          ] },
        { "id": "views", "name": "views", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
          "children": [
            { "name": "A", "shown": false, "rect": {}, "components": [{ "component": "RecordingView", "fields": { "zDepthSize": 100 } }] },
            { "name": "B", "shown": false, "rect": {}, "components": [{ "component": "RecordingView", "fields": { "zDepthSize": 50 } }],
              "children": [{ "name": "Inner", "rect": {}, "components": [{ "component": "RecordingView" }] }] },
            { "name": "plain", "rect": {} },
            { "name": "C", "shown": false, "rect": {}, "components": [{ "component": "RecordingView", "fields": { "zDepthSize": 10 } }] }
          ] },
        { "id": "boxes", "name": "boxes", "shown": false, "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [{ "component": "GameConfirmBoxManager" }],
          "children": [
            { "name": "X", "shown": false, "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "position": [200, 600], "sizeDelta": [100, 100] },
              "components": [{ "component": "Image" }, { "component": "RecordingBox", "fields": { "closeOnClickOutArea": true } }] },
            { "name": "Y", "shown": false, "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "position": [400, 600], "sizeDelta": [100, 100] },
              "components": [{ "component": "Image" }, { "component": "RecordingBox", "fields": { "closeOnClickOutArea": true } }] }
          ] },
        { "id": "menu", "name": "menu", "shown": false, "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [{ "component": "MenuPopup", "fields": { "popupPanel": "$panel" } }],
          "children": [
            { "id": "panel", "name": "panel", "rect": {},
              "components": [{ "component": "GridLayout", "fields": { "cellSize": [120, 44], "spacing": [6, 4],
                              "padding": { "left": 8, "right": 8, "top": 10, "bottom": 10 } } }],
              "children": [
                { "name": "entry", "rect": {}, "components": [{ "component": "Image" }, { "component": "Button" }],
                  "children": [{ "name": "caption", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                                 "components": [{ "component": "Label" }] }] }
              ] }
          ] }
      ] }
  ]
})";

// CreateInstance reports a failure through the error log and leaves Instance() null, so the result
// is checked here. Throwing stops the test before the fixture's reference could be bound to
// nothing.
GameUI& MakeRoot() {
    GameUI::CreateInstance(engine::Template("gameui", kRoot));
    GameUI* root = GameUI::Instance();
    if (!root) throw std::logic_error("no root");
    return *root;
}

}  // namespace

// Made on first use and kept until the program ends, so hooks that run while a root is being torn
// down still have somewhere to write. All tests of the program share it, which is why the fixture
// clears it at both ends.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Runs when the component is made, so an empty journal after asking for "PlainView" proves that
// the template was turned down before a node came of it.
void MakingNote::OnCreated() {
    Journal().push_back(GetNode().Name() + " made");
}

// Writes null without quotes and a text within them, so no parameter and an empty one can be told
// apart: "A before null" against "B before ''". The entry is made before the answer, so a refused
// opening is recorded too.
bool RecordingView::OnBeforeOpen(const std::optional<std::string>& param) {
    Journal().push_back(GetNode().Name() + " before " + (param ? "'" + *param + "'" : "null"));
    return !refuses;
}

// Writes first and answers afterwards, so views that pass an event on appear in the journal as
// well, in the order they were asked. The event's parameter is left out.
bool RecordingView::OnViewEvent(std::string_view eventType, const std::any& /*param*/) {
    Journal().push_back(GetNode().Name() + " event " + std::string(eventType));
    return takesEvents;
}

// Follows the "before" entry when an existing view is opened by name; a view that is shown from
// its making writes this one first.
void RecordingView::OnOpend() {
    Journal().push_back(GetNode().Name() + " opened");
}

void RecordingView::OnClosed() {
    Journal().push_back(GetNode().Name() + " closed");
}

// Uses the same wording as a view, so one list can show views and boxes closing in order.
void RecordingBox::OnClosed() {
    Journal().push_back(GetNode().Name() + " closed");
}

// The root is the last member, so screen, input and toolkit exist before it is made and it can
// read the height of 720 at its start.
GameUIFixture::GameUIFixture() : root(MakeRoot()) {
    // The bundle's name is the template's name in lower case below "ui/", which is how a request
    // for "LoadedView" reaches it. Its depth size of 5 differs from those in the root, so its
    // share in a sum can be recognised.
    Define("ui/loadedview", {},
           {{engine::AssetKind::Template, "LoadedView",
             R"({"rect": {}, "components": [{"component": "RecordingView", "fields": {"zDepthSize": 5}}]})"}});
    Define(
        "ui/loadedbox", {},
        {{engine::AssetKind::Template, "LoadedBox", R"({"rect": {}, "components": [{"component": "RecordingBox"}]})"}});
    Define(
        "ui/plainview", {},
        {{engine::AssetKind::Template, "PlainView", R"({"rect": {}, "components": [{"component": "MakingNote"}]})"}});
    // The bundles and the manifest that lists them have to be in place before the loader starts on
    // them.
    Ship({"ui/loadedview", "ui/loadedbox", "ui/plainview"});
    SaveManifest({"ui/loadedview", "ui/loadedbox", "ui/plainview"});
    gamebase::ABManager::Instance().TryInitLoader();
    // The root starts without the script module.
    RunFrames();
    // Takes the one error expected from starting without a script module. Left in the list, it
    // would turn up in the first TakeErrors of a test.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("HotFix.Current is null!")));
    // Drops whatever the views and boxes wrote during the start, so tests can compare the whole
    // journal.
    Journal().clear();
}

// The body runs before the members are destroyed, so the root goes while input, toolkit and screen
// still exist. Some tests have already destroyed it, so this call also happens with no instance
// left. The journal is cleared last, to catch what closing hooks wrote on the way.
GameUIFixture::~GameUIFixture() {
    GameUI::DestoryInstance();
    Journal().clear();
}

// Paths start below the root node, as in "Canvas/views/A". A path that leads nowhere throws with
// its own text, so a misspelt name is reported instead of a null node being used. After a test
// destroys the root, this must not be called.
engine::Node& GameUIFixture::Find(std::string_view path) const {
    engine::Node* node = root.GetNode().Find(path);
    if (!node) throw std::invalid_argument(std::string(path));
    return *node;
}

// Press and release each get their own frames, so the toolkit sees a button held and then let go,
// at one point and without a move.
void GameUIFixture::Tap(engine::Vec2 point) {
    input.Push(engine::PointerDown{point, engine::kMouse});
    RunFrames();
    input.Push(engine::PointerUp{point, engine::kMouse});
    RunFrames();
}

// Ends what DragAndHold began; the two are apart so that a test can look at the state while the
// button is still down.
void GameUIFixture::Release(engine::Vec2 point) {
    input.Push(engine::PointerUp{point, engine::kMouse});
    RunFrames();
}

void GameUIFixture::DragAndHold(engine::Vec2 from, engine::Vec2 to) {
    constexpr int kSteps = 8;
    input.Push(engine::PointerDown{from, engine::kMouse});
    RunFrames();
    for (int step = 1; step <= kSteps; ++step) {
        // The cast keeps the division from being whole-number, which would give 0 until the last
        // step. From (0, 0) to (80, 0) the pointer stops at 10, 20 and so on up to 80, so the last
        // move lands on the target and longer drags pass the threshold of 14 on the way.
        input.Push(engine::PointerMove{glm::mix(from, to, static_cast<float>(step) / kSteps), engine::kMouse});
        RunFrames();
    }
}

}  // namespace game::test
