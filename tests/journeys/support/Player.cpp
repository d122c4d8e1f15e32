/*
 * Works the game's screen as a finger and a keyboard do: it searches the shown nodes for a label
 * or a name, waits until a match can be reached, and pushes input events at its place. The
 * searches walk the scenes afresh on each try, and WaitUntil runs frames between tries. Send runs
 * frames after each event, so that time passes in the game between a press and its release. A
 * search that finds nothing is tried again until patience ends, while several matches end the wait
 * at once with a JourneyFailure where a single one is demanded.
 */
#include "journeys/support/Player.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectComponent.h"
#include "engine/ui/Toolkit.h"
#include "sulo.CoreModule/Files.h"

namespace journey {
namespace {

using engine::Hidden;
using engine::Node;

/// Lets the servers' and the client's other threads go on between frames.
constexpr auto kBetweenFrames = std::chrono::milliseconds(1);
/// How many of the shown texts a failure quotes.
constexpr std::size_t kMostQuotedTexts = 60;

// Visits the persistent scene's nodes before the current scene's, which decides what "first" means
// to the callers. The inner callback returns false because true would end the search at that node.
template <class Visit>
void ForEachShownNode(Visit&& visit) {
    auto& world = engine::World::Instance();
    for (engine::Scene* scene : {&world.PersistentScene(), &world.CurrentScene()}) {
        for (const auto& root : scene->Roots()) {
            root->FindInSubtree(Hidden::Skip, [&](Node& node) {
                visit(node);
                return false;
            });
        }
    }
}

// A node without a rectangle has no place to tap, so it does not count however visible it is.
bool IsReachable(Node& node) {
    return engine::RectNode::From(&node) && engine::Toolkit::Instance().IsExposed(node);
}

// A component that is switched off does not count, so a button whose press handler is inactive is
// no control.
bool IsControl(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        return component->IsActive() && dynamic_cast<const engine::PressHandler*>(component.get());
    });
}

// Starts at the node itself and climbs to the nearest control, since a button's label is often a
// child of the node that takes the press.
Node* ControlAround(Node& node) {
    for (Node* here = &node; here; here = here->Parent()) {
        if (IsControl(*here)) return here;
    }
    return nullptr;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n");
    // Blank text must leave here, as substr would throw on npos.
    if (first == std::string_view::npos) return {};
    // For " Go " the first kept index is 1 and the last 2, so the length is 2 - 1 + 1 = 2.
    return std::string(text.substr(first, text.find_last_not_of(" \t\n") - first + 1));
}

// Throws rather than return an empty area, whose centre would be no sensible place to tap. A node
// without a rectangle ends the same way.
engine::Rect AreaOnScreen(Node& node) {
    const auto* rect = engine::RectNode::From(&node);
    const auto area = rect ? engine::LocalToScreen(node, rect->GetRect()) : engine::Rect{};
    if (area.IsEmpty()) throw JourneyFailure(node.Path() + " is not on the screen");
    return area;
}

std::string Quoted(const std::vector<std::string>& texts) {
    std::string list;
    for (std::size_t i = 0; i < texts.size() && i < kMostQuotedTexts; ++i) list += "\n  \"" + texts[i] + '"';
    if (texts.size() > kMostQuotedTexts) list += "\n  ...";
    return list;
}

