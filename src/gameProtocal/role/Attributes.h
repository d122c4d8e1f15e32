#pragma once

#include "gameProtocal/role/Avatar.h"
#include "gameProtocal/skill/Buffs.h"
#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// The own role's attribute block: the answer to ERIT_Att.
struct NET_SIS_get_role_init_state_att {
    // PK modes.
    static constexpr std::int32_t ERolePK_Peace = 0;
    static constexpr std::int32_t ERolePK_Guild = 1;
    static constexpr std::int32_t ERolePK_All = 2;
    static constexpr std::int32_t ERolePK_Team = 3;
    static constexpr std::int32_t ERolePK_Justice = 4;

    tagAvatarAtt Avatar{};
    tagAvatarEquip AvatarEquip{};
    tagDisplaySet DisplaySet{};
    std::vector<std::int32_t> nAtt{};  // by ERA_ index
    std::int32_t nLevel{};
    std::uint8_t byRebirthLv{};
    std::int64_t nCurLevelExp{};
    std::int32_t nVIPPoint{};
    std::int32_t dwState{};       // ES_ bits
    std::int64_t n64RoleState{};  // ERS_ bits
    std::int32_t dwRoleStateEx{};
    std::int32_t ePKState{};
    std::int32_t iPKValue{};
    std::int32_t dwGuildID{};
    std::uint8_t eGuildPos{};       // 0 member, 1 leader, 2 deputy, then further ranks
    std::int32_t u16ActTitleID0{};  // the three worn titles; 0 or less: none
    std::int32_t u16ActTitleID1{};
    std::int32_t u16ActTitleID2{};
    std::int32_t eClassType{};  // 1 warrior, 2 mage, 3 taoist, 4 assassin
    std::int32_t nKillNum{};
    std::int32_t n_total_recharge{};
    std::int32_t n32CurExploits{};
    std::int32_t nEquipRating{};
    std::int32_t nVIPLevel{};
    std::int32_t nVipExp{};
    std::int32_t n_sign_level{};
    std::int32_t dwSpouseID{};
    std::int32_t nMeiLi{};
    std::int32_t dwRedZuiFlag{};
    sulo::Utf16Text<32> sz_role_name{};
    std::int32_t nGongFaBenison{};
    std::int32_t nWorldLevel{};
    std::uint8_t byFreeBuyBuff{};
    std::int32_t normal_relive{};
    std::int32_t perfect_relive{};
    std::int32_t n_decompose_exp_num{};
    std::int16_t n16DownloadRewardId{};
    std::uint8_t m_byCommentReward{};
    std::int32_t dwCreateTime{};
    std::uint8_t byGuildFirstJoin{};
    std::int32_t dwFuBenFreeBuyBuff{};
    std::int32_t nLoginTimes{};
    tagAvatarFashion sFashionShow{};
    std::int32_t dwWorldId{};
    std::int32_t dwTeamId{};
    std::int32_t nBrotherhood{};
    std::int32_t nBrotherFriendship{};
    std::uint8_t byBrotherPos{};  // rank among the sworn brothers; 0 is the eldest
    std::int64_t n64Phone{};      // 0: none is bound
    std::int32_t dwRoleId{};      // also the id of the player's unit
    std::vector<tagBuffMsgInfo> Buff{};
};
DAVO_MESSAGE(NET_SIS_get_role_init_state_att, Avatar, AvatarEquip, DisplaySet, nAtt, nLevel, byRebirthLv, nCurLevelExp,
             nVIPPoint, dwState, n64RoleState, dwRoleStateEx, ePKState, iPKValue, dwGuildID, eGuildPos, u16ActTitleID0,
             u16ActTitleID1, u16ActTitleID2, eClassType, nKillNum, n_total_recharge, n32CurExploits, nEquipRating,
             nVIPLevel, nVipExp, n_sign_level, dwSpouseID, nMeiLi, dwRedZuiFlag, sz_role_name, nGongFaBenison,
             nWorldLevel, byFreeBuyBuff, normal_relive, perfect_relive, n_decompose_exp_num, n16DownloadRewardId,
             m_byCommentReward, dwCreateTime, byGuildFirstJoin, dwFuBenFreeBuyBuff, nLoginTimes, sFashionShow,
             dwWorldId, dwTeamId, nBrotherhood, nBrotherFriendship, byBrotherPos, n64Phone, dwRoleId, Buff);
DAVO_SECRET(NET_SIS_get_role_init_state_att, n64Phone);

/// The current world level.
struct NET_SIS_get_world_level {
    std::int32_t nLevel{};
};
DAVO_MESSAGE(NET_SIS_get_world_level, nLevel);

/// One attribute of the own role has a new value.
struct NET_SIS_single_role_att_change {
    std::int32_t dw_role_id{};
    std::int32_t eType{};  // ERA_ index
    std::int32_t nValue{};
};
DAVO_MESSAGE(NET_SIS_single_role_att_change, dw_role_id, eType, nValue);

/// The new value of one attribute of the own role.
struct tagRoleAttValue {
    std::int32_t eType{};  // ERA_ index
    std::int32_t nValue{};
};
DAVO_MESSAGE(tagRoleAttValue, eType, nValue);

/// Several attributes of the own role have new values.
struct NET_SIS_mutiple_role_att_change {
    std::int32_t dw_role_id{};
    std::vector<tagRoleAttValue> value{};
};
DAVO_MESSAGE(NET_SIS_mutiple_role_att_change, dw_role_id, value);

/// The own role gained or lost experience.
struct NET_SIS_change_role_exp {
    std::int64_t nExp{};  // within the current level, after the change
    std::int64_t nChange{};
    std::uint8_t bKill{};
    std::int32_t nSpecial{};
    std::int32_t nBaseExp{};
    std::int32_t nSpiritBeadExp{};
};
DAVO_MESSAGE(NET_SIS_change_role_exp, nExp, nChange, bKill, nSpecial, nBaseExp, nSpiritBeadExp);

/// The level of a role changed, the player's own or another.
struct NET_SIS_change_role_level {
    std::int32_t dw_role_id{};
    std::int16_t nLevel{};
    std::uint8_t byRebirthLv{};
    std::int32_t nCurExp{};  // within the new level
    std::int16_t nOldLevel{};
};
DAVO_MESSAGE(NET_SIS_change_role_level, dw_role_id, nLevel, byRebirthLv, nCurExp, nOldLevel);

/// Replaces the role-state bits of a unit.
struct NET_SIS_set_role_state {
    std::int32_t dw_role_id{};
    std::int64_t eState{};  // ERS_ bits
};
DAVO_MESSAGE(NET_SIS_set_role_state, dw_role_id, eState);

/// Replaces the unit-state bits of a unit.
struct NET_SIS_set_state {
    std::int32_t dw_role_id{};
    std::int32_t eState{};  // ES_ bits
};
DAVO_MESSAGE(NET_SIS_set_state, dw_role_id, eState);

}  // namespace nolt
