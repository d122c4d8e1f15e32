/*
 * Turns the text parameters of a dialog entry into what its kind needs: a number, a repair order,
 * a list of ids or a view name. Parsing happens anew at each call, and a number that does not
 * parse gives an empty result, a message or a skipped id. QuestEntry goes the other way: it writes
 * the quest id as text, which QuestDetailView later appends to its prefix.
 */
#include "gameConfigs/NpcFunction.h"

#include "gameConfigs/ConfigTableImpl.h"
#include "gameConfigs/TableText.h"

namespace game::data::config {

template class ConfigTable<NpcFunction>;

NpcFunction NpcFunction::QuestEntry(std::int32_t questId, std::string caption) {
    NpcFunction entry;
    entry.describe = std::move(caption);
    entry.functionListType = kQuest;
    entry.parameter = std::to_string(questId);
    return entry;
}

bool NpcFunction::IsListedFor(std::int32_t level, std::int32_t profession) const {
    if (level < needLv) return false;
    return needProfessional == 0 || needProfessional == profession;
}

std::optional<std::int32_t> NpcFunction::TeleportPoint() const {
    return TableText::ParseInt32(parameter);
}

std::variant<NpcFunction::RepairOrder, std::string_view> NpcFunction::Repair() const {
    const auto type = TableText::ParseInt32(parameter);
    // The type is tested first, so when both parameters are bad the box names the type.
    if (!type) return kBadRepairType;
    const auto position = TableText::ParseInt32(parameter2);
    if (!position) return kBadRepairPosition;
    return RepairOrder{*type, *position};
}

std::vector<std::int32_t> NpcFunction::SubMenu() const {
    constexpr std::string_view kSeparators = ",;| \t\r\n";
    std::vector<std::int32_t> ids;
    std::string_view rest = parameter;
    // Two separators in a row leave an empty piece, which does not parse and adds nothing: "12,
    // 15;x" gives 12 and 15.
    while (!rest.empty()) {
        const auto end = rest.find_first_of(kSeparators);
        if (const auto id = TableText::ParseInt32(rest.substr(0, end))) ids.push_back(*id);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return ids;
}

std::optional<bool> NpcFunction::ProposesMarriage() const {
    const auto number = TableText::ParseInt32(parameter);
    if (!number) return std::nullopt;
    return *number == 0;
}

std::string NpcFunction::QuestDetailView() const {
    return std::string(kQuestDetailView) + parameter;
}

}  // namespace game::data::config
