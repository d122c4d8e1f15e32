/*
 * Chooses the title text for the list and the titles worn over the head, by letting titles compete
 * for each head line.
 */
#include "gameConfigs/RoleTitle.h"

#include <map>

#include "gameConfigs/ConfigTableImpl.h"
#include "gameConfigs/TableText.h"

namespace game::data::config {

template class ConfigTable<RoleTitle>;

const std::string& RoleTitle::ListName() const {
    return TableText::IsBlank(nameStr) ? name : nameStr;
}

std::vector<const RoleTitle*> RoleTitle::ShownTitles(std::span<const RoleTitle* const> slots) {
    std::map<std::int32_t, const RoleTitle*> byLine;
    for (const RoleTitle* title : slots) {
        if (!title) continue;
        // A new line starts as null and is filled at once, so the map ends up without null titles.
        auto& shown = byLine[title->posShow];
        if (!shown || title->priorityShow >= shown->priorityShow) shown = title;
    }
    std::vector<const RoleTitle*> titles;
    titles.reserve(byLine.size());
    // The map iterates by ascending posShow, which gives the line order.
    for (const auto& [line, title] : byLine) titles.push_back(title);
    return titles;
}

}  // namespace game::data::config
