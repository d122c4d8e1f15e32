/*
 * Turns SDL events into the events that Input understands. The window hands each event to
 * Translate, which sorts it by type; keys, text and the wheel go straight to mInput, while the
 * mouse, fingers and window changes pass through methods of their own. Real fingers, and the mouse
 * when it plays a finger, share mContacts, where a contact's index is its pointer number from
 * press to lift. Text flows the other way too: the clipboard and text entry calls pass requests on
 * to SDL.
 */
#include "engine/input/WindowInput.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "engine/platform/Window.h"
#include "sulo.CoreModule/Unicode.h"

namespace engine {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

// The entry that the left mouse button takes in mContacts when it acts as a finger.
// TranslateFinger drops every finger of this touch device, so no real contact can share it.
constexpr std::pair<std::int64_t, std::int64_t> kMouseContact{SDL_MOUSE_TOUCHID, 0};

// Keys outside the runs that KeyOf computes. Left and right modifiers fold into one key, as do the
// two Enters.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_TAB, Key::Tab},           {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_SPACE, Key::Space},       {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_INSERT, Key::Insert},     {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},       {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},         {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},  {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},   {SDLK_LCTRL, Key::Control},     {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},       {SDLK_RALT, Key::Alt},
};

// Relies on Key listing the letters, the digits and F1 to F12 without gaps and in SDL's order:
// SDLK_c is two steps after SDLK_a and so becomes Key::A + 2. A key without a match becomes
// Key::None, which Translate still pushes.
Key KeyOf(SDL_Keycode code) {
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return after(Key::F1, code - SDLK_F1);
    const auto* named = std::ranges::find(kNamedKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return named != std::end(kNamedKeys) ? named->second : Key::None;
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace

WindowInput::WindowInput(Window& window, Input& input, Mouse mouse) : mInput(input), mMouse(mouse) {
    // Without this a long composition arrives cut to a few characters.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    window.OnEvent().Add(Bind(this, &WindowInput::Translate));
    input.SetTextDevice(this);
    // SDL starts with text entry on, and an input method would then swallow the game's keys.
    WindowInput::SetTextEntry(input.TextEntry());
}

std::string WindowInput::ClipboardText() const {
    // SDL returns a copy that the caller must give back with SDL_free, which the pointer does on
    // every way out. Null becomes an empty string.
    const SdlText text(SDL_GetClipboardText(), &SDL_free);
    return text ? sulo::ToValidUtf8(text.get()) : std::string();
}

void WindowInput::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

// No caret means that nobody is typing. Otherwise the caret arrives in screen coordinates, and a
// further call while entry is active only moves the place where the input method shows its list.
void WindowInput::SetTextEntry(const std::optional<Rect>& caret) {
    if (!caret) {
        SDL_StopTextInput();
        return;
    }

    const Screen& screen = Screen::Instance();
    // A caret outside the screen is pulled to its edge: on a screen 800 wide, x = 1000 gives 1.25,
    // is clamped to 1 and ends at 800.
    const auto toWindow = [&screen](Vec2 point) {
        const Vec2 size = screen.Size();
        return IVec2(screen.ScreenToWindow(Vec2(Clamp01(point.x / size.x), Clamp01(point.y / size.y)) * size));
    };
    const IVec2 bottomLeft = toWindow(caret->Min());
    const IVec2 topRight = toWindow(caret->Max());
    // Screen y grows upwards and window y downwards, so the top has the smaller window y. A bottom
    // at 300 and a top at 280 give y 280 and height 20.
    SDL_Rect place{bottomLeft.x, topRight.y, topRight.x - bottomLeft.x, bottomLeft.y - topRight.y};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

void WindowInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse motion. Those are dropped here, since the fingers
            // arrive as events of their own.
            if (event.motion.which != SDL_TOUCH_MOUSEID) MoveMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TranslateMouseButton(event); break;
        case SDL_MOUSEWHEEL:
            // The wheel turns at the place where MoveMouse last put the mouse.
            mInput.Push(WheelTurn{mMousePosition, {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateFinger(event); break;
        case SDL_KEYDOWN: mInput.Push(KeyDown{KeyOf(event.key.keysym.sym)}); break;
        case SDL_KEYUP: mInput.Push(KeyUp{KeyOf(event.key.keysym.sym)}); break;
        case SDL_TEXTINPUT: mInput.Push(TextTyped{sulo::ToValidUtf8(event.text.text)}); break;
        case SDL_TEXTEDITING: mInput.Push(TextComposed{sulo::ToValidUtf8(event.edit.text), event.edit.start}); break;
        case SDL_TEXTEDITING_EXT: {
            // The text of an extended event is allocated by SDL and belongs to whoever handles it,
            // unlike the array inside SDL_TEXTEDITING.
            const SdlText text(event.editExt.text, &SDL_free);
            mInput.Push(TextComposed{sulo::ToValidUtf8(text.get()), event.editExt.start});
            break;
        }
        case SDL_WINDOWEVENT: TranslateWindow(event); break;
        default: break;
    }
}

void WindowInput::TranslateMouseButton(const SDL_Event& event) {
    // The system repeats the first finger as a mouse.
    const auto button = ButtonOf(event.button.button);
    if (!button || event.button.which == SDL_TOUCH_MOUSEID) return;
    // Moving first brings mMousePosition up to date for the press or release below. As a finger,
    // the mouse has no contact before its press, so then no move is pushed ahead of the
    // PointerDown.
    MoveMouse(event.button.x, event.button.y);

    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    if (mMouse == Mouse::AsMouse) {
        isDown ? mInput.Push(PointerDown{mMousePosition, kMouse, *button})
               : mInput.Push(PointerUp{mMousePosition, kMouse, *button});
    } else if (button == MouseButton::Left) {
        isDown ? PressFinger(kMouseContact, mMousePosition) : LiftFinger(kMouseContact, mMousePosition);
    }
}

void WindowInput::TranslateFinger(const SDL_Event& event) {
    // The system may repeat the mouse as a finger, and a touch pad's fingers are not on the screen.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Device types above DIRECT are the touch pads. A device of unknown type has a value below it
    // and is let through.
    if (finger.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    const Contact contact{finger.touchId, finger.fingerId};
    // SDL gives fractions of the window, counted from the top. With a screen 600 high, y = 0.25
    // becomes 0.75 * 600 = 450 from the bottom.
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(Screen::Instance().Size());
    switch (event.type) {
        case SDL_FINGERDOWN: PressFinger(contact, position); break;
        case SDL_FINGERUP: LiftFinger(contact, position); break;
        default: MoveFinger(contact, position); break;
    }
}

void WindowInput::TranslateWindow(const SDL_Event& event) {
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // ReleaseAll ends every pointer at once, so the contacts are forgotten too. If a finger
        // held through this is lifted later, LiftFinger no longer knows it and pushes nothing.
        mContacts.clear();
        // With a button held the mouse stays where it was, so that a drag across the window's edge
        // is not thrown to a place off the screen.
        mInput.Push(ReleaseAll{});
    } else if (event.window.event == SDL_WINDOWEVENT_LEAVE && SDL_GetMouseState(nullptr, nullptr) == 0) {
        // Off the screen, so that nothing at the window's edge stays hovered.
        MoveMouse(-1, -1);
    }
}

void WindowInput::MoveMouse(int x, int y) {
    // The middle of the point, so that the window's top row is not just above the screen.
    mMousePosition = Screen::Instance().WindowToScreen(Vec2(x, y) + 0.5F);
    if (mMouse == Mouse::AsMouse) {
        mInput.Push(PointerMove{mMousePosition});
    } else {
        MoveFinger(kMouseContact, mMousePosition);
    }
}

// A known contact keeps its number, and a new one takes the first empty entry before the list
// grows. With fingers 0, 1 and 2 down, lifting 1 and pressing another gives the new one number 1.
void WindowInput::PressFinger(Contact contact, Vec2 position) {
    if (!FingerOf(contact)) {
        const auto unused = FingerOf(std::nullopt);
        (unused ? mContacts[*unused] : mContacts.emplace_back()) = contact;
    }
    mInput.Push(PointerDown{position, *FingerOf(contact)});
}

void WindowInput::MoveFinger(Contact contact, Vec2 position) {
    // Unknown contacts are dropped, such as the mouse playing a finger while its button is up.
    if (const auto finger = FingerOf(contact)) mInput.Push(PointerMove{position, *finger});
}

void WindowInput::LiftFinger(Contact contact, Vec2 position) {
    const auto finger = FingerOf(contact);
    if (!finger) return;
    // The entry is emptied and not erased, because erasing would renumber the fingers after it
    // while they are still down.
    mContacts[*finger].reset();
    mInput.Push(PointerUp{position, *finger});
}

// An empty contact matches the first free entry, which is how PressFinger looks for a number to
// reuse.
std::optional<PointerId> WindowInput::FingerOf(const std::optional<Contact>& contact) const {
    const auto found = std::ranges::find(mContacts, contact);
    if (found == mContacts.end()) return std::nullopt;
    return static_cast<PointerId>(found - mContacts.begin());
}

}  // namespace engine
