#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// A guide text for a range of levels, a class and a daily time window, kept in file order without a key.
struct PlayerGuide : ConfigTable<PlayerGuide, Unkeyed> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"PlayerGuide"};

    std::int32_t lvMin{};
    std::int32_t lvMax{};
    std::int32_t vocation{};              // 0 for every class
    std::vector<std::int32_t> timeStart;  // hour and minute of server time
    std::vector<std::int32_t> timeEnd;    // both ends count
    std::string text;

    /// Whether the row is for a role of that level and class at that time of day, both ends of the window included. A
    /// window that ends before it starts, or one without an hour and a minute at both ends, or out of the day, holds
    /// no time.
    bool Holds(std::int32_t level, std::int32_t profession, std::int32_t hour, std::int32_t minute) const;
    /// The last row that holds, or null; none once the level is above the last row's range.
    static const PlayerGuide* Current(std::int32_t level, std::int32_t profession, std::int32_t hour,
                                      std::int32_t minute);
};
BOOST_DESCRIBE_STRUCT(PlayerGuide, (), (lvMin, lvMax, vocation, timeStart, timeEnd, text))

using PlayerGuideFileData = FileData<PlayerGuide>;
extern template class ConfigTable<PlayerGuide, Unkeyed>;

}  // namespace game::data::config
