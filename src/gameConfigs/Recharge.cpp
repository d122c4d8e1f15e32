/*
 * Instantiates the product table's template code once, under string keys.
 */
#include "gameConfigs/Recharge.h"

#include "gameConfigs/ConfigTableImpl.h"

namespace game::data::config {

template class ConfigTable<Recharge, std::string>;

}  // namespace game::data::config
