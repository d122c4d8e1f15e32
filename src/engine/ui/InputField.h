#pragma once

#include "engine/text/TextEditor.h"
#include "engine/ui/Control.h"
#include "engine/ui/FieldLabel.h"

namespace engine {

/// One line that the player edits while its node has the focus. It needs a FieldLabel on or below its node, and may
/// have a placeholder: a graphic that shows while the line is empty.
class InputField : public Control, public DragHandler, public FocusHandler, public KeyHandler {
public:
    const std::string& Text() const { return mText; }
    /// Bound by neither the rules nor the filter. A new text has the caret at its end.
    void SetText(std::string_view text, Notice notice = Notice::Raise);

    /// The caret, in bytes of Text(). It never lies inside a character or a tag, and stays when the editing ends.
    std::size_t StringPosition() const { return Editor().Caret(); }
    /// A position inside a character or a tag moves on to its end, and one past the text to the text's end.
    void SetStringPosition(std::size_t position);
    void SelectAll();

    /// Whether it has the keyboard.
    bool IsEditing() const { return mIsEditing; }
    /// Takes the focus, if it shows and is interactable.
    void BeginEditing();
    void EndEditing();

    /// Tags work while the player edits; otherwise they show as typed.
    void SetRichText(bool rich) { ChangeRule(mRichText, rich); }
    void SetPassword(bool password) { ChangeRule(mIsPassword, password); }
    void SetIntegerOnly(bool integer) { ChangeRule(mIsIntegerOnly, integer); }
    /// In UTF-16 units, tags included; 0 for none.
    void SetCharacterLimit(int limit) { ChangeRule(mCharacterLimit, limit); }
    /// Refuses a typed or pasted character by answering false.
    void SetFilter(TextEditor::Filter filter) { mEditor.SetFilter(std::move(filter)); }

    /// Without one, the first on or below its node.
    void SetLabel(FieldLabel* label);
    void SetPlaceholder(Graphic* placeholder);

    void OnFieldsChanged() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(const PointerEvent& event) const override { return Accepts(event); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { mDragPoint.reset(); }
    bool TakesFocus() const override { return IsInteractable(); }
    void OnFocusGained() override;
    void OnFocusLost() override;
    bool OnKeyDown(const KeyEvent& event) override;
    void OnTextTyped(std::string_view text) override;
    void OnTextComposed(const TextComposed& composition) override;

    Event<const std::string&> onValueChanged;
    /// Once for each time that it had the keyboard, however that ended, and before the press that takes the focus.
    Event<const std::string&> onEndEdit;
    /// By Enter, after onEndEdit.
    Event<const std::string&> onSubmit;

private:
    template <class T>
    void ChangeRule(T& field, T value) {
        field = value;
        OnFieldsChanged();
    }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    /// In line with the listed fields.
    TextEditor& Editor() const;
    FieldLabel* GetLabel() const;
    bool CanEdit() const { return mIsEditing && IsInteractable(); }

    bool RunEditingKey(const KeyEvent& event);
    bool RunShortcut(Key key);
    void Copy(bool cuts);
    void Submit();
    void DragCaretTo(Vec2 screenPoint);

    /// Takes over and shows whatever the editor has done.
    void Commit(Notice notice = Notice::Raise);
    void ShowText();

    std::string mText;
    bool mRichText = false;
    bool mIsPassword = false;
    bool mIsIntegerOnly = false;
    int mCharacterLimit = 0;
    Ref<FieldLabel> mLabel;
    Ref<Graphic> mPlaceholder;

    mutable TextEditor mEditor;
    mutable bool mIsEditorStale = true;
    bool mIsEditing = false;
    float mBlinkTime = 0;
    std::optional<Vec2> mDragPoint;

    DAVO_FIELDS(InputField, mText, mRichText, mIsPassword, mIsIntegerOnly, mCharacterLimit, mLabel, mPlaceholder,
                onValueChanged, onEndEdit, onSubmit);
};

}  // namespace engine
