/*
 * Drives the keyboard focus with taps, typed text and Tab, and compares the order in which nodes
 * hear of it. Two Typists write into one shared list. Gaining focus also starts text entry, so the
 * tests can see whether losing it ends that entry.
 */
#include "engine/support/UiTest.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

struct Typist : Graphic, FocusHandler, KeyHandler {
    bool TakesFocus() const override { return takesFocus; }
    void OnFocusGained() override {
        Note("gained");
        Input::Instance().StartTextEntry({});
    }
    void OnFocusLost() override { Note("lost"); }
    bool OnKeyDown(const KeyEvent& event) override {
        lastKey = event;
        // Tells the input whether the key was used up; true keeps Tab from moving the focus.
        return usesKeys;
    }
    void OnTextTyped(std::string_view text) override { Note(std::string(text)); }
    // lines must be set before the first event arrives, which AddTypist sees to.
    void Note(const std::string& what) const { lines->push_back(GetNode().Name() + " " + what); }

    Lines* lines = nullptr;
    bool takesFocus = true;
    bool usesKeys = false;
    KeyEvent lastKey;
};

class FocusTest : public test::UiTest {
protected:
    Typist& AddTypist(std::string name, float x) {
        auto& typist = Add<Typist>(root, std::move(name), {x, 0, 100, 40});
        typist.lines = &lines;
        return typist;
    }

    std::string FocusAfterTab(std::initializer_list<Key> held = {}) {
        PressKey(Key::Tab, held);
        return input.Focused() ? input.Focused()->Name() : "";
    }

    Lines lines;
    Typist& first = AddTypist("first", 0);
    Typist& second = AddTypist("second", 100);
};

TEST_F(FocusTest, ItIsLostBeforeTheClickThatTakesIt) {
    auto& send = Add<Graphic>(root, "send", {500, 0, 100, 40}).GetNode().AddComponent<Button>();
    send.onClick.Add(Unowned([&] { lines.emplace_back("click"); }));

    Tap(first);
    // A second tap on the focused node must not report a second gain.
    Tap(first);
    Type("a");
    Tap(second);
    PressKey(Key::V, {Key::Control});
    EXPECT_TRUE(second.lastKey.key == Key::V && second.lastKey.control && !second.lastKey.shift);
    EXPECT_TRUE(input.TextEntry());

    // Press and release arrive together, and the loss must still come before the click, so that a
    // click handler finds the text entry finished.
    input.Push(PointerDown{MiddleOf(send)});
    Send(PointerUp{MiddleOf(send)});
    Type("b");
    EXPECT_THAT(lines, ElementsAre("first gained", "first a", "first lost", "second gained", "second lost", "click"));
    EXPECT_FALSE(input.TextEntry());
}

TEST_F(FocusTest, ANodeThatIsHiddenOrDestroyedGivesItUp) {
    Tap(first);
    first.GetNode().SetShown(false);
    Type("a");
    input.SetFocus(&first.GetNode());
    EXPECT_EQ(input.Focused(), nullptr);

    Tap(second);
    second.GetNode().Destroy();
    RunFrames(2);
    // The hidden node hears of its loss and the destroyed one does not, yet text entry has ended
    // in the end.
    EXPECT_THAT(lines, ElementsAre("first gained", "first lost", "second gained"));
    EXPECT_FALSE(input.TextEntry());
}

TEST_F(FocusTest, TabGoesRoundThoseThatThePlayerCouldTap) {
    AddTypist("unwilling", 200).takesFocus = false;
    AddTypist("hidden", 300).GetNode().SetShown(false);
    AddTypist("far away", 5000);
    AddTypist("covered", 400);
    // Added later at the same place, the cover takes the taps, so the node below it is passed over
    // like the one far outside.
    Add<Graphic>(root, "cover", {400, 0, 100, 40});
    AddTypist("last", 500);

    EXPECT_EQ(FocusAfterTab(), "first");
    EXPECT_EQ(FocusAfterTab(), "second");
    EXPECT_EQ(FocusAfterTab(), "last");
    EXPECT_EQ(FocusAfterTab(), "first");
    EXPECT_EQ(FocusAfterTab({Key::Shift}), "last");
    // With Alt held, Tab leaves the focus where it was.
    EXPECT_EQ(FocusAfterTab({Key::Alt}), "last");
}

TEST_F(FocusTest, AHandlerCanKeepTabForItself) {
    first.usesKeys = true;
    Tap(first);
    Send(KeyDown{Key::Tab});
    EXPECT_EQ(input.Focused(), &first.GetNode());
    // A key that a handler used up still shows to code that polls the input.
    EXPECT_TRUE(input.WentDown(Key::Tab));
}

}  // namespace
}  // namespace engine
