/*
 * Holds the data of the player's own role, together with the current and previous map, the carried
 * weights and the enemy guilds. InitPlayerRoleAttData fills the role data; until then the getters
 * answer with 0 or nothing, and the UpdatePlayerRoleAttData overloads change nothing. An update
 * writes its fields first and then, where listeners are to hear of it, calls an On... method, so
 * they read the new values.
 */
#include <algorithm>

#include "gameCore/app/Constants.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/MessageBox.h"
#include "gameProtocal/combat/PKMode.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/marry/Marriage.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/social/Brothers.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {
namespace {

/// 0 and -1 both name no guild, team or spouse.
std::int32_t NoneAsZero(std::int32_t id) {
    return id == -1 ? 0 : id;
}

bool IsSomeId(std::int32_t id) {
    return id != 0 && id != -1;
}

void SendInitStateRequest(std::int32_t eType) {
    nolt::NET_SIC_get_role_init_state request;
    request.eType = eType;
    NetManager::Send(request);
}

}  // namespace

// Here and in the numeric getters below, 0 also means that no role data has arrived.
std::int32_t DataCache::playerRoleId() const {
    return _playerRoleAttData ? _playerRoleAttData->dwRoleId : 0;
}

std::int32_t DataCache::playerRoleProf() const {
    return _playerRoleAttData ? _playerRoleAttData->eClassType : 0;
}

std::uint8_t DataCache::playerRoleSex() const {
    return _playerRoleAttData ? _playerRoleAttData->Avatar.bySex : 0;
}

std::int32_t DataCache::playerGuildId() const {
    // The server's -1 is folded into 0, so callers have a single value to test for "no guild".
    return _playerRoleAttData ? NoneAsZero(_playerRoleAttData->dwGuildID) : 0;
}

std::uint8_t DataCache::playerGuildPos() const {
    return _playerRoleAttData ? _playerRoleAttData->eGuildPos : 0;
}

// Tests the stored id, which may be 0 or -1 for a role without a guild; both give false.
bool DataCache::hadGuild() const {
    return _playerRoleAttData && IsSomeId(_playerRoleAttData->dwGuildID);
}

std::int32_t DataCache::playerRoleLevel() const {
    return _playerRoleAttData ? _playerRoleAttData->nLevel : 0;
}

std::uint8_t DataCache::playerRoleRebirthLevel() const {
    return _playerRoleAttData ? _playerRoleAttData->byRebirthLv : 0;
}

std::int32_t DataCache::playerTeamId() const {
    return _playerRoleAttData ? NoneAsZero(_playerRoleAttData->dwTeamId) : 0;
}

std::int32_t DataCache::SpouseId() const {
    return _playerRoleAttData ? NoneAsZero(_playerRoleAttData->dwSpouseID) : 0;
}

std::int64_t DataCache::bindPhone() const {
    return _playerRoleAttData ? _playerRoleAttData->n64Phone : 0;
}

// Empty without role data; otherwise the lookup's own answer is passed on, so callers must be
// ready for no name.
std::optional<std::string_view> DataCache::playerProfName() const {
    if (!_playerRoleAttData) return std::nullopt;
    return Constants::TryGetProfName(_playerRoleAttData->eClassType);
}

std::int32_t DataCache::GetAttribute(std::int32_t attType) const {
    // Negative types are refused before the cast to an unsigned index. Types past the end of the
    // array read as 0 as well.
    if (!_playerRoleAttData || attType < 0) return 0;
    const auto& att = _playerRoleAttData->nAtt;
    return static_cast<std::size_t>(attType) < att.size() ? att[static_cast<std::size_t>(attType)] : 0;
}

std::int32_t DataCache::playerMaxPAtk() const {
    return GetAttribute(Constants::ERA_ExAttackMax);
}

std::int32_t DataCache::playerMaxMAtk() const {
    return GetAttribute(Constants::ERA_InAttackMax);
}

std::int32_t DataCache::playerMaxDAtk() const {
    return GetAttribute(Constants::ERA_ArmorIn);
}

std::int32_t DataCache::maxRoleWeight() const {
    return GetAttribute(Constants::ERA_MaxRoleWeight);
}

std::int32_t DataCache::maxBagWeight() const {
    return GetAttribute(Constants::ERA_MaxBagWeight);
}

