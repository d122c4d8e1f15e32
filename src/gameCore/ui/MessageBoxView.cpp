/*
 * Keeps the boxes in a stack and draws the current one; showing, closing, popping and answering
 * each change the stack first and then call RefreshShow, which hides the view when no box is
 * current. The buttons lead to Answer, which runs the callback before it removes the box.
 */
#include "gameCore/ui/MessageBoxView.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameCore/ui/ViewParts.h"

namespace game {

DAVO_COMPONENT(MessageBoxView, BoxView);

// Two boxes that both carry a parameter never match, even with equal texts, so both are shown.
bool MessageBoxView::MessageBoxData::Match(std::string_view content, const std::optional<std::string>& okStr,
                                           const std::optional<std::string>& cancelStr,
                                           const ResultCallback& resultCallback, const std::any& param,
                                           std::int32_t id) const {
    return this->content == content && this->okStr == okStr && this->cancelStr == cancelStr &&
           this->resultCallback.IsLike(resultCallback) && !this->param.has_value() && !param.has_value() &&
           this->id == id;
}

void MessageBoxView::Show(std::string content, std::optional<std::string> okStr, std::optional<std::string> cancelStr,
                          ResultCallback resultCallback, std::any param, std::int32_t id) {
    // When an equal box is already on top, the stack is unchanged and nothing needs redrawing.
    if (mBoxes.PushUnlessOnTop({std::move(content), std::move(okStr), std::move(cancelStr), std::move(resultCallback),
                                std::move(param), id})) {
        RefreshShow();
    }
}

bool MessageBoxView::Close(std::int32_t id) {
    const bool found = mBoxes.RemoveIf([id](const MessageBoxData& box) { return box.id == id; });
    RefreshShow();
    return found;
}

void MessageBoxView::ClearAll() {
    mBoxes.Clear();
    RefreshShow();
}

void MessageBoxView::RefreshShow() {
    InitComponent();
    const auto& current = mBoxes.Current();
    GetNode().SetShown(current.has_value());
    if (!current) return;
    if (contentText) contentText->SetText(current->content);
    ShowButtons(current->okStr, current->cancelStr);
}

void MessageBoxView::Pop() {
    mBoxes.Pop();
    RefreshShow();
}

void MessageBoxView::Answer(std::uint8_t result) {
    // A click that arrives with no current box has nothing to answer.
    if (!mBoxes.Current()) return;
    // A copy, since the callback may show or close boxes.
    const MessageBoxData answered = *mBoxes.Current();
    engine::Log::Guard([&] { answered.resultCallback(result, answered.param); });
    // Removed by serial and not by popping, since the callback may have put another box on top;
    // that one must stay.
    mBoxes.RemoveAnswered(answered.serial);
    RefreshShow();
}

void MessageBoxView::InitContent() {
    FindPart(GetNode(), "content", contentText);
}

}  // namespace game
