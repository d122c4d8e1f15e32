/*
 * Small input and text components are run on real nodes with simulated taps, typing and keys. The
 * search tests share a fixture that puts an input field, its text, a suggestion label and the
 * search on one small tree, and they follow what typing, Tab and focus do to the suggestion. The
 * other tests check which node takes a tap and how a number is written.
 */
#include "engine/support/UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/FieldLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "gameBase/UIKit/InputSearchText.h"
#include "gameBase/UIKit/NumText.h"
#include "gameBase/UIKit/TouchIntercept.h"

namespace gamebase {
namespace {

using engine::Key;

class SmallWidgetsTest : public test::UiTest {};

class InputSearchTextTest : public test::UiTest {
protected:
    // The capital in Abe matters: matching respects case, so ab finds abc, the first match in list
    // order, and A finds Abe.
    InputSearchTextTest() { search.SearchSources = std::vector<std::string>{"abc", "abd", "Abe"}; }

    engine::Image& background = Add<engine::Image>(root, "field", {100, 100, 200, 40});
    engine::FieldLabel& text = Add<engine::FieldLabel>(background.GetNode(), "text", {10, 0, 180, 40});
    engine::Label& suggestion = Add<engine::Label>(background.GetNode(), "SearchText", {10, -40, 180, 40});
    // Members are initialised in the order they are declared, so both labels exist before the
    // field and the search are added.
    engine::InputField& field = background.GetNode().AddComponent<engine::InputField>();
    InputSearchText& search = background.GetNode().AddComponent<InputSearchText>();
};

TEST_F(InputSearchTextTest, SuggestsTheFirstMatchAndTabTakesIt) {
    Tap(field);
    Type("ab");
    EXPECT_EQ(suggestion.Text(), "abc");
    PressKey(Key::Tab);
    EXPECT_EQ(field.Text(), "abc");
    EXPECT_EQ(field.StringPosition(), 3);
    EXPECT_TRUE(field.IsEditing()) << "the Tab was used up";

    // Without a match the suggestion is empty, and Tab empties the field.
    Type("x");
    EXPECT_EQ(suggestion.Text(), "");
    PressKey(Key::Tab);
    EXPECT_EQ(field.Text(), "");
    EXPECT_EQ(search.GetMatchSources("A"), "Abe");
    // Empty text gives no match, although every source could be said to begin with it.
    EXPECT_EQ(search.GetMatchSources(""), "");

    // Leaving the field clears the suggestion; coming back brings it again.
    field.SetText("ab", engine::Notice::Silent);
    input.SetFocus(nullptr);
    EXPECT_EQ(suggestion.Text(), "");
    Tap(field);
    EXPECT_EQ(suggestion.Text(), "abc");
}

TEST_F(InputSearchTextTest, ItStillSuggestsAfterThePool) {
    // Taken back by a pool and handed out again.
    background.GetNode().ExpireSubtreeRefs();
    Tap(field);
    Type("ab");
    EXPECT_EQ(suggestion.Text(), "abc");
    PressKey(Key::Tab);
    EXPECT_EQ(field.Text(), "abc");
}

TEST_F(InputSearchTextTest, WithoutSourcesItSuggestsNothing) {
    search.SearchSources.reset();
    suggestion.SetText("kept");
    Tap(field);
    Type("ab");
    // Having no sources leaves the label alone, unlike a failed match, which empties it.
    EXPECT_EQ(suggestion.Text(), "kept");
}

TEST_F(SmallWidgetsTest, ATouchInterceptTakesTheTapsAndDrawsNothing) {
    int clicks = 0;
    auto& button = Add<engine::Image>(root, "below", {0, 0, 400, 400}).GetNode().AddComponent<engine::Button>();
    button.onClick.Add(engine::Unowned([&] { ++clicks; }));
    // Added after the button, it lies above it and covers the corner up to 200. The point 100, 100
    // is inside both, while 300, 300 is inside the button alone.
    auto& blocker = Add<TouchIntercept>(root, "blocker", {0, 0, 200, 200});
    Tap({100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(input.HitAt({100, 100}), &blocker.GetNode());
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(blocker.GetMesh().vertices.empty());
}

TEST_F(SmallWidgetsTest, ANumTextShowsItsNumber) {
    auto& label = Add<engine::Label>(root, "hp", {0, 0, 100, 30});
    auto& number = label.GetNode().AddComponent<NumText>();
    // The smallest 32-bit integer is written as a subtraction because 2147483648 does not fit an
    // int before the minus sign is applied.
    number.SetText(-2147483647 - 1);
    EXPECT_EQ(label.Text(), "-2147483648");
    number.SetText(0);
    EXPECT_EQ(label.Text(), "0");
}

}  // namespace
}  // namespace gamebase