/// The control that a tap on the text would work among the nodes that `forEach` visits; a label with exactly that
/// text wins over one that only contains it. Throws when several would do.
template <class ForEach>
Node* ChooseControl(ForEach&& forEach, std::string_view text) {
    std::vector<Node*> exact;
    std::vector<Node*> partial;
    forEach([&](Node& node) {
        const auto* label = node.GetComponent<engine::Label>();
        if (!label || !label->IsActive()) return;
        const std::string plain = Trimmed(PlainText(label->Text()));
        if (plain.find(text) == std::string::npos) return;
        Node* control = ControlAround(node);
        // Labels outside a control, and controls that cannot be reached now, drop out before the
        // count, so they never make a text ambiguous.
        if (!control || !IsReachable(*control)) return;
        // With "Enter" and "Enter server" on two buttons, the text "Enter" takes the first. With
        // "Enter server" and "Enter name" alone, both are partial matches and the choice throws.
        auto& list = plain == text ? exact : partial;
        // Two matching labels in one button lead to the same control, which must count once.
        if (std::ranges::find(list, control) == list.end()) list.push_back(control);
    });
    const auto& chosen = exact.empty() ? partial : exact;
    if (chosen.size() > 1) {
        std::vector<std::string> paths;
        for (const Node* control : chosen) paths.push_back(control->Path());
        throw JourneyFailure("More than one control is labelled \"" + std::string(text) + "\":" + Quoted(paths));
    }
    return chosen.empty() ? nullptr : chosen.front();
}

}  // namespace

// Drops markup tags, brackets included: "<b>Go</b>" gives "Go". The order of the checks matters,
// as '<' must open the tag before the append and '>' close it after. A '<' that is never closed
// swallows the rest of the text.
std::string PlainText(std::string_view markup) {
    std::string plain;
    bool isInTag = false;
    for (const char c : markup) {
        if (c == '<') isInTag = true;
        if (!isInTag) plain += c;
        if (c == '>') isInTag = false;
    }
    return plain;
}

Player::Player(std::function<void()> runFrame, Patience patience)
    : mRunFrame(std::move(runFrame)), mPatience(patience) {}

// Runs the frames back to back, without the pause that WaitUntil makes for other threads. A count
// of zero or less runs none.
void Player::RunFrames(int count) {
    while (count-- > 0) mRunFrame();
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view what, Patience patience) {
    // The condition is tested before each frame and once after the last: a patience of 3 frames
    // gives 4 tests. No frame runs once it holds, so a node that the condition found can be used
    // right after the wait.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= patience.frames) {
            Fail("Waited in vain for " + std::string(what) + " (" + std::to_string(frame) + " frames).");
        }
        RunFrames();
        std::this_thread::sleep_for(kBetweenFrames);
    }
}

// Asks only for an active label on a shown node, not for one that can be reached, so text behind a
// window counts too. The text must lie within a single label.
bool Player::Sees(std::string_view text) const {
    bool isSeen = false;
    ForEachShownNode([&](Node& node) {
        const auto* label = node.GetComponent<engine::Label>();
        isSeen = isSeen || (label && label->IsActive() && PlainText(label->Text()).find(text) != std::string::npos);
    });
    return isSeen;
}

// Takes the first match where TapNode would throw, which suits names that repeat, such as rows of
// a list.
void Player::TapFirstNode(std::string_view name) {
    Node* first = nullptr;
    WaitUntil(
        [&] {
            ForEachShownNode([&](Node& node) {
                if (!first && node.Name() == name && IsReachable(node)) first = &node;
            });
            return first != nullptr;
        },
        "a reachable node named " + std::string(name));
    const auto area = AreaOnScreen(*first);
    TapAt(area.Center(), area);
}

Node* Player::ReachableNode(std::string_view name) const {
    std::vector<Node*> found;
    ForEachShownNode([&](Node& node) {
        if (node.Name() == name && IsReachable(node)) found.push_back(&node);
    });
    // Thrown from inside a WaitUntil condition, this ends the wait at once, even if a later frame
    // would have left one match.
    if (found.size() > 1) throw JourneyFailure("More than one reachable node is named " + std::string(name));
    return found.empty() ? nullptr : found.front();
}

Node* Player::ReachableControl(std::string_view text) const {
    return ChooseControl([](auto&& visit) { ForEachShownNode(visit); }, text);
}

Node* Player::ReachableControlWithin(Node& container, std::string_view text) const {
    return ChooseControl(
        [&](auto&& visit) {
            container.FindInSubtree(Hidden::Skip, [&](Node& node) {
                visit(node);
                return false;
            });
        },
        text);
}

