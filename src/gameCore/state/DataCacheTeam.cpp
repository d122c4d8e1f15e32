#include <algorithm>

#include "engine/base/Log.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"

namespace game {

std::span<const std::int32_t> DataCache::TeamMembers() {
    if (!_teamMembers) {
        const std::int32_t slots = std::max(GAMECFG::Instance().teamMemberMaxNum, 0);
        _teamMembers.emplace(static_cast<std::size_t>(slots), 0);
    }
    return *_teamMembers;
}

void DataCache::SetTeamMembers(std::span<const std::int32_t> data) {
    TeamMembers();
    std::vector<std::int32_t>& slots = *_teamMembers;
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = i < data.size() ? data[i] : 0;
}

void DataCache::UpdatePlayerTeamData(const nolt::team::NET_SIS_team_leader_set& data) {
    if (_playerRoleAttData) _playerRoleAttData->dwTeamId = data.dwTeamID;
    SetTeamMembers(data.dwRoleID);
}

void DataCache::RemoveTeamMember(std::int32_t roleId) {
    const int index = FindTeamMemberIndex(roleId);
    if (index < 0) return;
    std::vector<std::int32_t>& slots = *_teamMembers;
    slots.erase(slots.begin() + index);
    slots.push_back(0);
}

void DataCache::ClearTeamData() {
    mTeamMembersDetail.clear();
    if (_teamMembers) std::ranges::fill(*_teamMembers, 0);
}

void DataCache::SetTeamMemberOnline(std::int32_t roleId, bool online) {
    if (const auto found = mTeamMembersDetail.find(roleId); found != mTeamMembersDetail.end()) {
        found->second.b_online = online;
    }
}

int DataCache::FindTeamMemberIndex(std::int32_t roleId) const {
    if (!_teamMembers) return -1;
    const auto found = std::ranges::find(*_teamMembers, roleId);
    return found == _teamMembers->end() ? -1 : static_cast<int>(found - _teamMembers->begin());
}

void DataCache::OnRemoteUpdateTeamMember(nolt::team::NET_SIS_role_state_to_team data) {
    const std::int32_t roleId = data.dw_role_id;
    mTeamMembersDetail.insert_or_assign(roleId, std::move(data));
    if (roleId == 0 || FindTeamMemberIndex(roleId) >= 0) return;
    TeamMembers();
    const auto free = std::ranges::find(*_teamMembers, 0);
    if (free == _teamMembers->end()) {
        engine::Log::Error("AddTeamMember failed!");
        return;
    }
    *free = roleId;
}

}  // namespace game
