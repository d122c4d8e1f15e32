/*
 * Builds the combined skill keys and derives cast and dash timing from a skill row.
 */
#include "gameConfigs/SkillTmpl.h"

#include <limits>

#include "gameConfigs/ConfigTableImpl.h"

namespace game::data::config {
namespace {

constexpr std::int32_t kSpeedsWithAttack = 1;
constexpr std::int32_t kLeastBarMilliseconds = 100;

}  // namespace

template class ConfigTable<SkillTmpl>;

std::optional<std::int32_t> SkillTmpl::Key(std::int32_t skillId, std::int32_t level) {
    if (skillId < 0 || level < 0 || level >= kLevelsPerSkill) return std::nullopt;
    // Multiplying in 64 bits lets the range test below see an overflow. Skill 1234 at level 5
    // gives 123405.
    const auto key = std::int64_t{skillId} * kLevelsPerSkill + level;
    if (key > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(key);
}

float SkillTmpl::CastAnimationSpeed(float attackAcceleration) const {
    // Here actionPlaySpeed is ignored: an acceleration of 0.25 gives 1.25.
    if (isReduceCd == kSpeedsWithAttack) return 1.0f + attackAcceleration;
    return actionPlaySpeed > 0.0f ? actionPlaySpeed : 1.0f;
}

bool SkillTmpl::ShowsCastingBar() const {
    // Exactly 100 milliseconds shows no bar.
    return PilotTime > kLeastBarMilliseconds;
}

std::optional<float> SkillTmpl::DashDuration(float distance) const {
    // Written as a negation so that NaN is refused along with 0 and negative speeds.
    if (!(specialMoveSpeed > 0.0f)) return std::nullopt;
    return distance / specialMoveSpeed;
}

}  // namespace game::data::config
