/*
 * Shows the warehouse container of DataCache as a grid with a line about its space, and sends
 * moves and sorting as requests. As an item listener from creation to destruction, it fills the
 * grid again when the whole container changes and redraws one cell when a single slot does.
 */
#include "gameCore/views/items/GameWareView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/views/items/GameBagItem.h"
#include "gameCore/views/items/GameWareItem.h"
#include "gameProtocal/item/ItemMoves.h"
#include "sulo.CoreModule/Format.h"

namespace game {

DAVO_COMPONENT(GameWareView, GameView);

void GameWareView::OnCreated() {
    DataCache::Instance().AddItemListener(engine::Ref<DataCache::ItemListener>(this));
    RefreshUI();
}

void GameWareView::OnDestroyed() {
    DataCache::Instance().RemoveItemListener(this);
}

void GameWareView::RefreshUI() {
    if (mItemGrids) {
        if (const auto* slots = DataCache::Instance().GetItemsContainer(Constants::EICT_RoleWare)) {
            mItemGrids->SetItems(*slots);
        } else {
            mItemGrids->DeleteAllItem();
        }
    }
    RefreshSizeInfo();
}

void GameWareView::RefreshItem(std::int32_t itemIndex) {
    if (!mItemGrids) return;
    engine::RectNode* control = mItemGrids->GetItemControl(itemIndex);
    // The grid may have no control for the index, and then there is nothing to redraw.
    if (!control) return;
    if (auto* item = control->GetComponent<GameWareItem>()) item->RefreshUI();
}

void GameWareView::RefreshSizeInfo() {
    const engine::IVec2 info = DataCache::Instance().GetItemsContainerSpaceInfo(Constants::EICT_RoleWare);
    // The label is rewritten only when the figures differ from those last shown.
    if (info == spaceInfo) return;
    spaceInfo = info;
    // x counts the empty slots and y all of them: 30 empty of 100 shows as 70/100.
    if (sizeInfo) sizeInfo->SetText(sulo::Format("仓库格子:{0}/{1}", info.y - info.x, info.y));
}

void GameWareView::OnItemContainerUpdated(std::int32_t icType) {
    if (icType == Constants::EICT_RoleWare) RefreshUI();
}

void GameWareView::OnItemChanged(std::int32_t icType, std::int32_t itemPos) {
    if (icType == Constants::EICT_RoleWare) RefreshItem(itemPos);
    // Runs for changes in other containers as well; the comparison with spaceInfo ends such calls
    // early.
    RefreshSizeInfo();
}

bool GameWareView::OnViewEvent(std::string_view eventType, const std::any& param) {
    if (eventType != GameBagItem::kDoubleClickedEvent) return false;
    const auto* slot = std::any_cast<std::shared_ptr<GameItemGrid>>(&param);
    // The item's kind is not tested, so whatever the bag sends with this event is asked to go in.
    if (!slot || !*slot) return false;
    (*slot)->RequestPutToWare();
    return true;
}

void GameWareView::OnTakeOutClicked() {
    if (!mItemGrids) return;
    if (const auto slot = mItemGrids->SelectedItem().As<GameItemGrid>()) slot->RequestPutToBag();
}

void GameWareView::OnSortClicked() {
    nolt::NET_SIC_stack_item request;
    // The request names just the container. Nothing is reordered here; the new order arrives
    // through the listener callbacks.
    request.eConType = Constants::EICT_RoleWare;
    NetManager::Send(request);
}

}  // namespace game
