/*
 * Finds a skill's display key by asking SkillTmpl for its level-1 key, so both tables share one
 * key scheme and range check.
 */
#include "gameConfigs/SkillShow.h"

#include "gameConfigs/ConfigTableImpl.h"
#include "gameConfigs/SkillTmpl.h"

namespace game::data::config {
namespace {

constexpr std::int32_t kShownLevel = 1;

}  // namespace

template class ConfigTable<SkillShow>;

std::optional<std::int32_t> SkillShow::Key(std::int32_t skillId) {
    return SkillTmpl::Key(skillId, kShownLevel);
}

}  // namespace game::data::config
