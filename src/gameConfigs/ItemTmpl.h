#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// The leading columns of ItemTmpl, which has too many for one list.
struct ItemTmplHead {
    std::int32_t id{};
    std::string name;
    std::string desc;  // shown in tooltips when not blank
    std::int32_t icon{};
    std::int32_t resourceId{};                      // the avatar part shown while the equipment is worn
    std::int32_t modeId{};                          // the model shown while the item lies on the ground
    std::vector<std::int32_t> durabilityCostMoney;  // by repair type
    std::int32_t equip_position{};
    std::int32_t type{};
    std::int32_t type_ex{};
    std::int32_t special_function{};
    std::int32_t special_function_value_1{};  // for learning a skill, the skill template's key
    std::int32_t special_function_value_2{};
    std::string special_function_value_3;  // for a console command, the command line
    std::int32_t level{};                  // the role level from which the item is suggested
    std::int32_t quality{};
    std::int32_t sex_limit{};       // 0 woman, 1 man, -1 any
    std::int32_t vocation_limit{};  // class 1 to 4, 0 or less any
    std::int32_t cd{};
    std::int32_t base_price{};
    std::int32_t use_times{};  // for equipment, the full value of the wear counter
    std::int32_t stack_number{};
    std::int32_t time_limit{};  // seconds from the item's start time; 0 or less for ever
    std::int32_t weigth{};
    std::int32_t can_sell{};
};
BOOST_DESCRIBE_STRUCT(ItemTmplHead, (),
                      (id, name, desc, icon, resourceId, modeId, durabilityCostMoney, equip_position, type, type_ex,
                       special_function, special_function_value_1, special_function_value_2, special_function_value_3,
                       level, quality, sex_limit, vocation_limit, cd, base_price, use_times, stack_number, time_limit,
                       weigth, can_sell))

/// An item or a piece of equipment; equipment has an id above 9,000,000. The tables "EquipTmpl" and "ItemTmpl" fill
/// the same rows.
struct ItemTmpl : ConfigTable<ItemTmpl>, ItemTmplHead {
    static constexpr std::array<std::string_view, 2> CONFIG_FILES{"EquipTmpl", "ItemTmpl"};
    static constexpr std::int32_t kLastItemId = 9'000'000;
    static constexpr std::size_t kQualityCount = 7;

    std::int32_t explodeId{};
    std::string useSound;
    std::string acquireSound;
    std::int32_t putawayBool{};  // 0: not for stalls or the trading house
    std::int32_t recommendPrice{};
    std::int32_t bottomPrice{};
    std::int32_t maxPrice{};
    std::int32_t forgingItemType{};
    std::int32_t forgingItemWeight{};
    std::int32_t isFaceDeal{};
    std::int32_t skillConsumeType{};  // 1 talisman, 2 poison
    std::int32_t discardedRemind{};   // not 0: dropping or selling asks first
    std::int32_t newnessToUse{};
    std::string templateText;  // shown in tooltips in place of the computed attributes
    std::int32_t isExplodeCheck{};
    std::int32_t hangUpPickUpType{};  // the group of the automatic-pickup filter that lists the item
    std::int32_t forgingNextId{};
    std::string desc2;        // the gem text of the equipment tooltip
    std::int32_t recovery{};  // the recycling type
    std::int32_t strengthenId{};
    std::int32_t shenQiId{};
    std::int32_t NeedChangeJobLv{};
    std::string tipsType;
    std::int32_t suitId_1{};
    std::int32_t simpleResourceId{};
    std::int32_t UnbundlingItem{};
    std::int32_t UnbundlingItemNum{};
    std::int32_t UnbundlingCost{};
    std::int32_t glow{};
    std::string realName;  // the name in the automatic-pickup filter

    bool IsEquipment() const { return id > kLastItemId; }
    bool IsStackable() const { return stack_number > 1; }
    /// Recycle type 0 is no type: no setting recycles such an item.
    static bool IsRecycleType(std::int32_t recycleType) { return recycleType != 0; }
    /// Whether a role of that sex (0 woman, 1 man) and class may use it.
    bool FitsRole(std::int32_t sex, std::int32_t profession) const;
    /// The index into the quality colours, when the quality is one of them.
    std::optional<std::size_t> QualityIndex() const;
    /// A wrist or finger item may also go to the second slot of its pair.
    std::optional<std::int32_t> SecondSlot() const;
    /// The blood slot never warns of wear.
    bool WarnsOfWear() const;
    /// Wear units per durability point, at least 1.
    std::int32_t WearPerDurability() const { return newnessToUse < 1 ? 1 : newnessToUse; }
    std::optional<std::int32_t> RepairCost(std::int32_t repairType) const;
    /// The WeaponUpgrade key of an upgrade level from 1 up.
    std::optional<std::int32_t> UpgradeKey(std::int32_t level) const;
    /// The EquipSet key.
    std::optional<std::int32_t> SetId() const;
    const std::string& PickupName() const { return realName.empty() ? name : realName; }
};
BOOST_DESCRIBE_STRUCT(ItemTmpl, (ItemTmplHead),
                      (explodeId, useSound, acquireSound, putawayBool, recommendPrice, bottomPrice, maxPrice,
                       forgingItemType, forgingItemWeight, isFaceDeal, skillConsumeType, discardedRemind, newnessToUse,
                       templateText, isExplodeCheck, hangUpPickUpType, forgingNextId, desc2, recovery, strengthenId,
                       shenQiId, NeedChangeJobLv, tipsType, suitId_1, simpleResourceId, UnbundlingItem,
                       UnbundlingItemNum, UnbundlingCost, glow, realName))

using ItemTmplFileData = FileData<ItemTmpl>;
extern template class ConfigTable<ItemTmpl>;

}  // namespace game::data::config
