/*
 * Leaves the decision of what counts as blank to TableText; the id plays no part.
 */
#include "gameConfigs/EquipBestValue.h"

#include "gameConfigs/ConfigTableImpl.h"
#include "gameConfigs/TableText.h"

namespace game::data::config {

template class ConfigTable<EquipBestValue>;

bool EquipBestValue::IsShown() const {
    return !TableText::IsBlank(describeText);
}

}  // namespace game::data::config
