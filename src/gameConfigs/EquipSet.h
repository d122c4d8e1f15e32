#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// An equipment set: the bonuses that a number of worn parts activates. An item names its set by `suitId_1`.
struct EquipSet : ConfigTable<EquipSet> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"EquipSet"};

    /// A bonus and the number of worn parts that activates it.
    struct Bonus {
        std::int32_t activeNumber{};
        std::string_view text;
    };

    std::int32_t id{};
    std::int32_t suitId{};
    std::int32_t active_number_1{};
    std::string setDescribe1;
    std::int32_t active_number_2{};
    std::string setDescribe2;
    std::int32_t active_number_3{};
    std::string setDescribe3;
    std::int32_t active_number_4{};
    std::string setDescribe4;
    std::vector<std::int32_t> suitEquipId;  // the template ids of the parts

    std::array<Bonus, 4> Bonuses() const;
};
BOOST_DESCRIBE_STRUCT(EquipSet, (),
                      (id, suitId, active_number_1, setDescribe1, active_number_2, setDescribe2, active_number_3,
                       setDescribe3, active_number_4, setDescribe4, suitEquipId))

using EquipSetFileData = FileData<EquipSet>;
extern template class ConfigTable<EquipSet>;

}  // namespace game::data::config
