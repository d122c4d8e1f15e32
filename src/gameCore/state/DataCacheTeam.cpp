/*
 * Tracks the player's team as a fixed number of role id slots, where 0 marks a free slot and the
 * first slot is the leader, plus a map of details per role. Team messages rewrite, swap or fill
 * slots, then the team listeners are notified. Joins, departures and leader changes are also
 * written to the message log, with the wording chosen by comparing leaders before and after or by
 * whether the role is the player.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/world/GameWorldUI.h"

namespace game {
namespace {

constexpr std::string_view kSelfLeaveKey = "E_Client_308";
constexpr std::string_view kSelfJoinKey = "E_Client_310";
constexpr std::string_view kSelfLeadKey = "E_Client_304";
constexpr std::string_view kOtherLeadKey = "E_Client_305";
constexpr std::string_view kOtherJoinKey = "E_Client_306";
constexpr std::string_view kOtherLeaveKey = "E_Client_307";

bool NamesTeam(std::int32_t teamId) {
    return teamId != 0 && teamId != -1;
}

bool NamesRole(std::int32_t roleId) {
    return roleId != 0 && roleId != -1;
}

void ShowRecord(const std::string& text) {
    // Without an installed UI the line is dropped, not queued.
    if (GameWorldUI* ui = GameWorldUI::Installed()) ui->ShowRecord(text, false);
}

}  // namespace

std::int32_t DataCache::playerTeamLeaderId() const {
    // The slots count only while the role data names a team, so leftover ids do not produce a
    // leader; 0 means there is none.
    if (!_playerRoleAttData || !NamesTeam(_playerRoleAttData->dwTeamId)) return 0;
    return _teamMembers && !_teamMembers->empty() ? _teamMembers->front() : 0;
}

std::int32_t DataCache::TeamMemberCount() const {
    if (!_teamMembers) return 0;
    // The vector's size is the team's capacity, so members are counted by their non-zero slots: 7,
    // 9, 0, 0 gives 2.
    return static_cast<std::int32_t>(std::ranges::count_if(*_teamMembers, [](std::int32_t id) { return id != 0; }));
}

// Creates the slots on first use, which is why other methods call it just for that effect. The
// span views the live slots, so later changes show through it.
std::span<const std::int32_t> DataCache::TeamMembers() {
    if (!_teamMembers) {
        // A negative setting must become 0 here, since the cast to size_t would otherwise ask for
        // an enormous vector.
        const std::int32_t slots = std::max(GAMECFG::Instance().teamMemberMaxNum, 0);
        _teamMembers.emplace(static_cast<std::size_t>(slots), 0);
    }
    return *_teamMembers;
}

void DataCache::SetTeamMembers(std::span<const std::int32_t> data) {
    TeamMembers();
    std::vector<std::int32_t>& slots = *_teamMembers;
    // The number of slots stays fixed. With 5 slots, 3 ids fill the first three and zero the rest,
    // while ids beyond the fifth are ignored.
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = i < data.size() ? data[i] : 0;
    OnTeamMemberChanged();
}

void DataCache::UpdatePlayerTeamData(const nolt::team::NET_SIS_team_leader_set& data) {
    // Must be read before the team id and slots are overwritten, because the old leader is derived
    // from both.
    const std::int32_t oldLeader = playerTeamLeaderId();
    if (_playerRoleAttData) _playerRoleAttData->dwTeamId = data.dwTeamID;
    SetTeamMembers(data.dwRoleID);
    const std::int32_t newLeader = playerTeamLeaderId();
    if (oldLeader == newLeader) return;
    // The pair of leaders picks the line: 7 to 0 is leaving, 0 to 7 is joining, 7 to 9 is a new
    // leader, and 7 to 7 logs nothing. Listeners have already been told by SetTeamMembers in each
    // case.
    if (newLeader == 0) {
        ShowSelfLeaveTeam();
    } else if (oldLeader != 0) {
        ShowTeamLeaderChange();
    } else {
        ShowSelfJoinTeam();
    }
}

void DataCache::UpdatePlayerTeamData(const nolt::team::NET_SIS_change_leader& data) {
    // A zero id would match a free slot in FindTeamMemberIndex and swap a member with an empty
    // place.
    if (data.dwLeaderID == 0 || data.dwNewLeaderID == 0) return;
    const int oldSlot = FindTeamMemberIndex(data.dwLeaderID);
    const int newSlot = FindTeamMemberIndex(data.dwNewLeaderID);
    // A role without a slot has nowhere to swap to: the team-set message that follows puts things right.
    if (oldSlot < 0 || newSlot < 0 || oldSlot == newSlot) return;
    // Leadership is a matter of position: 7, 9, 5 with a change from 7 to 9 becomes 9, 7, 5. The
    // swap must come before the log line, which reads the leader from the first slot.
    std::swap((*_teamMembers)[static_cast<std::size_t>(oldSlot)], (*_teamMembers)[static_cast<std::size_t>(newSlot)]);
    ShowTeamLeaderChange();
    OnTeamMemberChanged();
}

void DataCache::OnRemoteUpdateTeamMember(nolt::team::NET_SIS_role_state_to_team data) {
    // Copied out first because data is moved into the map on the next line.
    const std::int32_t roleId = data.dw_role_id;
    mTeamMembersDetail.insert_or_assign(roleId, std::move(data));
    // Details are refreshed on every message, but a role that already has a slot is not added
    // again.
    if (!NamesRole(roleId) || FindTeamMemberIndex(roleId) >= 0) return;
    if (!AddTeamMember(roleId)) engine::Log::Error("AddTeamMember failed!");
}

bool DataCache::AddTeamMember(std::int32_t roleId) {
    if (!NamesRole(roleId)) return false;
    ShowOtherJoinTeam(roleId);
    TeamMembers();
    // The scan ends at the first free slot, so it relies on members being packed at the front: a
    // duplicate behind a gap would go unseen. False is also the answer when no slot is free.
    for (std::int32_t& slot : *_teamMembers) {
        if (slot == roleId) {
            engine::Log::Error("AddTeamMember duplicate!");
            return false;
        }
        if (slot == 0) {
            slot = roleId;
            OnTeamMemberChanged();
            return true;
        }
    }
    return false;
}

void DataCache::RemoveTeamMember(std::int32_t roleId) {
    const int index = FindTeamMemberIndex(roleId);
    if (index < 0) return;
    std::vector<std::int32_t>& slots = *_teamMembers;
    slots.erase(slots.begin() + index);
    // Refills the end so the capacity is kept and the members stay packed: removing 9 from 7, 9,
    // 5, 0 leaves 7, 5, 0, 0. Removing the first id makes the next one leader.
    slots.push_back(0);
    OnTeamMemberChanged();
}

void DataCache::ClearTeamData() {
    mTeamMembersDetail.clear();
    // Zeroes the slots but keeps their number. The team id in the role data is not touched here.
    if (_teamMembers) std::ranges::fill(*_teamMembers, 0);
    OnTeamMemberChanged();
}

void DataCache::SetTeamMemberOnline(std::int32_t roleId, bool online) {
    const auto found = mTeamMembersDetail.find(roleId);
    // The online flag lives in the detail map, so a member whose details have not arrived is
    // skipped without a notice.
    if (found == mTeamMembersDetail.end()) return;
    found->second.b_online = online;
    OnTeamMemberChanged();
}

int DataCache::FindTeamMemberIndex(std::int32_t roleId) const {
    if (!_teamMembers) return -1;
    const auto found = std::ranges::find(*_teamMembers, roleId);
    return found == _teamMembers->end() ? -1 : static_cast<int>(found - _teamMembers->begin());
}

void DataCache::OnTeamMemberChanged() {
    teamListeners.ForEach([](TeamListener& listener) { listener.OnTeamMemberChanged(); });
}

// The message log

void DataCache::ShowSelfLeaveTeam() const {
    ShowRecord(StringConfig::GetFormatValue(kSelfLeaveKey));
}

void DataCache::ShowSelfJoinTeam() const {
    // The founder of a team hears nothing of joining it.
    if (playerTeamLeaderId() == playerRoleId()) return;
    ShowRecord(StringConfig::GetFormatValue(kSelfJoinKey));
}

void DataCache::ShowTeamLeaderChange() const {
    const std::int32_t leader = playerTeamLeaderId();
    if (leader == 0) return;
    if (leader == playerRoleId()) {
        ShowRecord(StringConfig::GetFormatValue(kSelfLeadKey));
        return;
    }
    // The line needs the leader's name; if it is not known yet, nothing is logged for this change.
    if (const auto name = DataPool::Instance().RequestRoleName(leader)) {
        ShowRecord(StringConfig::GetFormatValue(kOtherLeadKey, *name));
    }
}

namespace {

/// A line about another role, once its name is known; the first mention only asks for the name.
void ShowAboutOther(std::string_view key, std::int32_t roleId, std::int32_t ownId) {
    // The player's own joining and leaving have lines of their own, so this avoids a second one.
    if (roleId == ownId) return;
    if (const auto name = DataPool::Instance().RequestRoleName(roleId)) {
        ShowRecord(StringConfig::GetFormatValue(key, *name));
    }
}

}  // namespace

void DataCache::ShowOtherJoinTeam(std::int32_t roleId) const {
    ShowAboutOther(kOtherJoinKey, roleId, playerRoleId());
}

void DataCache::ShowOtherLeaveTeam(std::int32_t roleId) const {
    ShowAboutOther(kOtherLeaveKey, roleId, playerRoleId());
}

void DataCache::ShowOtherKickedFromTeam(std::int32_t roleId) const {
    // Being kicked uses the same text as leaving.
    ShowAboutOther(kOtherLeaveKey, roleId, playerRoleId());
}

}  // namespace game
