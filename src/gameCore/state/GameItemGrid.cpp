/*
 * Keeps the parts of one slot's content together and turns the player's actions on it into
 * messages to the server. Init sets the item, its equipment record and its row in one go, Take and
 * Init(Content) carry them between slots without a new table lookup, and UpdateItem and
 * UpdateEquip patch the records in place. The Request methods pass IsRequestable first, directly
 * or through RequestMove, which is what lets them read mItem and mTmpl without further checks.
 * They name the item by its serial, not by its slot index.
 */
#include "gameCore/state/GameItemGrid.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/AppConsole.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/item/Deals.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/GroundItems.h"
#include "gameProtocal/item/ItemMoves.h"
#include "gameProtocal/item/ItemUse.h"
#include "gameProtocal/skill/Skills.h"

namespace game {
namespace {

using data::config::ItemTmpl;

// Gives -1, 0 or 1. Comparing instead of subtracting the values cannot overflow: Order(3, 7) is 0
// - 1 = -1.
template <class T>
int Order(T x, T y) {
    return (x > y) - (x < y);
}

/// The server picks the slot.
constexpr std::int16_t kAnySlot = -1;
constexpr std::int32_t kNoTarget = -1;
/// The kind of drop that puts the item on the ground.
constexpr std::uint8_t kDropToGround = 1;
constexpr std::string_view kVerificationView = "VerificationView";

void PlayUseSound(const ItemTmpl& tmpl) {
    // Without a world there is nothing to play on.
    if (tmpl.useSound.empty() || !engine::World::TryInstance()) return;
    GameAudioManager::Instance().PlayUIAudio(tmpl.useSound);
}

bool FitsInt16(std::int32_t value) {
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

/// The worn slot at that position; null outside the list.
const GameItemGrid* WornAt(std::span<const std::shared_ptr<GameItemGrid>> equipedItems, std::int32_t pos) {
    // The sign is tested before the cast to an unsigned type. The result is also null where the
    // list itself holds a null pointer.
    if (pos < 0 || static_cast<std::size_t>(pos) >= equipedItems.size()) return nullptr;
    return equipedItems[static_cast<std::size_t>(pos)].get();
}

}  // namespace

void GameItemGrid::Init(std::optional<nolt::tagItem> item, std::optional<nolt::tagEquipSpec> es) {
    mItem = std::move(item);
    mEquipSpec = std::move(es);
    // Reset before the early return, so that an emptied slot does not keep the row of its former
    // item.
    mTmpl = nullptr;
    if (!mItem) return;
    mTmpl = ItemTmpl::Find(mItem->dw_data_id);
    if (!mTmpl) engine::Log::Error("未找到物品模板[{0}]", mItem->dw_data_id);
}

void GameItemGrid::Init(Content content) {
    mItem = std::move(content.item);
    mEquipSpec = std::move(content.equipSpec);
    // A row without an item is dropped, so an empty slot has no row.
    mTmpl = mItem ? content.tmpl : nullptr;
}

GameItemGrid::Content GameItemGrid::Take() {
    Content content{std::move(mItem), std::move(mEquipSpec), mTmpl};
    // Moving from an optional leaves it engaged, so without this step the slot would still report
    // an item.
    Clear();
    return content;
}

void GameItemGrid::Clear() {
    mItem.reset();
    mEquipSpec.reset();
    mTmpl = nullptr;
}

// Patches four fields only; the serial, the template id and the count stay, so the row in mTmpl
// remains the right one.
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
    // Without a row each use costs a whole point. With 20 uses per point, a maximum of 100 and 250
    // uses, 250 / 20 rounds down to 12 and 88 is left.
    const std::int32_t wearPerPoint = mTmpl ? mTmpl->WearPerDurability() : 1;
    // The use count comes from the server: below zero it is no wear, and no wear takes more than the maximum.
    const std::int32_t worn = std::max(mItem->nUseTimes, 0) / wearPerPoint;
    return std::max(mEquipSpec->byMaxNewness - worn, 0);
}

bool GameItemGrid::IsExcellentEquip() const {
    if (!mEquipSpec) return false;
    const auto& best = mEquipSpec->sBestAtt.n16BestAttId;
    return std::ranges::any_of(best, [](std::int16_t id) { return id != 0; });
}

void GameItemGrid::RequestUse() const {
    if (!IsRequestable()) return;
    // Equipment is told by its template id alone and leaves here, so its special_function is not
    // looked at.
    if (mItem->dw_data_id > Constants::ITEM_ID_EQUIP_START) {
        RequestEquip();
        return;
    }
    // Learning a skill and luck have messages of their own and play their sound right away. Cases
    // that break, and functions not listed, go on to the common use below.
    switch (mTmpl->special_function) {
        case Constants::ITEM_FUNC_LearnSkill:
            NetManager::Send(
                nolt::NET_SIC_learn_skill{.dwSkillID = mTmpl->special_function_value_1, .n64ItemID = Serial()});
            PlayUseSound(*mTmpl);
            return;
        case Constants::ITEM_FUNC_luckYou:
            NetManager::Send(nolt::NET_SIC_use_luck_you{.n64Item = Serial()});
            PlayUseSound(*mTmpl);
            return;
        case Constants::ITEM_FUNC_sendCommand:
            AppConsole::Instance().SendCommand(mTmpl->special_function_value_3);
            return;
        case Constants::ITEM_FUNC_VerifyBox:
            // While bindPhone is 0 the box is not used: the verification view opens instead, or
            // nothing happens when no UI is up. Otherwise it is used like a common item.
            if (DataCache::Instance().bindPhone() == 0) {
                if (GameWorldUI* ui = GameWorldUI::Installed(); ui && ui->HasRoot()) ui->OpenView(kVerificationView);
                return;
            }
            break;
        default: break;
    }
    // The sound plays when the server confirms the use.
    RequestUseCommonItem();
}

void GameItemGrid::RequestUseCommonItem() const {
    if (!IsRequestable()) return;
    NetManager::Send(nolt::NET_SIC_use_item{.dwTargetRoleID = kNoTarget, .n64ItemID = Serial()});
}

void GameItemGrid::RequestEquip() const {
    if (!IsRequestable()) return;
    const std::int32_t pos = DataCache::Instance().GetEquipPos(mTmpl->equip_position);
    NetManager::Send(nolt::NET_SIC_equip{.ePosDst = pos, .n64_serial = Serial()});
}

void GameItemGrid::RequestUnequip() const {
    if (!IsRequestable()) return;
    NetManager::Send(nolt::NET_SIC_unequip{.n16PosDst = kAnySlot, .n64_serial = Serial()});
}

void GameItemGrid::RequestPutToWare() const {
    RequestMove(Constants::EICT_Bag, Constants::EICT_RoleWare);
}

void GameItemGrid::RequestPutToBag() const {
    RequestMove(Constants::EICT_RoleWare, Constants::EICT_Bag);
}

void GameItemGrid::RequestMove(std::int32_t srcConType, std::int32_t dstConType) const {
    if (!IsRequestable()) return;
    NetManager::Send(nolt::NET_SIC_item_position_change_extend{
        .eConTypeSrc = srcConType, .n64Serial1 = Serial(), .eConTypeDst = dstConType, .n16PosDst = kAnySlot});
}

void GameItemGrid::RequestSplit(std::int32_t splitNum, std::int32_t dstPos) const {
    // A stack of 10 can give away 1 to 9; a single item cannot be split.
    if (!IsRequestable() || splitNum < 1 || splitNum >= mItem->n16Num) return;
    const auto* bag = DataCache::Instance().GetItemsContainer(Constants::EICT_Bag);
    // The index must lie inside the bag and also fit the 16 bits that the message is given, or the
    // cast below would change it.
    if (!bag || dstPos < 0 || static_cast<std::size_t>(dstPos) >= bag->size() || !FitsInt16(dstPos)) return;
    NetManager::Send(nolt::NET_SIC_item_position_change{.eConType = Constants::EICT_Bag,
                                                        .n64_serial = Serial(),
                                                        .n16Num = static_cast<std::int16_t>(splitNum),
                                                        .n16PosDst = static_cast<std::int16_t>(dstPos)});
}

void GameItemGrid::RequestDrop() const {
    if (!IsRequestable()) return;
    NetManager::Send(nolt::item::NET_SIC_role_putdown_item{.n64_serial = Serial(), .by_type = kDropToGround});
}

void GameItemGrid::RequestSell() const {
    if (!IsRequestable()) return;
    NetManager::Send(nolt::item::NET_SIC_sell_to_shop{.n64_itemserial = Serial()});
}

std::int32_t GameItemGrid::GetEquipPromotionPosType(std::span<const std::shared_ptr<GameItemGrid>> equipedItems) const {
    if (!mTmpl) return -1;
    const std::int32_t pos = mTmpl->equip_position;
    // Only a strictly higher rating beats the worn piece; an equal one is no promotion.
    const auto beats = [this, equipedItems](std::int32_t at) {
        const GameItemGrid* worn = WornAt(equipedItems, at);
        return worn && CompareEquipRating(*this, *worn) > 0;
    };
    if (const auto second = mTmpl->SecondSlot()) {
        // The first match wins, not the best one. With a rating of 50 worn in the first slot and
        // the second empty, a piece rated 40 goes to the second, but one rated 60 goes to the
        // first.
        for (const std::int32_t at : {pos, *second}) {
            const GameItemGrid* worn = WornAt(equipedItems, at);
            if (worn && (worn->IsEmpty() || beats(at))) return at;
        }
        return -1;
    }
    // Here an empty slot gets no special treatment: it rates 0, so a piece needs a rating above 0
    // to be offered for it.
    return beats(pos) ? pos : -1;
}

int GameItemGrid::Compare(const GameItemGrid& x, const GameItemGrid& y) {
    return Order(x.TmplId(), y.TmplId());
}

int GameItemGrid::CompareEquipRating(const GameItemGrid& item1, const GameItemGrid& item2) {
    const auto rating = [](const GameItemGrid& grid) { return grid.mEquipSpec ? grid.mEquipSpec->nRating : 0; };
    return Order(rating(item1), rating(item2));
}

}  // namespace game
