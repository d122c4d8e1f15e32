#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::pet {

/// One pet of the own role.
struct tagPetInfo {
    std::int32_t dwPetId{};
    std::int32_t dwTypeId{};
    std::int32_t dwNextTypeId{};
    std::int32_t dwCreateTime{};
    std::int32_t eCreateMode{};
    std::int32_t dwDelTime{};
    std::int32_t nExp{};
    std::int32_t nMaxExp{};
    std::int32_t nCurHp{};
    std::int32_t nMaxHp{};
    std::int32_t nLv{};
    std::int32_t nMaxLv{};
    std::int32_t nGrade{};
    std::array<std::int32_t, 3> dwSkillId{};
    std::int32_t dwBuffId{};
    bool bFighting{};
    bool bDead{};
    bool bUnequipRemove{};
};
DAVO_MESSAGE(tagPetInfo, dwPetId, dwTypeId, dwNextTypeId, dwCreateTime, eCreateMode, dwDelTime, nExp, nMaxExp, nCurHp,
             nMaxHp, nLv, nMaxLv, nGrade, dwSkillId, dwBuffId, bFighting, bDead, bUnequipRemove);

/// The role's pets: the answer to ERIT_Pet_Sns_info.
struct NET_SIS_init_all_pet_info {
    std::vector<tagPetInfo> sInfo{};
};
DAVO_MESSAGE(NET_SIS_init_all_pet_info, sInfo);

/// The role gained a pet.
struct NET_SIS_add_pet {
    tagPetInfo sInfo{};
};
DAVO_MESSAGE(NET_SIS_add_pet, sInfo);

/// The role lost a pet.
struct NET_SIS_delete_pet {
    std::int32_t dwPetID{};
};
DAVO_MESSAGE(NET_SIS_delete_pet, dwPetID);

/// Sends the pet to fight or to sleep.
struct NET_SIC_pet_start_fighting {
    // Pet states.
    static constexpr std::int32_t EPFT_Fight = 1;
    static constexpr std::int32_t EPFT_Sleep = 2;

    std::int32_t eState{};
};
DAVO_MESSAGE(NET_SIC_pet_start_fighting, eState);

/// The pet's state after a switch.
struct NET_SIS_pet_start_fighting {
    std::int32_t eState{};   // an EPFT_ value
    std::int32_t dwError{};  // names an E_Pick text
};
DAVO_MESSAGE(NET_SIS_pet_start_fighting, eState, dwError);

}  // namespace nolt::pet
