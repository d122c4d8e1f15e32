#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/ListenerList.h"
#include "engine/base/Math.h"
#include "gameCore/state/GameBuffData.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/state/GameStallGrid.h"
#include "gameProtocal/equip/Decompose.h"
#include "gameProtocal/master/Apprenticeship.h"
#include "gameProtocal/pet/Pets.h"
#include "gameProtocal/quest/Quests.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/skill/Skills.h"
#include "gameProtocal/social/BlackList.h"
#include "gameProtocal/social/Brothers.h"
#include "gameProtocal/social/Enemies.h"
#include "gameProtocal/social/Friends.h"
#include "gameProtocal/team/Members.h"
#include "gameProtocal/title/Titles.h"
#include "gameProtocal/world/MapChange.h"
#include "sulo.CoreModule/TextFormatter.h"

namespace nolt {
namespace marry {
struct NET_SIS_propose_reply_to_both;
struct NET_SIS_remote_role_divorce;
}  // namespace marry
struct NET_SIS_avatar_equip;
struct NET_SIS_avatar_equip_change;
struct NET_SIS_bag_weight;
struct NET_SIS_change_pk_state;
struct NET_SIS_change_pk_value;
struct NET_SIS_remote_role_guild_info_change;
// Items
struct NET_SIS_get_role_init_state_item;
struct NET_SIS_item_add;
struct NET_S2C_update_item_info;
struct NET_SIS_equip_change;
struct NET_SIS_item_position_change;
struct NET_SIS_item_position_change_extend;
struct NET_SIS_item_remove;
// Buffs
struct NET_SIS_add_role_buffer;
struct NET_SIS_update_role_buffer;
struct NET_SIS_remove_role_buffer;
// Item actions
struct NET_SIS_sync_mall_limit_buy_info;
}  // namespace nolt

