#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ListenerList.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/world/MapChange.h"
#include "sulo.CoreModule/TextFormatter.h"

namespace nolt {
namespace marry {
struct NET_SIS_propose_reply_to_both;
struct NET_SIS_remote_role_divorce;
}  // namespace marry
namespace social {
struct NET_S2C_RoleBrotherInfo;
}  // namespace social
struct NET_SIS_avatar_equip;
struct NET_SIS_avatar_equip_change;
struct NET_SIS_bag_weight;
struct NET_SIS_change_pk_state;
struct NET_SIS_change_pk_value;
struct NET_SIS_remote_role_guild_info_change;
}  // namespace nolt

namespace game {

/// The client's model of the logged-in role's own state. The game server sends it in blocks once the role enters the
/// world and keeps it current with updates, which the dispatcher hands to its sections; views read it directly and
/// hear of changes through the sections' listener lists, last registered first. A section's record is null until its
/// block has arrived, and every accessor gives its neutral value (0, false, nothing) until then. Main thread only.
class DataCache : public sulo::ITextFormatorProvider {
public:
    /// Hears of the role's attribute record.
    class RoleDataListener {
    public:
        virtual void OnRoleAttChanged(std::int32_t attType, std::int32_t attValue) = 0;
        virtual void OnRoleExpChanged() = 0;
        virtual void OnRoleLevelChanged() = 0;
        /// Unit-state or role-state bits, PK mode or PK value.
        virtual void OnRoleStateChanged() = 0;
        virtual void OnRoleAvatarChanged() = 0;
        virtual void OnRoleWeightChanged() = 0;
        virtual void OnRoleDataInited() = 0;

    protected:
        ~RoleDataListener() = default;
    };

    /// Hears of the role's money.
    class CoinListener {
    public:
        virtual void OnRoleCoinDataInited() = 0;
        /// `coinType` is an ECCT_ kind; the change may be 0 or negative.
        virtual void OnRoleCoinChanged(std::uint8_t coinType, std::int64_t coinChangedValue) = 0;

    protected:
        ~CoinListener() = default;
    };

    /// Made on first use. Keep no reference across the entry into a game server, which replaces it.
    static DataCache& Instance();
    /// Replaces the model with an empty one, whose listener lists are empty too. Called when the player enters a game
    /// server, before the game channel opens.
    static void ClearInstance();

    DataCache(const DataCache&) = delete;
    DataCache& operator=(const DataCache&) = delete;

    /// Each model that ever existed has its own, in the order of their making.
    std::int32_t dataVersion() const { return mDataVersion; }

    /// Empties the sections that the game server sends again after a hop to another server. The map records, the
    /// weights and the guild ids that the script set stay.
    void ClearData();

    // Role data

    void AddRoleDataListener(engine::Ref<RoleDataListener> listener) { roleDataListeners.Add(std::move(listener)); }
    void RemoveRoleDataListener(const RoleDataListener* listener) { roleDataListeners.Remove(listener); }

    /// The attribute block as it came, patched by the updates since; null before it came.
    const nolt::NET_SIS_get_role_init_state_att* PlayerRoleAttData() const {
        return _playerRoleAttData ? &*_playerRoleAttData : nullptr;
    }
    std::int32_t playerRoleId() const;
    /// Nothing before the first attribute block.
    const std::optional<std::string>& playerRoleName() const { return mPlayerRoleName; }
    std::int32_t playerRoleProf() const;
    std::uint8_t playerRoleSex() const;
    /// 0 without a guild.
    std::int32_t playerGuildId() const;
    std::uint8_t playerGuildPos() const;
    bool hadGuild() const;
    std::int32_t playerRoleLevel() const;
    std::uint8_t playerRoleRebirthLevel() const;
    /// 0 without a team.
    std::int32_t playerTeamId() const;
    /// 0 without a spouse.
    std::int32_t SpouseId() const;
    /// 0 while no phone is bound.
    std::int64_t bindPhone() const;
    /// The class's name; nothing before the block or for an unknown class.
    std::optional<std::string_view> playerProfName() const;
    /// Attribute `attType`; 0 before the block or when the server's vector is shorter.
    std::int32_t GetAttribute(std::int32_t attType) const;
    std::int32_t playerMaxPAtk() const;
    std::int32_t playerMaxMAtk() const;
    std::int32_t playerMaxDAtk() const;
    std::int32_t maxRoleWeight() const;
    std::int32_t maxBagWeight() const;
    std::int32_t currentRoleWeight() const { return mCurrentRoleWeight; }
    std::int32_t currentBagWeight() const { return mCurrentBagWeight; }

