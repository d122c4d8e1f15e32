/*
 * Keeps the player's friends, foes, blacklist, mentors and brothers in step with network messages
 * and tells listeners about changes. Each list is an optional vector of shared records: unset
 * means nothing has filled it yet, while an empty vector is a real answer. Requests go out through
 * NetManager, an Init method stores a whole list, and later messages add, remove or flag single
 * records before the matching notifier runs. The templates at the top do the searching and
 * editing, so the lists share one way of picking a record by role id.
 */
#include <memory>
#include <ranges>

#include "gameBase/CTools.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/DataCache.h"
#include "gameProtocal/role/InitState.h"

namespace game {
namespace {

using nolt::master::tagMPMember;
using nolt::social::SBrotherMemberSync;
using nolt::social::tagBlackInfo;
using nolt::social::tagEnemyInfo;
using nolt::social::tagFriendInfo;

void RequestInitState(std::int32_t eType) {
    nolt::NET_SIC_get_role_init_state request;
    request.eType = eType;
    NetManager::Send(request);
}

/// Index of the last record whose id is `roleId`; -1 when none or while the list is missing.
template <class Record, class Id>
std::int32_t FindLast(const std::optional<std::vector<std::shared_ptr<Record>>>& list, Id Record::*id,
                      std::int32_t roleId) {
    // A missing list gives the same -1 as an unknown id, which lets callers search before they
    // have created the list.
    if (!list) return -1;
    // The test compares the old value and then decrements, so a list of 3 visits 2, 1, 0, and an
    // empty list stops at once without the unsigned index wrapping into an access.
    for (std::size_t i = list->size(); i-- > 0;) {
        // Entries are dereferenced without a null check, so the lists must hold no null pointers;
        // the code here adds records through make_shared alone.
        if ((*list)[i].get()->*id == roleId) return static_cast<std::int32_t>(i);
    }
    return -1;
}

/// The records of a list message, each kept as its own shared record.
template <class Record>
std::vector<std::shared_ptr<Record>> Share(std::vector<Record>& records) {
    std::vector<std::shared_ptr<Record>> list;
    list.reserve(records.size());
    // Moves each record out of the message, leaving the caller's vector with moved-from elements.
    // The Init methods can afford this because they take their message by value.
    for (Record& record : records) list.push_back(std::make_shared<Record>(std::move(record)));
    return list;
}

/// Removes the last record of that id; false when none.
template <class Record, class Id>
bool RemoveLast(std::optional<std::vector<std::shared_ptr<Record>>>& list, Id Record::*id, std::int32_t roleId) {
    const std::int32_t index = FindLast(list, id, roleId);
    if (index < 0) return false;
    // Erasing shifts the later records down by one, so an index found earlier may now name another
    // record or none. A caller still holding the shared pointer keeps the removed record alive.
    list->erase(list->begin() + index);
    return true;
}

/// Sets the online flag of the last record of that id; false when none.
template <class Record, class Id, class Flag>
bool SetOnline(std::optional<std::vector<std::shared_ptr<Record>>>& list, Id Record::*id, Flag Record::*online,
               std::int32_t roleId, bool isOnline) {
    const std::int32_t index = FindLast(list, id, roleId);
    if (index < 0) return false;
    (*list)[static_cast<std::size_t>(index)].get()->*online = static_cast<Flag>(isOnline ? 1 : 0);
    // True means the record was found, not that the flag differed, so callers notify even when the
    // same state is set twice. The write goes into the shared record, so whoever holds its pointer
    // sees the new flag too.
    return true;
}

}  // namespace

// Requests

void DataCache::TryRequestPlayerFriendAndEnemyList() {
    // One request covers friends and enemies, but the guard looks at the friend list alone.
    if (!_playerFriendList) RequestInitState(nolt::NET_SIC_get_role_init_state::ERIT_FrindAndEnemy);
}

// Asks even when a list is already held; the stored list stays in use until a reply replaces it.
void DataCache::RequestRefreshPlayerFriendList() {
    RequestInitState(nolt::NET_SIC_get_role_init_state::ERIT_Friend);
}

void DataCache::TryRequestPlayerMentorList() {
    if (!_playerMentorList) RequestInitState(nolt::NET_SIC_get_role_init_state::ERIT_MasterPrentice);
}

void DataCache::TryRequestPlayerBrotherList() {
    // Once the list is set, even to an empty one, this sends nothing; a forced reload goes through
    // RequestRefreshPlayerBrotherList.
    if (!_playerBrotherList) RequestRefreshPlayerBrotherList();
}

void DataCache::RequestRefreshPlayerBrotherList() {
    RequestInitState(nolt::NET_SIC_get_role_init_state::ERIT_Brother);
}

// Whole lists

void DataCache::InitPlayerFriendList(nolt::social::NET_SIS_send_friend_list data) {
    // Replaces the whole list with fresh records. Pointers handed out earlier stay valid but are
    // detached, so later online changes no longer reach them.
    _playerFriendList = Share(data.FriendInfo);
    OnFriendListDataInited();
}

void DataCache::InitPlayerFoes(nolt::social::NET_SIS_send_enemy_list data) {
    _playerFoeList = Share(data.EnemyInfo);
    OnFoeListDataInited();
}

void DataCache::InitPlayerBlacks(nolt::social::NET_SIS_send_black_list data) {
    _playerBlackList = Share(data.BlackInfo);
    OnBlackListDataInited();
}

void DataCache::InitPlayerMentorList(nolt::master::NET_SIS_master_and_prentices data) {
    _playerMentorList = Share(data.stMember);
    OnMentorListDataInited();
}

void DataCache::InitPlayerBrotherList(nolt::social::NET_S2C_SyncBrotherMemberList data) {
    _playerBrotherList = Share(data.sInfo);
    // The player's own rank travels with the list and is stored before listeners run, so a
    // listener calling GetOtherBrotherDesc compares against the new rank.
    if (_playerRoleAttData) _playerRoleAttData->byBrotherPos = data.byBrotherPos;
    OnBrotherListDataInited();
}

// Changes

void DataCache::UpdateFriends(const nolt::social::NET_SIS_role_make_friend& data) {
    // A friend already listed is left untouched and nobody is notified. The search may come before
    // the list is created because it yields -1 for a missing list.
    if (FindFirendIndex(data.dwDestRoleID) >= 0) return;
    // A friend can be added before the full list has arrived, so the vector is created on demand;
    // push_back on an unset optional would be undefined behaviour.
    if (!_playerFriendList) _playerFriendList.emplace();
    _playerFriendList->push_back(std::make_shared<tagFriendInfo>(tagFriendInfo{
        .dwFriendID = data.dwDestRoleID,
        .dwFriVal = 0,
        .byGroup = 0,
        .nLevel = data.nLevel,
        .eClassType = data.eClassType,
        .bySex = data.by_sex,
        .bOnline = data.bOnline,
        .byRebirthLv = data.byRebirthLv,
        .n32Rating = data.n32Rating,
    }));
    OnFriendListUpdated();
}

void DataCache::UpdateFriends(const nolt::social::NET_SIS_role_cancel_friend& data) {
    // Listeners hear of it only when a record was really removed; an unknown id or a missing list
    // passes silently.
    if (RemoveLast(_playerFriendList, &tagFriendInfo::dwFriendID, data.dwDestRoleID)) OnFriendListUpdated();
}

void DataCache::UpdateFoes(const nolt::social::NET_SIS_add_enemy& data) {
    if (!_playerFoeList) _playerFoeList.emplace();
    if (FindFoeIndex(data.info.dwEnemyID) >= 0) return;
    // Copies the enemy record whole from the message, unlike friends and blacklist entries, which
    // are assembled field by field.
    _playerFoeList->push_back(std::make_shared<tagEnemyInfo>(data.info));
    OnFoeListUpdated();
}

void DataCache::UpdateFoes(const nolt::social::NET_SIS_delete_enemy_list& data) {
    if (RemoveLast(_playerFoeList, &tagEnemyInfo::dwEnemyID, data.dwDestRoleID)) OnFoeListUpdated();
}

void DataCache::UpdateBlacks(const nolt::social::NET_SIS_move_to_black_list& data) {
    if (FindBlackIndex(data.dwDestRoleID) >= 0) return;
    if (!_playerBlackList) _playerBlackList.emplace();
    _playerBlackList->push_back(std::make_shared<tagBlackInfo>(tagBlackInfo{
        .dwBlackID = data.dwDestRoleID,
        .nLevel = data.nLevel,
        .eClassType = data.eClassType,
        .bySex = data.by_sex,
        .bOnline = data.bOnline,
        .byRebirthLv = data.byRebirthLv,
    }));
    OnBlackListUpdated();
}

void DataCache::UpdateBlacks(const nolt::social::NET_SIS_delete_black_list& data) {
    if (RemoveLast(_playerBlackList, &tagBlackInfo::dwBlackID, data.dwDestRoleID)) OnBlackListUpdated();
}

void DataCache::UpdateMentors(nolt::master::NET_SIS_new_prentice data) {
    if (!_playerMentorList) _playerMentorList.emplace();
    // Appends without looking for the id first, so one role can have two records. Searching from
    // the end then makes the newest one win, and a removal takes that one and leaves the older.
    _playerMentorList->push_back(std::make_shared<tagMPMember>(std::move(data.stMember)));
    OnMentorsUpdated();
}

void DataCache::UpdateMentors(const nolt::master::NET_SIS_master_prentice_break& data) {
    if (RemoveLast(_playerMentorList, &tagMPMember::dw_role_id, data.dw_role_id)) OnMentorsUpdated();
}

void DataCache::UpdateMentors(const nolt::master::NET_SIS_prentice_graduate& data) {
    // Graduation drops the prentice's record just as a break does, but the id comes from a
    // different field.
    if (RemoveLast(_playerMentorList, &tagMPMember::dw_role_id, data.dwPrentice)) OnMentorsUpdated();
}

void DataCache::TrySetFriendOnline(std::int32_t roleId, bool isOnline) {
    if (SetOnline(_playerFriendList, &tagFriendInfo::dwFriendID, &tagFriendInfo::bOnline, roleId, isOnline)) {
        // Friends have a notifier for a single record, so listeners receive the role id; the foe,
        // blacklist and mentor variants report a change of the whole list.
        OnFriendUpdated(roleId);
    }
}

void DataCache::TrySetFoeOnline(std::int32_t roleId, bool isOnline) {
    if (SetOnline(_playerFoeList, &tagEnemyInfo::dwEnemyID, &tagEnemyInfo::bOnline, roleId, isOnline)) {
        OnFoeListUpdated();
    }
}

void DataCache::TrySetBlackOnline(std::int32_t roleId, bool isOnline) {
    if (SetOnline(_playerBlackList, &tagBlackInfo::dwBlackID, &tagBlackInfo::bOnline, roleId, isOnline)) {
        OnBlackListUpdated();
    }
}

void DataCache::TrySetMentorOnline(std::int32_t roleId, bool isOnline) {
    if (SetOnline(_playerMentorList, &tagMPMember::dw_role_id, &tagMPMember::bOnline, roleId, isOnline)) {
        OnMentorsUpdated();
    }
}

// Lookups

std::int32_t DataCache::FindFirendIndex(std::int32_t roleId) const {
    return FindLast(_playerFriendList, &tagFriendInfo::dwFriendID, roleId);
}

std::int32_t DataCache::FindFoeIndex(std::int32_t roleId) const {
    return FindLast(_playerFoeList, &tagEnemyInfo::dwEnemyID, roleId);
}

std::int32_t DataCache::FindBlackIndex(std::int32_t roleId) const {
    return FindLast(_playerBlackList, &tagBlackInfo::dwBlackID, roleId);
}

std::int32_t DataCache::FindMentorIndex(std::int32_t roleId) const {
    return FindLast(_playerMentorList, &tagMPMember::dw_role_id, roleId);
}

std::int32_t DataCache::FindBrotherIndex(std::int32_t roleId) const {
    return FindLast(_playerBrotherList, &SBrotherMemberSync::dwRoleId, roleId);
}

std::shared_ptr<tagFriendInfo> DataCache::FindFirendData(std::int32_t roleId) const {
    // 0 and -1 are turned away before the search, so a record carrying such an id is not returned
    // here, although FindFirendIndex would find it.
    if (roleId == 0 || roleId == -1) return nullptr;
    const std::int32_t index = FindFirendIndex(roleId);
    return index < 0 ? nullptr : (*_playerFriendList)[static_cast<std::size_t>(index)];
}

bool DataCache::IsOnlineFriend(std::int32_t roleId) const {
    const auto friendData = FindFirendData(roleId);
    // A stranger, a missing friend list and an offline friend all give false.
    return friendData && friendData->bOnline != 0;
}

// Builds how the player addresses a sworn sibling from both ranks, which count from 0. With own
// rank 1, a sister at rank 2 gets the numeral for 3 and "妹", while a player at rank 2 addresses a
// brother at rank 1 with the numeral for 2 and "哥". Without role data the own rank is unknown and
// the text is empty.
std::string DataCache::GetOtherBrotherDesc(std::uint8_t brotherPos, std::uint8_t sex) const {
    if (!_playerRoleAttData) return {};
    const bool isMale = sex != 0;
    // Rank 0 is answered before the ranks are compared, so the eldest gets this title even when
    // that is the player.
    if (brotherPos == 0) return isMale ? "大哥" : "大姐";
    // Ranks are told from one; the numerals stop at the largest byte, so the last rank has no name.
    constexpr std::uint8_t kLastNamedPos = 254;
    if (brotherPos > kLastNamedPos) return {};
    const std::uint8_t own = _playerRoleAttData->byBrotherPos;
    // The sum is computed as int and cut back to a byte; the check above keeps it at 255 or less,
    // so it cannot wrap to 0.
    const auto numeral = static_cast<std::uint8_t>(brotherPos + 1);
    constexpr std::size_t kDescCapacity = 16;
    std::string text;
    text.reserve(kDescCapacity);
    // An equal rank means the player's own place, which takes a prefix and no word for the sex.
    if (brotherPos == own) {
        text = "老";
        return gamebase::Util::CTools::AppendNumChinese(text, numeral);
    }
    gamebase::Util::CTools::AppendNumChinese(text, numeral);
    if (own < brotherPos) return text += isMale ? "弟" : "妹";
    return text += isMale ? "哥" : "姐";
}

// Notifiers

void DataCache::OnFriendListDataInited() {
    friendListeners.ForEach([](FriendListener& listener) { listener.OnFriendListDataInited(); });
}

void DataCache::OnFriendListUpdated() {
    friendListeners.ForEach([](FriendListener& listener) { listener.OnFriendListUpdated(); });
}

void DataCache::OnFriendUpdated(std::int32_t friendId) {
    // The id is captured by value and each listener gets the same one; listeners look up the
    // record themselves, for example with FindFirendData.
    friendListeners.ForEach([friendId](FriendListener& listener) { listener.OnFriendUpdated(friendId); });
}

void DataCache::OnFoeListDataInited() {
    foeListeners.ForEach([](FoeListener& listener) { listener.OnFoeListDataInited(); });
}

void DataCache::OnFoeListUpdated() {
    foeListeners.ForEach([](FoeListener& listener) { listener.OnFoeListUpdated(); });
}

void DataCache::OnBlackListDataInited() {
    blackListeners.ForEach([](BlackListener& listener) { listener.OnBlackListDataInited(); });
}

void DataCache::OnBlackListUpdated() {
    blackListeners.ForEach([](BlackListener& listener) { listener.OnBlackListUpdated(); });
}

void DataCache::OnMentorListDataInited() {
    mentorListeners.ForEach([](MentorListener& listener) { listener.OnMentorListDataInited(); });
}

void DataCache::OnMentorsUpdated() {
    mentorListeners.ForEach([](MentorListener& listener) { listener.OnMentorListUpdated(); });
}

void DataCache::OnBrotherListDataInited() {
    BrotherListeners.ForEach([](BrotherListener& listener) { listener.OnBrotherListDataInited(); });
}

void DataCache::OnBrotherListUpdated() {
    BrotherListeners.ForEach([](BrotherListener& listener) { listener.OnBrotherListUpdated(); });
}

void DataCache::OnBrotherUpdated(std::int32_t brotherId) {
    BrotherListeners.ForEach([brotherId](BrotherListener& listener) { listener.OnBrotherUpdated(brotherId); });
}

}  // namespace game
