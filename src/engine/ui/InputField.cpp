/*
 * Connects pointer, keyboard and input method to a text editor, and shows the result in a label.
 * Handlers change the editor, then call Commit if the text may have changed, or ShowText if only
 * the caret or selection has. Commit copies the editor's text into mText and raises
 * onValueChanged; in the other direction, changed fields mark the editor stale, and Editor()
 * reloads it at the next use. Editing lasts from OnFocusGained to OnFocusLost, and OnUpdate drives
 * blinking and drag scrolling in between.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

using Direction = TextEditor::Direction;
using Step = TextEditor::Step;

constexpr float kBlinkSeconds = 1;

}  // namespace

DAVO_COMPONENT(InputField, Control);

void InputField::SetText(std::string_view text, Notice notice) {
    Editor().SetText(text);
    Commit(notice);
}

void InputField::SetStringPosition(std::size_t position) {
    Editor().SetCaret(position);
    ShowText();
}

void InputField::SelectAll() {
    Editor().SelectAll();
    ShowText();
}

void InputField::BeginEditing() {
    Input* input = Input::TryInstance();
    if (input && IsActive() && IsInteractable()) input->SetFocus(&GetNode());
}

// Gives up the focus if its node holds it. Otherwise it calls OnFocusLost itself, which does
// nothing unless editing is under way.
void InputField::EndEditing() {
    Input* input = Input::TryInstance();
    if (input && mIsEditing && input->Focused() == &GetNode()) {
        input->SetFocus(nullptr);
    } else {
        OnFocusLost();
    }
}

void InputField::SetLabel(FieldLabel* label) {
    mLabel = Lasting(label);
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    mPlaceholder = Lasting(placeholder);
    ShowText();
}

void InputField::OnFieldsChanged() {
    Control::OnFieldsChanged();
    // ShowText goes through Editor(), so the new rules and text are loaded at once.
    mIsEditorStale = true;
    ShowText();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    FieldLabel* label = GetLabel();
    if (!Accepts(event) || !label || Editor().IsComposing()) return;

    if (event.pressCount == 2) {
        Editor().SelectWordAt(label->PieceAt(event.position));
    } else if (event.pressCount > 2) {
        Editor().SelectAll();
    } else {
        Editor().SetCaretToEdge(label->EdgeAt(event.position), Input::Instance().IsHeld(Key::Shift));
    }
    ShowText();
}

void InputField::OnDrag(const PointerEvent& event) {
    // A hand that trembles must not undo the selection of a double click.
    if (event.pressCount > 1 || !mIsEditing) return;
    // Kept so that OnUpdate can repeat the drag while the pointer rests; the end of the drag
    // clears it.
    mDragPoint = event.position;
    DragCaretTo(event.position);
}

void InputField::DragCaretTo(Vec2 screenPoint) {
    FieldLabel* label = GetLabel();
    if (!label || Editor().IsComposing()) return;
    const std::size_t edge = label->EdgeAt(screenPoint);
    // Without this, a resting pointer would restart the blinking at every update through ShowText.
    if (edge == Editor().CaretEdge()) return;
    Editor().SetCaretToEdge(edge, true);
    ShowText();
}

void InputField::OnFocusGained() {
    mIsEditing = true;
    // With Tab held, the focus is taken to have come by keyboard, and the whole text is selected.
    if (Input::Instance().IsHeld(Key::Tab)) Editor().SelectAll();
    ShowText();
}

void InputField::OnFocusLost() {
    // Ensures that onEndEdit is raised once per editing, even if EndEditing and a loss of focus
    // both lead here.
    if (!std::exchange(mIsEditing, false)) return;
    mDragPoint.reset();
    Editor().SetComposition({});
    Editor().SetCaret(Editor().Caret());
    ShowText();
    onEndEdit.Raise(std::string(mText));
}

bool InputField::OnKeyDown(const KeyEvent& event) {
    if (!CanEdit()) return false;
    // The keys belong to the input method until it is done.
    if (Editor().IsComposing()) return true;

    if (event.key == Key::Enter) {
        // A repeated Enter is consumed but does not submit again.
        if (!event.isRepeat) Submit();
    } else if (event.key == Key::Escape) {
        // Keeps the text as it is, since every edit has already been committed.
        EndEditing();
    } else if (RunEditingKey(event) || (event.control && !event.alt && RunShortcut(event.key))) {
        Commit();
    } else {
        return false;
    }
    return true;
}

bool InputField::RunEditingKey(const KeyEvent& event) {
    const Step step = event.control ? Step::Word : Step::Piece;
    switch (event.key) {
        case Key::Left: Editor().Move(Direction::Back, step, event.shift); return true;
        case Key::Right: Editor().Move(Direction::Forward, step, event.shift); return true;
        case Key::Home: Editor().Move(Direction::Back, Step::Line, event.shift); return true;
        case Key::End: Editor().Move(Direction::Forward, Step::Line, event.shift); return true;
        case Key::Backspace: Editor().Erase(Direction::Back, step); return true;
        case Key::Delete: Editor().Erase(Direction::Forward, step); return true;
        default: return false;
    }
}

bool InputField::RunShortcut(Key key) {
    switch (key) {
        case Key::A: Editor().SelectAll(); return true;
        case Key::C: Copy(false); return true;
        case Key::X: Copy(true); return true;
        case Key::V: Editor().Insert(Input::Instance().ClipboardText()); return true;
        default: return false;
    }
}

void InputField::Copy(bool cuts) {
    std::string selected = Editor().SelectedText();
    // Leaves the clipboard alone and, when cutting, avoids the Erase below, which is the same call
    // that Backspace makes.
    if (selected.empty()) return;
    Input::Instance().SetClipboardText(std::move(selected));
    if (cuts) Editor().Erase(Direction::Back);
}

void InputField::Submit() {
    // Comes first so that onEndEdit precedes onSubmit. The text is read afterwards and so includes
    // what a listener of onEndEdit may have set.
    EndEditing();
    onSubmit.Raise(std::string(mText));
}

void InputField::OnTextTyped(std::string_view text) {
    if (!CanEdit()) return;
    Editor().Insert(text);
    Commit();
}

void InputField::OnTextComposed(const TextComposed& composition) {
    if (!CanEdit()) return;
    // A negative caret becomes 0, as the cast would turn it into a huge position.
    Editor().SetComposition(composition.text, static_cast<std::size_t>(std::max(composition.caret, 0)));
    Commit();
}

void InputField::OnEnabled() {
    Control::OnEnabled();
    ShowText();
}

void InputField::OnDisabled() {
    Control::OnDisabled();
    EndEditing();
}

void InputField::OnUpdate() {
    if (!mIsEditing) return;
    if (!IsInteractable()) {
        EndEditing();
        return;
    }

    // A pointer that rests beyond an edge goes on scrolling.
    if (mDragPoint) DragCaretTo(*mDragPoint);
    // The caret is lit in the first half of each period: at 0.4 seconds it shows, at 0.7 it does
    // not. ShowText sets the time back to 0, so it is visible right after an edit.
    mBlinkTime = std::fmod(mBlinkTime + Clock::DeltaTime(), kBlinkSeconds);
    FieldLabel* label = GetLabel();
    if (label) label->SetCaretLit(mBlinkTime < kBlinkSeconds / 2);
    // Repeated at each update, so that the place reported for text entry follows the caret.
    // Without a label it is the field's own rectangle.
    Input::Instance().StartTextEntry(label ? LocalToScreen(label->GetNode(), label->CaretRect())
                                           : LocalToScreen(GetNode(), GetRect()));
}

TextEditor& InputField::Editor() const {
    // The flag is cleared first, and the rules are set before the text. A negative character limit
    // counts as 0, which means none.
    if (std::exchange(mIsEditorStale, false)) {
        mEditor.SetRules(
            {mRichText, mIsPassword, mIsIntegerOnly, static_cast<std::size_t>(std::max(mCharacterLimit, 0))});
        mEditor.SetText(mText);
    }
    return mEditor;
}

FieldLabel* InputField::GetLabel() const {
    return mLabel ? mLabel.Get() : GetNode().GetComponentInChildren<FieldLabel>();
}

void InputField::Commit(Notice notice) {
    // Must be compared before mText is overwritten in the next line.
    const bool hasChanged = Editor().Text() != mText;
    mText = Editor().Text();
    ShowText();
    // A copy, since a listener may set another text while the others have yet to hear of this one.
    if (hasChanged && notice == Notice::Raise) onValueChanged.Raise(std::string(mText));
}

void InputField::ShowText() {
    const TextEditor& editor = Editor();
    mBlinkTime = 0;
    // A composition hides the placeholder even while the text is still empty.
    if (mPlaceholder) mPlaceholder->SetEnabled(editor.Text().empty() && !editor.IsComposing());
    if (FieldLabel* label = GetLabel()) {
        const FieldLabel::Selection selection{editor.AnchorEdge(), editor.CaretEdge()};
        // Outside editing the label gets no selection, and so draws no caret.
        label->Show(editor.Markup(), mIsEditing ? std::optional(selection) : std::nullopt);
    }
}

}  // namespace engine