    /// The latest map message and the one before it; null until they came.
    const nolt::NET_SIS_goto_new_map* GoToNewMapData() const { return _goToNewMapData ? &*_goToNewMapData : nullptr; }
    const nolt::NET_SIS_goto_new_map* PreGoToNewMapData() const {
        return _preGoToNewMapData ? &*_preGoToNewMapData : nullptr;
    }
    /// The latest becomes the previous one.
    void SetGoToNewMapData(const nolt::NET_SIS_goto_new_map& data);
    /// The map of the latest map message; 0 without one.
    std::int32_t playerMapId() const;

    std::int32_t playerLeagueGuildId() const { return mPlayerLeagueGuildId; }
    std::int32_t currentQRZGuildId() const { return mCurrentQRZGuildId; }
    /// Never for 0 or -1, which name no guild.
    bool IsPlayerEnemyGuild(std::int32_t guildId) const;
    // Set by the downloadable script only.
    void UpdatePlayerLeagueGuildId(std::int32_t leagueGuildId) { mPlayerLeagueGuildId = leagueGuildId; }
    void UpdatePlayerEnemyGuildId(std::int32_t enemyGuildId1, std::int32_t enemyGuildId2, std::int32_t enemyGuildId3);
    void UpdateCurrentQRZGuildId(std::int32_t guildId) { mCurrentQRZGuildId = guildId; }

    /// While the block is missing: asks for the role's settings, then the attribute block and the rest of the role.
    void TryRequestPlayerRoleAttData();
    /// The block becomes the record, and the role's name goes into the name cache.
    void InitPlayerRoleAttData(nolt::NET_SIS_get_role_init_state_att data);
    void ClearRoleData();

    // Each update does nothing while the block is missing, and so does an attribute type outside the server's vector.

    void UpdatePlayerRoleAttData(std::int32_t attType, std::int32_t attValue);
    void UpdatePlayerRoleAttData(const nolt::NET_SIS_single_role_att_change& data);
    void UpdatePlayerRoleAttData(const nolt::NET_SIS_mutiple_role_att_change& data);
    void UpdatePlayerRoleAttData(const nolt::NET_SIS_change_role_exp& data);
    void UpdatePlayerRoleAttData(const nolt::NET_SIS_change_role_level& data);
    void UpdatePlayerRoleAttData(const nolt::NET_SIS_set_role_state& data);
    void UpdatePlayerRoleAttData(const nolt::NET_SIS_set_state& data);
    void UpdatePlayerRoleAttData(const nolt::NET_SIS_change_pk_state& data);
    void UpdatePlayerRoleAttData(const nolt::NET_SIS_change_pk_value& data);
    void UpdatePlayerRoleAttData(const nolt::NET_SIS_avatar_equip_change& data);
    void UpdatePlayerRoleAttData(const nolt::NET_SIS_avatar_equip& data);
    void UpdatePlayerRoleAttData(const nolt::NET_SIS_remote_role_guild_info_change& data);
    void UpdatePlayerRoleAttData(const nolt::NET_SIS_get_world_level& data);
    void UpdatePlayerRoleAttData(const nolt::marry::NET_SIS_propose_reply_to_both& data);
    void UpdatePlayerRoleAttData(const nolt::marry::NET_SIS_remote_role_divorce& data);
    void UpdatePlayerRoleAttData(const nolt::social::NET_S2C_RoleBrotherInfo& data);
    /// Shows that item in the display slot of its position; false when the record has no such slot.
    bool UpdatePlayerRoleAttData(const nolt::tagEquipDisplay& data);
    void UpdateCurrentWeight(const nolt::NET_SIS_bag_weight& data);
    // Without notice.
    void UpdateBindPhone(std::int64_t phoneNum);
    void SetRebirthLevel(std::uint8_t byRebirthLv);