void DataCache::SetGoToNewMapData(const nolt::NET_SIS_goto_new_map& data) {
    // The current map moves to the previous slot before it is overwritten; the other way round,
    // both would hold the new map. On the first call the previous slot stays empty.
    _preGoToNewMapData = std::move(_goToNewMapData);
    _goToNewMapData = data;
}

std::int32_t DataCache::playerMapId() const {
    return _goToNewMapData ? _goToNewMapData->dwMapID : 0;
}

bool DataCache::IsPlayerEnemyGuild(std::int32_t guildId) const {
    // Without this test a role with no guild would match an enemy slot that holds 0 or -1.
    if (!IsSomeId(guildId)) return false;
    return guildId == mPlayerEnemyGuildId1 || guildId == mPlayerEnemyGuildId2 || guildId == mPlayerEnemyGuildId3;
}

void DataCache::UpdatePlayerEnemyGuildId(std::int32_t enemyGuildId1, std::int32_t enemyGuildId2,
                                         std::int32_t enemyGuildId3) {
    mPlayerEnemyGuildId1 = enemyGuildId1;
    mPlayerEnemyGuildId2 = enemyGuildId2;
    mPlayerEnemyGuildId3 = enemyGuildId3;
}

void DataCache::TryRequestPlayerRoleAttData() {
    // Only arrived data ends the asking. No placeholder is set, as the getters and updates take an
    // engaged optional for real role data, so calls made before the reply send again.
    if (_playerRoleAttData) return;
    PlayerSetting::Instance().RequestFromServer();
    SendInitStateRequest(nolt::NET_SIC_get_role_init_state::ERIT_Att);
    SendInitStateRequest(nolt::NET_SIC_get_role_init_state::ERIT_Other);
}

// The data is stored before anything reads it, and the listeners come last, when name and buffs
// are in place as well.
void DataCache::InitPlayerRoleAttData(nolt::NET_SIS_get_role_init_state_att data) {
    _playerRoleAttData = std::move(data);
    // Refers to the stored member, since the parameter has been moved from.
    const auto& role = *_playerRoleAttData;
    mPlayerRoleName = sulo::CodingHelper::DecodeUnicode(role.sz_role_name);
    // A name that cannot be decoded goes into the pool as an empty string, while mPlayerRoleName
    // stays without a value.
    DataPool::Instance().SetRoleName(role.dwRoleId, mPlayerRoleName.value_or(std::string()));
    InitBuffList(role.Buff);
    // The guild name is requested only for a real id; 0 and -1 name no guild.
    if (IsSomeId(role.dwGuildID)) DataPool::Instance().RequestGuildName(role.dwGuildID);
    OnRoleDataInited();
}

void DataCache::ClearRoleData() {
    // With the data gone, TryRequestPlayerRoleAttData will send its requests again.
    _playerRoleAttData.reset();
}

// The single-value and multi-value overloads end here, so the range check is made in one place.
// Types outside the array are dropped without a notice; a value equal to the old one still raises
// it.
void DataCache::UpdatePlayerRoleAttData(std::int32_t attType, std::int32_t attValue) {
    if (!_playerRoleAttData || attType < 0) return;
    auto& att = _playerRoleAttData->nAtt;
    if (static_cast<std::size_t>(attType) >= att.size()) return;
    att[static_cast<std::size_t>(attType)] = attValue;
    OnRoleAttChanged(attType, attValue);
}

void DataCache::UpdatePlayerRoleAttData(const nolt::NET_SIS_single_role_att_change& data) {
    UpdatePlayerRoleAttData(data.eType, data.nValue);
}

void DataCache::UpdatePlayerRoleAttData(const nolt::NET_SIS_mutiple_role_att_change& data) {
    // Each entry raises its own notice right after it is written, so a listener called for the
    // first entry still reads the old values of the later ones.
    for (const auto& value : data.value) UpdatePlayerRoleAttData(value.eType, value.nValue);
}

void DataCache::UpdatePlayerRoleAttData(const nolt::NET_SIS_change_role_exp& data) {
    if (!_playerRoleAttData) return;
    _playerRoleAttData->nCurLevelExp = data.nExp;
    OnRoleExpChanged();
}

