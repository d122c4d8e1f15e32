#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// How a skill is shown, under the key of its level-1 template.
struct SkillShow : ConfigTable<SkillShow> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"SkillShow"};
    static constexpr std::int32_t kPassive = 2;

    std::int32_t id{};
    std::int32_t profession{};  // the class whose skill page lists it
    std::int32_t UseType{};     // 1 active, 2 passive, 3 toggle

    static std::optional<std::int32_t> Key(std::int32_t skillId);
    /// Passive skills never go on the skill bar.
    bool CanGoOnSkillBar() const { return UseType != kPassive; }
};
BOOST_DESCRIBE_STRUCT(SkillShow, (), (id, profession, UseType))

using SkillShowFileData = FileData<SkillShow>;
extern template class ConfigTable<SkillShow>;

}  // namespace game::data::config
