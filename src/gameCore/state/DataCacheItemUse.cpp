/*
 * Works out the item rules of the player's state: where an equip goes, what a repair costs, which
 * bag items are recycled and which are used automatically. The answers come from the containers in
 * DataCache, and while those are absent the queries give neutral results such as 0, -1 or false.
 * Automatic use runs from the TryAutoUse calls for HP, MP, RP and TP into TryAutoUseItem, which
 * keeps one array of last-used times indexed by row id. Recycling only sends a request and leaves
 * the bag untouched here.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/scene/World.h"
#include "gameConfigs/AutoUseItem.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/world/GameAudioManager.h"
#include "gameProtocal/mall/Mall.h"

namespace game {
namespace {

using data::config::AutoUseItem;

constexpr std::string_view kRecycleAudio = "recycle";

/// The automatic-use row ids are indices into the model's arrays.
bool IsRowIndex(std::int32_t cfgId) {
    return cfgId >= 0 && static_cast<std::size_t>(cfgId) < DataCache::kAutoUseRowCount;
}

}  // namespace

// Only the first wrist and first finger types stand for a pair of slots; any other type is
// returned unchanged. The choice is remembered per pair even when a slot was free, so the
// turn-taking starts from the slot handed out last. With both wrists worn and EEP_Wrist1
// remembered, the next call gives EEP_Wrist2 and the one after it EEP_Wrist1. Asking therefore
// changes state: call it once per equip, not as a mere query.
std::int32_t DataCache::GetEquipPos(std::int32_t equiItemPosType) {
    const auto pick = [this](std::int32_t first, std::int32_t second, std::int32_t& last) {
        const auto isFree = [this](std::int32_t pos) {
            // A slot without a grid counts as free, so the first of the pair is chosen while the
            // containers have not come.
            const auto grid = GridAt(Constants::EICT_Equip, pos);
            return !grid || grid->IsEmpty();
        };
        if (isFree(first)) {
            last = first;
        } else if (isFree(second)) {
            last = second;
        } else {
            // Both are worn: take turns, so that a second ring does not keep replacing the first.
            last = last == first ? second : first;
        }
        return last;
    };
    if (equiItemPosType == Constants::EEP_Wrist1) {
        return pick(Constants::EEP_Wrist1, Constants::EEP_Wrist2, preGetEquipWristPos);
    }
    if (equiItemPosType == Constants::EEP_Finger1) {
        return pick(Constants::EEP_Finger1, Constants::EEP_Finger2, preGetEquipFingerPos);
    }
    return equiItemPosType;
}

// The answer -1 also covers the time before the worn items are known, which keeps
// IsNeedRemindUseItem quiet until then.
std::int32_t DataCache::GetEquipPromotionPosType(const GameItemGrid& ig) const {
    const ItemContainer* worn = GetItemsContainer(Constants::EICT_Equip);
    return worn ? ig.GetEquipPromotionPosType(*worn) : -1;
}

bool DataCache::IsNeedRemindUseItem(const GameItemGrid& ig) const {
    const data::config::ItemTmpl* tmpl = ig.tmpl();
    if (!tmpl) return false;
    if (!tmpl->FitsRole(playerRoleSex(), playerRoleProf()) || playerRoleLevel() < tmpl->level) return false;
    // An equip is settled here, so the skill test below is reached only by items without an equip
    // spec.
    if (ig.equipSpec()) return GetEquipPromotionPosType(ig) != -1;
    // Before the skill list has come, nothing is known to be missing.
    return tmpl->special_function == Constants::ITEM_FUNC_LearnSkill && PlayerRoleSkillList() &&
           GetRoleSkillIndex(tmpl->special_function_value_1 / data::config::SkillTmpl::kLevelsPerSkill) == -1;
}

// An empty slot, an item without its template and a repair type without a price all cost 0, so
// CalculateRepairNeedMoney can add up slots without checking them first.
std::int64_t DataCache::CalculateEquipRepairNeedMoney(std::int32_t repairType, std::int32_t equipPos) const {
    const auto grid = GridAt(Constants::EICT_Equip, equipPos);
    if (!grid || grid->IsEmpty() || !grid->tmpl()) return 0;
    const auto price = grid->tmpl()->RepairCost(repairType);
    // Whole points of wear are charged and the remainder is free: with a WearPerDurability of 100,
    // 250 use times count as 2 points, which at a price of 30 cost 60.
    if (!price) return 0;
    // A wear counter below 0 would make the repair pay the player.
    const std::int64_t worn = std::max(grid->item()->nUseTimes / grid->tmpl()->WearPerDurability(), 0);
    std::int64_t cost = worn * *price;
    const nolt::tagEquipSpec* spec = grid->equipSpec();
    // The weapon also pays for its luck or curse and its upgrades, once it has any wear.
    if (equipPos == Constants::EEP_RightHand && worn >= 1 && spec) {
        const GAMECFG& cfg = GAMECFG::Instance();
        // The luck byte holds a signed value, so a curse of -3 is stored as 253; the cast brings
        // back -3 and the absolute value charges it like a luck of 3.
        const std::int64_t luck = std::abs(static_cast<std::int8_t>(spec->byLuck));
        cost += luck * cfg.durabilityLuckyCostMoney + std::int64_t{spec->nLevel} * cfg.durabilityLevelCostMoney;
    }
    return cost;
}

// A negative position asks for the whole set of worn items; 0 is a real slot and is priced alone.
std::int64_t DataCache::CalculateRepairNeedMoney(std::int32_t repairType, std::int32_t repairPos) const {
    if (repairPos >= 0) return CalculateEquipRepairNeedMoney(repairType, repairPos);
    const ItemContainer* worn = GetItemsContainer(Constants::EICT_Equip);
    if (!worn) return 0;
    std::int64_t total = 0;
    for (const auto& grid : *worn) total += CalculateEquipRepairNeedMoney(repairType, grid->gridIndex());
    return total;
}

// Passing null takes the types from the player's settings. The result is the number of items named
// in the request, not of items already gone, and with nothing to recycle no message is sent.
std::int32_t DataCache::RecycleItems(const std::vector<std::int32_t>* enabledRecycleTypes) {
    const ItemContainer* bag = GetItemsContainer(Constants::EICT_Bag);
    if (!bag) return 0;
    const std::vector<std::int32_t>& types =
        enabledRecycleTypes ? *enabledRecycleTypes : PlayerSetting::Instance().enabledRecycleTypes;
    recycleItemsCache.clear();
    for (const auto& grid : *bag) {
        const data::config::ItemTmpl* tmpl = grid->tmpl();
        if (grid->IsEmpty() || !tmpl || !data::config::ItemTmpl::IsRecycleType(tmpl->recovery)) continue;
        if (std::ranges::find(types, tmpl->recovery) != types.end()) recycleItemsCache.push_back(grid->Serial());
    }
    if (recycleItemsCache.empty()) return 0;
    recycleObject.nConType = static_cast<std::int16_t>(Constants::EICT_Bag);
    // The request object is kept between calls, so its list has to be replaced as a whole;
    // appending would name the serials of the previous request again.
    recycleObject.decomposeid.assign(recycleItemsCache.begin(), recycleItemsCache.end());
    NetManager::Send(recycleObject);
    if (engine::World::TryInstance()) GameAudioManager::Instance().PlayUIAudio(kRecycleAudio);
    return static_cast<std::int32_t>(recycleItemsCache.size());
}

// A curTime above 0 marks an automatic use, which has to pass the cooldown and the buff test; 0 or
// less skips both and leaves the stored time alone. With a cd of 10 and a last use at 100, a call
// at 109 is refused and one at 110 goes on.
bool DataCache::TryAutoUseItem(std::int32_t cfgId, float curTime) {
    const AutoUseItem* cfg = AutoUseItem::Find(cfgId);
    if (!cfg) return false;
    const bool isAutomatic = curTime > 0;
    if (isAutomatic) {
        // The row id indexes the time array below, so a configured row outside it is refused for
        // automatic use.
        if (!IsRowIndex(cfgId)) return false;
        if (curTime < autoUseItemPreUsedTime[static_cast<std::size_t>(cfgId)] + cfg->cd) return false;
        if (cfg->buffGroupId != 0 && GetRoleBuffByGroupId(cfg->buffGroupId)) return false;
    }
    std::shared_ptr<GameItemGrid> found;
    const bool picked = cfg->Pick([this, &found](std::int32_t itemId) {
                               found = FindItemByTmplId(Constants::EICT_Bag, itemId);
                               // An item without its row could not be used, nor one above the role's level: the next in
                               // line serves.
                               return found && found->tmpl() && playerRoleLevel() >= found->tmpl()->level;
                           })
                            .has_value();
    // The callback leaves its last candidate in `found` even when it rejects it, so `found` alone
    // does not prove that an item was picked.
    if (!picked || !found) return false;
    found->RequestUse();
    // The time is written only after a request, so a try that finds no item does not start the
    // cooldown.
    if (isAutomatic) autoUseItemPreUsedTime[static_cast<std::size_t>(cfgId)] = curTime;
    return true;
}

bool DataCache::TryAutoUseHpMpItem(float hpPercent, float mpPercent, float curTime) {
    const PlayerSetting& setting = PlayerSetting::Instance();
    struct Rule {
        std::int32_t row;
        float share;
        std::uint8_t threshold;
    };
    // The lower threshold of each goes first.
    const Rule rules[] = {
        {AutoUseItem::kSecondHealthPotion, hpPercent, setting.autoUseHp2Item},
        {AutoUseItem::kHealthPotion, hpPercent, setting.autoUseHpItem},
        {AutoUseItem::kSecondMagicPotion, mpPercent, setting.autoUseMp2Item},
        {AutoUseItem::kMagicPotion, mpPercent, setting.autoUseMpItem},
    };
    // The search stops at the first row that requests a use, so one call uses at most one item,
    // health before magic. A row that is cooling down or has no item gives false and lets the next
    // one try. A threshold of 0 switches its row off.
    return std::ranges::any_of(rules, [this, curTime](const Rule& rule) {
        return rule.threshold > 0 && rule.share < PlayerSetting::ThresholdShare(rule.threshold) &&
               TryAutoUseItem(rule.row, curTime);
    });
}

bool DataCache::TryAutoUseRpItem(float curTime) {
    return TryAutoUseItem(AutoUseItem::kHealthThreshold1, curTime);
}

bool DataCache::TryAutoUseTpItem(float curTime) {
    return TryAutoUseItem(AutoUseItem::kHealthThreshold2, curTime);
}

// Levels are not compared here, so true means that an item lies in the bag, not that
// TryAutoUseItem would accept it.
bool DataCache::ExistedAutoUseItemInBag(const AutoUseItem* cfg) const {
    if (!cfg) return false;
    return std::ranges::any_of(
        cfg->items, [this](std::int32_t itemId) { return FindItemByTmplId(Constants::EICT_Bag, itemId) != nullptr; });
}

// The flags are a snapshot that later bag changes do not touch until this runs again; a row
// without configuration becomes false.
void DataCache::RefreshExistedAutoUseItemInBag() {
    for (std::size_t row = 0; row < kAutoUseRowCount; ++row) {
        mExistedAutoUseItemInBag[row] = ExistedAutoUseItemInBag(AutoUseItem::Find(static_cast<std::int32_t>(row)));
    }
}

// The answer -1 means that no number has been received for the item, which differs from a received
// 0.
std::int32_t DataCache::TryGetBuyLimit(std::int32_t itemId) const {
    const auto found = limitBuyInfo.find(itemId);
    return found != limitBuyInfo.end() ? found->second : -1;
}

// Entries are merged: a repeated id takes the newest number, and ids the message does not name
// keep theirs.
void DataCache::SetRoleBuyLimit(const nolt::NET_SIS_sync_mall_limit_buy_info& data) {
    for (const auto& goods : data.sGoodsInfo) limitBuyInfo[goods.dwId] = goods.n16BuyNum;
}

}  // namespace game
