/*
 * Holds the titles the player owns and the three title slots worn on the role. The owned list is
 * requested once, stored from the reply and then edited by messages; the worn slots live in the
 * role data. RequestUseTitle only asks for a new set of slots, and the role data changes when the
 * title change broadcast arrives.
 */
#include <algorithm>
#include <array>
#include <ranges>

#include "gameCore/app/NetManager.h"
#include "gameCore/state/DataCache.h"

namespace game {
namespace {

constexpr std::int32_t kEmptyTitleSlot = -1;

// Both 0 and the -1 used for a slot taken off count as free.
bool IsWorn(std::int32_t slot) {
    return slot > 0;
}

}  // namespace

std::int32_t DataCache::playerTittleId0() const {
    // Missing role data reads as 0, the same as a slot holding 0.
    return _playerRoleAttData ? _playerRoleAttData->u16ActTitleID0 : 0;
}

std::int32_t DataCache::playerTittleId1() const {
    return _playerRoleAttData ? _playerRoleAttData->u16ActTitleID1 : 0;
}

std::int32_t DataCache::playerTittleId2() const {
    return _playerRoleAttData ? _playerRoleAttData->u16ActTitleID2 : 0;
}

void DataCache::TryRequestPlayerRoleTitleList() {
    if (!_playerRoleTitleList) NetManager::Send(nolt::title::NET_SIC_get_role_titles{});
}

void DataCache::InitPlayerRoleTitleList(nolt::title::NET_SIS_get_role_titles data) {
    // Even an empty reply sets the list, which stops TryRequestPlayerRoleTitleList from asking
    // again.
    _playerRoleTitleList = std::move(data.byData);
    OnTitleListDataInited();
}

bool DataCache::UpdateRoleTitle(const nolt::title::NET_SIS_net_titles& data) {
    // Changes are refused until the full list has arrived, and the caller learns this from false.
    if (!_playerRoleTitleList) return false;
    _playerRoleTitleList->push_back({.dwTitleID = data.dw_title_id, .dwTime = data.dw_time});
    OnTitleListUpdated();
    return true;
}

bool DataCache::UpdateRoleTitle(const nolt::title::NET_SIS_delete_title& data) {
    if (!_playerRoleTitleList) return false;
    auto& titles = *_playerRoleTitleList;
    const auto last =
        std::ranges::find(std::views::reverse(titles), data.dw_title_id, &nolt::title::tagTitleData::dwTitleID);
    if (last == std::views::reverse(titles).end()) return false;
    // A reverse iterator's base lies one past its element, hence the step back. Deleting 4 from 4,
    // 7, 4 finds the last one, whose base is the end, and erases index 2.
    titles.erase(std::prev(last.base()));
    OnTitleListUpdated();
    return true;
}

void DataCache::UpdateRoleTitle(const nolt::NET_SIS_role_title_change_broad& data) {
    if (!_playerRoleAttData) return;
    auto& role = *_playerRoleAttData;
    // Pointers let the index choose which field to write; an array of values would change copies
    // only.
    const std::array slots{&role.u16ActTitleID0, &role.u16ActTitleID1, &role.u16ActTitleID2};
    if (data.nIndex < 0 || static_cast<std::size_t>(data.nIndex) >= slots.size()) return;
    std::int32_t& slot = *slots[static_cast<std::size_t>(data.nIndex)];
    // A repeat of the current title is ignored, so listeners hear of real changes only.
    if (slot == data.dwTitleID) return;
    slot = data.dwTitleID;
    OnTitleUseUpdated(data.dwTitleID);
}

void DataCache::RequestUseTitle(std::int32_t titleID, bool use) {
    if (!_playerRoleAttData) return;
    const auto& role = *_playerRoleAttData;
    const std::array current{role.u16ActTitleID0, role.u16ActTitleID1, role.u16ActTitleID2};
    // Edits a copy and leaves the role data alone. From 5, 0, 0, wearing 8 asks for 5, 0, 8; once
    // that is applied, wearing 9 asks for 5, 9, 8, and wearing 3 then asks for 3, 9, 8.
    auto slots = current;
    const auto worn = std::ranges::find(slots, titleID);
    if (use) {
        if (worn != slots.end()) return;
        // The third slot fills first, then the second; with both taken the first is replaced.
        if (!IsWorn(slots[2])) {
            slots[2] = titleID;
        } else if (!IsWorn(slots[1])) {
            slots[1] = titleID;
        } else {
            slots[0] = titleID;
        }
    } else {
        if (worn == slots.end()) return;
        *worn = kEmptyTitleSlot;
    }
    // Catches edits that change nothing, such as taking off -1 when a slot already holds -1.
    if (slots == current) return;
    nolt::title::NET_SIC_use_role_title request;
    // All three slots are sent, not just the changed one.
    request.u16TitleID = slots;
    NetManager::Send(request);
}

void DataCache::OnTitleListDataInited() {
    titleListeners.ForEach([](TitleListener& listener) { listener.OnTitleListDataInited(); });
}

void DataCache::OnTitleListUpdated() {
    titleListeners.ForEach([](TitleListener& listener) { listener.OnTitleListUpdated(); });
}

void DataCache::OnTitleUseUpdated(std::int32_t dwTitleID) {
    titleListeners.ForEach([dwTitleID](TitleListener& listener) { listener.OnTitleUseUpdated(dwTitleID); });
}

}  // namespace game
