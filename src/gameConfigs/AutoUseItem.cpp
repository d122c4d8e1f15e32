/*
 * Picks an item for a rule by asking the predicate about one id after another; the first yes ends
 * the search, so later ids are not asked about.
 */
#include "gameConfigs/AutoUseItem.h"

#include "gameConfigs/ConfigTableImpl.h"

namespace game::data::config {

template class ConfigTable<AutoUseItem>;

std::optional<std::int32_t> AutoUseItem::Pick(const std::function<bool(std::int32_t itemId)>& inBag) const {
    for (const auto* list : {&items, &items2}) {
        for (const auto itemId : *list) {
            if (inBag(itemId)) return itemId;
        }
    }
    return std::nullopt;
}

}  // namespace game::data::config
