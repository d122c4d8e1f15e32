#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// A kind of buff, under its type id.
struct BuffTmpl : ConfigTable<BuffTmpl> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"BuffTmpl"};

    std::int32_t id{};
    std::int32_t SkillId{};
    std::int32_t Time{};      // the server's remaining times count
    std::int32_t effectId{};  // loops on the unit while the buff lasts
    std::int32_t buffBeginEffectId{};
    std::int32_t buffEndEffectId{};
    std::string buffTest;
    std::string lookTest;  // the text of the detail view
    std::int32_t icon{};
    std::int32_t buffSpecialEffect{};  // the bit of the unit's look bits that the buff sets
    std::string buffSpecialValue;
    std::int32_t remindTime{};
    std::string remindText;
    std::int32_t remindInterval{};
    std::string channelRemind;  // a system chat line when the buff reaches the player's role
    std::string buffBeginAudio;
    std::string buffEndAudio;

    /// Buffs without an icon stay out of the buff panel.
    bool IsListed() const { return icon != 0; }
    /// The look bit that the buff sets, when it sets one that the look bits hold.
    std::optional<std::uint32_t> LookBit() const;
};
BOOST_DESCRIBE_STRUCT(BuffTmpl, (),
                      (id, SkillId, Time, effectId, buffBeginEffectId, buffEndEffectId, buffTest, lookTest, icon,
                       buffSpecialEffect, buffSpecialValue, remindTime, remindText, remindInterval, channelRemind,
                       buffBeginAudio, buffEndAudio))

using BuffTmplFileData = FileData<BuffTmpl>;
extern template class ConfigTable<BuffTmpl>;

}  // namespace game::data::config
