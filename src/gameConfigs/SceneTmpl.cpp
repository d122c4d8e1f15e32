/*
 * Names a map's small-map picture, so maps without a number of their own use sceneAsset.
 */
#include "gameConfigs/SceneTmpl.h"

#include "gameConfigs/ConfigTableImpl.h"

namespace game::data::config {

template class ConfigTable<SceneTmpl>;

std::string SceneTmpl::SmallMapPicture() const {
    return smallMapId == 0 ? sceneAsset : std::to_string(smallMapId);
}

}  // namespace game::data::config
