/*
 * Shows boxes through the static calls of MessageBox and MessageInputBox, then answers them by
 * calling the button handlers of the shell's two views. What the callbacks hear is collected in a
 * list, and what the player would see is read from the nodes of the shell. The box on display is
 * held apart from the stack of boxes it covers, so most tests check the shown text, the stack and
 * the answers together. A message box survives a throwing callback by logging it and closing,
 * while the input box lets the exception out and stays open.
 */
#include "engine/ui/InputField.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/MessageInputBox.h"
#include "gameCore/ui/ShellFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shell's boxes, answered through their buttons' handlers, with a record of the answers.
class MessageBoxTest : public test::ShellFixture, public engine::Object {
public:
    // A plain member function, so that one bound callback can be passed to several Show calls and
    // count as the same answer for the repeated box.
    void Remember(std::uint8_t result, const std::any& /*param*/) {
        answers.push_back("remembered " + std::to_string(result));
    }

protected:
    MessageBoxView& view = *shell.GetMessageBoxView();

    /// Writes down "name result".
    MessageBoxView::ResultCallback Note(std::string name) {
        // The name is captured by value because the callback runs long after Note has returned.
        // Binding to this works because the fixture is also an engine::Object.
        return Bind(this, [this, name](std::uint8_t result, const std::any& /*param*/) {
            answers.push_back(name + " " + std::to_string(result));
        });
    }

    // The view hands the callback 1 for OK and 0 for Cancel, which is where the digits in the
    // expected answers come from.
    void Ok() { view.OnOkClicked(); }
    void Cancel() { view.OnCancellicked(); }
    std::string Shown() const { return Shows("messageBox") ? TextOf("messageBox/Content") : "(none)"; }

    std::vector<std::string> answers;
};

TEST_F(MessageBoxTest, BoxesStackNewestFirstAndTheSameBoxIsNotShownTwiceInARow) {
    const auto onAnswer = Bind(this, &MessageBoxTest::Remember);
    MessageBox::Show("first", "OK", std::nullopt, onAnswer, {}, 1);
    MessageBox::Show("first", "OK", std::nullopt, onAnswer, {}, 1);
    // The box on display is not part of stacks(). The repeated Show matches it in every argument
    // and is dropped, so nothing has been covered yet.
    EXPECT_THAT(view.stacks(), IsEmpty());
    // Only the last argument differs from the box on display, and that is enough to make it a new
    // box.
    MessageBox::Show("first", "OK", std::nullopt, onAnswer, {}, 2);
    MessageBox::Show("second", "OK", "Cancel", Note("second"), 7, 0);
    MessageBox::Show("third", "OK", "Cancel", Note("third"));
    // Four boxes are waiting for an answer: "third" is on display, and "second" and both boxes
    // reading "first" lie beneath it.
    EXPECT_EQ(view.stacks().size(), 3);

    EXPECT_EQ(Shown(), "third");
    Cancel();
    EXPECT_EQ(Shown(), "second");
    Ok();
    EXPECT_EQ(Shown(), "first");
    Ok();
    // The box with id 1 is answered here. It has the same text as the one with id 2, so Shown()
    // could not tell them apart and only the two "remembered 1" entries prove that both were
    // there.
    Ok();
    EXPECT_EQ(Shown(), "(none)");
    EXPECT_THAT(answers, ElementsAre("third 0", "second 1", "remembered 1", "remembered 1"));
}

TEST_F(MessageBoxTest, ClosingTheBoxOnTopHidesTheViewUntilALaterBoxIsAnswered) {
    MessageBox::Show("three", "OK", std::nullopt, Note("three"), {}, 3);
    MessageBox::Show("seven", "OK", std::nullopt, Note("seven"), {}, 7);
    // No box has the id 5, so Close reports false and leaves the display as it was.
    EXPECT_FALSE(MessageBox::Close(5));
    EXPECT_EQ(Shown(), "seven");

    // The closed box goes without an answer and the view hides, but "three" stays in the stack
    // instead of coming up.
    EXPECT_TRUE(MessageBox::Close(7));
    EXPECT_EQ(Shown(), "(none)");
    MessageBox::Show("later", "OK", std::nullopt, Note("later"));
    // Answering "later" makes the view go on with its stack, which brings "three" back.
    Ok();
    EXPECT_EQ(Shown(), "three");

    MessageBox::Show("another", "OK", std::nullopt, nullptr);
    // Both "another" and the covered "three" go without a call to their callbacks, so "later 1"
    // remains the only answer. A null callback is accepted by Show.
    MessageBox::CloseAll();
    EXPECT_EQ(Shown(), "(none)");
    EXPECT_THAT(view.stacks(), IsEmpty());
    EXPECT_THAT(answers, ElementsAre("later 1"));
}

TEST_F(MessageBoxTest, AButtonWithoutATextIsHidden) {
    const struct {
        std::optional<std::string> ok;
        std::optional<std::string> cancel;
    } cases[] = {{"Yes", "No"}, {"OK", std::nullopt}, {std::nullopt, std::nullopt}};
    for (const auto& [ok, cancel] : cases) {
        MessageBox::Show("question", ok, cancel);
        EXPECT_EQ(Shows("messageBox/okBtn"), ok.has_value());
        EXPECT_EQ(Shows("messageBox/cancelBtn"), cancel.has_value());
        if (ok) {
            EXPECT_EQ(TextOf("messageBox/okBtn/caption"), *ok);
        }
        if (cancel) {
            EXPECT_EQ(TextOf("messageBox/cancelBtn/caption"), *cancel);
        }
        // Without this the next question would cover the present one and the stack would grow from
        // case to case.
        MessageBox::CloseAll();
    }

    // The one-button box takes its text from the string table, or else says it in the game's first language.
    MessageBox::Show("plain");
    EXPECT_EQ(TextOf("messageBox/okBtn/caption"), "确定");
    EXPECT_FALSE(Shows("messageBox/cancelBtn"));
    // The entry is set while "plain" is already up. The next Show picks up the new text, so the
    // caption is looked up anew for that box.
    StringConfig::SetValue("OK", "Fine");
    MessageBox::Show("plainer");
    EXPECT_EQ(TextOf("messageBox/okBtn/caption"), "Fine");
}

