/*
 * Finds an attribute's value by scanning the numbered column pairs in order. Values are not
 * summed: with pairs (3, 10), (5, 20), (3, 30), type 3 gives 10. A result of 0 can also be a
 * stored value.
 */
#include "gameConfigs/CultivateAttribute.h"

#include <utility>

#include "gameConfigs/ConfigTableImpl.h"

namespace game::data::config {

template class ConfigTable<CultivateAttribute>;

std::int32_t CultivateAttribute::ValueOf(std::int32_t attType) const {
    const std::pair<std::int32_t, std::int32_t> pairs[] = {
        {att_type_1, att_value_1}, {att_type_2, att_value_2}, {att_type_3, att_value_3}, {att_type_4, att_value_4},
        {att_type_5, att_value_5}, {att_type_6, att_value_6}, {att_type_7, att_value_7}};
    for (const auto& [type, value] : pairs) {
        if (type == attType) return value;
    }
    return 0;
}

}  // namespace game::data::config
