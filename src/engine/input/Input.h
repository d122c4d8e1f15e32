#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Service.h"
#include "engine/input/HitTester.h"
#include "engine/input/PointerRouter.h"

namespace engine {

/// What text entry needs of the desktop.
class TextDevice {
public:
    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    /// Where the caret is on the screen while the player types; nothing when typing has ended.
    virtual void SetTextEntry(const std::optional<Rect>& caret) = 0;

protected:
    ~TextDevice() = default;
};

/// The mouse, the fingers and the keyboard. Devices and tests push events into one queue, which is worked off at the
/// start of each frame: into the handlers of Handlers.h, and into a state that the frame's updates can ask about.
class Input : public Service<Input> {
public:
    Input();

    void Push(const InputEvent& event);

    // State. Something that went down and up within one frame went down, and is not held.

    bool IsHeld(Key key) const { return mHeldKeys[Index(key)]; }
    bool WentDown(Key key) const { return mNewKeys[Index(key)]; }
    bool IsHeld(MouseButton button) const { return mHeldButtons[Index(button)]; }
    bool WentDown(MouseButton button) const;
    Vec2 MousePosition() const { return mMousePosition; }
    /// Every mouse button and finger that went down in this frame, oldest first.
    std::span<const PointerDown> NewPresses() const { return mNewPresses; }

    // Pointers

    /// What a press at that screen point would hit, or null.
    Node* HitAt(Vec2 screenPoint) const;
    void SetHitTester(Ref<HitTester> tester) { mHitTester = tester; }

    /// How many pixels a pointer may move before a drag begins.
    float DragThreshold() const { return mPointers.DragThreshold(); }
    void SetDragThreshold(float pixels) { mPointers.SetDragThreshold(pixels); }

    // Focus. A press gives it to the nearest node with a FocusHandler, or to nobody.

    /// The node that hears the keyboard, or null.
    Node* Focused() const { return mFocus.GetNode(); }
    /// The handlers are told at once, the old ones first.
    void SetFocus(Node* node);

    // Text entry

    /// Lets text and input methods through, until StopTextEntry or a change of focus. Call it again when the caret
    /// moves: the list of candidates opens beside this rectangle of the screen.
    void StartTextEntry(const Rect& caret) { SetTextEntry(caret); }
    void StopTextEntry() { SetTextEntry(std::nullopt); }
    /// The caret while text entry is on.
    const std::optional<Rect>& TextEntry() const { return mTextEntry; }

    /// The desktop's clipboard, or without a device one of our own.
    std::string ClipboardText() const;
    void SetClipboardText(std::string text);
    void SetTextDevice(Ref<TextDevice> device) { mTextDevice = device; }

private:
    static constexpr std::size_t kButtonCount = 3;

    static std::size_t Index(auto value) { return static_cast<std::size_t>(value); }

    void ProcessQueue();
    void Handle(const PointerDown& down);
    void Handle(const PointerMove& move);
    void Handle(const PointerUp& up);
    void Handle(const WheelTurn& turn);
    void Handle(const KeyDown& down);
    void Handle(const KeyUp& up);
    void Handle(const TextTyped& typed);
    void Handle(const TextComposed& composed);
    void Handle(const ReleaseAll& release);

    void DropHiddenTargets();
    void RefreshHover();
    void FocusNext(bool backwards);
    void SetTextEntry(const std::optional<Rect>& caret);

    std::vector<InputEvent> mQueue;
    std::vector<InputEvent> mBatch;

    std::bitset<kKeyCount> mHeldKeys;
    std::bitset<kKeyCount> mNewKeys;
    std::bitset<kButtonCount> mHeldButtons;
    std::vector<PointerDown> mNewPresses;
    Vec2 mMousePosition{0};
    bool mIsMousePresent = false;

    Ref<HitTester> mHitTester;
    PointerRouter mPointers;
    Recipients<FocusHandler> mFocus;

    Ref<TextDevice> mTextDevice;
    std::optional<Rect> mTextEntry;
    std::string mClipboard;
};

}  // namespace engine