namespace game::data::config {
struct AutoUseItem;
struct QuestTmpl;
struct SkillTmpl;
}  // namespace game::data::config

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

    /// Hears of the item containers.
    class ItemListener {
    public:
        virtual void OnItemsDataInited() = 0;
        /// The container has another number of slots, or a new order.
        virtual void OnItemContainerUpdated(std::int32_t icType) = 0;
        virtual void OnItemChanged(std::int32_t icType, std::int32_t itemPos) = 0;
        virtual void OnBagWeightChanged() = 0;

    protected:
        ~ItemListener() = default;
    };

    /// Hears of the buffs on the own role.
    class BuffListener {
    public:
        virtual void OnBuffListDataInited() = 0;
        /// A buff came or went.
        virtual void OnBuffListUpdated() = 0;
        /// The times or the stack of a buff changed.
        virtual void OnBuffChanged(std::int32_t buffId) = 0;

    protected:
        ~BuffListener() = default;
    };

    /// Hears of the own running stall.
    class IStallListener {
    public:
        virtual void OnStallListChanged() = 0;
        /// An id of 0 is an empty slot.
        virtual void OnStallItemChanged(std::int32_t itemStallPos, std::int64_t oldItemId, std::int64_t newItemId) = 0;
        /// The stall opened or closed.
        virtual void OnStallStateChanged() = 0;

    protected:
        ~IStallListener() = default;
    };

    /// Hears of the learned skills.
    class SkillListener {
    public:
        virtual void OnSkillListUpdated() = 0;
        /// `cd` is as GetRoleSkillCoolDown gives it.
        virtual void OnSkillCDChanged(std::int32_t skillId, engine::Vec2 cd) = 0;
        virtual void OnSkillUpdated(std::int32_t skillId) = 0;

    protected:
        ~SkillListener() = default;
    };

    /// Hears of the titles.
    class TitleListener {
    public:
        virtual void OnTitleListDataInited() = 0;
        virtual void OnTitleListUpdated() = 0;
        /// A slot now wears that title.
        virtual void OnTitleUseUpdated(std::int32_t dwTitleID) = 0;

    protected:
        ~TitleListener() = default;
    };

    // Quests
    /// Hears of the role's quests. Ids are the wire's 16-bit ones.
    class QuestListener {
    public:
        /// The quests in progress came.
        virtual void OnQuestDataInited() = 0;
        virtual void OnQuestCompleted(std::int16_t questId) = 0;
        /// A kill count of a quest in progress changed.
        virtual void OnQuestProgressChanged(std::int16_t questId) = 0;
        virtual void OnQuestAccept(std::int16_t questId) = 0;
        virtual void OnQuestDeleted(std::int16_t questId) = 0;
        /// The role's level changed, and with it which quests may be accepted.
        virtual void OnQuestPlayerRoleLevelChanged() = 0;

    protected:
        ~QuestListener() = default;
    };

    // Social lists
    /// Hears of the friend list.
    class FriendListener {
    public:
        virtual void OnFriendListDataInited() = 0;
        /// A friend came or went.
        virtual void OnFriendListUpdated() = 0;
        /// The friend came online or went offline.
        virtual void OnFriendUpdated(std::int32_t friendId) = 0;

    protected:
        ~FriendListener() = default;
    };

    /// Hears of the enemy list.
    class FoeListener {
    public:
        virtual void OnFoeListDataInited() = 0;
        virtual void OnFoeListUpdated() = 0;

    protected:
        ~FoeListener() = default;
    };

    /// Hears of the black list.
    class BlackListener {
    public:
        virtual void OnBlackListDataInited() = 0;
        virtual void OnBlackListUpdated() = 0;

    protected:
        ~BlackListener() = default;
    };

    /// Hears of the masters, apprentices and fellow apprentices.
    class MentorListener {
    public:
        virtual void OnMentorListDataInited() = 0;
        virtual void OnMentorListUpdated() = 0;

    protected:
        ~MentorListener() = default;
    };

    /// Hears of the sworn brothers. Only the arrival of a list is ever told.
    class BrotherListener {
    public:
        virtual void OnBrotherListDataInited() = 0;
        virtual void OnBrotherListUpdated() = 0;
        virtual void OnBrotherUpdated(std::int32_t BrotherId) = 0;

    protected:
        ~BrotherListener() = default;
    };

    // Team
    /// Hears of any change of the member slots, the leader or a member's online state.
    class TeamListener {
    public:
        virtual void OnTeamMemberChanged() = 0;

    protected:
        ~TeamListener() = default;
    };

    using ItemContainer = std::vector<std::shared_ptr<GameItemGrid>>;
    using BuffList = std::vector<std::shared_ptr<GameBuffData>>;
    using StallGridList = std::vector<std::shared_ptr<GameStallGrid>>;
    // A social list holds the server's records themselves; the pages show them as they are.
    using FriendList = std::vector<std::shared_ptr<nolt::social::tagFriendInfo>>;
    using FoeList = std::vector<std::shared_ptr<nolt::social::tagEnemyInfo>>;
    using BlackList = std::vector<std::shared_ptr<nolt::social::tagBlackInfo>>;
    using MentorList = std::vector<std::shared_ptr<nolt::master::tagMPMember>>;
    using BrotherList = std::vector<std::shared_ptr<nolt::social::SBrotherMemberSync>>;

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

    // Items. Containers are indexed by their EICT_ type; in the worn one a slot's index is an EEP_ position. Every
    // message before the item block, and every index outside its container, changes nothing.

    void AddItemListener(engine::Ref<ItemListener> listener) { itemListeners.Add(std::move(listener)); }
    void RemoveItemListener(const ItemListener* listener) { itemListeners.Remove(listener); }

    void TryRequestPlayerRoleItemsData();
    bool HadInitPlayerRoleItems() const { return itemContainers.has_value(); }
    /// Also sets the two weights, without notice.
    void InitPlayerRoleItemsData(nolt::NET_SIS_get_role_init_state_item data);
    /// Empty containers of the sizes that the block and the tuning values give.
    void InitAllItemContainers(const nolt::NET_SIS_get_role_init_state_item& data);
    /// Null before the item block and for a type that names no container.
    const ItemContainer* GetItemsContainer(std::int32_t containerType) const;
    /// x: the empty slots, y: all slots; (0, 0) without the container.
    engine::IVec2 GetItemsContainerSpaceInfo(std::int32_t containerType) const;
    std::int32_t GetCurrentItemsContainerSpace(std::int32_t containerType) const;
    std::int32_t GetMaxItemsContainerSpace(std::int32_t containerType) const;

    /// The first slots keep their items. A shrink below slots that hold items keeps those slots, with a warning,
    /// until the server moves or removes their items; then the container takes the size. A negative size changes
    /// nothing.
    void ChangeItemContainerCapacity(std::int32_t conType, std::int32_t containerSize);
    void ChangeItemNum(const nolt::NET_SIS_item_add& data);
    void AddNewItem(const nolt::tagItem& item);
    void AddNewEquip(const nolt::tagEquip& equip);
    void ChangeItem(const nolt::NET_S2C_update_item_info& data);
    void ChangeEquip(const nolt::NET_SIS_equip_change& data);
    /// A move that would put an item where no slot is changes nothing, and is logged.
    void ChangeItemPosition(const nolt::NET_SIS_item_position_change_extend& data);
    void ChangeItemPosition(const nolt::NET_SIS_item_position_change& data);
    void RemoveItem(const nolt::NET_SIS_item_remove& data);

    /// The slots of the container's items in ascending template order: the order that the client asks for.
    std::vector<std::int16_t> GetSortedItemsContainer(std::int32_t containerType) const;
    /// Puts the item of slot reorderIndex[k] into slot k and empties the rest; an entry that names an empty slot
    /// leaves its slot empty. False, and nothing changed, when an entry names a slot outside the container or a slot
    /// named before.
    bool ReorderItemsContainer(std::int32_t containerType, std::span<const std::int16_t> reorderIndex);

    // Lookups; those by serial search from the highest slot down and never find an empty slot.

    /// -1 when there is none.
    std::int32_t FindItemIndex(std::int32_t conType, std::int64_t n64_serial) const;
    std::shared_ptr<GameItemGrid> FindItem(std::int32_t conType, std::int64_t n64_serial) const;
    /// Through the containers from the highest type down; `containerType` is -1 when there is none.
    std::shared_ptr<GameItemGrid> FindItemInAllContainers(std::int64_t n64_serial, std::int32_t& containerType) const;
    /// The first from slot 0 up.
    std::shared_ptr<GameItemGrid> FindEmptyItemGrid(std::int32_t conType) const;
    /// The highest slot of that template.
    std::shared_ptr<GameItemGrid> FindItemByTmplId(std::int32_t conType, std::int32_t tmplId) const;
    /// The highest bag slot whose item a skill of that consume type spends.
    std::shared_ptr<GameItemGrid> FindSkillConsumeItemInBag(std::int32_t skillConsumeType) const;
    void ClearItemsData() {
        itemContainers.reset();
        pendingItemContainerSizes.clear();
    }

    // Buffs on the own role, in the order they came. The list is null before the attribute block.

    void AddBuffListener(engine::Ref<BuffListener> listener) { roleBuffListeners.Add(std::move(listener)); }
    void RemoveBuffListener(const BuffListener* listener) { roleBuffListeners.Remove(listener); }

    const BuffList* buffList() const { return mBuffList ? &*mBuffList : nullptr; }
    /// A buff type without a table row is left out.
    void InitBuffList(std::span<const nolt::tagBuffMsgInfo> buffs);
    // Only for the own role.
    void UpdateRoleBuff(const nolt::NET_SIS_add_role_buffer& data);
    void UpdateRoleBuff(const nolt::NET_SIS_update_role_buffer& data);
    void UpdateRoleBuff(const nolt::NET_SIS_remove_role_buffer& data);
    /// The latest buff of that group (its type id divided by 100); null when none.
    std::shared_ptr<GameBuffData> GetRoleBuffByGroupId(std::int32_t buffGroupId) const;
    void ClearBuffList() { mBuffList.reset(); }

    // Pets. There is no listener list: the pet button reads them when the dispatcher asks it to.

    /// Null until asked for.
    const std::vector<nolt::pet::tagPetInfo>* PlayerPetList() const {
        return _playerPetList ? &*_playerPetList : nullptr;
    }
    /// An EPFT_ state.
    std::int32_t petStatus() const { return mPetStatus; }
    void SetPetStatus(std::int32_t nst) { mPetStatus = nst; }
    /// Asks once per model, whether or not an answer comes.
    void TryRequestPetList();
    void InitPetList(nolt::pet::NET_SIS_init_all_pet_info data);
    /// False, and logged, for a pet that is listed already.
    bool UpdatePetInfo(const nolt::pet::NET_SIS_add_pet& data);
    /// False, and logged, for a pet that is not listed.
    bool UpdatePetInfo(const nolt::pet::NET_SIS_delete_pet& data);
    /// -1 when absent.
    std::int32_t GetPetIndex(std::int32_t petId) const;
    void ClearPetData() { _playerPetList.reset(); }

    // The own stall. Its slots show only while the role state says that the stall runs.

    void AddStallListener(engine::Ref<IStallListener> listener) { stallListeners.Add(std::move(listener)); }
    void RemoveStallListener(const IStallListener* listener) { stallListeners.Remove(listener); }

    bool IsPlayerRoleInStalling() const;
    /// Null unless the stall runs and has its slots.
    const StallGridList* StallGrids() const;
    void UpdateRoleStall(const nolt::NET_G2C_NEW_STALL_UPDATE_ITEM& data);
    // An entry names its slot from 1; one that names no slot is skipped.
    void InitStartStallGrids(std::span<const nolt::tagNewStallData> data);
    void OnStallItemUp(std::span<const nolt::tagNewStallData> data);
    void OnStallItemDown(std::span<const nolt::tagNewStallData> data);
    /// The counts that remain; an entry for another item than its slot's is ignored.
    void OnStallItemSold(std::span<const nolt::tagNewStallData> data);
    std::shared_ptr<GameStallGrid> FindEmptyStallGrid() const;
    std::shared_ptr<GameStallGrid> FindStallGrid(std::int64_t itemId) const;
    /// When the server confirms that the stall ended; without notice.
    void ClearAllStallGrids();

    // Skills

    void AddSkillListener(engine::Ref<SkillListener> listener) { skillListeners.Add(std::move(listener)); }
    void RemoveSkillListener(const SkillListener* listener) { skillListeners.Remove(listener); }

    /// In the order they came; null until the list came.
    const std::vector<nolt::tagSkillMsgInfo>* PlayerRoleSkillList() const {
        return _playerRoleSkillList ? &*_playerRoleSkillList : nullptr;
    }
    /// By skill id: x is 1 over the cooldown's length in seconds (0 for none), y its end in real time.
    const std::unordered_map<std::int32_t, engine::Vec2>& roleSkillCoolDown() const { return mRoleSkillCoolDown; }
    /// The rows of the learned skills that the automatic fight may choose, highest priority first.
    const std::vector<const data::config::SkillTmpl*>& PlayerRoleSkillSequence() const {
        return mPlayerRoleSkillSequence;
    }
    void TryRequestPlayerRoleSkillList();
    void InitPlayerRoleSkillList(nolt::NET_SIS_get_role_init_state_skill data);
    // Each is false, and changes nothing, before the list came or for a skill that is not (or, for an add, is
    // already) learned.
    bool UpdateRoleSkill(const nolt::NET_SIS_add_skill& data);
    bool UpdateRoleSkill(const nolt::NET_SIS_remove_skill& data);
    bool UpdateRoleSkill(const nolt::NET_SIS_update_skill& data);
    /// Also false when the flag is the stored one.
    bool UpdateRoleSkill(const nolt::NET_S2C_skill_auto_use& data);
    /// Seconds; the end in real time.
    void UpdateRoleSkillCoolDown(std::int32_t id, float cd_len, float cd_end);
    /// Searched from the end; -1 when none.
    std::int32_t GetRoleSkillIndex(std::int32_t skillId) const;
    const nolt::tagSkillMsgInfo* GetRoleSkill(std::int32_t skillId) const;
    /// The row of the learnt skill at the level that the server gives it; null for a skill not learnt or a level
    /// without a row.
    const data::config::SkillTmpl* GetRoleSkillTmpl(std::int32_t skillId) const;
    /// 0 without a cooldown.
    float TryGetRoleSkillCoolDownEndTime(std::int32_t id) const;
    /// (0, 0) without a cooldown.
    engine::Vec2 GetRoleSkillCoolDown(std::int32_t id) const;
    void ResetSkillSequence();
    /// Higher priority first: negative when x goes before y.
    static int SkillSequencePriorityComparison(const data::config::SkillTmpl& x, const data::config::SkillTmpl& y);
    /// The red point that shows that a skill can be raised.
    void RefreshSkillLevupRedpoint(const nolt::tagSkillMsgInfo& skill);
    void RefreshAllSkillLevupRedpoint();
    /// The skills that the automatic fight may use, as the player chose them on this device, else the defaults.
    const std::set<std::int32_t>& GetOpenAutoFightSkills();
    void SaveOpenAutoFightSkills();
    /// Saves when the choice changed.
    void UpdateOpenAutoFightSkills(const std::set<std::int32_t>& noas);
    void ClearSkillData();

    // Titles. The three worn titles live in the attribute record; 0 or less is an empty slot.

    void AddTitleListener(engine::Ref<TitleListener> listener) { titleListeners.Add(std::move(listener)); }
    void RemoveTitleListener(const TitleListener* listener) { titleListeners.Remove(listener); }

    /// Null until asked for and come.
    const std::vector<nolt::title::tagTitleData>* PlayerRoleTitleList() const {
        return _playerRoleTitleList ? &*_playerRoleTitleList : nullptr;
    }
    std::int32_t playerTittleId0() const;
    std::int32_t playerTittleId1() const;
    std::int32_t playerTittleId2() const;
    void TryRequestPlayerRoleTitleList();
    void InitPlayerRoleTitleList(nolt::title::NET_SIS_get_role_titles data);
    // False before the list came; a removal also when the title is not owned.
    bool UpdateRoleTitle(const nolt::title::NET_SIS_net_titles& data);
    bool UpdateRoleTitle(const nolt::title::NET_SIS_delete_title& data);
    /// Only for the own role.
    void UpdateRoleTitle(const nolt::NET_SIS_role_title_change_broad& data);
    /// Asks the server to wear or take off the title; the slots change when its answer comes.
    void RequestUseTitle(std::int32_t titleID, bool use);
    void ClearTitleData() { _playerRoleTitleList.reset(); }

    // Quests. The state of a quest comes from what the role completed, the kills of the quests it runs, its level and
    // the quest's row; until the lists came every quest counts as neither done nor running.

    void AddQuestListener(engine::Ref<QuestListener> listener) { questListeners.Add(std::move(listener)); }
    void RemoveQuestListener(const QuestListener* listener) { questListeners.Remove(listener); }

    /// Asks for the completed quests and for those in progress, each once until the section is cleared.
    void TryRequestPlayerQuestList();
    void InitPlayerQuestCompleteList(const nolt::quest::NET_SIS_get_role_init_state_complete_quest& data);
    void InitPlayerQuestList(nolt::quest::NET_SIS_get_role_init_state_incomplete_quest data);
    // Each answer is false, and changes nothing but the tip of its error, when the server refused.
    bool UpdateQuestData(const nolt::quest::NET_SIS_complete_quest& data);
    bool UpdateQuestData(const nolt::quest::NET_SIS_accept_quest& data);
    bool UpdateQuestData(const nolt::quest::NET_SIS_delete_quest& data);
    /// False for a quest not in progress or a slot that a quest does not have.
    bool UpdateQuestData(const nolt::quest::NET_SIS_quest_update_kill_creature& data);
    /// A Constants::kQuestState value.
    std::uint8_t GetQuestState(std::int32_t questId) const;
    std::uint8_t GetQuestState(const data::config::QuestTmpl& quest) const;
    /// Every kill target of the row is met by the record's counts.
    static bool IsCanFinishQuest(const data::config::QuestTmpl& quest,
                                 const nolt::quest::tagIncompleteQuestMsgInfo& info);
    /// The kills of a quest in progress; null otherwise. Valid until the next quest message.
    const nolt::quest::tagIncompleteQuestMsgInfo* TryGetQuestProgressData(std::int32_t questId) const;
    /// The kills that each target of a running quest still needs, by target slot, the rest of `outnums` 0; true
    /// when any target needs more. False, and `outnums` untouched, for a quest not in progress.
    bool TryGetQuestNeedKillMonsterNum(const data::config::QuestTmpl& quest, std::span<std::int32_t> outnums) const;
    /// Adds the monster templates that a running quest still needs kills of; true when it added any.
    bool TryGetQuestNeedKillMonsters(const data::config::QuestTmpl& quest,
                                     std::unordered_set<std::int32_t>& monstersSet) const;
    /// Whether the NPC offers the quest now, or takes it back.
    bool IsNpcShowQuest(std::int32_t npcId, const data::config::QuestTmpl& quest) const;
    /// Appends, in table order, the quests that the NPC shows now.
    void GetNpcQuests(std::int32_t npcId, std::vector<std::int32_t>& outList) const;
    /// Appends the quest panel's list: the quests in progress, then those that can be accepted; with neither, the
    /// nearest quest coming within reach of the role's level.
    void GetShowListQuests(std::vector<const data::config::QuestTmpl*>& outQuestsInfo) const;
    /// The panel's two lines for the quest's state; nothing for a state that the panel does not show.
    std::optional<std::string> GetQuestSummary(const data::config::QuestTmpl& quest);
    void RefreshQuestSummary(std::int32_t questId) { questSummaryCache.erase(questId); }
    void ClearQuestData();

    // Item actions: the worn slot for a new piece, the reminder to use a new item, repair costs, recycling, the
    // automatic use of consumables and the mall's purchase limits. What they remember outlives ClearData.

    /// Automatic-use rows have ids from 0 up to this bound.
    static constexpr std::size_t kAutoUseRowCount = 8;

    /// The worn slot for a piece of that EEP_ position: a free one of a wrist or finger pair, else the one of the pair
    /// not picked last time. Any other position as it is.
    std::int32_t GetEquipPos(std::int32_t equiItemPosType);
    /// The better worn position for the piece, as GameItemGrid::GetEquipPromotionPosType gives it against the worn
    /// container; -1 without one.
    std::int32_t GetEquipPromotionPosType(const GameItemGrid& ig) const;
    /// Whether a new bag item suits the role and is worth using at once: a piece better than one worn, or a book of
    /// a skill not learned.
    bool IsNeedRemindUseItem(const GameItemGrid& ig) const;
    /// What repairing the worn piece costs with that kind of repair; 0 for an empty slot, a position outside the worn
    /// container, a piece without its row or a kind that the row does not price.
    std::int64_t CalculateEquipRepairNeedMoney(std::int32_t repairType, std::int32_t equipPos) const;
    /// One worn piece for a position of 0 or more, else all of them.
    std::int64_t CalculateRepairNeedMoney(std::int32_t repairType, std::int32_t repairPos) const;
    /// Asks the server to recycle every bag item of those recycle types (null: the role's setting), in bag order.
    /// The number of items asked for; 0, and nothing sent, without a bag or a match.
    std::int32_t RecycleItems(const std::vector<std::int32_t>* enabledRecycleTypes);
    /// Uses the first bag item of the row's lists. A time above 0 is an automatic use, which the row's cooldown and
    /// buff group hold back and which starts the cooldown; a button passes -1. False when nothing was used.
    bool TryAutoUseItem(std::int32_t cfgId, float curTime);
    /// The potion rules of the role's settings, for health and mana shares of 0 to 1; at most one use a call.
    bool TryAutoUseHpMpItem(float hpPercent, float mpPercent, float curTime);
    bool TryAutoUseRpItem(float curTime);
    bool TryAutoUseTpItem(float curTime);
    /// Whether the bag holds an item of the row's first list; false for no row.
    bool ExistedAutoUseItemInBag(const data::config::AutoUseItem* cfg) const;
    void RefreshExistedAutoUseItemInBag();
    /// By row id, as the last refresh found them.
    const std::array<bool, kAutoUseRowCount>& existedAutoUseItemInBag() const { return mExistedAutoUseItemInBag; }
    /// The count that the server synced for the mall entry; -1, no limit, when none came.
    std::int32_t TryGetBuyLimit(std::int32_t itemId) const;
    /// Entries the message does not name keep their counts.
    void SetRoleBuyLimit(const nolt::NET_SIS_sync_mall_limit_buy_info& data);

    // Social lists: friends, enemies, the black list, masters and apprentices, sworn brothers. Each is null until its
    // list came (or an addition made it first). Lookups by role id search from the end and give -1 or null when
    // nothing matches or the list is missing.

    void AddFriendListener(engine::Ref<FriendListener> listener) { friendListeners.Add(std::move(listener)); }
    void RemoveFriendListener(const FriendListener* listener) { friendListeners.Remove(listener); }
    void AddFoeListener(engine::Ref<FoeListener> listener) { foeListeners.Add(std::move(listener)); }
    void RemoveFoeListener(const FoeListener* listener) { foeListeners.Remove(listener); }
    void AddBlackListener(engine::Ref<BlackListener> listener) { blackListeners.Add(std::move(listener)); }
    void RemoveBlackListener(const BlackListener* listener) { blackListeners.Remove(listener); }
    void AddMentorListener(engine::Ref<MentorListener> listener) { mentorListeners.Add(std::move(listener)); }
    void RemoveMentorListener(const MentorListener* listener) { mentorListeners.Remove(listener); }
    void AddBrotherListener(engine::Ref<BrotherListener> listener) { BrotherListeners.Add(std::move(listener)); }
    void RemoveBrotherListener(const BrotherListener* listener) { BrotherListeners.Remove(listener); }

    const FriendList* PlayerFriendList() const { return _playerFriendList ? &*_playerFriendList : nullptr; }
    const FoeList* PlayerFoeList() const { return _playerFoeList ? &*_playerFoeList : nullptr; }
    const BlackList* PlayerBlackList() const { return _playerBlackList ? &*_playerBlackList : nullptr; }
    const MentorList* PlayerMentorList() const { return _playerMentorList ? &*_playerMentorList : nullptr; }
    const BrotherList* PlayerBrotherList() const { return _playerBrotherList ? &*_playerBrotherList : nullptr; }

    /// Friends and enemies (and with them the black list), every call while the friends are missing.
    void TryRequestPlayerFriendAndEnemyList();
    /// Friends alone, always.
    void RequestRefreshPlayerFriendList();
    void TryRequestPlayerMentorList();
    void TryRequestPlayerBrotherList();
    /// Always.
    void RequestRefreshPlayerBrotherList();

    // Each list replaces the old one, and its listeners hear that it came.
    void InitPlayerFriendList(nolt::social::NET_SIS_send_friend_list data);
    void InitPlayerFoes(nolt::social::NET_SIS_send_enemy_list data);
    void InitPlayerBlacks(nolt::social::NET_SIS_send_black_list data);
    void InitPlayerMentorList(nolt::master::NET_SIS_master_and_prentices data);
    /// Also takes the role's own rank among its brothers into the attribute record.
    void InitPlayerBrotherList(nolt::social::NET_S2C_SyncBrotherMemberList data);

    // The dispatcher calls the friends' and the black list's only for an answer without error. An addition of a
    // role already listed, and a removal or online change of one not listed, change nothing and tell nobody.
    void UpdateFriends(const nolt::social::NET_SIS_role_make_friend& data);
    void UpdateFriends(const nolt::social::NET_SIS_role_cancel_friend& data);
    void UpdateFoes(const nolt::social::NET_SIS_add_enemy& data);
    void UpdateFoes(const nolt::social::NET_SIS_delete_enemy_list& data);
    void UpdateBlacks(const nolt::social::NET_SIS_move_to_black_list& data);
    void UpdateBlacks(const nolt::social::NET_SIS_delete_black_list& data);
    /// Appends the member even when the role is listed already.
    void UpdateMentors(nolt::master::NET_SIS_new_prentice data);
    void UpdateMentors(const nolt::master::NET_SIS_master_prentice_break& data);
    void UpdateMentors(const nolt::master::NET_SIS_prentice_graduate& data);
    void TrySetFriendOnline(std::int32_t roleId, bool isOnline);
    void TrySetFoeOnline(std::int32_t roleId, bool isOnline);
    void TrySetBlackOnline(std::int32_t roleId, bool isOnline);
    void TrySetMentorOnline(std::int32_t roleId, bool isOnline);

    std::int32_t FindFirendIndex(std::int32_t roleId) const;
    std::int32_t FindFoeIndex(std::int32_t roleId) const;
    std::int32_t FindBlackIndex(std::int32_t roleId) const;
    std::int32_t FindMentorIndex(std::int32_t roleId) const;
    std::int32_t FindBrotherIndex(std::int32_t roleId) const;
    /// Null for the ids 0 and -1, which name nobody.
    std::shared_ptr<nolt::social::tagFriendInfo> FindFirendData(std::int32_t roleId) const;
    bool IsOnlineFriend(std::int32_t roleId) const;
    /// How the role addresses the sworn brother of that rank and sex ("大哥", "老三", "四弟" ...); empty before the
    /// attribute block, and for rank 255, whose number the numerals cannot tell.
    std::string GetOtherBrotherDesc(std::uint8_t brotherPos, std::uint8_t sex) const;

    // Without notice.
    void ClearFriendList() { _playerFriendList.reset(); }
    void ClearFoeList() { _playerFoeList.reset(); }
    void ClearBlackList() { _playerBlackList.reset(); }
    void ClearMentorList() { _playerMentorList.reset(); }
    void ClearBrotherList() { _playerBrotherList.reset(); }

    // Team

    void AddTeamListener(engine::Ref<TeamListener> listener) { teamListeners.Add(std::move(listener)); }
    void RemoveTeamListener(const TeamListener* listener) { teamListeners.Remove(listener); }

    /// Slot 0 while the role is in a team; 0 otherwise.
    std::int32_t playerTeamLeaderId() const;
    /// The occupied slots; 0 before the slots are made.
    std::int32_t TeamMemberCount() const;

    /// The role ids of the team by slot, occupied slots first and the leader in slot 0, 0 for an empty slot. Made on
    /// first use with as many slots as a team may have; that number stays.
    std::span<const std::int32_t> TeamMembers();
    /// The latest state record of each member, by role id.
    const std::unordered_map<std::int32_t, nolt::team::NET_SIS_role_state_to_team>& TeamMembersDetail() const {
        return mTeamMembersDetail;
    }
    /// Slot i takes data[i]; the slots beyond data are emptied, and entries beyond the slots are dropped.
    void SetTeamMembers(std::span<const std::int32_t> data);
    /// The role's team as a whole: its id and its members, the leader first; the message log tells a join, a leave
    /// or a new leader.
    void UpdatePlayerTeamData(const nolt::team::NET_SIS_team_leader_set& data);
    /// The two roles swap slots, so that the new leader takes slot 0. Nothing unless both hold a slot.
    void UpdatePlayerTeamData(const nolt::team::NET_SIS_change_leader& data);
    /// Keeps the member's record, and gives the member the first free slot when it has none.
    void OnRemoteUpdateTeamMember(nolt::team::NET_SIS_role_state_to_team data);
    /// The first free slot takes the role, after the message log told the join; false when it holds a slot already
    /// or every slot is taken.
    bool AddTeamMember(std::int32_t roleId);
    /// The member's slot goes, and the later members move up one.
    void RemoveTeamMember(std::int32_t roleId);
    /// A member who went offline stays in the team; nothing without the member's record.
    void OnTeamMemberOffline(std::int32_t roleId) { SetTeamMemberOnline(roleId, false); }
    void OnTeamMemberOnline(std::int32_t roleId) { SetTeamMemberOnline(roleId, true); }
    /// The first slot of that role, or -1.
    int FindTeamMemberIndex(std::int32_t roleId) const;
    /// Empties every slot and forgets the records; the listeners hear of it.
    void ClearTeamData();
    // The team's lines in the message log. One about another role is written only when its name is cached, and
    // otherwise the name is asked for and the line left out.
    void ShowSelfLeaveTeam() const;
    void ShowSelfJoinTeam() const;
    void ShowTeamLeaderChange() const;
    void ShowOtherJoinTeam(std::int32_t roleId) const;
    void ShowOtherLeaveTeam(std::int32_t roleId) const;
    void ShowOtherKickedFromTeam(std::int32_t roleId) const;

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

    // Items
    void OnItemsDataInited();
    void OnItemContainerUpdated(std::int32_t conType);
    void OnItemChanged(std::int32_t conType, std::int32_t itemPos);
    void OnBagWeightChanged();
    ItemContainer* FindContainer(std::int32_t conType);
    /// The slot, when the container has one of that index.
    std::shared_ptr<GameItemGrid> GridAt(std::int32_t conType, std::int32_t index) const;
    /// One item of a move message: where it is, and where it goes with what count (0: it is gone).
    struct ItemMove {
        std::int32_t srcType = 0;
        std::int64_t serial = 0;
        std::int32_t dstType = 0;
        std::int16_t dstIndex = 0;
        std::int16_t num = 0;
    };
    /// The template ids of the two items that moved; nothing for one that was not found.
    using MovedTmplIds = std::pair<std::optional<std::int32_t>, std::optional<std::int32_t>>;
    /// Moves both items and notifies each touched slot once. With `isSplit`, a second item that is not found is a
    /// new stack copied from the first. Nothing, and an error in the log, when an item would have no slot to go to.
    std::optional<MovedTmplIds> MoveItems(const ItemMove& first, const ItemMove& second, bool isSplit);
    /// Marks a slot for one notice after a move.
    void MarkRefreshGrid(std::int32_t conType, std::int32_t index);
    /// Adds empty slots or drops the last ones, and tells the listeners when the size changed.
    void ResizeItemContainer(std::int32_t conType, std::size_t size);
    /// Brings containers that kept items beyond their size down towards it, as far as their items now allow.
    void ShrinkPendingItemContainers();
    /// Offers a new bag item for use at once when it deserves it.
    void TryRemindUseItem(const std::shared_ptr<GameItemGrid>& grid) const;

    // Buffs
    void OnBuffListDataInited();
    void OnBuffListUpdated();
    void OnBuffChanged(std::int32_t buffId);

    // Stall
    void OnStallListChanged();
    void OnStallItemChanged(std::int32_t itemPos, std::int64_t oldItemId, std::int64_t newItemId);
    void OnStallStateChanged();
    /// The slot that an entry names from 1; null for none.
    std::shared_ptr<GameStallGrid> StallGridOf(const nolt::tagNewStallData& entry) const;

    // Skills
    void OnSkillListUpdated();
    void OnSkillCDChanged(std::int32_t skillId, engine::Vec2 cd);
    void OnSkillUpdated(std::int32_t skillId);

    // Quests
    void OnQuestDataInited();
    void OnQuestCompleted(std::int16_t questId);
    void OnQuestProgressChanged(std::int16_t questId);
    /// After the listeners, a quest that runs by itself starts the automatic quest.
    void OnQuestAccept(std::int16_t questId);
    void OnQuestDeleted(std::int16_t questId);
    void OnQuestPlayerRoleLevelChanged();
    std::optional<std::string> BuildQuestSummary(const data::config::QuestTmpl& quest, std::uint8_t questState) const;
    nolt::quest::tagIncompleteQuestMsgInfo* FindQuestProgress(std::int32_t questId);

    // Social lists
    void OnFriendListDataInited();
    void OnFriendListUpdated();
    void OnFriendUpdated(std::int32_t friendId);
    void OnFoeListDataInited();
    void OnFoeListUpdated();
    void OnBlackListDataInited();
    void OnBlackListUpdated();
    void OnMentorListDataInited();
    /// Tells the mentor listeners' OnMentorListUpdated.
    void OnMentorsUpdated();
    void OnBrotherListDataInited();
    void OnBrotherListUpdated();
    void OnBrotherUpdated(std::int32_t brotherId);

    // Titles
    void OnTitleListDataInited();
    void OnTitleListUpdated();
    void OnTitleUseUpdated(std::int32_t dwTitleID);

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

    // Items
    engine::ListenerList<ItemListener> itemListeners;
    std::optional<std::vector<ItemContainer>> itemContainers;
    /// The slots that a move touched, in the order of their first touch.
    std::vector<std::pair<std::int32_t, std::int32_t>> refreshGridsTemp;
    /// The sizes that the server gave containers while items stood beyond them, by container type.
    std::unordered_map<std::int32_t, std::size_t> pendingItemContainerSizes;

    // Buffs
    engine::ListenerList<BuffListener> roleBuffListeners;
    std::optional<BuffList> mBuffList;

    // Pets
    std::optional<std::vector<nolt::pet::tagPetInfo>> _playerPetList;
    std::int32_t mPetStatus = nolt::pet::NET_SIC_pet_start_fighting::EPFT_Fight;

    // Stall
    engine::ListenerList<IStallListener> stallListeners;
    std::optional<StallGridList> stallGrids;

    // Skills
    engine::ListenerList<SkillListener> skillListeners;
    std::optional<std::vector<nolt::tagSkillMsgInfo>> _playerRoleSkillList;
    std::unordered_map<std::int32_t, engine::Vec2> mRoleSkillCoolDown;
    std::vector<const data::config::SkillTmpl*> mPlayerRoleSkillSequence;
    std::optional<std::set<std::int32_t>> openAutoFightSkills;

    // Titles
    engine::ListenerList<TitleListener> titleListeners;
    std::optional<std::vector<nolt::title::tagTitleData>> _playerRoleTitleList;

    // Quests
    engine::ListenerList<QuestListener> questListeners;
    std::optional<std::unordered_set<std::int32_t>> _playerQuestCompleteList;
    /// In the order the quests came, which is the panel's order.
    std::optional<std::vector<nolt::quest::tagIncompleteQuestMsgInfo>> _playerQuestProgressData;
    std::unordered_map<std::int32_t, std::string> questSummaryCache;

    // Item actions
    std::int32_t preGetEquipFingerPos = -1;
    std::int32_t preGetEquipWristPos = -1;
    /// One list and one request, reused by every recycling.
    std::vector<std::int64_t> recycleItemsCache;
    nolt::equip::NET_SIC_Decompose_begin recycleObject;
    /// By row id: the real time of the row's last automatic use.
    std::array<float, kAutoUseRowCount> autoUseItemPreUsedTime{};
    std::array<bool, kAutoUseRowCount> mExistedAutoUseItemInBag{};
    std::unordered_map<std::int32_t, std::int32_t> limitBuyInfo;

    // Social lists
    engine::ListenerList<FriendListener> friendListeners;
    engine::ListenerList<FoeListener> foeListeners;
    engine::ListenerList<BlackListener> blackListeners;
    engine::ListenerList<MentorListener> mentorListeners;
    engine::ListenerList<BrotherListener> BrotherListeners;
    std::optional<FriendList> _playerFriendList;
    std::optional<FoeList> _playerFoeList;
    std::optional<BlackList> _playerBlackList;
    std::optional<MentorList> _playerMentorList;
    std::optional<BrotherList> _playerBrotherList;

    // Team
    void SetTeamMemberOnline(std::int32_t roleId, bool online);
    void OnTeamMemberChanged();

    engine::ListenerList<TeamListener> teamListeners;

    std::optional<std::vector<std::int32_t>> _teamMembers;
    std::unordered_map<std::int32_t, nolt::team::NET_SIS_role_state_to_team> mTeamMembersDetail;
};

/// The experience that each level needs, read from the level table once per level.
class UpLevelExp {
public:
    /// 0 for a level without a usable row, and that stays so.
    static std::int64_t GetUpLevelExp(std::int32_t lev);
};

}  // namespace game