// Gives each text once, in the order of the visit, without tags or surrounding blanks.
std::vector<std::string> Player::ShownTexts() const {
    std::vector<std::string> texts;
    ForEachShownNode([&](Node& node) {
        const auto* label = node.GetComponent<engine::Label>();
        if (!label || !label->IsActive()) return;
        std::string plain = Trimmed(PlainText(label->Text()));
        if (!plain.empty() && std::ranges::find(texts, plain) == texts.end()) texts.push_back(std::move(plain));
    });
    return texts;
}

void Player::Tap(std::string_view text) {
    Node* control = nullptr;
    WaitUntil([&] { return (control = ReachableControl(text)) != nullptr; },
              "a reachable control labelled \"" + std::string(text) + '"');
    const auto area = AreaOnScreen(*control);
    TapAt(area.Center(), area);
}

std::vector<Node*> Player::ShownNodes() {
    std::vector<Node*> shown;
    ForEachShownNode([&](Node& node) { shown.push_back(&node); });
    return shown;
}

std::vector<Node*> Player::ReachableControls() {
    std::vector<Node*> controls;
    ForEachShownNode([&](Node& node) {
        if (IsControl(node) && IsReachable(node)) controls.push_back(&node);
    });
    return controls;
}

Node* Player::ControlAt(engine::Vec2 screenPoint) {
    // The hit may be an icon or a label inside a button, so the control is looked for from there
    // upwards.
    Node* hit = engine::Toolkit::Instance().HitAt(screenPoint);
    return hit ? ControlAround(*hit) : nullptr;
}

Node* Player::ShownNode(std::string_view name) const {
    Node* first = nullptr;
    ForEachShownNode([&](Node& node) {
        if (!first && node.Name() == name) first = &node;
    });
    return first;
}

void Player::TapWithin(std::string_view container, std::string_view text) {
    Node* control = nullptr;
    // The window need not be reachable in its middle, only the control.
    WaitUntil(
        [&] {
            // Looked up again on each try, so the container may appear, or be replaced, during the
            // wait.
            Node* within = ShownNode(container);
            return within && (control = ReachableControlWithin(*within, text)) != nullptr;
        },
        "a reachable control labelled \"" + std::string(text) + "\" in " + std::string(container));
    const auto area = AreaOnScreen(*control);
    TapAt(area.Center(), area);
}

void Player::TapNodeWithin(std::string_view container, std::string_view name) {
    Node* found = nullptr;
    WaitUntil(
        [&] {
            Node* within = ShownNode(container);
            // The first reachable match wins here, and duplicates are no failure. Names outside
            // the container do not matter, which tells apart windows that use the same node names.
            found = within ? within->FindInSubtree(Hidden::Skip,
                                                   [&](Node& node) { return node.Name() == name && IsReachable(node); })
                           : nullptr;
            return found != nullptr;
        },
        "a reachable node named " + std::string(name) + " in " + std::string(container));
    const auto area = AreaOnScreen(*found);
    TapAt(area.Center(), area);
}

void Player::TapNode(std::string_view name) {
    Node* node = nullptr;
    WaitUntil([&] { return (node = ReachableNode(name)) != nullptr; }, "a reachable node named " + std::string(name));
    const auto area = AreaOnScreen(*node);
    TapAt(area.Center(), area);
}

void Player::DragNode(std::string_view name, engine::Vec2 offset, int holdFrames) {
    DragNode(name, offset, holdFrames, [] {});
}

void Player::DragNode(std::string_view name, engine::Vec2 offset, int holdFrames,
                      const std::function<void()>& whileHeld) {
    Node* node = nullptr;
    WaitUntil([&] { return (node = ReachableNode(name)) != nullptr; }, "a reachable node named " + std::string(name));
    DragFrom(AreaOnScreen(*node).Center(), offset, holdFrames, whileHeld);
}

