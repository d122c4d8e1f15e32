/*
 * Keeps a stack of input boxes that share a single text field. Each change to the stack is
 * followed by RefreshShow, which loads the current box's starting text into that field or hides
 * the view. Answer reads the field, runs the callback, and then removes the box.
 */
#include "gameCore/ui/MessageInputBoxView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "gameCore/ui/ViewParts.h"

namespace game {

DAVO_COMPONENT(MessageInputBoxView, BoxView);

bool MessageInputBoxView::Data::Match(std::string_view content, const std::optional<std::string>& okStr,
                                      const std::optional<std::string>& cancelStr, const ResultCallback& resultCallback,
                                      const std::any& param) const {
    return this->content == content && this->okStr == okStr && this->cancelStr == cancelStr &&
           this->resultCallback.IsLike(resultCallback) && !this->param.has_value() && !param.has_value();
}

void MessageInputBoxView::Show(std::string content, std::optional<std::string> okStr,
                               std::optional<std::string> cancelStr, ResultCallback resultCallback, std::any param) {
    if (mBoxes.PushUnlessOnTop({std::move(content), std::move(okStr), std::move(cancelStr), std::move(resultCallback),
                                std::move(param)})) {
        // Skipped when an equal box is already on top, so the text the player has typed so far
        // survives a repeated request.
        RefreshShow();
    }
}

// Rewrites the field at each call, so typed text is not kept for a box that is covered and comes
// back later.
void MessageInputBoxView::RefreshShow() {
    InitComponent();
    const auto& current = mBoxes.Current();
    GetNode().SetShown(current.has_value());
    if (!current) return;
    // The field starts with the box's text.
    if (contentText) contentText->SetText(current->content);
    ShowButtons(current->okStr, current->cancelStr);
}

void MessageInputBoxView::Pop() {
    mBoxes.Pop();
    RefreshShow();
}

void MessageInputBoxView::Answer(std::uint8_t result) {
    if (!mBoxes.Current()) return;
    const Data answered = *mBoxes.Current();
    // Read before the callback, which may show another box and so overwrite the shared field.
    const std::string text = contentText ? contentText->Text() : std::string();
    // Unlike the message box's, a callback that throws leaves its box open for another try.
    answered.resultCallback(result, text, answered.param);
    // Reached only if the callback returns. The serial picks out the answered box even when the
    // callback has put a new one on top.
    mBoxes.RemoveAnswered(answered.serial);
    RefreshShow();
}

void MessageInputBoxView::InitContent() {
    FindPart(GetNode(), "content", contentText);
}

}  // namespace game
