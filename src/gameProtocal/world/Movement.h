#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Reports that the player is moving.
struct NET_SIC_mouse_walk {
    float dstPos0{};  // where the straight move is predicted to end
    float dstPos1{};
    float dstPos2{};
    float faceTo0{};
    float faceTo1{};
    std::int32_t dwMapID{};
    std::int32_t dwInstanceID{};
    bool bIsWalk{};  // false: running
};
DAVO_MESSAGE(NET_SIC_mouse_walk, dstPos0, dstPos1, dstPos2, faceTo0, faceTo1, dwMapID, dwInstanceID, bIsWalk);

/// Reports that the player has stopped.
struct NET_SIC_stop_walk {
    float curPos0{};
    float curPos1{};
    float curPos2{};
    float faceTo0{};
    float faceTo1{};
    std::int32_t dwMapID{};
    std::int32_t dwInstanceID{};
};
DAVO_MESSAGE(NET_SIC_stop_walk, curPos0, curPos1, curPos2, faceTo0, faceTo1, dwMapID, dwInstanceID);

/// Refuses a move and says where the player stands.
struct NET_SIS_move_failed {
    std::int32_t dwError{};
    float curPos0{};
    float curPos1{};
    float curPos2{};
    float faceTo0{};
    float faceTo1{};
};
DAVO_MESSAGE(NET_SIS_move_failed, dwError, curPos0, curPos1, curPos2, faceTo0, faceTo1);

/// A unit in view moves.
struct NET_SIS_synchronize_walk {
    std::int32_t dw_role_id{};
    float srcPos0{};
    float srcPos1{};
    float srcPos2{};
    float dstPos0{};
    float dstPos1{};
    float dstPos2{};
    float curTime{};  // how long the move takes, in seconds
    float fXZSpeed{};
    std::int32_t dw_type_id{};
    bool bIsWalk{};  // false: running
};
DAVO_MESSAGE(NET_SIS_synchronize_walk, dw_role_id, srcPos0, srcPos1, srcPos2, dstPos0, dstPos1, dstPos2, curTime,
             fXZSpeed, dw_type_id, bIsWalk);

/// A unit in view has stopped.
struct NET_SIS_synchronize_stand {
    std::int32_t dw_role_id{};
    float curPos0{};
    float curPos1{};
    float curPos2{};
    float faceTo0{};
    float faceTo1{};
    std::int32_t dw_type_id{};
};
DAVO_MESSAGE(NET_SIS_synchronize_stand, dw_role_id, curPos0, curPos1, curPos2, faceTo0, faceTo1, dw_type_id);

/// A forced move of a unit, the player included.
struct NET_SIS_special_move {
    // Kinds of forced move.
    static constexpr std::int32_t ESMT_Repel = 1;
    static constexpr std::int32_t ESMT_Assault = 2;
    static constexpr std::int32_t ESMT_Teleport = 3;
    static constexpr std::int32_t ESMT_Pull = 4;
    static constexpr std::int32_t ESMT_Continue_Teleport = 5;

    std::int32_t eType{};
    std::int32_t dw_role_id{};
    float vDestPos0{};
    float vDestPos1{};
    float vDestPos2{};
    float vDestDir0{};
    float vDestDiry{};       // vertical
    float vDestDir1{};       // the scene's y
    std::int32_t dwParam{};  // the skill of an ESMT_Assault
};
DAVO_MESSAGE(NET_SIS_special_move, eType, dw_role_id, vDestPos0, vDestPos1, vDestPos2, vDestDir0, vDestDiry, vDestDir1,
             dwParam);

/// A place with its level and combat power. No message carries it.
struct SJXPosInfo {
    std::int32_t m_ePos{};
    std::uint8_t m_byLevel{};
    std::int32_t m_dwZhanLi{};
};
DAVO_MESSAGE(SJXPosInfo, m_ePos, m_byLevel, m_dwZhanLi);

}  // namespace nolt
