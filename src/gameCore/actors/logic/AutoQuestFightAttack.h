#pragma once

#include <cstdint>
#include <unordered_set>

#include "gameCore/actors/logic/AutoFightAttack.h"

namespace game {

/// Attacking the monsters that the quest still needs: the attack of the automatic fight, choosing only among them.
class AutoQuestFightAttack final : public AutoFightAttack {
public:
    explicit AutoQuestFightAttack(CPlayerEntity& host) : AutoFightAttack(host) {}

    bool TryStartInAutoQuest(AutoQuest& af, const data::config::QuestTmpl& questTmpl, std::uint8_t questState) override;

private:
    /// The monster templates that the quest needs, gathered anew for each choice.
    std::unordered_set<std::int32_t> cache;
};

}  // namespace game
