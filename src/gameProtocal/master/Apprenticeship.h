#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::master {

/// The player's master, an apprentice or a fellow apprentice.
struct tagMPMember {
    // What the role is to the player.
    static constexpr std::uint8_t EMPMT_PRENTICE = 0;
    static constexpr std::uint8_t EMPMT_MASTER = 1;
    static constexpr std::uint8_t EMPMT_BROTHER = 2;

    std::int32_t dw_role_id{};
    std::uint8_t byRebirthLv{};
    std::uint8_t byLevel{};
    std::uint8_t bOnline{};
    std::uint8_t eClass{};
    std::uint8_t bySex{};
    std::uint8_t eMemberType{};
    std::int32_t dwZhanli{};  // combat power
    bool bTeach{};
};
DAVO_MESSAGE(tagMPMember, dw_role_id, byRebirthLv, byLevel, bOnline, eClass, bySex, eMemberType, dwZhanli, bTeach);

/// All related roles: the answer to ERIT_MasterPrentice.
struct NET_SIS_master_and_prentices {
    std::vector<tagMPMember> stMember{};
};
DAVO_MESSAGE(NET_SIS_master_and_prentices, stMember);

/// A role joins the list.
struct NET_SIS_new_prentice {
    tagMPMember stMember{};
};
DAVO_MESSAGE(NET_SIS_new_prentice, stMember);

/// A relation was broken off.
struct NET_SIS_master_prentice_break {
    bool byMasterOP{};  // the master did it
    std::int32_t dw_role_id{};
};
DAVO_MESSAGE(NET_SIS_master_prentice_break, byMasterOP, dw_role_id);

/// An apprentice has graduated.
struct NET_SIS_prentice_graduate {
    std::int32_t dwPrentice{};
};
DAVO_MESSAGE(NET_SIS_prentice_graduate, dwPrentice);

/// Experience earned through the relation.
struct NET_S2C_MasterExp {
    std::int32_t exp{};
};
DAVO_MESSAGE(NET_S2C_MasterExp, exp);

/// How many apprentices of a master have graduated.
struct NET_SIS_master_moral_and_gradates {
    std::int32_t dwMasterID{};
    std::int32_t dwGraduates{};
};
DAVO_MESSAGE(NET_SIS_master_moral_and_gradates, dwMasterID, dwGraduates);

}  // namespace nolt::master
