/*
 * Shows one area name as a list row and marks it when it equals the area chosen in the enclosing
 * ServerListView. The row keeps no selection of its own: a click hands its name to that view, and
 * RefreshSelect compares the two names.
 */
#include "gameCore/views/login/AreaItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/SelectableShow.h"
#include "gameCore/views/login/ServerListView.h"

namespace game {

DAVO_COMPONENT(AreaItem, gamebase::ScrollItemsViewItem);

ServerListView* AreaItem::View() {
    // The parent search is repeated until it finds a view, which is then kept.
    if (!_view) _view = GetNode().GetComponentInParents<ServerListView>();
    return _view.Get();
}

void AreaItem::OnItemSourceChanged() {
    const auto* name = ItemSource().Get<std::string>();
    if (nameText) nameText->SetText(name ? engine::LiteralMarkup(*name) : std::string());
    RefreshSelect();
}

void AreaItem::RefreshSelect() {
    const auto* name = ItemSource().Get<std::string>();
    ServerListView* view = View();
    const bool isSelected = name && view && view->SelectAreaName() == *name;
    if (selectShow) selectShow->SetSelected(isSelected);
}

void AreaItem::OnClick(const engine::PointerEvent& /*event*/) {
    const auto* name = ItemSource().Get<std::string>();
    if (ServerListView* view = View(); name && view) view->SetSelectArea(*name);
}

}  // namespace game