void Player::DragFrom(engine::Vec2 from, engine::Vec2 offset, int holdFrames, const std::function<void()>& whileHeld) {
    // In a few steps, as a finger moves, so that the drag has begun before the finger gets there.
    constexpr int kSteps = 4;
    Send(engine::PointerDown{from, Finger()});
    for (int step = 1; step <= kSteps; ++step) {
        // An offset of 100 gives moves to 25, 50, 75 and 100. The cast keeps the division in
        // floats; whole numbers would give 0 until the last step.
        Send(engine::PointerMove{from + offset * (static_cast<float>(step) / kSteps), Finger()});
    }
    RunFrames(holdFrames);
    // Runs with the finger still down at the end of the way, so the steps can look at what shows
    // only during a drag.
    whileHeld();
    Send(engine::PointerUp{from + offset, Finger()});
}

void Player::TapAt(engine::Vec2 screenPoint) {
    constexpr float kFingerWidth = 24;
    // A tap without a node gets a square around the point as its area: (100, 50) gives x from 88
    // to 112 and y from 38 to 62. The area goes to the recorder only; the press lands on the
    // point.
    TapAt(screenPoint,
          {screenPoint.x - kFingerWidth / 2, screenPoint.y - kFingerWidth / 2, kFingerWidth, kFingerWidth});
}

void Player::TapAt(engine::Vec2 screenPoint, const engine::Rect& area) {
    Record({.kind = Action::Kind::Tap, .point = screenPoint, .area = area});
    Send(engine::PointerDown{screenPoint, Finger()});
    Send(engine::PointerUp{screenPoint, Finger()});
}

void Player::Type(std::string_view text) {
    // Checked before anything is recorded, so a failed attempt leaves no action behind.
    if (!engine::Input::Instance().Focused())
        Fail("Nothing has the keyboard to type \"" + std::string(text) + "\" into.");
    Record({.kind = Action::Kind::Type, .text = std::string(text)});
    Send(engine::TextTyped{std::string(text)});
}

// The tap gives the field the keyboard, which Type demands, and the two key presses clear what it
// held, so that the text replaces it. A recorder hears four actions: a tap, two keys and the
// typing.
void Player::TypeInto(std::string_view fieldName, std::string_view text) {
    TapNode(fieldName);
    PressKey(engine::Key::A, {engine::Key::Control});
    PressKey(engine::Key::Backspace);
    Type(text);
}

void Player::PressKey(engine::Key key, std::initializer_list<engine::Key> held) {
    Record({.kind = Action::Kind::Key, .key = key, .held = held});
    auto& input = engine::Input::Instance();
    // Modifiers go down before the key and come up after it, so that the key's own events both
    // arrive while they are held.
    for (const engine::Key modifier : held) input.Push(engine::KeyDown{modifier});
    input.Push(engine::KeyDown{key});
    RunFrames();
    input.Push(engine::KeyUp{key});
    for (const engine::Key modifier : held) input.Push(engine::KeyUp{modifier});
    RunFrames();
}

engine::Picture Player::Screenshot(const std::filesystem::path& folder, std::string_view name) {
    // Lets the game draw what the last action changed before the picture is taken.
    RunFrames();
    engine::Picture picture = engine::Window::Instance().Screenshot();
    std::filesystem::create_directories(folder);
    sulo::WriteFile(folder / (std::string(name) + ".png"), picture.EncodePng());
    return picture;
}

// Does nothing when no recorder is set.
void Player::Record(const Action& action) const {
    if (mRecorder) mRecorder(action);
}

void Player::Send(const engine::InputEvent& event) {
    engine::Input::Instance().Push(event);
    RunFrames();
}

engine::PointerId Player::Finger() const {
    // The mouse stands for a finger everywhere but on the desktop.
    const auto* device = engine::Device::TryInstance();
    // Without a device the pointer is 0, as on a phone.
    return device && device->GetPlatform() == engine::Platform::Windows ? engine::kMouse : 0;
}

// Always throws, which is what ends the loop in WaitUntil. The shown texts are gathered at this
// moment, so the message tells what the player saw instead.
void Player::Fail(std::string_view what) const {
    throw JourneyFailure(std::string(what) + "\nThe screen showed:" + Quoted(ShownTexts()));
}

}  // namespace journey
