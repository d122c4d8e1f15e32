#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// One upgrade level of an equipment line; an item's level n is the key `strengthenId` + n - 1
/// (ItemTmpl::UpgradeKey). The tooltips read the extra attributes, the highest level and the tip; the script module's
/// upgrade view reads the rest.
struct WeaponUpgrade : ConfigTable<WeaponUpgrade> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"WeaponUpgrade"};

    std::int32_t id{};
    std::int32_t mustItemGroup{};
    std::int32_t mustItemNum{};
    std::int32_t valeGroupId{};  // the CultivateAttribute key
    std::int32_t maxLv{};
    std::int32_t brokenPro{};
    std::int32_t strengthenLevel{};
    std::int32_t needItem1{};
    std::int32_t num1{};
    std::int32_t needItem2{};
    std::int32_t num2{};
    std::int32_t brokenItem{};
    std::int32_t brokenNum{};
    std::int32_t costCoin{};
    std::int32_t starShow{};
    std::string tipsText;  // shown in the equipment tooltip when not blank
    std::string QHtipsText;
};
BOOST_DESCRIBE_STRUCT(WeaponUpgrade, (),
                      (id, mustItemGroup, mustItemNum, valeGroupId, maxLv, brokenPro, strengthenLevel, needItem1, num1,
                       needItem2, num2, brokenItem, brokenNum, costCoin, starShow, tipsText, QHtipsText))

using WeaponUpgradeFileData = FileData<WeaponUpgrade>;
extern template class ConfigTable<WeaponUpgrade>;

}  // namespace game::data::config