// Level, experience and rebirth level are all written before the first notice, so listeners never
// see a mix of old and new. The quest listeners are called too, because quest states depend on the
// level.
void DataCache::UpdatePlayerRoleAttData(const nolt::NET_SIS_change_role_level& data) {
    if (!_playerRoleAttData) return;
    _playerRoleAttData->nLevel = data.nLevel;
    _playerRoleAttData->nCurLevelExp = data.nCurExp;
    _playerRoleAttData->byRebirthLv = data.byRebirthLv;
    OnRoleLevelChanged();
    OnQuestPlayerRoleLevelChanged();
}

void DataCache::UpdatePlayerRoleAttData(const nolt::NET_SIS_set_role_state& data) {
    if (!_playerRoleAttData) return;
    // The exclusive or leaves just the bits that differ: old 0110 and new 0011 give 0101. It must
    // be taken before the new state is stored. The stall notice thus goes out only when that bit
    // flips, the general one every time.
    const std::int64_t changed = _playerRoleAttData->n64RoleState ^ data.eState;
    _playerRoleAttData->n64RoleState = data.eState;
    if ((changed & Constants::ERS_Stall) != 0) OnStallStateChanged();
    OnRoleStateChanged();
}

void DataCache::UpdatePlayerRoleAttData(const nolt::NET_SIS_set_state& data) {
    if (!_playerRoleAttData) return;
    _playerRoleAttData->dwState = data.eState;
    OnRoleStateChanged();
}

void DataCache::UpdatePlayerRoleAttData(const nolt::NET_SIS_change_pk_state& data) {
    if (!_playerRoleAttData) return;
    _playerRoleAttData->ePKState = data.ePKState;
    OnRoleStateChanged();
}

void DataCache::UpdatePlayerRoleAttData(const nolt::NET_SIS_change_pk_value& data) {
    if (!_playerRoleAttData) return;
    _playerRoleAttData->iPKValue = data.iPKValue;
    OnRoleStateChanged();
}

// Looks the piece up by its display position, not by its index, and changes only positions the
// role already has. True means the position was found, even if the id stays the same. The notice
// is left to the callers, so that a batch can send a single one.
bool DataCache::UpdatePlayerRoleAttData(const nolt::tagEquipDisplay& data) {
    if (!_playerRoleAttData) return false;
    auto& displays = _playerRoleAttData->AvatarEquip.sAvatarEquipBase.AvatarEquip;
    const auto slot = std::ranges::find(displays, data.byDisplayPos, &nolt::tagEquipDisplay::byDisplayPos);
    if (slot == displays.end()) return false;
    slot->dw_data_id = data.dw_data_id;
    return true;
}

void DataCache::UpdatePlayerRoleAttData(const nolt::NET_SIS_avatar_equip_change& data) {
    if (UpdatePlayerRoleAttData(data.EquipDisplay)) OnRoleAvatarChanged();
}

void DataCache::UpdatePlayerRoleAttData(const nolt::NET_SIS_avatar_equip& data) {
    if (!_playerRoleAttData) return;
    bool isChanged = false;
    for (const auto& display : data.sAvatarEquip.sAvatarEquipBase.AvatarEquip) {
        // The |= still makes the call after an earlier success; a short-circuiting || would skip
        // the remaining pieces.
        isChanged |= UpdatePlayerRoleAttData(display);
    }
    if (isChanged) OnRoleAvatarChanged();
}

void DataCache::UpdatePlayerRoleAttData(const nolt::NET_SIS_remote_role_guild_info_change& data) {
    if (!_playerRoleAttData) return;
    // Stored as received, -1 included, because playerGuildId and hadGuild sort that out on
    // reading.
    _playerRoleAttData->dwGuildID = data.dwGuildID;
    _playerRoleAttData->eGuildPos = data.n8GuildPos;
}

void DataCache::UpdatePlayerRoleAttData(const nolt::NET_SIS_get_world_level& data) {
    if (!_playerRoleAttData) return;
    _playerRoleAttData->nWorldLevel = data.nLevel;
}

