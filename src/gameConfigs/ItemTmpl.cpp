/*
 * Interprets the raw columns of an item row: who may use it, which slots it fits, what it costs to
 * repair and which keys it has in other tables. The methods read only the row's own fields, and
 * those that can lack an answer return an empty optional instead of a special number.
 */
#include "gameConfigs/ItemTmpl.h"

#include <limits>

#include "gameConfigs/ConfigTableImpl.h"

namespace game::data::config {
namespace {

constexpr std::int32_t kAnySex = -1;
constexpr std::int32_t kWrist1 = 5;
constexpr std::int32_t kWrist2 = 6;
constexpr std::int32_t kFinger1 = 9;
constexpr std::int32_t kFinger2 = 10;
constexpr std::int32_t kBlood = 15;

}  // namespace

template class ConfigTable<ItemTmpl>;

bool ItemTmpl::FitsRole(std::int32_t sex, std::int32_t profession) const {
    if (sex_limit != kAnySex && sex_limit != sex) return false;
    return vocation_limit <= 0 || vocation_limit == profession;
}

std::optional<std::size_t> ItemTmpl::QualityIndex() const {
    if (quality < 0 || static_cast<std::size_t>(quality) >= kQualityCount) return std::nullopt;
    return static_cast<std::size_t>(quality);
}

// Works from the first slot only: 5 gives 6 and 9 gives 10, but 6 and 10 give nothing.
std::optional<std::int32_t> ItemTmpl::SecondSlot() const {
    if (equip_position == kWrist1) return kWrist2;
    if (equip_position == kFinger1) return kFinger2;
    return std::nullopt;
}

bool ItemTmpl::WarnsOfWear() const {
    return equip_position != kBlood;
}

std::optional<std::int32_t> ItemTmpl::RepairCost(std::int32_t repairType) const {
    if (repairType < 0 || static_cast<std::size_t>(repairType) >= durabilityCostMoney.size()) return std::nullopt;
    return durabilityCostMoney[static_cast<std::size_t>(repairType)];
}

std::optional<std::int32_t> ItemTmpl::UpgradeKey(std::int32_t level) const {
    // Level 1 maps to strengthenId itself: with 100, level 3 gives 102. The sum is made in 64 bits
    // so that a key too large is rejected below instead of overflowing.
    const auto key = std::int64_t{strengthenId} + level - 1;
    if (level < 1 || key > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(key);
}

std::optional<std::int32_t> ItemTmpl::SetId() const {
    if (suitId_1 <= 0) return std::nullopt;
    return suitId_1;
}

}  // namespace game::data::config
