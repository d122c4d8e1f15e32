#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// A map, under the id by which the server's map changes name it.
struct SceneTmpl : ConfigTable<SceneTmpl> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"SceneTmpl"};

    std::int32_t id{};
    std::string name;
    std::int32_t SceneType{};  // 0 world, 1 dungeon, 2 arena
    std::string BGM;
    std::int32_t limitLv{};
    std::string sceneAsset;  // the map's scene in the content bundles
    std::vector<float> bornPosition;
    std::vector<float> sceneArea;
    std::int32_t enter_times_limit{};
    std::int32_t cameraRotY{};
    std::vector<float> hangUppoints;
    std::int32_t smallMapId{};
    std::string mapDec1;
    std::string mapDec2;

    /// The name of the small-map picture: the decimal `smallMapId`, or the scene's name when it is 0.
    std::string SmallMapPicture() const;
};
BOOST_DESCRIBE_STRUCT(SceneTmpl, (),
                      (id, name, SceneType, BGM, limitLv, sceneAsset, bornPosition, sceneArea, enter_times_limit,
                       cameraRotY, hangUppoints, smallMapId, mapDec1, mapDec2))

using SceneTmplFileData = FileData<SceneTmpl>;
extern template class ConfigTable<SceneTmpl>;

}  // namespace game::data::config
