/*
 * Instantiates the upgrade table's members once, as the header's extern declaration requires.
 */
#include "gameConfigs/WeaponUpgrade.h"

#include "gameConfigs/ConfigTableImpl.h"

namespace game::data::config {

template class ConfigTable<WeaponUpgrade>;

}  // namespace game::data::config
