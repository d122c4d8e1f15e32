#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"
#include "gameConfigs/ViewTarget.h"

namespace game::data::config {

/// An entry of the NPC dialogs, under its function id.
struct NpcFunction : ConfigTable<NpcFunction> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"NpcFunction"};
    static constexpr std::string_view kQuestDetailView = "NpcQuestDetailView:";
    static constexpr std::string_view kBadRepairType = "修理类型参数错误!";
    static constexpr std::string_view kBadRepairPosition = "修理部位参数错误!";

    /// What an entry does (`functionListType`); other values do nothing.
    enum Kind : std::int32_t {
        kOpenView = 1,
        kTeleport = 2,
        kRepair = 3,
        kUpgrade = 4,  // handled by the script module
        kSubMenu = 5,
        kFirstPage = 6,
        kCallScript = 8,
        kMarriage = 9,
        kPurchase = 10,
        kCrossServerTravel = 11,
        kQuest = 100,  // built by the dialog from the NPC's quests, never read from the table
    };

    /// The parameters of a repair entry.
    struct RepairOrder {
        std::int32_t type{};
        std::int32_t position{};
        bool operator==(const RepairOrder&) const = default;
    };

    std::int32_t id{};
    std::int32_t needLv{};
    std::int32_t needProfessional{};  // 0 for every class
    std::string describe;             // the caption
    std::int32_t functionListType{};
    std::string parameter;
    std::string parameter2;

    /// The entry that opens the detail of a quest.
    static NpcFunction QuestEntry(std::int32_t questId, std::string caption);

    bool IsListedFor(std::int32_t level, std::int32_t profession) const;
    /// The view of an entry that opens one.
    std::optional<ViewTarget> View() const { return ViewTarget::Parse(parameter); }
    /// The posthouse of a teleport entry, when its number parses.
    std::optional<std::int32_t> TeleportPoint() const;
    /// The repair's type and position, or the text of the box that says which one is bad.
    std::variant<RepairOrder, std::string_view> Repair() const;
    /// The function ids of a sub-menu, separated by commas, semicolons, bars or spaces; those that do not parse are
    /// left out.
    std::vector<std::int32_t> SubMenu() const;
    /// True to propose, false to ask for a divorce; nothing when the parameter is no number.
    std::optional<bool> ProposesMarriage() const;
    /// The view that a quest entry opens: "NpcQuestDetailView:" and the quest id.
    std::string QuestDetailView() const;
};
BOOST_DESCRIBE_STRUCT(NpcFunction, (),
                      (id, needLv, needProfessional, describe, functionListType, parameter, parameter2))

using NpcFunctionFileData = FileData<NpcFunction>;
extern template class ConfigTable<NpcFunction>;

}  // namespace game::data::config
