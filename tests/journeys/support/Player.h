#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Picture.h"

namespace engine {
class Node;
}

namespace journey {

/// Ends a journey with what went wrong and what the screen showed.
class JourneyFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How long a wait may last before the journey fails, in frames of the stepped clock. Never in real time: a loaded
/// machine runs the game and the servers slowly alike, and each frame gives the servers a moment of their own.
struct Patience {
    int frames = 64 * 120;
};

/// One thing that the player did, as a recorder hears it before it is done.
struct Action {
    enum class Kind { Tap, Type, Key };

    Kind kind = Kind::Tap;
    /// Of a tap, in screen pixels from the bottom-left corner, and what was tapped there.
    engine::Vec2 point{0};
    engine::Rect area;
    std::string text;
    engine::Key key = engine::Key::None;
    std::vector<engine::Key> held;
};

/// A player's eyes and hands on the running client. It finds what the screen shows by its text or its name, and acts
/// only through pointer and key events that must pass the real hit test. Every wait is bounded, and a failure throws
/// a JourneyFailure that says what was shown instead.
class Player {
public:
    /// `runFrame` runs one frame of the client. The patience is that of every wait that is not given its own.
    explicit Player(std::function<void()> runFrame, Patience patience = {});

    void RunFrames(int count = 1);
    /// Runs frames until the condition holds.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what) {
        WaitUntil(condition, what, mPatience);
    }
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, Patience patience);

    // Looking

    /// Whether a shown label holds the text, once its markup is taken out.
    bool Sees(std::string_view text) const;
    /// The shown node of that name that a pointer can reach, or null.
    engine::Node* ReachableNode(std::string_view name) const;
    /// The control that a tap on that text would work, or null. Throws when several would do.
    engine::Node* ReachableControl(std::string_view text) const;
    /// The same among the controls inside the node.
    engine::Node* ReachableControlWithin(engine::Node& container, std::string_view text) const;
    /// The texts of the shown labels, without their markup, each once.
    std::vector<std::string> ShownTexts() const;

    // Acting. Each waits until its target is there and reachable.

    /// Taps the middle of the control whose label holds the text; a label with exactly that text wins over one that
    /// only contains it.
    void Tap(std::string_view text);
    void TapNode(std::string_view name);
    /// Taps the first, in the order of the hierarchy, of the reachable nodes of that name.
    void TapFirstNode(std::string_view name);
    /// Taps the control whose label holds the text among those inside the shown node of that name, as Tap does, for
    /// texts that more than one window shows.
    void TapWithin(std::string_view container, std::string_view text);
    /// Taps the reachable node of that name inside the shown node of the container's name.
    void TapNodeWithin(std::string_view container, std::string_view name);
    /// The first shown node of that name, reachable or not, or null.
    engine::Node* ShownNode(std::string_view name) const;
    /// Every shown node of the scenes, parents first.
    static std::vector<engine::Node*> ShownNodes();
    /// Every control that a tap would reach, in the order of the hierarchy.
    static std::vector<engine::Node*> ReachableControls();
    /// The control that a tap at the point would work, or null.
    static engine::Node* ControlAt(engine::Vec2 screenPoint);
    void TapAt(engine::Vec2 screenPoint);
    /// Puts a finger down on the node of that name, moves it by `offset` screen pixels, holds it there for that many
    /// frames and lifts it.
    void DragNode(std::string_view name, engine::Vec2 offset, int holdFrames);
    /// The same, with `whileHeld` done while the finger rests at the end of the drag, before it lifts.
    void DragNode(std::string_view name, engine::Vec2 offset, int holdFrames, const std::function<void()>& whileHeld);
    /// The same from a point of the screen.
    void DragFrom(
        engine::Vec2 screenPoint, engine::Vec2 offset, int holdFrames, const std::function<void()>& whileHeld = [] {});
    /// Into what has the keyboard; throws when nothing has.
    void Type(std::string_view text);
    /// Taps the field of that name, selects what it holds and types over it.
    void TypeInto(std::string_view fieldName, std::string_view text);
    void PressKey(engine::Key key, std::initializer_list<engine::Key> held = {});

    /// Hears every action before it is done, so that it can be played again elsewhere.
    void SetRecorder(std::function<void(const Action&)> recorder) { mRecorder = std::move(recorder); }

    /// Draws the screen as it stands into folder/NAME.png.
    engine::Picture Screenshot(const std::filesystem::path& folder, std::string_view name);

private:
    void TapAt(engine::Vec2 screenPoint, const engine::Rect& area);
    void Record(const Action& action) const;
    void Send(const engine::InputEvent& event);
    engine::PointerId Finger() const;
    [[noreturn]] void Fail(std::string_view what) const;

    std::function<void()> mRunFrame;
    Patience mPatience;
    std::function<void(const Action&)> mRecorder;
};

/// The plain text of a label: its markup tags taken out.
std::string PlainText(std::string_view markup);

}  // namespace journey
