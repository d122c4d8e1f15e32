/*
 * Shows one role slot as a tab: a filled slot displays its role, and a click on an empty one opens
 * role creation.
 */
#include "gameCore/views/login/SelectRoleItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/views/login/LoginRoleView.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {

DAVO_COMPONENT(SelectRoleItem, gamebase::TabItem);

// The role is copied, so the pointer need not outlive the call. Null makes the slot empty: icon
// state 0, no text, not interactable. A level 12 role shows its name with a green "Lv.12" below.
void SelectRoleItem::SetData(const nolt::tagSimRole* tsr) {
    mData = tsr ? std::optional(*tsr) : std::nullopt;
    if (profIcon) profIcon->SetState(tsr ? tsr->eClassType : 0);
    if (nameText) {
        // The colour tag stays open to the end of the label.
        nameText->SetText(tsr ? engine::LiteralMarkup(sulo::CodingHelper::DecodeUnicode(tsr->szRoleName)) +
                                    "\n<color=green>Lv." + std::to_string(tsr->byLevel)
                              : std::string());
    }
    SetInteractable(tsr != nullptr);
}

void SelectRoleItem::OnCreateRoleClick() {
    // A filled slot stops here, so its click does only what TabItem does.
    if (mData) return;
    if (auto* roleView = GetNode().GetComponentInParents<LoginRoleView>()) roleView->ShowCreateRole();
}

void SelectRoleItem::OnClick(const engine::PointerEvent& event) {
    TabItem::OnClick(event);
    OnCreateRoleClick();
}

void SelectRoleItem::OnShowSelected() {
    // The base handling is kept; the marker node is an addition that a scene may leave out.
    TabItem::OnShowSelected();
    if (selectedShow) selectedShow->SetShown(true);
}

void SelectRoleItem::OnShowDeselected() {
    TabItem::OnShowDeselected();
    if (selectedShow) selectedShow->SetShown(false);
}

}  // namespace game
