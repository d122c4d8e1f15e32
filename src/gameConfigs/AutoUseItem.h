#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// A rule of the automatic use of consumables; the role's settings say when each fires.
struct AutoUseItem : ConfigTable<AutoUseItem> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"AutoUseItem"};

    /// The rule numbers, the table's keys. Two more health thresholds of the settings fire the last two, the second
    /// tried before the first.
    enum Rule : std::int32_t {
        kHealthPotion = 1,
        kMagicPotion = 2,
        kSecondHealthPotion = 3,
        kSecondMagicPotion = 4,
        kHealthThreshold1 = 5,
        kHealthThreshold2 = 6,
    };

    std::int32_t id{};
    std::int32_t type{};
    std::vector<std::int32_t> items;   // template ids, tried in order
    std::vector<std::int32_t> items2;  // tried after `items`
    std::int32_t buffGroupId{};        // the rule rests while the role has a buff of this group
    float cd{};                        // seconds between two uses

    /// The first template id of `items`, then of `items2`, that the bag holds.
    std::optional<std::int32_t> Pick(const std::function<bool(std::int32_t itemId)>& inBag) const;
};
BOOST_DESCRIBE_STRUCT(AutoUseItem, (), (id, type, items, items2, buffGroupId, cd))

using AutoUseItemFileData = FileData<AutoUseItem>;
extern template class ConfigTable<AutoUseItem>;

}  // namespace game::data::config
