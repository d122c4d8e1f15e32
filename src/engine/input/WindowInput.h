#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/Input.h"

union SDL_Event;

namespace engine {

class Window;

/// Feeds Input with the window's mouse, fingers and keyboard, and lends it the desktop's clipboard and input methods.
class WindowInput : public Object, public TextDevice {
public:
    enum class Mouse {
        AsMouse,
        /// The left button is a finger; of the rest only the wheel is heard.
        AsFinger,
    };

    WindowInput(Window& window, Input& input, Mouse mouse);

    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    void SetTextEntry(const std::optional<Rect>& caret) override;

private:
    /// The system's names for a touch device and for a finger on it.
    using Contact = std::pair<std::int64_t, std::int64_t>;

    void Translate(const SDL_Event& event);
    void TranslateMouseButton(const SDL_Event& event);
    void TranslateFinger(const SDL_Event& event);
    void TranslateWindow(const SDL_Event& event);
    void MoveMouse(int x, int y);

    void PressFinger(Contact contact, Vec2 position);
    void MoveFinger(Contact contact, Vec2 position);
    void LiftFinger(Contact contact, Vec2 position);
    std::optional<PointerId> FingerOf(const std::optional<Contact>& contact) const;

    Input& mInput;
    Mouse mMouse;
    Vec2 mMousePosition{0};
    /// By finger number; a new contact gets the lowest that is free.
    std::vector<std::optional<Contact>> mContacts;
};

}  // namespace engine
