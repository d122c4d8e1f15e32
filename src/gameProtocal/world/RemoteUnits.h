#pragma once

#include "gameProtocal/role/Avatar.h"
#include "gameProtocal/skill/Buffs.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Another player's role as this client sees it. Its name is looked up separately.
struct tagRemoteRoleData {
    std::int32_t dwID{};
    std::int32_t dw_spouseID{};
    std::uint8_t nLevel{};
    std::uint8_t byRebirthLv{};
    std::uint8_t nSex{};
    float fPos0{};
    float fPos1{};
    float fPos2{};
    float destfPos0{};  // the end of the move in progress; the position itself while standing
    float destfPos1{};
    float destfPos2{};
    float fFaceTo0{};
    float fFaceTo1{};
    std::int32_t dwState{};       // ES_ bits
    std::int64_t n64RoleState{};  // ERS_ bits
    std::uint8_t ePKState{};
    std::int32_t iPKValue{};
    std::int32_t dwGuildID{};
    std::int32_t dwTeamID{};
    std::uint8_t n8GuidTag{};  // position in the guild: 0 member, 1 leader, 2 deputy, then further ranks
    std::int32_t u16CurActTitleID0{};
    std::int32_t u16CurActTitleID1{};
    std::int32_t u16CurActTitleID2{};
    tagDisplaySet sDisplaySet{};
    tagAvatarAtt Avatar{};
    tagAvatarEquip AvatarEquip{};
    std::vector<std::int32_t> nAtt{};  // by ERRA_ index
    std::int32_t eClassType{};         // 1 warrior, 2 mage, 3 taoist, 4 assassin
    std::int32_t dwUseRideLv{};
    std::uint8_t bySolidateLevel{};
    std::uint8_t byLeader{};
    std::int32_t dwEquipRating{};
    std::int32_t dwCompracticePartner{};
    std::uint8_t nVIPLevel{};
    std::int32_t dwRedZuiFlag{};
    std::int32_t dwOwnerID{};
    std::uint8_t byLurk{};
    std::uint8_t byReason{};
    std::int32_t dwHeroId{};
    std::int32_t dwGodSetId{};
    std::uint8_t byJingJieLv{};
    tagAvatarFashion sFashionShow{};
    std::int32_t dwWorldId{};  // the role's home server; 0: none to show
    std::vector<tagBuffMsgInfo> Buff{};
};
DAVO_MESSAGE(tagRemoteRoleData, dwID, dw_spouseID, nLevel, byRebirthLv, nSex, fPos0, fPos1, fPos2, destfPos0, destfPos1,
             destfPos2, fFaceTo0, fFaceTo1, dwState, n64RoleState, ePKState, iPKValue, dwGuildID, dwTeamID, n8GuidTag,
             u16CurActTitleID0, u16CurActTitleID1, u16CurActTitleID2, sDisplaySet, Avatar, AvatarEquip, nAtt,
             eClassType, dwUseRideLv, bySolidateLevel, byLeader, dwEquipRating, dwCompracticePartner, nVIPLevel,
             dwRedZuiFlag, dwOwnerID, byLurk, byReason, dwHeroId, dwGodSetId, byJingJieLv, sFashionShow, dwWorldId,
             Buff);

/// A monster, NPC, pet or other creature in view.
struct tagRemoteCreatureData {
    std::int32_t dwID{};
    std::int32_t dw_data_id{};  // monster template id
    std::int32_t nLevel{};
    std::int32_t dwState{};  // ES_ bits
    float fPos0{};
    float fPos1{};
    float fPos2{};
    float fDestPos0{};  // the end of the move in progress
    float fDestPos1{};
    float fDestPos2{};
    float fFaceTo0{};
    float fFaceTo1{};
    std::vector<std::int32_t> nAtt{};  // by ERRA_ index
    std::int32_t eCreType{};
    std::int32_t dwTargetID{};  // the creature's master, not its target
    std::int32_t bDynamic{};
    std::int32_t attackType{};
    std::int32_t dwAdscriptionId{};  // the role that owns its loot
    std::int32_t dwPetId{};
    float fScale{};
    std::vector<tagBuffMsgInfo> Buff{};
};
DAVO_MESSAGE(tagRemoteCreatureData, dwID, dw_data_id, nLevel, dwState, fPos0, fPos1, fPos2, fDestPos0, fDestPos1,
             fDestPos2, fFaceTo0, fFaceTo1, nAtt, eCreType, dwTargetID, bDynamic, attackType, dwAdscriptionId, dwPetId,
             fScale, Buff);

/// A role enters the player's view.
struct NET_SIS_get_remote_role_state {
    tagRemoteRoleData RoleData{};
};
DAVO_MESSAGE(NET_SIS_get_remote_role_state, RoleData);

/// A creature enters the player's view.
struct NET_SIS_get_remote_creature_state {
    tagRemoteCreatureData CreatureData{};
};
DAVO_MESSAGE(NET_SIS_get_remote_creature_state, CreatureData);

/// Units left the player's view.
struct NET_SIS_remove_remote {
    std::vector<std::int32_t> dw_role_id{};
};
DAVO_MESSAGE(NET_SIS_remove_remote, dw_role_id);

}  // namespace nolt
