#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// The text of a special attribute that an equipment record can carry.
struct EquipBestValue : ConfigTable<EquipBestValue> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"EquipBestValue"};

    std::int32_t id{};
    std::string describeText;

    /// A blank text is not shown in the tooltip.
    bool IsShown() const;
};
BOOST_DESCRIBE_STRUCT(EquipBestValue, (), (id, describeText))

using EquipBestValueFileData = FileData<EquipBestValue>;
extern template class ConfigTable<EquipBestValue>;

}  // namespace game::data::config
