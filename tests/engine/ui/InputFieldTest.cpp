/*
 * Drives a text field with typed text, keys, taps, drags and direct calls, then checks what it
 * shows, selects, copies and announces. The constructor subscribes to three events and writes them
 * to one list, so that their order can be checked as well as their texts. Pointer positions are
 * worked out from ideographs 20 units wide, counted from the left edge of the text.
 */
#include "engine/support/UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// The text starts at x = 110 and has room for five ideographs.
class InputFieldTest : public test::UiTest {
protected:
    InputFieldTest() {
        field.SetPlaceholder(&placeholder);
        const auto note = [this](const char* what) {
            return Unowned([this, what](const std::string& text) { heard.push_back(what + text); });
        };
        field.onValueChanged.Add(note("changed "));
        field.onEndEdit.Add(note("ended "));
        field.onSubmit.Add(note("submitted "));
    }

    static Vec2 At(float x) { return {110 + x, 120}; }

    std::string Copied() {
        // A copy that does nothing leaves this word in place, which tells it from a copy of an
        // older text.
        input.SetClipboardText("nothing");
        PressKey(Key::C, {Key::Control});
        return input.ClipboardText();
    }

    std::vector<std::string> heard;
    Image& background = Add<Image>(root, "field", {100, 100, 120, 40});
    Label& placeholder = Add<Label>(background.GetNode(), "placeholder", {10, 0, 100, 40});
    FieldLabel& label = Add<FieldLabel>(background.GetNode(), "text", {10, 0, 100, 40});
    InputField& field = background.GetNode().AddComponent<InputField>();
};

TEST_F(InputFieldTest, TypesComposesAndSubmits) {
    Type("unheard");
    Tap(field);
    EXPECT_TRUE(placeholder.IsEnabled());
    EXPECT_TRUE(input.TextEntry());

    Send(TextComposed{"ni", 2});
    EXPECT_FALSE(placeholder.IsEnabled());
    EXPECT_EQ(label.Text(), "<u>ni</u>");
    // This Enter belongs to the composition: heard shows neither an end nor a submission for it.
    PressKey(Key::Enter);
    Type("你");
    Type("<u>");
    EXPECT_EQ(label.Text(), "你<lt>u<gt>");
    PressKey(Key::Backspace);
    PressKey(Key::Enter);
    EXPECT_THAT(heard, ElementsAre("changed 你", "changed 你<u>", "changed 你<u", "ended 你<u", "submitted 你<u"));
    EXPECT_FALSE(input.TextEntry());
}

TEST_F(InputFieldTest, CodeRaisesOnlyRealChangesAndPlacesTheCaretOnAHiddenField) {
    root.SetShown(false);
    field.SetRichText(true);
    field.SetText("a");
    field.SetText("a");
    field.SetText("剑<sprite=1>b", Notice::Silent);
    EXPECT_THAT(heard, ElementsAre("changed a"));
    // Positions count UTF-8 bytes: 3 for the ideograph, 10 for the tag and 1 for b. Position 5
    // lies inside the tag and moves to its end, 3 + 10 = 13.
    EXPECT_EQ(field.StringPosition(), 14);
    field.SetStringPosition(5);
    EXPECT_EQ(field.StringPosition(), 13);
}

TEST_F(InputFieldTest, EditingEndsOnceAndBeforeTheClickThatEndsIt) {
    auto& button = Add<Image>(root, "ok", {300, 100, 50, 40}).GetNode().AddComponent<Button>();
    button.onClick.Add(Unowned([this] { heard.emplace_back("clicked"); }));
    Tap(field);
    Tap(button);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ended ", "clicked"));

    // Hiding has to stay last, since the loop makes the field interactable again but does not show
    // it again.
    const std::function<void()> endings[] = {
        [&] { PressKey(Key::Escape); },
        [&] { field.SetInteractable(false); },
        [&] { field.GetNode().SetShown(false); },
    };
    for (const auto& end : endings) {
        field.SetInteractable(true);
        field.BeginEditing();
        end();
        RunFrames(2);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ended "));
        EXPECT_FALSE(input.Focused());
    }
}

TEST_F(InputFieldTest, SelectsByPointerAndKeysAndUsesTheClipboard) {
    field.SetText("一二三 ab");
    Drag(At(18), At(58));
    EXPECT_EQ(Copied(), "二三");
    // The drag snapped to 20 and 60. Shift+End keeps the start at 20 and moves only the other end,
    // so the cut leaves just the first ideograph.
    PressKey(Key::End, {Key::Shift});
    PressKey(Key::X, {Key::Control});
    PressKey(Key::Home);
    PressKey(Key::V, {Key::Control});
    EXPECT_EQ(field.Text(), "二三 ab一");

    Tap(At(38));
    Tap(At(38));
    EXPECT_EQ(Copied(), "二三");

    field.SetPassword(true);
    PressKey(Key::A, {Key::Control});
    EXPECT_EQ(Copied(), "nothing");
    EXPECT_EQ(label.Text(), "••••••");
}

TEST_F(InputFieldTest, ScrollsWithTheCaretAndIsCutAtItsEdges) {
    background.SetEnabled(false);
    field.SetText("一二三四五六七八九十");
    field.BeginEditing();
    const Picture picture = DrawFrame();
    EXPECT_NEAR(input.TextEntry()->Center().x, At(100).x, 0.1);
    EXPECT_THAT(test::PixelAt(picture, At(100)), test::IsColor(kWhite));
    for (float x = -100; x < -3; ++x) ASSERT_THAT(test::PixelAt(picture, At(x)), test::IsColor(kBlack));

    // The text is scrolled by 100, so 22 lies next to the boundary after the sixth ideograph.
    // Holding the pointer left of the text for ten frames scrolls back to the start and takes the
    // selection along.
    Send(PointerDown{At(22)});
    Send(PointerMove{At(-15)});
    RunFrames(10);
    Send(PointerUp{At(-15)});
    EXPECT_EQ(Copied(), "一二三四五六");
}

}  // namespace
}  // namespace engine
