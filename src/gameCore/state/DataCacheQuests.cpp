/*
 * Holds the ids of completed quests and the kill counts of running ones, and derives from them a
 * quest's state, its remaining targets, the quests offered by an NPC or shown in the panel, and a
 * summary text. Server messages change the lists first and then pass through the On... methods,
 * which refresh the summary and call the listeners. GetQuestState is the centre, as the NPC
 * filter, the panel list and the summary branch on its result. Both lists are optionals, so that a
 * list not yet asked for differs from an empty one.
 */
#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/role/InitState.h"
#include "sulo.CoreModule/Format.h"

namespace game {

using data::config::QuestTmpl;

namespace {

constexpr std::string_view kQuestErrorPrefix = "E_Quest";
// Taken from the message's own array type, so the bounds checks below follow the protocol struct
// if its size changes.
constexpr std::size_t kKillSlots = std::tuple_size_v<decltype(nolt::quest::tagIncompleteQuestMsgInfo::n16CreatureNum)>;
constexpr std::size_t kSummaryCapacity = 64;

/// The states whose summary depends only on the quest lists, so that it can be kept until they change.
constexpr bool IsSummaryCached(std::uint8_t state) {
    return state == Constants::kQuestState_canAccept || state == Constants::kQuestState_progressing ||
           state == Constants::kQuestState_canFinish || state == Constants::kQuestState_completed;
}

// A slot beyond the message's array counts as no kills, so a target of 5 there stays at 5
// remaining.
std::int32_t KillsOf(const nolt::quest::tagIncompleteQuestMsgInfo& info, std::size_t slot) {
    return slot < kKillSlots ? info.n16CreatureNum[slot] : 0;
}

void SendInitStateRequest(std::int32_t type) {
    nolt::NET_SIC_get_role_init_state request;
    request.eType = type;
    NetManager::Send(request);
}

}  // namespace

// Each list is checked by itself, so only the absent one is requested. The empty list is put in
// place before sending and marks the request as made; until the reply comes, GetQuestState works
// from it.
void DataCache::TryRequestPlayerQuestList() {
    if (!_playerQuestCompleteList) {
        _playerQuestCompleteList.emplace();
        SendInitStateRequest(nolt::NET_SIC_get_role_init_state::ERIT_CompleteQuest);
    }
    if (!_playerQuestProgressData) {
        _playerQuestProgressData.emplace();
        SendInitStateRequest(nolt::NET_SIC_get_role_init_state::ERIT_IncompleteQuest);
    }
}

// The optionals are reset, not just emptied, so that TryRequestPlayerQuestList asks again. The
// summaries were built from these lists and have to go with them.
void DataCache::ClearQuestData() {
    _playerQuestCompleteList.reset();
    _playerQuestProgressData.reset();
    questSummaryCache.clear();
}

void DataCache::InitPlayerQuestCompleteList(const nolt::quest::NET_SIS_get_role_init_state_complete_quest& data) {
    // emplace drops the former set, so a repeated message replaces the ids instead of merging with
    // them.
    auto& completed = _playerQuestCompleteList.emplace();
    completed.insert(data.completeQuest.begin(), data.completeQuest.end());
    // A summary asked for before the lists came was made as if nothing were done.
    questSummaryCache.clear();
}

void DataCache::InitPlayerQuestList(nolt::quest::NET_SIS_get_role_init_state_incomplete_quest data) {
    auto& progress = _playerQuestProgressData.emplace();
    progress.reserve(data.incompleteQuest.size());
    for (const auto& info : data.incompleteQuest) {
        // The search runs over the list being filled, since progress refers to the same member.
        // The later entry wins: kills of 3 and then 5 for one quest leave a single entry with 5.
        // FindQuestProgress stops at the first match and so relies on one entry per quest.
        if (auto* same = FindQuestProgress(info.u16QuestID)) {
            engine::Log::Warning("The quest {0} came twice in the list of quests in progress", info.u16QuestID);
            *same = info;
            continue;
        }
        progress.push_back(info);
    }
    questSummaryCache.clear();
    OnQuestDataInited();
}

// A non-zero error code shows a tip and leaves the lists as they are. Otherwise both lists change
// before OnQuestCompleted runs, so a listener that asks for the state in its callback already gets
// the completed one.
bool DataCache::UpdateQuestData(const nolt::quest::NET_SIS_complete_quest& data) {
    if (data.dw_error_code != 0) {
        Tip::ShowError(kQuestErrorPrefix, data.dw_error_code);
        return false;
    }
    // An absent list is not created here, because an engaged one would keep
    // TryRequestPlayerQuestList from asking for the whole list.
    if (_playerQuestCompleteList) _playerQuestCompleteList->insert(data.u16QuestID);
    if (_playerQuestProgressData) {
        std::erase_if(*_playerQuestProgressData, [&](const auto& info) { return info.u16QuestID == data.u16QuestID; });
    }
    OnQuestCompleted(data.u16QuestID);
    return true;
}

bool DataCache::UpdateQuestData(const nolt::quest::NET_SIS_accept_quest& data) {
    if (data.dw_error_code != 0) {
        Tip::ShowError(kQuestErrorPrefix, data.dw_error_code);
        return false;
    }
    // A quest that runs already keeps its kills.
    if (_playerQuestProgressData && !FindQuestProgress(data.u16QuestID)) {
        // The empty braces zero every kill slot, so the counting starts from 0.
        _playerQuestProgressData->push_back({.u16QuestID = data.u16QuestID, .n16CreatureNum = {}});
    }
    OnQuestAccept(data.u16QuestID);
    return true;
}

bool DataCache::UpdateQuestData(const nolt::quest::NET_SIS_delete_quest& data) {
    if (data.dw_error_code != 0) {
        Tip::ShowError(kQuestErrorPrefix, data.dw_error_code);
        return false;
    }
    // The quest leaves the completed set as well, so it no longer meets the premise of quests that
    // name it as frontTask, and its own state is worked out afresh from level and premise.
    if (_playerQuestCompleteList) _playerQuestCompleteList->erase(data.u16QuestID);
    if (_playerQuestProgressData) {
        std::erase_if(*_playerQuestProgressData, [&](const auto& info) { return info.u16QuestID == data.u16QuestID; });
    }
    OnQuestDeleted(data.u16QuestID);
    return true;
}

bool DataCache::UpdateQuestData(const nolt::quest::NET_SIS_quest_update_kill_creature& data) {
    auto* info = FindQuestProgress(data.u16QuestID);
    if (!info) return false;
    // The negative test comes before the cast, which would turn -1 into a huge index. An index
    // equal to kKillSlots is already out of range.
    if (data.nCreatureIndex < 0 || static_cast<std::size_t>(data.nCreatureIndex) >= kKillSlots) {
        engine::Log::Warning("The kill count of the quest {0} names the slot {1}", data.u16QuestID,
                             data.nCreatureIndex);
        return false;
    }
    // The message carries the new total, not an increment, so receiving it twice gives the same
    // count.
    info->n16CreatureNum[static_cast<std::size_t>(data.nCreatureIndex)] = data.n16NewKillNum;
    OnQuestProgressChanged(data.u16QuestID);
    return true;
}

// Null means either no list or no such quest. The pointer leads into the vector and holds only
// until an entry is added or removed, so use it at once and don't store it.
nolt::quest::tagIncompleteQuestMsgInfo* DataCache::FindQuestProgress(std::int32_t questId) {
    if (!_playerQuestProgressData) return nullptr;
    auto& progress = *_playerQuestProgressData;
    const auto it = std::ranges::find(progress, questId, &nolt::quest::tagIncompleteQuestMsgInfo::u16QuestID);
    return it == progress.end() ? nullptr : &*it;
}

// The cast lets both versions share one search. FindQuestProgress itself changes nothing, and the
// result goes out as const again.
const nolt::quest::tagIncompleteQuestMsgInfo* DataCache::TryGetQuestProgressData(std::int32_t questId) const {
    return const_cast<DataCache*>(this)->FindQuestProgress(questId);
}

// The order of the checks decides the result: completed comes before running, and running before
// level and premise, so a level change does not affect an accepted quest. Take questLv 30,
// maxAcceptLv 40 and a finished premise: level 41 is too high for the quest, level 30 can accept,
// and level 25 is close or too low depending on IsComingClose.
std::uint8_t DataCache::GetQuestState(std::int32_t questId) const {
    const auto isCompleted = [this](std::int32_t id) {
        return _playerQuestCompleteList && _playerQuestCompleteList->contains(id);
    };
    if (isCompleted(questId)) return Constants::kQuestState_completed;
    const QuestTmpl* row = QuestTmpl::Find(questId);
    if (const auto* info = TryGetQuestProgressData(questId)) {
        // A running quest without a table row stays in progress, as there are no targets to
        // compare its kills with.
        return row && IsCanFinishQuest(*row, *info) ? Constants::kQuestState_canFinish
                                                    : Constants::kQuestState_progressing;
    }
    // A quest that the table does not know cannot be offered.
    if (!row) return Constants::kQuestState_accept_level_too_high;
    const std::int32_t level = playerRoleLevel();
    // A maxAcceptLv below 1 means there is no upper limit.
    if (row->maxAcceptLv >= 1 && level > row->maxAcceptLv) return Constants::kQuestState_accept_player_level_too_high;
    const bool isPremiseDone = row->frontTask == 0 || isCompleted(row->frontTask);
    // While the level is too low, a missing premise is not reported as such: it only turns "close"
    // into "too high". The premise state comes up once the level suffices.
    if (level < row->questLv) {
        return row->IsComingClose(level) && isPremiseDone ? Constants::kQuestState_accept_level_close
                                                          : Constants::kQuestState_accept_level_too_high;
    }
    return isPremiseDone ? Constants::kQuestState_canAccept : Constants::kQuestState_accept_premise_quest;
}

std::uint8_t DataCache::GetQuestState(const QuestTmpl& quest) const {
    return GetQuestState(quest.id);
}

// A quest without kill targets passes the loop untouched and can be finished as soon as it is
// accepted. With a target of 10, 9 kills give false and 10 give true.
bool DataCache::IsCanFinishQuest(const QuestTmpl& quest, const nolt::quest::tagIncompleteQuestMsgInfo& info) {
    for (std::size_t slot = 0; slot < quest.monsterNumber.size(); ++slot) {
        // A target beyond the counted slots can never be met.
        if (slot >= kKillSlots || info.n16CreatureNum[slot] < quest.monsterNumber[slot]) return false;
    }
    return true;
}

// Writes the kills still needed per slot and tells whether there are any. Targets {5, 3} with
// kills {2, 3} give {3, 0} and true. For a quest that is not running, outnums is left as the
// caller had it.
bool DataCache::TryGetQuestNeedKillMonsterNum(const QuestTmpl& quest, std::span<std::int32_t> outnums) const {
    const auto* info = TryGetQuestProgressData(quest.id);
    if (!info) return false;
    std::ranges::fill(outnums, 0);
    bool isNeeded = false;
    for (std::size_t slot = 0; slot < quest.monsterNumber.size(); ++slot) {
        const std::int32_t remaining = quest.monsterNumber[slot] - KillsOf(*info, slot);
        if (remaining <= 0) continue;
        isNeeded = true;
        // A target beyond the caller's span is not written but still counts in the result.
        if (slot < outnums.size()) outnums[slot] = remaining;
    }
    return isNeeded;
}

// Adds to the caller's set without clearing it, so one set can gather the monsters of several
// quests. The result tells whether this quest still needs a kill, even if the monster was in the
// set before.
bool DataCache::TryGetQuestNeedKillMonsters(const QuestTmpl& quest,
                                            std::unordered_set<std::int32_t>& monstersSet) const {
    const auto* info = TryGetQuestProgressData(quest.id);
    if (!info) return false;
    bool isAdded = false;
    // The two table columns may differ in length; a number without a monster id is passed over.
    const std::size_t targets = std::min(quest.monsterNumber.size(), quest.monsterId.size());
    for (std::size_t slot = 0; slot < targets; ++slot) {
        if (quest.monsterNumber[slot] - KillsOf(*info, slot) <= 0) continue;
        monstersSet.insert(quest.monsterId[slot]);
        isAdded = true;
    }
    return isAdded;
}

bool DataCache::IsNpcShowQuest(std::int32_t npcId, const QuestTmpl& quest) const {
    // This cheap test spares the state lookup for quests that have nothing to do with the NPC.
    if (npcId != quest.CompleteNpcId && npcId != quest.receiveNpcId) return false;
    switch (GetQuestState(quest)) {
        case Constants::kQuestState_progressing:
        // A running quest belongs to the NPC that ends it, an acceptable one to the NPC that gives
        // it. Where both are the same NPC, it shows the quest in either phase.
        case Constants::kQuestState_canFinish: return npcId == quest.CompleteNpcId;
        case Constants::kQuestState_canAccept: return npcId == quest.receiveNpcId;
        default: return false;
    }
}

void DataCache::GetNpcQuests(std::int32_t npcId, std::vector<std::int32_t>& outList) const {
    for (const QuestTmpl* quest : QuestTmpl::Configs()) {
        if (IsNpcShowQuest(npcId, *quest)) outList.push_back(quest->id);
    }
}

// Appends running quests first and then those that can be accepted. No quest comes twice, because
// a running one never has the canAccept state.
void DataCache::GetShowListQuests(std::vector<const QuestTmpl*>& outQuestsInfo) const {
    if (!_playerQuestProgressData) return;
    // The size on entry is kept so that entries the caller already had don't count as something to
    // do.
    const std::size_t first = outQuestsInfo.size();
    for (const auto& info : *_playerQuestProgressData) {
        if (const QuestTmpl* quest = QuestTmpl::Find(info.u16QuestID)) outQuestsInfo.push_back(quest);
    }
    // The strict comparison below keeps the first row on a tie: of levels 22, 20 and 20, the
    // second row is chosen.
    const QuestTmpl* nearest = nullptr;
    for (const QuestTmpl* quest : QuestTmpl::Configs()) {
        const std::uint8_t state = GetQuestState(*quest);
        if (state == Constants::kQuestState_canAccept) {
            outQuestsInfo.push_back(quest);
        } else if (state == Constants::kQuestState_accept_level_close &&
                   (!nearest || quest->questLv < nearest->questLv)) {
            nearest = quest;
        }
    }
    // With nothing to do, the panel shows what the next levels bring.
    if (outQuestsInfo.size() == first && nearest) outQuestsInfo.push_back(nearest);
}

// Joins the title and one line that depends on the state. States without a text, such as a player
// level above the quest's limit, give nullopt.
std::optional<std::string> DataCache::BuildQuestSummary(const QuestTmpl& quest, std::uint8_t questState) const {
    const auto text = [](std::string_view key) { return StringConfig::GetValue(key).value_or(std::string()); };
    std::string second;
    switch (questState) {
        case Constants::kQuestState_canAccept: second = text("E_QuestC_9"); break;
        case Constants::kQuestState_progressing: {
            // Starts at zero, so a quest without progress data reads as having no kills.
            std::array<std::int32_t, kKillSlots> kills{};
            if (const auto* info = TryGetQuestProgressData(quest.id))
                std::ranges::copy(info->n16CreatureNum, kills.begin());
            second = quest.ProgressText(kills);
            break;
        }
        case Constants::kQuestState_canFinish: second = quest.plotCompleteDes; break;
        case Constants::kQuestState_accept_level_close:
        case Constants::kQuestState_accept_level_too_high:
            second = sulo::Format(text("E_QuestC_7"), quest.questLv);
            break;
        case Constants::kQuestState_accept_premise_quest: second = text("E_QuestC_8"); break;
        case Constants::kQuestState_completed: second = text("E_QuestC_10"); break;
        default: return std::nullopt;
    }
    std::string summary;
    summary.reserve(kSummaryCapacity);
    summary.append(quest.questTitle).append("\n").append(second);
    return summary;
}

std::optional<std::string> DataCache::GetQuestSummary(const QuestTmpl& quest) {
    // A hit returns without looking at the state, so an entry must be dropped or renewed whenever
    // its quest changes.
    if (const auto it = questSummaryCache.find(quest.id); it != questSummaryCache.end()) return it->second;
    const std::uint8_t state = GetQuestState(quest);
    auto summary = BuildQuestSummary(quest, state);
    // The text is copied into the cache because summary is still to be returned. States outside
    // IsSummaryCached, such as those waiting for a level, are built anew on every call.
    if (summary && IsSummaryCached(state)) questSummaryCache.insert_or_assign(quest.id, *summary);
    return summary;
}

void DataCache::OnQuestDataInited() {
    questListeners.ForEach([](QuestListener& listener) { listener.OnQuestDataInited(); });
}

void DataCache::OnQuestCompleted(std::int16_t questId) {
    // The refresh comes before the listeners, as they may ask for the summary in their callback.
    RefreshQuestSummary(questId);
    questListeners.ForEach([questId](QuestListener& listener) { listener.OnQuestCompleted(questId); });
}

void DataCache::OnQuestProgressChanged(std::int16_t questId) {
    RefreshQuestSummary(questId);
    questListeners.ForEach([questId](QuestListener& listener) { listener.OnQuestProgressChanged(questId); });
}

void DataCache::OnQuestAccept(std::int16_t questId) {
    RefreshQuestSummary(questId);
    questListeners.ForEach([questId](QuestListener& listener) { listener.OnQuestAccept(questId); });
    const QuestTmpl* quest = QuestTmpl::Find(questId);
    // Automatic start comes after the listeners have heard of the quest. Without a table row, a
    // scene or a player actor nothing is started, and no later attempt is made here.
    if (!quest || quest->autoStart == 0) return;
    const GameScene* scene = GameScene::Current();
    if (CPlayerEntity* player = scene ? scene->playerActor() : nullptr) player->StartAutoQuest(*quest);
}

void DataCache::OnQuestDeleted(std::int16_t questId) {
    RefreshQuestSummary(questId);
    questListeners.ForEach([questId](QuestListener& listener) { listener.OnQuestDeleted(questId); });
}

// No list changes with the level, but GetQuestState reads it, so a level-up alone can make a quest
// acceptable. Listeners are called so that they can look again.
void DataCache::OnQuestPlayerRoleLevelChanged() {
    questListeners.ForEach([](QuestListener& listener) { listener.OnQuestPlayerRoleLevelChanged(); });
}

}  // namespace game
