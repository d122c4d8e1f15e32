/*
 * Fills a stall slot either from a bag item with a chosen price or from the server's listing; a
 * zero serial marks the slot as empty.
 */
#include "gameCore/state/GameStallGrid.h"

#include "gameConfigs/ItemTmpl.h"
#include "gameCore/state/GameItemGrid.h"

namespace game {

void GameStallGrid::Init(const GameItemGrid& itemGrid, std::int32_t newPriceType, std::int32_t newPrice) {
    const nolt::tagItem* item = itemGrid.item();
    itemId = item ? item->n64_serial : 0;
    tmpl = itemGrid.tmpl();
    priceType = newPriceType;
    price = newPrice;
    itemNum = item ? item->n16Num : 0;
    itemStrengthenLevel = itemGrid.TryGetStrengthenLevel();
}

void GameStallGrid::Init(const nolt::tagNewStallData& d, const GameItemGrid* ig) {
    itemId = d.n64Serial;
    tmpl = data::config::ItemTmpl::Find(d.dwItemID);
    priceType = d.nCurrencyType;
    price = d.n32YuanBao;
    // The listing is not asked for the upgrade level, which is read from the bag slot and stays 0
    // when none is given.
    itemNum = d.n16Count;
    InitStrengthenLevel(ig);
}

void GameStallGrid::InitStrengthenLevel(const GameItemGrid* ig) {
    itemStrengthenLevel = ig ? ig->TryGetStrengthenLevel() : 0;
}

void GameStallGrid::Clear() {
    itemId = 0;
    tmpl = nullptr;
    priceType = 0;
    price = 0;
    itemNum = 0;
}

}  // namespace game
