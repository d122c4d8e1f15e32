/*
 * Raises hand-made SDL events on a window and checks what the engine's input and an on-screen
 * button make of them. Each test builds a WindowInput and never calls it: while it lives, it
 * carries the window's events into the shared input object. The last test goes the other way, from
 * input to SDL's text entry and clipboard.
 */
#include <SDL.h>

#include "engine/input/WindowInput.h"
#include "engine/support/UiTest.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

using testing::ElementsAre;

class WindowInputTest : public test::UiTest {
protected:
    WindowInputTest() {
        auto& button = Add<Graphic>(root, "button", {0, 620, 100, 100}).GetNode().AddComponent<Button>();
        button.onClick.Add(Unowned([this] { ++clicks; }));
    }

    void Raise(std::initializer_list<SDL_Event> events) {
        // The whole batch goes in before a frame runs, so a press and its release can arrive
        // together and must still count as a click.
        for (const SDL_Event& event : events) GetWindow().OnEvent().Raise(event);
        RunFrames();
    }

    /// Near the window's top-left corner.
    static SDL_Event Mouse(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        // SDL_Event is a union whose members all start with the type, so filling one member sets
        // the event's type too.
        return {.button = {.type = type, .which = which, .button = button, .x = 10, .y = 0}};
    }

    static SDL_Event Finger(Uint32 type, SDL_FingerID finger) {
        // SDL gives finger positions as fractions of the window, not in pixels.
        return {.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = 0.05F, .y = 0.05F}};
    }

    static SDL_Event KeyPress(SDL_Keycode code) { return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}; }

    std::vector<PointerId> NewPointers() const {
        std::vector<PointerId> pointers;
        for (const PointerDown& down : input.NewPresses()) pointers.push_back(down.pointer);
        return pointers;
    }

    int clicks = 0;
};

TEST_F(WindowInputTest, FingersTakeTheLowestFreeNumberAndAreNotDoubledByTheMouse) {
    const WindowInput device(GetWindow(), input, WindowInput::Mouse::AsMouse);

    // Finger 901 gets 0 and 902 gets 1; lifting 901 frees 0 for 903. The SDL_TOUCH_MOUSEID events
    // are SDL's mouse copies of touches and must add no pointer. The one click is 901's, as the
    // other fingers stay down.
    Raise({Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERDOWN, 901),
           Finger(SDL_FINGERDOWN, 902), Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
           Finger(SDL_FINGERUP, 901), Finger(SDL_FINGERDOWN, 903), Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT)});
    EXPECT_THAT(NewPointers(), ElementsAre(0, 1, 0, kMouse));
    EXPECT_TRUE(input.IsHeld(MouseButton::Right));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, TheMouseCanBeAFingerOnAScreenSmallerThanTheWindow) {
    const WindowInput device(GetWindow(), input, WindowInput::Mouse::AsFinger);
    screen.SetResolution({640, 360});

    Raise({Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONDOWN), Mouse(SDL_MOUSEBUTTONUP)});
    EXPECT_THAT(NewPointers(), ElementsAre(0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, LosingTheWindowsFocusLetsGoOfEverything) {
    const WindowInput device(GetWindow(), input, WindowInput::Mouse::AsMouse);
    const auto heldKeys = [&] {
        return std::ranges::count_if(std::array{Key::Z, Key::Digit9, Key::F12, Key::Enter},
                                     [&](Key key) { return input.IsHeld(key); });
    };

    // The keypad's Enter counts as Key::Enter, which makes four held keys.
    Raise({KeyPress(SDLK_z), KeyPress(SDLK_9), KeyPress(SDLK_F12), KeyPress(SDLK_KP_ENTER), KeyPress(SDLK_MUTE),
           Mouse(SDL_MOUSEBUTTONDOWN)});
    EXPECT_EQ(heldKeys(), 4);
    // The release comes after the loss of focus has dropped the press, so it must not complete a
    // click.
    Raise({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}, Mouse(SDL_MOUSEBUTTONUP)});
    EXPECT_EQ(heldKeys(), 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WindowInputTest, TextEntryAndTheClipboardAreTheDesktops) {
    const WindowInput device(GetWindow(), input, WindowInput::Mouse::AsMouse);

    EXPECT_FALSE(SDL_IsTextInputActive());
    input.StartTextEntry({10, 10, 2, 20});
    EXPECT_TRUE(SDL_IsTextInputActive());
    input.StopTextEntry();
    EXPECT_FALSE(SDL_IsTextInputActive());

    input.SetClipboardText("剑");
    EXPECT_TRUE(SDL_HasClipboardText());
    SDL_SetClipboardText("盾");
    EXPECT_EQ(input.ClipboardText(), "盾");
}

}  // namespace
}  // namespace engine
