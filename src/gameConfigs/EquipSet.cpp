/*
 * Gathers the numbered bonus columns into one array, in column order; the texts are views into
 * this row and must not outlive it.
 */
#include "gameConfigs/EquipSet.h"

#include "gameConfigs/ConfigTableImpl.h"

namespace game::data::config {

template class ConfigTable<EquipSet>;

std::array<EquipSet::Bonus, 4> EquipSet::Bonuses() const {
    return {Bonus{active_number_1, setDescribe1}, Bonus{active_number_2, setDescribe2},
            Bonus{active_number_3, setDescribe3}, Bonus{active_number_4, setDescribe4}};
}

}  // namespace game::data::config
