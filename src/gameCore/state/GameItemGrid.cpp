#include "gameCore/state/GameItemGrid.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "gameConfigs/ItemTmpl.h"

namespace game {
namespace {

using data::config::ItemTmpl;

template <class T>
int Order(T x, T y) {
    return (x > y) - (x < y);
}

}  // namespace

void GameItemGrid::Init(std::optional<nolt::tagItem> item, std::optional<nolt::tagEquipSpec> es) {
    mItem = std::move(item);
    mEquipSpec = std::move(es);
    mTmpl = nullptr;
    if (!mItem) return;
    mTmpl = ItemTmpl::Find(mItem->dw_data_id);
    if (!mTmpl) engine::Log::Error("未找到物品模板[{0}]", mItem->dw_data_id);
}

void GameItemGrid::Init(Content content) {
    mItem = std::move(content.item);
    mEquipSpec = std::move(content.equipSpec);
    mTmpl = mItem ? content.tmpl : nullptr;
}

GameItemGrid::Content GameItemGrid::Take() {
    Content content{std::move(mItem), std::move(mEquipSpec), mTmpl};
    Clear();
    return content;
}

void GameItemGrid::Clear() {
    mItem.reset();
    mEquipSpec.reset();
    mTmpl = nullptr;
}

void GameItemGrid::UpdateItem(const nolt::SItemInfoSync& sInfo) {
    if (!mItem) return;
    mItem->dwTreasureId = sInfo.dwTreasureId;
    mItem->nUseTimes = sInfo.nUseTimes;
    mItem->dw_script_data0 = sInfo.dw_script_data0;
    mItem->dw_script_data1 = sInfo.dw_script_data1;
}

void GameItemGrid::UpdateEquip(const nolt::tagEquipSpec& es) {
    if (mEquipSpec) *mEquipSpec = es;
}

std::optional<std::int32_t> GameItemGrid::maxDurability() const {
    if (!mEquipSpec) return std::nullopt;
    return mEquipSpec->byMaxNewness;
}

std::optional<std::int32_t> GameItemGrid::curDurability() const {
    if (!mEquipSpec || !mItem) return std::nullopt;
    const std::int32_t wearPerPoint = mTmpl ? mTmpl->WearPerDurability() : 1;
    return mEquipSpec->byMaxNewness - mItem->nUseTimes / wearPerPoint;
}

bool GameItemGrid::IsExcellentEquip() const {
    if (!mEquipSpec) return false;
    const auto& best = mEquipSpec->sBestAtt.n16BestAttId;
    return std::ranges::any_of(best, [](std::int16_t id) { return id != 0; });
}

int GameItemGrid::Compare(const GameItemGrid& x, const GameItemGrid& y) {
    return Order(x.TmplId(), y.TmplId());
}

int GameItemGrid::CompareEquipRating(const GameItemGrid& item1, const GameItemGrid& item2) {
    const auto rating = [](const GameItemGrid& grid) { return grid.mEquipSpec ? grid.mEquipSpec->nRating : 0; };
    return Order(rating(item1), rating(item2));
}

}  // namespace game