TEST_F(MessageBoxTest, AnAnswerMayShowOrCloseBoxesAndTakesAwayTheBoxThatWasAnswered) {
    // Asking again from the answer: the new box shows, and the answered one does not come back.
    MessageBox::Show("waiting", "OK", std::nullopt, Note("waiting"));
    MessageBox::Show("retry?", "Retry", "Quit", Bind(this, [this](std::uint8_t result, const std::any&) {
                         answers.push_back("retry " + std::to_string(result));
                         // This runs while "retry?" is still being answered. The view must then
                         // remove the answered box and not the new one that has just covered it.
                         if (result == MessageBoxView::kOk) MessageBox::Show("retrying", "OK", std::nullopt);
                     }));
    Ok();
    EXPECT_EQ(Shown(), "retrying");
    // "retrying" was shown without a callback, so this click leaves no entry among the answers.
    Ok();
    EXPECT_EQ(Shown(), "waiting");
    Ok();
    EXPECT_EQ(Shown(), "(none)");

    // Closing its own box: the box below comes back, as after any answer.
    MessageBox::Show("below", "OK", std::nullopt, Note("below"));
    // The callback closes id 9, which is its own box. Unlike a Close from outside, which leaves
    // the view hidden, this one happens within an answer, so the view still goes on to the box
    // below.
    MessageBox::Show("self", "OK", std::nullopt,
                     Bind(this, [](std::uint8_t, const std::any&) { MessageBox::Close(9); }), {}, 9);
    Ok();
    EXPECT_EQ(Shown(), "below");

    // A callback that throws is logged, and its box closes all the same.
    MessageBox::Show("broken", "OK", std::nullopt,
                     Bind(this, [](std::uint8_t, const std::any&) { throw std::runtime_error("the answer failed"); }));
    // The exception must not leave OnOkClicked, or the test would end here.
    Ok();
    EXPECT_THAT(TakeErrors(), ElementsAre("the answer failed"));
    EXPECT_EQ(Shown(), "below");
    Ok();
    // "self" and "broken" record nothing, as their callbacks only close or throw.
    EXPECT_THAT(answers, ElementsAre("retry 1", "waiting 1", "below 1"));
}

TEST_F(MessageBoxTest, TheCallbackHearsItsParameter) {
    std::vector<int> heard;
    // The parameter travels as a std::any holding an int, so the callback must cast to exactly
    // int, or any_cast throws. With Cancel the sum is 40 + 0 = 40; OK would have given 41.
    MessageBox::Show("which?", "OK", "Cancel",
                     Bind(this, [&](std::uint8_t result,
                                    const std::any& param) { heard.push_back(std::any_cast<int>(param) + result); }),
                     40, 0);
    Cancel();
    EXPECT_THAT(heard, ElementsAre(40));
}

/// The input box, typed into.
class MessageInputBoxTest : public MessageBoxTest {
protected:
    MessageInputBoxView& input = *shell.GetMessageInputBoxView();

    void Type(const std::string& text) { Find("inputBox/content").GetComponent<engine::InputField>()->SetText(text); }
    std::string Field() const {
        // A hidden box reads "(none)", which keeps it distinct from a shown box whose field is
        // blank.
        return Shows("inputBox") ? Find("inputBox/content").GetComponent<engine::InputField>()->Text() : "(none)";
    }
};

TEST_F(MessageInputBoxTest, TheAnswerHearsTheTextAndAThrowingOneKeepsTheBoxOpen) {
    std::vector<std::string> heard;
    const auto name = Bind(this, [&](std::uint8_t result, const std::string& text, const std::any& /*param*/) {
        // The throw comes before anything is recorded, so a refused answer leaves no trace in
        // heard.
        if (text.empty()) throw std::invalid_argument("a name is needed");
        heard.push_back(std::to_string(result) + " " + text);
        if (text == "again") MessageInputBox::Show("", "OK", std::nullopt, nullptr);
    });
    MessageInputBox::Show("Ayla", "OK", "Cancel", name);
    EXPECT_EQ(Field(), "Ayla");
    EXPECT_TRUE(Shows("inputBox/cancelBtn"));
    Type("");
    // The exception reaches the caller of the handler, and the box stays up so that the text can
    // be corrected and sent again.
    EXPECT_THROW(input.OnOkClicked(), std::invalid_argument);
    EXPECT_TRUE(Shows("inputBox"));

    Type("again");
    input.OnOkClicked();
    // The box opened from within the callback is the one on display, with its own text and not the
    // "again" that was typed before. Closing the answered box has not taken it away.
    EXPECT_EQ(Field(), "");
    EXPECT_FALSE(Shows("inputBox/cancelBtn"));
    // The handler closes the box even though its Cancel button is hidden, and the null callback is
    // skipped.
    input.OnCancellicked();
    EXPECT_EQ(Field(), "(none)");
    EXPECT_THAT(heard, ElementsAre("1 again"));
}

}  // namespace
}  // namespace game
