// A role's quests in the world: taking them at their NPC, the kills that count for them, handing them in for their
// rewards, and a game master's shortcuts through all of it.
#include <algorithm>
#include <limits>

#include "gameConfigs/QuestTmpl.h"
#include "gameProtocal/role/Money.h"
#include "sandbox/CommandWords.h"
#include "sandbox/Messages.h"
#include "sandbox/Quests.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

using namespace nolt;
using game::data::config::QuestTmpl;

// Bag counts are 16 bits wide. A count of 40000 becomes 32767, where a bare cast would make it
// negative.
std::int16_t StackCount(std::int32_t count) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(count, 0, std::numeric_limits<std::int16_t>::max()));
}

// Parses into 32 bits first, so that a number too large for an id is refused and not wrapped: "0",
// "-3" and "40000" all give nothing.
std::optional<std::int16_t> QuestIdOf(std::string_view word) {
    const auto id = Parse<std::int32_t>(word);
    if (!id || *id <= 0 || *id > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    return static_cast<std::int16_t>(*id);
}

}  // namespace

// Replaces the whole log in memory with the stored one, so unsaved changes would be lost.
void World::SetupQuests(Player& player) {
    player.quests = mStore.Quests(player.role.id);
}

// Writes the whole log, not a difference. Every change to player.quests in these methods is
// followed by this call.
void World::SaveQuests(const Player& player) {
    mStore.SetQuests(player.role.id, player.quests);
}

// Both positions are worked out for the present moment, since player and NPC may be moving. The
// map is compared as well, because coordinates mean something only within one map. A distance of
// exactly kNpcReach still counts.
bool World::IsNpcNear(const Player& player, std::int32_t npcTmpl) const {
    const Point at = player.motion.At(mOptions.now());
    return std::ranges::any_of(mResidents, [&](const auto& entry) {
        const Resident& npc = entry.second;
        return npc.tmpl == npcTmpl && !npc.isRole && npc.mapId == player.mapId &&
               Distance(npc.motion.At(mOptions.now()), at) <= Quests::kNpcReach;
    });
}

// The client's request is checked in order: the player is alive, the log and level allow the
// quest, and the NPC is there. The first failure is answered with its code and changes nothing; 0
// means accepted.
void World::AcceptQuest(std::int32_t roleId, const quest::NET_SIC_npc_accept_quest& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    const auto answer = [&](std::int32_t code) {
        player.link->Send(Messages::Alone(quest::NET_SIS_accept_quest{request.u16QuestID, code}));
    };
    const QuestTmpl* quest = QuestTmpl::Find(request.u16QuestID);
    if ((player.state & Combat::kDead) != 0) return answer(Quests::kDead);
    // The quest may be null here for an unknown id. The lines below dereference it, so they rely
    // on a refusal in that case.
    if (const auto refusal = Quests::AcceptRefusal(player.quests, quest, player.role.level)) return answer(*refusal);
    // A receiveNpcId of 0 means that no NPC is needed. Otherwise the request must name that very
    // NPC, and one of its kind must stand near the player.
    if (quest->receiveNpcId != 0 &&
        (request.dwNPCID != quest->receiveNpcId || !IsNpcNear(player, quest->receiveNpcId))) {
        return answer(Quests::kNpcNotNear);
    }
    player.quests.open.push_back({request.u16QuestID, {}});
    SaveQuests(player);
    sulo::Logger::Debug("game server: role {0} accepts the quest {1}", roleId, request.u16QuestID);
    answer(0);
}

// Runs like AcceptQuest, but asks HandInRefusal and the NPC that takes the quest back. The log
// changes only after the rewards are given.
void World::CompleteQuest(std::int32_t roleId, const quest::NET_SIC_complete_quest& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    const auto answer = [&](std::int32_t code) {
        player.link->Send(Messages::Alone(quest::NET_SIS_complete_quest{request.u16QuestID, code}));
    };
    const QuestTmpl* quest = QuestTmpl::Find(request.u16QuestID);
    if ((player.state & Combat::kDead) != 0) return answer(Quests::kDead);
    if (const auto refusal = Quests::HandInRefusal(player.quests, quest)) return answer(*refusal);
    if (quest->CompleteNpcId != 0 &&
        (request.dwNPCID != quest->CompleteNpcId || !IsNpcNear(player, quest->CompleteNpcId))) {
        return answer(Quests::kNpcNotNear);
    }
    // Comes before the log is touched: when the bag has no room the quest stays open, and the
    // player can hand it in again later.
    if (!Reward(player, *quest)) return answer(Quests::kNoRoomForRewards);
    std::erase(player.quests.open, *Quests::FindOpen(player.quests, request.u16QuestID));
    player.quests.completed.push_back(request.u16QuestID);
    SaveQuests(player);
    sulo::Logger::Debug("game server: role {0} completes the quest {1}", roleId, request.u16QuestID);
    answer(0);
}

