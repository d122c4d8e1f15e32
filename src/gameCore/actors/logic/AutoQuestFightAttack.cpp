/*
 * Narrows the inherited attack to the monsters a progressing quest still needs, by handing their
 * template ids to the host's target selection.
 */
#include "gameCore/actors/logic/AutoQuestFightAttack.h"

#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"

namespace game {

bool AutoQuestFightAttack::TryStartInAutoQuest(AutoQuest& /*af*/, const data::config::QuestTmpl& questTmpl,
                                               std::uint8_t questState) {
    if (questState != Constants::kQuestState_progressing) return false;
    // The set outlives the call, so ids from an earlier choice must go first.
    cache.clear();
    if (!DataCache::Instance().TryGetQuestNeedKillMonsters(questTmpl, cache)) return false;
    return host.TryAutoSelectNextMonsterEnemyTarget(kSameSelectTimeInterval, &cache, true, true);
}

}  // namespace game
