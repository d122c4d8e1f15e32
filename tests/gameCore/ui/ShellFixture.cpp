/*
 * Builds the interface shell from an embedded JSON template and wraps it in a fixture for view
 * tests. MakeShell empties the string table and instantiates the template, and the fixture's
 * constructor binds its reference to the result. Tests then address nodes by slash-separated paths
 * below the shell, with Find as the single lookup behind the text and visibility helpers. A failed
 * setup or an unknown path throws instead of handing back null.
 */
#include "gameCore/ui/ShellFixture.h"

#include "engine/assets/Template.h"
#include "gameCore/app/StringConfig.h"

namespace game::test {

namespace {

/// The shell, in the engine's template JSON.
constexpr std::string_view kShell = R"({
  "components": [{ "component": "AppGUI" }],
  "children": [
    { "name": "defaultLoading", "shown": false, "rect": {}, "components": [{ "component": "DefaultLoadingView" }],
      "children": [
        { "name": "background", "rect": {}, "components": [{ "component": "Image" }] },
        { "name": "progressBar", "rect": {}, "components": [{ "component": "Slider" }] },
        { "name": "progressText", "rect": {}, "components": [{ "component": "Label" }] },
        { "name": "tip", "rect": {}, "components": [{ "component": "Label" }] }
      ] },
    { "name": "fadeLoading", "shown": false, "rect": {},
      "components": [{ "component": "Image" }, { "component": "FadeLoadingView" }] },
    { "name": "waiting", "shown": false, "rect": {}, "components": [{ "component": "WaitingView" }] },
    { "name": "inputBox", "shown": false, "rect": {}, "components": [{ "component": "MessageInputBoxView" }],
      "children": [
        { "name": "content", "rect": {}, "components": [{ "component": "InputField" }] },
        { "name": "okBtn", "rect": {}, "components": [{ "component": "Button" }],
          "children": [{ "name": "caption", "rect": {}, "components": [{ "component": "Label" }] }] },
        { "name": "cancelBtn", "rect": {}, "components": [{ "component": "Button" }],
          "children": [{ "name": "caption", "rect": {}, "components": [{ "component": "Label" }] }] }
      ] },
    { "name": "messageBox", "shown": false, "rect": {}, "components": [{ "component": "MessageBoxView" }],
      "children": [
        { "name": "Content", "rect": {}, "components": [{ "component": "Label" }] },
        { "name": "okBtn", "rect": {}, "components": [{ "component": "Button" }],
          "children": [{ "name": "caption", "rect": {}, "components": [{ "component": "Label" }] }] },
        { "name": "cancelBtn", "rect": {}, "components": [{ "component": "Button" }],
          "children": [{ "name": "caption", "rect": {}, "components": [{ "component": "Label" }] }] }
      ] },
    { "name": "tip", "shown": false, "rect": {}, "components": [{ "component": "TippingView" }],
      "children": [{ "name": "text", "rect": {}, "components": [{ "component": "Label" }] }] },
    { "name": "screenFade", "shown": false, "rect": {},
      "components": [{ "component": "Image" }, { "component": "ScreenFade" }] }
  ]
})";

}  // namespace

AppGUI& MakeShell() {
    StringConfig::Clear();
    // Tests reach the children by the names in kShell, and case counts: the message box has
    // "Content" but the input box has "content".
    AppGUI* shell = AppGUI::CreateInstance(engine::Template("appgui", kShell));
    if (!shell) throw std::logic_error("no shell");
    return *shell;
}

// The BundleShelf base is constructed before this initializer runs, so MakeShell can rely on it.
// The reference owns nothing and cannot be bound to another shell later.
ShellFixture::ShellFixture() : shell(MakeShell()) {}

// This body runs before the base class's destructor, so strings that a test added are gone before
// the base is taken down.
ShellFixture::~ShellFixture() {
    StringConfig::Clear();
}

engine::Node& ShellFixture::Find(std::string_view path) const {
    engine::Node* node = shell.GetNode().Find(path);
    // The exception carries the path, so a failing test names the node that was not found.
    if (!node) throw std::invalid_argument(std::string(path));
    return *node;
}

std::string ShellFixture::TextOf(std::string_view path) const {
    // The node must carry a Label, because only the path itself is checked.
    return Find(path).GetComponent<engine::Label>()->Text();
}

}  // namespace game::test
