#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// A title that a role can wear over its head.
struct RoleTitle : ConfigTable<RoleTitle> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"RoleTitle"};

    std::int32_t id{};
    std::string dec;              // the title's details
    std::string name;             // shown over the head
    std::string nameStr;          // the name in the title list
    std::int32_t timeLimit{};     // hours; 0 or less for ever
    std::int32_t posShow{};       // the head line, smaller first
    std::int32_t priorityShow{};  // the larger wins a head line

    const std::string& ListName() const;
    bool IsPermanent() const { return timeLimit <= 0; }
    /// The titles that the head shows, one a head line in line order, from the role's title slots (null for an empty
    /// one): of those on one line the one of the largest priority, and on a tie the later slot's.
    static std::vector<const RoleTitle*> ShownTitles(std::span<const RoleTitle* const> slots);
};
BOOST_DESCRIBE_STRUCT(RoleTitle, (), (id, dec, name, nameStr, timeLimit, posShow, priorityShow))

using RoleTitleFileData = FileData<RoleTitle>;
extern template class ConfigTable<RoleTitle>;

}  // namespace game::data::config
