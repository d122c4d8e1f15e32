/*
 * Shows a notice's title as a list row and turns a click into a selection of its own index in the
 * enclosing ScrollItemsView. The click does not touch the highlight, which changes only through
 * ShowSelect.
 */
#include "gameCore/views/login/LoginNoticeTypeItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/ScrollItemsView.h"
#include "gameBase/UIKit/SelectableShow.h"
#include "gameCore/app/CustomServerlistData.h"

namespace game {

DAVO_COMPONENT(LoginNoticeTypeItem, gamebase::ScrollItemsViewItem);

void LoginNoticeTypeItem::OnCreated() {
    mView = GetNode().GetComponentInParents<gamebase::ScrollItemsView>();
}

void LoginNoticeTypeItem::OnItemSourceChanged() {
    const auto* notice = ItemSource().Get<SDKLoginServer::NoticeData>();
    if (nameText) nameText->SetText(notice ? engine::LiteralMarkup(notice->tittle) : std::string());
}

void LoginNoticeTypeItem::ShowSelect(bool isSelected) {
    if (mSelectShow) mSelectShow->SetSelected(isSelected);
}

void LoginNoticeTypeItem::OnClick(const engine::PointerEvent& /*event*/) {
    // Searched again in case OnCreated found no view; if there is still none, the click does
    // nothing.
    if (!mView) mView = GetNode().GetComponentInParents<gamebase::ScrollItemsView>();
    if (mView) mView->SetSelectedIndex(ItemIndex());
}

}  // namespace game
