#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::quest {

/// One open quest.
struct tagIncompleteQuestMsgInfo {
    std::int16_t u16QuestID{};
    /// The kills so far, one counter for each monster of the quest's row.
    std::array<std::int16_t, 6> n16CreatureNum{};
};
DAVO_MESSAGE(tagIncompleteQuestMsgInfo, u16QuestID, n16CreatureNum);

/// The ids of the completed quests: the answer to ERIT_CompleteQuest.
struct NET_SIS_get_role_init_state_complete_quest {
    std::vector<std::int16_t> completeQuest{};
};
DAVO_MESSAGE(NET_SIS_get_role_init_state_complete_quest, completeQuest);

/// The open quests: the answer to ERIT_IncompleteQuest.
struct NET_SIS_get_role_init_state_incomplete_quest {
    std::vector<tagIncompleteQuestMsgInfo> incompleteQuest{};
};
DAVO_MESSAGE(NET_SIS_get_role_init_state_incomplete_quest, incompleteQuest);

/// Accepts a quest at its NPC.
struct NET_SIC_npc_accept_quest {
    std::int32_t dwNPCID{};
    std::int16_t u16QuestID{};
    std::uint8_t bRapidComplete{};
};
DAVO_MESSAGE(NET_SIC_npc_accept_quest, dwNPCID, u16QuestID, bRapidComplete);

/// The result of accepting a quest.
struct NET_SIS_accept_quest {
    std::int16_t u16QuestID{};
    std::int32_t dw_error_code{};  // names an E_Quest text
};
DAVO_MESSAGE(NET_SIS_accept_quest, u16QuestID, dw_error_code);

/// Hands a quest in at its NPC.
struct NET_SIC_complete_quest {
    std::int32_t dwNPCID{};
    std::int16_t u16QuestID{};
    std::int32_t dw_safe_code{};
    std::uint8_t bRapidComplete{};
};
DAVO_MESSAGE(NET_SIC_complete_quest, dwNPCID, u16QuestID, dw_safe_code, bRapidComplete);
DAVO_SECRET(NET_SIC_complete_quest, dw_safe_code);

/// The result of handing a quest in.
struct NET_SIS_complete_quest {
    std::int16_t u16QuestID{};
    std::int32_t dw_error_code{};  // names an E_Quest text
};
DAVO_MESSAGE(NET_SIS_complete_quest, u16QuestID, dw_error_code);

/// A quest was dropped.
struct NET_SIS_delete_quest {
    std::int16_t u16QuestID{};
    std::int32_t dw_error_code{};  // names an E_Quest text
};
DAVO_MESSAGE(NET_SIS_delete_quest, u16QuestID, dw_error_code);

/// One kill counter of an open quest changed.
struct NET_SIS_quest_update_kill_creature {
    std::int16_t u16QuestID{};
    std::int16_t nCreatureIndex{};  // 0 to 5
    std::int16_t n16NewKillNum{};   // the new count, not an increment
};
DAVO_MESSAGE(NET_SIS_quest_update_kill_creature, u16QuestID, nCreatureIndex, n16NewKillNum);

}  // namespace nolt::quest
