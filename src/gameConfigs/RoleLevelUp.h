#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// The experience that a role level needs to reach the next, under the level.
struct RoleLevelUp : ConfigTable<RoleLevelUp> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"RoleLevelUp"};

    std::int32_t id{};
    std::string exp;  // decimal, and it may not fit 32 bits

    /// 0 for a level without a row or whose experience is not a number of 0 or more.
    static std::int64_t ExpToNext(std::int32_t level);
};
BOOST_DESCRIBE_STRUCT(RoleLevelUp, (), (id, exp))

using RoleLevelUpFileData = FileData<RoleLevelUp>;
extern template class ConfigTable<RoleLevelUp>;

}  // namespace game::data::config
