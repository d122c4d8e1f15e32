#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gameConfigs/QuestTmpl.h"
#include "sandbox/Store.h"

namespace sandbox {

/// Who may take a quest and hand it in, what kills count for it, and what it gives. The quest table says what each
/// quest asks; these rules say how a role gets there.
namespace Quests {

// The refusals, as the client's texts number them.
inline constexpr std::int32_t kNoSuchQuest = 1;
inline constexpr std::int32_t kLevelTooLow = 2;
inline constexpr std::int32_t kLevelTooHigh = 3;
inline constexpr std::int32_t kPreQuestOpen = 4;
inline constexpr std::int32_t kAlreadyRunning = 5;
inline constexpr std::int32_t kAlreadyDone = 6;
/// The quest's NPC does not stand near the role, or the request names another NPC than the quest's.
inline constexpr std::int32_t kNpcNotNear = 7;
inline constexpr std::int32_t kNotRunning = 8;
inline constexpr std::int32_t kTargetsNotMet = 9;
inline constexpr std::int32_t kNoRoomForRewards = 10;
inline constexpr std::int32_t kDead = 11;

/// How near the quest's NPC a role stands to take or hand in its quest, in world units.
inline constexpr float kNpcReach = 8.0F;
/// The experience that a quest gives for each of its levels.
inline constexpr std::int64_t kExpPerQuestLevel = 120;

/// Why a role of that level cannot take the quest now; nothing when it may. `quest` is null for an id that the
/// table does not know.
std::optional<std::int32_t> AcceptRefusal(const QuestLog& log, const game::data::config::QuestTmpl* quest,
                                          std::int32_t level);
/// Why the role cannot hand the quest in now; nothing when it may.
std::optional<std::int32_t> HandInRefusal(const QuestLog& log, const game::data::config::QuestTmpl* quest);

/// Whether every kill target of the open quest is met; a quest without monsters is met at once.
bool TargetsMet(const game::data::config::QuestTmpl& quest, const QuestLog::Open& open);

/// One counter that a kill moved.
struct KillCount {
    std::int16_t questId = 0;
    std::int16_t index = 0;
    std::int16_t count = 0;
};
/// Counts a kill of a creature of that template for every open quest that still needs one, up to the number that
/// each asks for.
std::vector<KillCount> CountKill(QuestLog& log, std::int32_t creatureTmpl);

QuestLog::Open* FindOpen(QuestLog& log, std::int16_t questId);
bool IsDone(const QuestLog& log, std::int16_t questId);

/// What handing a quest in gives a role of that class and sex.
struct Rewards {
    std::vector<game::data::config::QuestTmpl::Reward> items;
    std::int64_t silver = 0;
    std::int64_t exp = 0;
};
Rewards RewardsOf(const game::data::config::QuestTmpl& quest, std::int32_t classType, std::uint8_t sex);

}  // namespace Quests
}  // namespace sandbox
