/*
 * Passes a tap on a category button to the browse page among its parents, which calls ShowSelect
 * back to move the mark; without such a page the tap does nothing.
 */
#include "gameCore/views/trade/TradingBrowseTypeItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/views/trade/TradingBrowsePage.h"

namespace game {

DAVO_COMPONENT(TradingBrowseTypeItem, engine::Component);

void TradingBrowseTypeItem::OnClick(const engine::PointerEvent& /*event*/) {
    if (!mPage) mPage = GetNode().GetComponentInParents<TradingBrowsePage>();
    if (mPage) mPage->SelectTypeItem(*this);
}

void TradingBrowseTypeItem::ShowSelect(bool isSelected) {
    if (selectShow) selectShow->SetShown(isSelected);
}

}  // namespace game
