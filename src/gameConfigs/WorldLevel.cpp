/*
 * Picks the experience ratio for a role level; role 50 under world level 50 gets 100 without a
 * table lookup.
 */
#include "gameConfigs/WorldLevel.h"

#include "gameConfigs/ConfigTableImpl.h"

namespace game::data::config {

template class ConfigTable<WorldLevel>;

std::int32_t WorldLevel::ExpRatio(std::int32_t roleLevel, std::int32_t worldLevel) {
    if (worldLevel <= roleLevel) return kNormalRatio;
    const auto* row = Find(roleLevel);
    return row ? row->upExp : kNormalRatio;
}

}  // namespace game::data::config