    // Money

    void AddCoinListener(engine::Ref<CoinListener> listener) { coinListeners.Add(std::move(listener)); }
    void RemoveCoinListener(const CoinListener* listener) { coinListeners.Remove(listener); }

    /// Null before the money block came.
    const nolt::NET_SIS_get_role_init_state_money* PlayerMoney() const {
        return _playerMoney ? &*_playerMoney : nullptr;
    }
    /// Of an ECCT_ kind; 0 for another kind and before the block.
    std::int64_t GetCoinNum(std::uint8_t coinType) const;
    void TryRequestMoney();
    void InitMoney(nolt::NET_SIS_get_role_init_state_money data);
    // Each stores the new total, tells the listeners and the script, and logs a gain in the message log.
    void UpdateMoney(const nolt::NET_SIS_bag_silver& data);
    void UpdateMoney(const nolt::NET_SIS_bag_yuanbao& data);
    void UpdateMoney(const nolt::NET_SIS_baibao_yuanbao& data);
    void UpdateMoney(const nolt::NET_SIS_present_point& data);
    void UpdateMoney(const nolt::NET_SIS_exploits& data);
    void ClearCoinData() { _playerMoney.reset(); }

    /// The values of the role window's placeholders; nothing before the attribute block and for an unknown key.
    std::optional<std::string> GetValue(std::string_view key) const override;

private:
    DataCache() : mDataVersion(dataVersionGen++) {}

    // The notifiers, each of every listener of its list.
    void OnRoleDataInited();
    void OnRoleAttChanged(std::int32_t attType, std::int32_t attValue);
    void OnRoleExpChanged();
    void OnRoleLevelChanged();
    void OnRoleStateChanged();
    void OnRoleAvatarChanged();
    void OnRoleWeightChanged();
    void OnCoinDataInited();
    /// Also tells the script.
    void OnRoleCoinChanged(std::uint8_t coinType, std::int64_t coinChangedValue, std::int64_t currentValue);
    /// Stores the total, tells everybody and logs a gain with that text.
    template <class Field>
    void ChangeCoin(Field& field, std::int64_t current, std::uint8_t coinType, std::int64_t change,
                    std::string_view gainText);

    static inline std::int32_t dataVersionGen = 1;
    static inline std::unique_ptr<DataCache> sInstance;

    const std::int32_t mDataVersion;

    engine::ListenerList<RoleDataListener> roleDataListeners;
    std::optional<nolt::NET_SIS_get_role_init_state_att> _playerRoleAttData;
    std::optional<std::string> mPlayerRoleName;
    std::int32_t mCurrentRoleWeight = 0;
    std::int32_t mCurrentBagWeight = 0;
    std::optional<nolt::NET_SIS_goto_new_map> _goToNewMapData;
    std::optional<nolt::NET_SIS_goto_new_map> _preGoToNewMapData;
    std::int32_t mPlayerLeagueGuildId = 0;
    std::int32_t mPlayerEnemyGuildId1 = 0;
    std::int32_t mPlayerEnemyGuildId2 = 0;
    std::int32_t mPlayerEnemyGuildId3 = 0;
    std::int32_t mCurrentQRZGuildId = 0;

    engine::ListenerList<CoinListener> coinListeners;
    std::optional<nolt::NET_SIS_get_role_init_state_money> _playerMoney;
};

/// The experience that each level needs, read from the level table once per level.
class UpLevelExp {
public:
    /// 0 for a level without a usable row, and that stays so.
    static std::int64_t GetUpLevelExp(std::int32_t lev);
};

}  // namespace game
