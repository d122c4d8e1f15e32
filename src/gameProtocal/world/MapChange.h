#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Orders the player into a map, or to another point of the current one.
struct NET_SIS_goto_new_map {
    std::int32_t dwMapID{};
    float pos0{};
    float pos1{};
    float pos2{};
    float faceTo0{};
    float faceTo1{};
    std::int16_t lineId{};
    bool bSameMap{};              // a jump without loading, provided that dwMapID is the current map
    std::uint8_t byCrossType{};   // the kind of server that the map is on
    std::int32_t dwInstanceID{};  // goes back in every walk and stop report
};
DAVO_MESSAGE(NET_SIS_goto_new_map, dwMapID, pos0, pos1, pos2, faceTo0, faceTo1, lineId, bSameMap, byCrossType,
             dwInstanceID);

/// Reports that the map has finished loading.
struct NET_C2S_load_complete {};
DAVO_MESSAGE(NET_C2S_load_complete);

/// The server's counterpart of the load report.
struct NET_S2C_load_complete {};
DAVO_MESSAGE(NET_S2C_load_complete);

/// Asks for the NPCs of the map just entered.
struct NET_SIC_get_all_map_npc {};
DAVO_MESSAGE(NET_SIC_get_all_map_npc);

/// Travels to a posthouse.
struct NET_SIC_posthouse {
    std::int32_t dwNPCID{};
    std::int32_t nIndex{};
    std::int32_t dwPosID{};  // the posthouse; divided by 1000, its map
    std::uint8_t by_type{};
};
DAVO_MESSAGE(NET_SIC_posthouse, dwNPCID, nIndex, dwPosID, by_type);

/// The result of travelling by posthouse.
struct NET_SIS_posthouse {
    std::int32_t dw_error_code{};  // names an E_Dak text
};
DAVO_MESSAGE(NET_SIS_posthouse, dw_error_code);

}  // namespace nolt
