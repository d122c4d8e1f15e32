#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::map {

/// A box on the map that the player reports stepping into.
struct tag_map_trigger_info {
    std::int32_t dw_att_id{};  // the trigger's id
    std::int32_t e_type{};
    std::array<float, 3> boxPos{};   // the centre: x, vertical, z
    std::array<float, 3> boxSize{};  // the whole extent along the same axes
    std::int32_t dw_map_id{};        // the map that it leads to
    std::int32_t dw_way_point_id{};
    std::int32_t dw_quest_id{};
};
DAVO_MESSAGE(tag_map_trigger_info, dw_att_id, e_type, boxPos, boxSize, dw_map_id, dw_way_point_id, dw_quest_id);

/// Adds trigger boxes to the current map.
struct NET_S2C_sync_map_trigger {
    std::vector<tag_map_trigger_info> sInfo{};
};
DAVO_MESSAGE(NET_S2C_sync_map_trigger, sInfo);

/// Reports that the player stands in a trigger box.
struct NET_SIC_role_map_trigger {
    std::int32_t dwMapID{};
    std::int32_t dwTriggerID{};  // the box's dw_att_id
    std::int32_t dwMisc{};
};
DAVO_MESSAGE(NET_SIC_role_map_trigger, dwMapID, dwTriggerID, dwMisc);

/// The answer to a trigger report.
struct NET_SIS_role_map_trigger {
    std::int32_t dwError{};  // names an E_Map text
};
DAVO_MESSAGE(NET_SIS_role_map_trigger, dwError);

}  // namespace nolt::map
