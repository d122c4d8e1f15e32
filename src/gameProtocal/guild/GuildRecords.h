/*
 * Holds a guild's state and the player's own membership as plain records that reflection can walk
 * field by field. The guild is one object split over a base and a derived struct, and other code
 * reaches both halves through tagGuildBase. The guild messages embed these records: the initial
 * answer carries guild and member together, while a later synchronisation carries the guild alone
 * and brings no membership data.
 */
#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::guild {

/// The leading fields of tagGuildBase, which has too many for one list.
struct GuildBaseHead {
    // 0 after default construction, which for an id means no guild; -1 means the same, so a test
    // must cover both.
    std::int32_t dwID{};
    std::int32_t dwFounderNameID{};
    std::int32_t dwLeaderRoleID{};
    std::int32_t dwSpecState{};
    std::array<std::int32_t, 12> dwSignRoleID{};  // the signatories
    // Seven entries, so a position used as an index must lie in 0 to 6; operator[] does not check
    // it.
    std::array<std::int32_t, 7> dwPosPower{};     // the rights of each position
    std::array<std::int32_t, 10> dwEnemyID{};
    std::int32_t dwLeagueID{};  // the allied guild
    std::int32_t dwApplyLeagueID{};
    std::int32_t dwValue{};
    std::array<std::int32_t, 5> dwWarGuildID{};
    std::array<std::int32_t, 5> dwWarTime{};
    std::array<std::int32_t, 5> dwWarKillNum{};
    std::int32_t dwActInstanceInfo{};
    std::uint8_t byLevel{};
    std::uint8_t byMinJoinLevel{};
    std::uint8_t byAffairRemainTimes{};
    std::uint8_t bySignatoryNum{};
    std::array<std::uint8_t, 4> byHoldCity{};
    std::int16_t n16Peace{};
    std::int16_t n16MemberNum{};
    std::int16_t n16Rank{};
    // 16 bits each, while a member's nDKP has 32, so a value copied from there may not fit.
    std::array<std::int16_t, 5> n16DKP{};
    std::int32_t nApplyLevel{};
    std::int32_t nApplyZhanli{};  // the combat power that an applicant needs
    std::int32_t nAutoAgree{};
    std::int32_t nFund{};
    std::int32_t nMaterial{};
    std::int32_t nReputation{};
    std::int32_t nGroupPurchase{};
    std::int32_t nDailyCost{};
    std::int32_t nProsperity{};
    std::array<std::int32_t, 64> n32ScriptData{};
};
// Boost.Describe knows just the names listed here: a field that is declared but left out still
// compiles, yet reflection passes over it. These are 33 fields in declaration order, and
// tagGuildBase adds 30, which makes 63.
BOOST_DESCRIBE_STRUCT(GuildBaseHead, (),
                      (dwID, dwFounderNameID, dwLeaderRoleID, dwSpecState, dwSignRoleID, dwPosPower, dwEnemyID,
                       dwLeagueID, dwApplyLeagueID, dwValue, dwWarGuildID, dwWarTime, dwWarKillNum, dwActInstanceInfo,
                       byLevel, byMinJoinLevel, byAffairRemainTimes, bySignatoryNum, byHoldCity, n16Peace, n16MemberNum,
                       n16Rank, n16DKP, nApplyLevel, nApplyZhanli, nAutoAgree, nFund, nMaterial, nReputation,
                       nGroupPurchase, nDailyCost, nProsperity, n32ScriptData))

/// A guild.
struct tagGuildBase : GuildBaseHead {
    // Because the struct has a base, the head comes first in a braced initialiser:
    // tagGuildBase{{7}} sets dwID to 7, not this field.
    std::int32_t nCompetitiveMoney{};
    std::int32_t nExperience{};
    std::array<std::int32_t, 6> n_family_name{};
    std::array<std::int32_t, 6> n_name{};
    std::int32_t n_attack_QRZ{};  // castle siege
    std::int32_t bCommendation{};
    std::int32_t bFormal{};
    std::int32_t bSignUpAttact{};
    std::int32_t b_hasOpenServerReceive{};
    std::int32_t dwCreateTime{};
    std::int32_t dwMianzhanTime{};  // exemption from war
    std::int32_t dwJujueTime{};     // refusal
    std::int32_t dwUnLeagueBeginTime{};
    std::int32_t dwCompetitiveTime{};
    std::int32_t b_changeName{};
    sulo::Utf16Text<84> szPosName{};  // the names of all positions
    // A 16-bit number despite its prefix, which marks text in szPosName.
    std::int16_t szText{};
    std::int32_t nCrossHideScore{};
    std::int32_t bFirstCross{};
    std::int32_t nGuildMissionNum{};
    std::uint8_t nGuildMissionIndex{};
    std::uint8_t nGuildComnTaskIndex{};
    std::int32_t nGuildComnTaskNum{};
    std::uint8_t nGuildRataTaskIndex{};
    std::int32_t nGuildRataTaskNum{};
    std::int32_t nSysTaskIssueTimes{};
    std::int16_t n16KickNum{};
    std::int16_t n16WareBuylv{};
    std::int32_t bAutoDel{};
    std::uint8_t byManualModify{};
};
// The list holds the struct's own fields and names the base for the rest, so a new field goes into
// the list of whichever struct declares it.
DAVO_LONG_MESSAGE(tagGuildBase, (GuildBaseHead), nCompetitiveMoney, nExperience, n_family_name, n_name, n_attack_QRZ,
                  bCommendation, bFormal, bSignUpAttact, b_hasOpenServerReceive, dwCreateTime, dwMianzhanTime,
                  dwJujueTime, dwUnLeagueBeginTime, dwCompetitiveTime, b_changeName, szPosName, szText, nCrossHideScore,
                  bFirstCross, nGuildMissionNum, nGuildMissionIndex, nGuildComnTaskIndex, nGuildComnTaskNum,
                  nGuildRataTaskIndex, nGuildRataTaskNum, nSysTaskIssueTimes, n16KickNum, n16WareBuylv, bAutoDel,
                  byManualModify);

/// The player as a member of a guild.
struct tagGuildMember {
    std::int32_t dw_role_id{};
    std::int32_t eGuildPos{};
    std::int32_t nTotalContribution{};
    std::int32_t nContribution{};
    std::int32_t nExploit{};
    std::int32_t nSalary{};
    std::int32_t bUseGuildWare{};
    std::int32_t bBallot{};
    std::int32_t bWar{};
    std::int32_t nDKP{};
    std::int32_t dwJoinTime{};
    std::int32_t nTotalFund{};
    // One byte, whereas flags such as bWar take four; the declared type sets the width, so the
    // flags must not be made uniform.
    std::uint8_t bBlessing{};
    std::int32_t justice{};
    std::int32_t nTotalIssueNum{};
    std::int32_t nTodayIssueNum{};
    std::uint8_t nIssueQuestIndex{};
    std::int16_t n16IssueQuestNum{};
    std::int32_t dwDirtyFlag{};
};
// With 19 fields, one list is enough here and no base is needed.
DAVO_MESSAGE(tagGuildMember, dw_role_id, eGuildPos, nTotalContribution, nContribution, nExploit, nSalary, bUseGuildWare,
             bBallot, bWar, nDKP, dwJoinTime, nTotalFund, bBlessing, justice, nTotalIssueNum, nTodayIssueNum,
             nIssueQuestIndex, n16IssueQuestNum, dwDirtyFlag);

}  // namespace nolt::guild