// Gives the rewards or returns false with the player unchanged. It doesn't touch the quest log,
// which is left to the caller.
bool World::Reward(Player& player, const QuestTmpl& quest) {
    const Quests::Rewards rewards = Quests::RewardsOf(quest, player.role.classType, player.role.sex);
    {
        // Every item fits, or none is given.
        Containers trial = *player.bag;
        Replies ignored;
        for (const auto& item : rewards.items) {
            if (!trial.Add(item.itemId, StackCount(item.count), 0, 0, ignored)) {
                return false;
            }
        }
    }
    Replies told;
    // Repeats the calls of the trial on the real bag, in the same order and with the same counts,
    // so the results are not checked again.
    for (const auto& item : rewards.items) {
        player.bag->Add(item.itemId, StackCount(item.count), 0, 0, told);
    }
    if (rewards.silver > 0) {
        player.silver += rewards.silver;
        // Carries the new total first and then the gain: with 100 silver and a reward of 30 it
        // says 130 and 30.
        Messages::Reply(told, NET_SIS_bag_silver{player.silver, rewards.silver, 0});
    }
    // A quest that rewards only experience has nothing to tell about the bag, so nothing is sent
    // or saved here.
    if (!told.empty()) {
        player.link->Send(std::move(told));
        SaveItems(player);
        SendWeight(player);
    }
    if (rewards.exp > 0) GainExp(player, rewards.exp, false);
    return true;
}

// CountKill returns the counts that this kill moved, perhaps in several quests. When there are
// none, the client gets no message and the store no write.
void World::CountQuestKill(Player& killer, const Resident& creature) {
    const auto moved = Quests::CountKill(killer.quests, creature.tmpl);
    if (moved.empty()) return;
    Replies told;
    for (const Quests::KillCount& count : moved) {
        Messages::Reply(told, quest::NET_SIS_quest_update_kill_creature{count.questId, count.index, count.count});
    }
    killer.link->Send(std::move(told));
    SaveQuests(killer);
}

// Removes the quest whether it is open, done or both. Erasing can only shrink the lists, so an
// unchanged total size means that the role never had it; then nothing is saved or sent and the
// result is false.
bool World::DropQuest(Player& player, std::int16_t questId) {
    const auto before = player.quests.open.size() + player.quests.completed.size();
    std::erase_if(player.quests.open, [questId](const QuestLog::Open& open) { return open.questId == questId; });
    std::erase(player.quests.completed, questId);
    if (player.quests.open.size() + player.quests.completed.size() == before) return false;
    SaveQuests(player);
    player.link->Send(Messages::Alone(quest::NET_SIS_delete_quest{questId, 0}));
    return true;
}

