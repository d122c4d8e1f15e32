#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Asks to cast a skill. The cast starts only when NET_SIS_skill confirms it.
struct NET_SIC_skill {
    std::int32_t dwMapID{};
    std::int32_t dwTargetRoleID{};
    std::int32_t dwSkillID{};  // a key of the skill template table
    std::int32_t dwSerial{};
    float vDesPos0{};
    float vDesPos1{};
    float vDesPos2{};
    float vFaceDir0{};
    float vFaceDir1{};
    std::int64_t n64ItemId{};  // the item that the cast consumes
};
DAVO_MESSAGE(NET_SIC_skill, dwMapID, dwTargetRoleID, dwSkillID, dwSerial, vDesPos0, vDesPos1, vDesPos2, vFaceDir0,
             vFaceDir1, n64ItemId);

/// A unit casts a skill, or the player's own cast is refused.
struct NET_SIS_skill {
    std::int32_t dwSrcRoleID{};
    std::int32_t dwTarRoleID{};
    std::int32_t dwSkillID{};      // a key of the skill template table
    std::int32_t dw_error_code{};  // names an E_Combat text; 81 is a silent refusal
    float vDesPos0{};
    float vDesPos1{};
    float vDesPos2{};
    float vFaceDir0{};  // (0, 0): no direction
    float vFaceDir1{};
    std::int32_t dwHeroId{};
    std::int32_t dwErrVal{};
};
DAVO_MESSAGE(NET_SIS_skill, dwSrcRoleID, dwTarRoleID, dwSkillID, dw_error_code, vDesPos0, vDesPos1, vDesPos2, vFaceDir0,
             vFaceDir1, dwHeroId, dwErrVal);

/// A hit, a miss or a heal to show. The unit's HP itself changes with its attributes.
struct NET_SIS_role_hp_change {
    // Causes.
    static constexpr std::int32_t ERHPCC_SkillDamage = 0;
    static constexpr std::int32_t ERHPCC_BuffDamage = 1;
    static constexpr std::int32_t ERHPCC_Other = 2;

    std::int32_t dw_role_id{};
    std::int32_t eCause{};
    bool bMiss{};
    bool bCrit{};
    bool bAbsorb{};
    bool bParry{};
    std::int32_t nHPChange{};  // positive for a heal
    std::int32_t dwSrcRoleID{};
    std::int32_t dwMisc{};  // the skill, with ERHPCC_SkillDamage
    std::int32_t dwHeroId{};
};
DAVO_MESSAGE(NET_SIS_role_hp_change, dw_role_id, eCause, bMiss, bCrit, bAbsorb, bParry, nHPChange, dwSrcRoleID, dwMisc,
             dwHeroId);

/// Tells the server that automatic fighting starts or stops.
struct NET_SIC_start_hang {
    bool bStart{};
};
DAVO_MESSAGE(NET_SIC_start_hang, bStart);

}  // namespace nolt
