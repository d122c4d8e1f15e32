#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Asks for one block of the own role's state. Each block has its own answer.
struct NET_SIC_get_role_init_state {
    // Blocks.
    static constexpr std::int32_t ERIT_Att = 0;
    static constexpr std::int32_t ERIT_Skill = 1;
    static constexpr std::int32_t ERIT_Item = 2;
    static constexpr std::int32_t ERIT_ClientConfig = 3;
    static constexpr std::int32_t ERIT_FrindAndEnemy = 4;
    static constexpr std::int32_t ERIT_CompleteQuest = 5;
    static constexpr std::int32_t ERIT_IncompleteQuest = 6;
    static constexpr std::int32_t ERIT_Money = 7;
    static constexpr std::int32_t ERIT_Reputation = 8;
    static constexpr std::int32_t ERIT_Guild = 9;
    static constexpr std::int32_t ERIT_MasterPrentice = 10;
    static constexpr std::int32_t ERIT_paimai = 11;
    static constexpr std::int32_t ERIT_bank = 12;
    static constexpr std::int32_t ERIT_Other = 13;
    static constexpr std::int32_t ERIT_Pet_Sns_info = 14;
    static constexpr std::int32_t ERIT_Achievement = 15;
    static constexpr std::int32_t ERIT_EnterGame = 16;
    static constexpr std::int32_t ERIT_RepetEnterGame = 17;
    static constexpr std::int32_t ERIT_OpenServerAct = 18;
    static constexpr std::int32_t ERIT_Hero = 19;
    static constexpr std::int32_t ERIT_Brother = 20;
    static constexpr std::int32_t ERIT_Friend = 21;

    std::int32_t eType{};
};
DAVO_MESSAGE(NET_SIC_get_role_init_state, eType);

}  // namespace nolt
