/*
 * Looks up a level's experience and parses its text as 64 bits at each call; callers cannot tell a
 * failure from a real 0.
 */
#include "gameConfigs/RoleLevelUp.h"

#include "gameConfigs/ConfigTableImpl.h"
#include "gameConfigs/TableText.h"

namespace game::data::config {

template class ConfigTable<RoleLevelUp>;

std::int64_t RoleLevelUp::ExpToNext(std::int32_t level) {
    const auto* row = Find(level);
    if (!row) return 0;
    const auto exp = TableText::ParseInt64(row->exp);
    return exp && *exp >= 0 ? *exp : 0;
}

}  // namespace game::data::config
