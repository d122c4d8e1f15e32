/*
 * Wires a modal box's two buttons to the view's virtual answer methods and shows or hides them by
 * whether they have a text.
 */
#include "gameCore/ui/BoxView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameCore/ui/ViewParts.h"

namespace game {

DAVO_COMPONENT(BoxView, engine::Component);

namespace {

void ShowButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Label>& label,
                const std::optional<std::string>& text) {
    if (!button) return;
    button->GetNode().SetShown(text.has_value());
    // A hidden button keeps its old label text.
    if (text && label) label->SetText(*text);
}

}  // namespace

void BoxView::InitComponent() {
    // A repeated call must not add the click handlers again, or one click would answer twice.
    if (mHasParts) return;
    mHasParts = true;
    FindPart(GetNode(), "okBtn", okButton);
    FindPart(GetNode(), "cancelBtn", cancelButton);
    // A label that is already set is kept; otherwise it is looked up below its button.
    if (!okButtonText) okButtonText = PartBelow<engine::Label>(okButton);
    if (!cancelButtonText) cancelButtonText = PartBelow<engine::Label>(cancelButton);
    if (okButton) okButton->onClick.Add(Bind(this, &BoxView::OnOkClicked));
    if (cancelButton) cancelButton->onClick.Add(Bind(this, &BoxView::OnCancellicked));
    InitContent();
}

void BoxView::ShowButtons(const std::optional<std::string>& okStr, const std::optional<std::string>& cancelStr) {
    ShowButton(okButton, okButtonText, okStr);
    ShowButton(cancelButton, cancelButtonText, cancelStr);
}

}  // namespace game
