#include "gameCore/ui/MessageInputBoxView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "gameCore/ui/ViewParts.h"

namespace game {

DAVO_COMPONENT(MessageInputBoxView, engine::Component);

bool MessageInputBoxView::Data::Match(std::string_view content, const std::optional<std::string>& okStr,
                                      const std::optional<std::string>& cancelStr, const ResultCallback& resultCallback,
                                      const std::any& param) const {
    return this->content == content && this->okStr == okStr && this->cancelStr == cancelStr &&
           this->resultCallback.IsLike(resultCallback) && !this->param.has_value() && !param.has_value();
}

void MessageInputBoxView::Show(std::string content, std::optional<std::string> okStr,
                               std::optional<std::string> cancelStr, ResultCallback resultCallback, std::any param) {
    const auto& current = mBoxes.Current();
    if (current && current->Match(content, okStr, cancelStr, resultCallback, param)) return;
    mBoxes.Push(
        {std::move(content), std::move(okStr), std::move(cancelStr), std::move(resultCallback), std::move(param)});
    RefreshShow();
}

void MessageInputBoxView::RefreshShow() {
    InitComponent();
    const auto& current = mBoxes.Current();
    GetNode().SetShown(current.has_value());
    if (!current) return;
    if (contentText) contentText->SetText(current->content);
    ShowButton(okButton, okButtonText, current->okStr);
    ShowButton(cancelButton, cancelButtonText, current->cancelStr);
}

void MessageInputBoxView::Pop() {
    mBoxes.Pop();
    RefreshShow();
}

void MessageInputBoxView::OnOkClicked() {
    Answer(1);
}

void MessageInputBoxView::OnCancellicked() {
    Answer(0);
}

void MessageInputBoxView::Answer(std::uint8_t result) {
    if (!mBoxes.Current()) return;
    const Data answered = *mBoxes.Current();
    const std::string text = contentText ? contentText->Text() : std::string();
    // Unlike the message box's, a callback that throws leaves its box open for another try.
    answered.resultCallback(result, text, answered.param);
    mBoxes.RemoveAnswered(answered.serial);
    RefreshShow();
}

void MessageInputBoxView::OnCreated() {
    RefreshShow();
}

void MessageInputBoxView::InitComponent() {
    if (mHasParts) return;
    mHasParts = true;
    FindPart(GetNode(), "content", contentText);
    WireBoxButtons(*this, okButton, okButtonText, cancelButton, cancelButtonText);
}

}  // namespace game
