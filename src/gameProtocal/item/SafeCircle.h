#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::item {

/// Adds a shrinking safe circle to the current map.
struct NET_S2C_tvt_map_center_pos {
    float fPosX{};
    float fPosZ{};
    float fRadius{};
    float fSpeed{};  // world units of radius a second
};
DAVO_MESSAGE(NET_S2C_tvt_map_center_pos, fPosX, fPosZ, fRadius, fSpeed);

}  // namespace nolt::item