// Returns the answer for the game master, or nullopt when the verb is neither "quests" nor
// "quest". The words must hold at least the verb, which is read unchecked.
std::optional<std::string> World::QuestCommand(Player& player, const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    if (verb == "quests" && words.size() == 1) {
        std::string list;
        for (const QuestLog::Open& open : player.quests.open) {
            const QuestTmpl* quest = QuestTmpl::Find(open.questId);
            std::string kills;
            // Stops at the shorter of goals and counts. A quest whose template is gone is still
            // listed, with empty brackets. A full answer looks like "open 12 (3/5 0/2); done 7".
            for (std::size_t i = 0; quest && i < quest->Goals().size() && i < open.kills.size(); ++i) {
                kills += sulo::Format("{0}{1}/{2}", kills.empty() ? "" : " ", open.kills[i], quest->Goals()[i].number);
            }
            list += sulo::Format("{0}open {1} ({2})", list.empty() ? "" : "; ", open.questId, kills);
        }
        for (const std::int16_t done : player.quests.completed) {
            list += sulo::Format("{0}done {1}", list.empty() ? "" : "; ", done);
        }
        return list.empty() ? "no quests" : list;
    }
    if (verb != "quest") return std::nullopt;
    if (words.size() == 2 && words[1] == "reset") {
        // The ids are copied first, because DropQuest erases from the very lists that they come
        // from.
        std::vector<std::int16_t> ids = player.quests.completed;
        for (const QuestLog::Open& open : player.quests.open) ids.push_back(open.questId);
        for (const std::int16_t id : ids) DropQuest(player, id);
        return sulo::Format("{0} has no quests now", player.role.name);
    }
    // A missing word, a bad number and an id without a template all leave the quest null and end
    // in the same usage text.
    const auto questId = words.size() >= 3 ? QuestIdOf(words[2]) : std::nullopt;
    const QuestTmpl* quest = questId ? QuestTmpl::Find(*questId) : nullptr;
    if (!quest) return "quest accept|complete|delete ID, quest kills ID N..., or quest reset";
    const std::string& action = words[1];
    if (action == "accept" && words.size() == 3) {
        // Whatever the role's level and earlier quests, and wherever it stands.
        if (Quests::FindOpen(player.quests, *questId)) return sulo::Format("the quest {0} is open already", *questId);
        // Taken out of the done ones, so that a quest given again is not open and completed at
        // once.
        std::erase(player.quests.completed, *questId);
        player.quests.open.push_back({*questId, {}});
        SaveQuests(player);
        player.link->Send(Messages::Alone(quest::NET_SIS_accept_quest{*questId, 0}));
        return sulo::Format("{0} has the quest {1}", player.role.name, *questId);
    }
    // Needs neither kills nor an NPC, nor even that the quest is open; if it isn't, the erase
    // finds nothing. Only a quest already done is refused, so the rewards are not given twice in a
    // row.
    if (action == "complete" && words.size() == 3) {
        if (Quests::IsDone(player.quests, *questId)) return sulo::Format("the quest {0} is done already", *questId);
        if (!Reward(player, *quest)) return "the rewards do not fit into the bag";
        std::erase_if(player.quests.open, [&](const QuestLog::Open& open) { return open.questId == *questId; });
        player.quests.completed.push_back(*questId);
        SaveQuests(player);
        player.link->Send(Messages::Alone(quest::NET_SIS_complete_quest{*questId, 0}));
        return sulo::Format("{0} completed the quest {1}", player.role.name, *questId);
    }
    if (action == "delete" && words.size() == 3) {
        if (!DropQuest(player, *questId)) return sulo::Format("{0} has no quest {1}", player.role.name, *questId);
        return sulo::Format("{0} dropped the quest {1}", player.role.name, *questId);
    }
    // The words from the fourth on are the counts of the goals in order: "quest kills 12 3 5" sets
    // the first goal to 3 and the second to 5. Goals without a word keep their count.
    if (action == "kills" && words.size() >= 4) {
        QuestLog::Open* open = Quests::FindOpen(player.quests, *questId);
        if (!open) return sulo::Format("the quest {0} is not open", *questId);
        // Keeps the index below inside the kills: it runs from 0 to the number of count words less
        // one.
        if (words.size() - 3 > open->kills.size()) return "at most six counts";
        Replies told;
        for (std::size_t i = 3; i < words.size(); ++i) {
            const auto count = Parse<std::int16_t>(words[i]);
            if (!count || *count < 0) return "a count is a whole number from 0 up";
            const auto index = static_cast<std::int16_t>(i - 3);
            open->kills[static_cast<std::size_t>(index)] = *count;
            Messages::Reply(told, quest::NET_SIS_quest_update_kill_creature{*questId, index, *count});
        }
        SaveQuests(player);
        player.link->Send(std::move(told));
        return sulo::Format("the kills of the quest {0} are set", *questId);
    }
    // Reached by an unknown action, or by a known one with the wrong number of words.
    return "quest accept|complete|delete ID, quest kills ID N..., or quest reset";
}

}  // namespace sandbox
