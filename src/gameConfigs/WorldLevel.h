#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// The experience bonus of a role level while the server's world level is above it.
struct WorldLevel : ConfigTable<WorldLevel> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"WorldLevel"};
    static constexpr std::int32_t kNormalRatio = 100;

    std::int32_t id{};
    std::int32_t upExp{};  // percent

    /// The experience ratio in percent shown to a role of that level; 100 while the world level is not above it, or
    /// when the level has no row.
    static std::int32_t ExpRatio(std::int32_t roleLevel, std::int32_t worldLevel);
};
BOOST_DESCRIBE_STRUCT(WorldLevel, (), (id, upExp))

using WorldLevelFileData = FileData<WorldLevel>;
extern template class ConfigTable<WorldLevel>;

}  // namespace game::data::config
