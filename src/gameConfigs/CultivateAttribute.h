#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// The extra attributes that an upgrade level adds: seven pairs of attribute type and value. An upgrade row names it by
/// `valeGroupId`.
struct CultivateAttribute : ConfigTable<CultivateAttribute> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"CultivateAttribute"};

    std::int32_t id{};
    std::int32_t att_type_1{};
    std::int32_t att_value_1{};
    std::int32_t att_type_2{};
    std::int32_t att_value_2{};
    std::int32_t att_type_3{};
    std::int32_t att_value_3{};
    std::int32_t att_type_4{};
    std::int32_t att_value_4{};
    std::int32_t att_type_5{};
    std::int32_t att_value_5{};
    std::int32_t att_type_6{};
    std::int32_t att_value_6{};
    std::int32_t att_type_7{};
    std::int32_t att_value_7{};

    /// The value of the first pair, from 1 to 7, of that attribute type; 0 when none is.
    std::int32_t ValueOf(std::int32_t attType) const;
};
BOOST_DESCRIBE_STRUCT(CultivateAttribute, (),
                      (id, att_type_1, att_value_1, att_type_2, att_value_2, att_type_3, att_value_3, att_type_4,
                       att_value_4, att_type_5, att_value_5, att_type_6, att_value_6, att_type_7, att_value_7))

using CultivateAttributeFileData = FileData<CultivateAttribute>;
extern template class ConfigTable<CultivateAttribute>;

}  // namespace game::data::config
