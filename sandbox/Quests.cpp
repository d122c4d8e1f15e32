/*
 * Decides from a role's quest log and the quest table whether a quest can be taken or handed in,
 * counts kills and works out rewards. The two refusal checks change nothing and return the first
 * reason that applies, so their order decides which text the client shows. Of these functions
 * CountKill alone writes to the log; opening and completing quests is left to the callers.
 */
#include "sandbox/Quests.h"

#include <algorithm>

namespace sandbox::Quests {
namespace {

using game::data::config::QuestTmpl;

// Reward items that stand for money: the silver one goes to the purse; the other kind the sandbox does not keep.
constexpr std::int32_t kSilverReward = 8'999'999;
constexpr std::int32_t kYuanbaoReward = 8'888'888;

}  // namespace

// The pointer leads into log.open, so it should not be kept across adding or removing open quests.
QuestLog::Open* FindOpen(QuestLog& log, std::int16_t questId) {
    const auto found = std::ranges::find(log.open, questId, &QuestLog::Open::questId);
    return found == log.open.end() ? nullptr : &*found;
}

bool IsDone(const QuestLog& log, std::int16_t questId) {
    return std::ranges::find(log.completed, questId) != log.completed.end();
}

std::optional<std::int32_t> AcceptRefusal(const QuestLog& log, const QuestTmpl* quest, std::int32_t level) {
    if (!quest) return kNoSuchQuest;
    // The log keeps ids in 16 bits, so table ids must fit.
    const auto id = static_cast<std::int16_t>(quest->id);
    if (IsDone(log, id)) return kAlreadyDone;
    if (std::ranges::find(log.open, id, &QuestLog::Open::questId) != log.open.end()) return kAlreadyRunning;
    if (level < quest->questLv) return kLevelTooLow;
    // A cap of 0 means no upper limit. With questLv 10 and maxAcceptLv 20, levels 10 to 20 pass.
    if (quest->maxAcceptLv > 0 && level > quest->maxAcceptLv) return kLevelTooHigh;
    // The quest before must be completed; having it open is not enough.
    if (quest->frontTask != 0 && !IsDone(log, static_cast<std::int16_t>(quest->frontTask))) return kPreQuestOpen;
    return std::nullopt;
}

bool TargetsMet(const QuestTmpl& quest, const QuestLog::Open& open) {
    const auto goals = quest.Goals();
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (i >= open.kills.size() || open.kills[i] < goals[i].number) return false;
    }
    return true;
}

std::optional<std::int32_t> HandInRefusal(const QuestLog& log, const QuestTmpl* quest) {
    if (!quest) return kNoSuchQuest;
    const auto id = static_cast<std::int16_t>(quest->id);
    if (IsDone(log, id)) return kAlreadyDone;
    const auto open = std::ranges::find(log.open, id, &QuestLog::Open::questId);
    if (open == log.open.end()) return kNotRunning;
    if (!TargetsMet(*quest, *open)) return kTargetsNotMet;
    return std::nullopt;
}

std::vector<KillCount> CountKill(QuestLog& log, std::int32_t creatureTmpl) {
    std::vector<KillCount> moved;
    for (QuestLog::Open& open : log.open) {
        const QuestTmpl* quest = QuestTmpl::Find(open.questId);
        if (!quest) continue;
        const auto goals = quest->Goals();
        // Only the six counters that the client shows are kept.
        for (std::size_t i = 0; i < goals.size() && i < open.kills.size(); ++i) {
            // A full counter passes the kill on. If counters asking for 3 and 5 name the same
            // creature, kills 1 to 3 go to the first and kills 4 to 8 to the second.
            if (goals[i].monsterId != creatureTmpl || open.kills[i] >= goals[i].number) continue;
            ++open.kills[i];
            // Reports the new total, not the step.
            moved.push_back({open.questId, static_cast<std::int16_t>(i), open.kills[i]});
            // One kill counts once for a quest, even when two of its counters name the creature.
            break;
        }
    }
    return moved;
}

Rewards RewardsOf(const QuestTmpl& quest, std::int32_t classType, std::uint8_t sex) {
    Rewards rewards;
    for (const QuestTmpl::Reward& reward : quest.RewardsFor(classType, sex)) {
        if (reward.count <= 0) continue;
        if (reward.itemId == kSilverReward) {
            rewards.silver += reward.count;
        } else if (reward.itemId != kYuanbaoReward) {
            rewards.items.push_back(reward);
        }
    }
    // A level-10 quest gives 10 * 120 = 1200; a level below 1 counts as 1 and gives 120.
    rewards.exp = std::int64_t{std::max(quest.questLv, 1)} * kExpPerQuestLevel;
    return rewards;
}

}  // namespace sandbox::Quests
