/*
 * Fills a row's icon and description from the bound ShowBuffData; a source that yields none leaves
 * the row as it was, and an unset control is skipped.
 */
#include "gameCore/views/items/BuffDetailItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameCore/views/items/BuffDetailView.h"

namespace game {

DAVO_COMPONENT(BuffDetailItem, gamebase::ScrollItemsViewItem);

void BuffDetailItem::OnItemSourceChanged() {
    const auto* row = ItemSource().Get<BuffDetailView::ShowBuffData>();
    if (!row) return;
    if (buffIcon) buffIcon->SetIconId(row->icon);
    if (buffDesc) buffDesc->SetText(row->desc);
}

}  // namespace game