// The message names both partners, and the role's spouse is whichever one it is not. For source 7
// and target 9, role 7 gets spouse 9 and role 9 gets spouse 7; any other role stays unchanged.
void DataCache::UpdatePlayerRoleAttData(const nolt::marry::NET_SIS_propose_reply_to_both& data) {
    if (!_playerRoleAttData) return;
    auto& role = *_playerRoleAttData;
    if (data.dwSrcRoleID == role.dwRoleId) {
        role.dwSpouseID = data.dwDesRoleID;
    } else if (data.dwDesRoleID == role.dwRoleId) {
        role.dwSpouseID = data.dwSrcRoleID;
    }
}

void DataCache::UpdatePlayerRoleAttData(const nolt::marry::NET_SIS_remote_role_divorce& data) {
    if (!_playerRoleAttData) return;
    auto& role = *_playerRoleAttData;
    // Shared by both sides of the divorce; the key picks the text for the one who is the source or
    // the target. role is captured by reference, so the stored spouse id is cleared, and this
    // happens before the message box opens.
    const auto tellDivorce = [&role](std::string_view key, std::int32_t otherId) {
        role.dwSpouseID = 0;
        // If the pool does not know the name, the message is shown with an empty one.
        const std::string name = DataPool::Instance().TryGetRoleName(otherId).value_or(std::string());
        MessageBox::Show(StringConfig::GetFormatValue(key, name));
    };
    if (data.src_dw_role_id == role.dwRoleId) {
        tellDivorce("E_Marry_1", data.desc_dw_role_id);
    } else if (data.desc_dw_role_id == role.dwRoleId) {
        tellDivorce("E_Marry_2", data.src_dw_role_id);
    }
}

void DataCache::UpdatePlayerRoleAttData(const nolt::social::NET_S2C_RoleBrotherInfo& data) {
    if (!_playerRoleAttData) return;
    _playerRoleAttData->nBrotherhood = data.nBrotherhood;
    _playerRoleAttData->nBrotherFriendship = data.nFriendship;
}

// The weights have members of their own and are kept even before role data arrives. Each is
// compared separately: with the equipment weight still 40 and the bag going from 100 to 120, only
// the bag notice goes out.
void DataCache::UpdateCurrentWeight(const nolt::NET_SIS_bag_weight& data) {
    if (data.n16EquipWeight != mCurrentRoleWeight) {
        mCurrentRoleWeight = data.n16EquipWeight;
        OnRoleWeightChanged();
    }
    if (data.n16BagWeight != mCurrentBagWeight) {
        mCurrentBagWeight = data.n16BagWeight;
        OnBagWeightChanged();
    }
}

void DataCache::UpdateBindPhone(std::int64_t phoneNum) {
    // Dropped if no role data is held; no listener is told.
    if (_playerRoleAttData) _playerRoleAttData->n64Phone = phoneNum;
}

void DataCache::SetRebirthLevel(std::uint8_t byRebirthLv) {
    if (_playerRoleAttData) _playerRoleAttData->byRebirthLv = byRebirthLv;
}

void DataCache::OnRoleDataInited() {
    roleDataListeners.ForEach([](RoleDataListener& listener) { listener.OnRoleDataInited(); });
}

void DataCache::OnRoleAttChanged(std::int32_t attType, std::int32_t attValue) {
    roleDataListeners.ForEach([&](RoleDataListener& listener) { listener.OnRoleAttChanged(attType, attValue); });
}

void DataCache::OnRoleExpChanged() {
    roleDataListeners.ForEach([](RoleDataListener& listener) { listener.OnRoleExpChanged(); });
}

void DataCache::OnRoleLevelChanged() {
    roleDataListeners.ForEach([](RoleDataListener& listener) { listener.OnRoleLevelChanged(); });
}

// Serves role state, general state, PK state and PK value alike. It doesn't say which one changed,
// so a listener has to read what it needs.
void DataCache::OnRoleStateChanged() {
    roleDataListeners.ForEach([](RoleDataListener& listener) { listener.OnRoleStateChanged(); });
}

void DataCache::OnRoleAvatarChanged() {
    roleDataListeners.ForEach([](RoleDataListener& listener) { listener.OnRoleAvatarChanged(); });
}

void DataCache::OnRoleWeightChanged() {
    roleDataListeners.ForEach([](RoleDataListener& listener) { listener.OnRoleWeightChanged(); });
}

}  // namespace game
