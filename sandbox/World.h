#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gameConfigs/QuestTmpl.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/chat/ChatItems.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/combat/Death.h"
#include "gameProtocal/combat/PKMode.h"
#include "gameProtocal/equip/Decompose.h"
#include "gameProtocal/item/Deals.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/GroundItems.h"
#include "gameProtocal/item/ItemMoves.h"
#include "gameProtocal/item/ItemUse.h"
#include "gameProtocal/item/OtherRoleEquipment.h"
#include "gameProtocal/mall/Mall.h"
#include "gameProtocal/map/Triggers.h"
#include "gameProtocal/marry/Marriage.h"
#include "gameProtocal/master/Apprenticeship.h"
#include "gameProtocal/pet/Pets.h"
#include "gameProtocal/quest/Quests.h"
#include "gameProtocal/session/AccountSecurity.h"
#include "gameProtocal/skill/Skills.h"
#include "gameProtocal/social/BlackList.h"
#include "gameProtocal/social/Enemies.h"
#include "gameProtocal/social/Friends.h"
#include "gameProtocal/stall/Stall.h"
#include "gameProtocal/stall/StallTitles.h"
#include "gameProtocal/team/Applications.h"
#include "gameProtocal/team/Invitations.h"
#include "gameProtocal/team/Members.h"
#include "gameProtocal/team/TeamList.h"
#include "gameProtocal/title/Titles.h"
#include "gameProtocal/trading/Buying.h"
#include "gameProtocal/trading/Selling.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/Names.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sandbox/Chat.h"
#include "sandbox/Combat.h"
#include "sandbox/Containers.h"
#include "sandbox/FrameServer.h"
#include "sandbox/Mall.h"
#include "sandbox/RoleState.h"
#include "sandbox/SafeCircles.h"
#include "sandbox/Social.h"
#include "sandbox/Stalls.h"
#include "sandbox/Store.h"
#include "sandbox/Teams.h"
#include "sandbox/Titles.h"
#include "sandbox/Trading.h"
#include "sandbox/WorldMap.h"

namespace sandbox {

/// The maps and whoever is on them: the players' roles, the simulated players who stroll in the town, the townsfolk
/// and the monsters. It tells each player's client what comes into view, walks, stops and goes, and keeps where
/// each role stands. Every call comes on the game server's thread.
class World {
public:
    using Clock = std::chrono::steady_clock;
    using Replies = PacketSession::Replies;

    /// How often the residents are moved on.
    static constexpr std::chrono::milliseconds kTickPeriod{100};
    /// How far the server's idea of a walking role may lag behind its client before a trigger is not believed.
    static constexpr float kTriggerSlack = 2.0F;

    struct Options {
        /// The first unit id of the creatures and of the simulated players; the store's role ids stay below.
        std::int32_t firstResidentId = 1'000'000'000;
        /// How many simulated players stroll in the town.
        std::size_t strollers = 6;
        std::uint32_t seed = 20'260'101;
        std::function<Clock::time_point()> now = [] { return Clock::now(); };
        // The trading house: its terms, and how many listings its simulated sellers keep on sale.
        TradingTerms tradingTerms{};
        std::size_t tradingStock = 36;
        /// Whether simulated buyers now and then take a player's listing.
        bool tradingBuyers = true;
        // Stalls, the mall and phone binding.

        StallTuning stalls;
        /// How many simulated players keep stalls in the town's market square.
        std::size_t stallKeepers = 0;
        Mall mall;
        /// The code that every phone "receives".
        std::int32_t phoneCode = 246'810;
    };

    World(Store& store, std::map<std::int32_t, std::shared_ptr<const WorldMap>> maps, Options options);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The role comes into the world on this connection: the answer names the map that its client loads, where the
    /// role stood when it was last seen on a home map, or the born entrance of `arrival`. Another connection of the
    /// same role is dropped.
    nolt::NET_SIS_goto_new_map Join(std::int32_t roleId, std::shared_ptr<PacketSession::Link> link,
                                    std::optional<std::int32_t> arrival = std::nullopt);
    /// The connection has gone: the role leaves the view of the others, and its place is kept. Nothing happens when
    /// the role has come in on another connection since.
    void Leave(std::int32_t roleId, const PacketSession::Link& link);
    /// Keeps the place of every role in the world, for a stop of the server.
    void SaveAll();

    /// The client has loaded the map: everyone on it comes into its view, and it into theirs.
    void LoadComplete(std::int32_t roleId, Replies& replies);
    void Walk(std::int32_t roleId, const nolt::NET_SIC_mouse_walk& walk);
    void Stop(std::int32_t roleId, const nolt::NET_SIC_stop_walk& stop);
    void Trigger(std::int32_t roleId, const nolt::map::NET_SIC_role_map_trigger& trigger, Replies& replies);
    /// The names of the roles that the world knows, the offline ones among them; others are left out.
    nolt::NET_SIS_role_get_some_name Names(const nolt::NET_SIC_role_set_some_name& request);
    nolt::NET_SIS_get_guild_name GuildNames(const nolt::NET_SIC_get_guild_name& request) const;

    // The fight. Each answers the role's client, and tells whoever sees it what they need to see.

    /// The role casts a skill: the cast goes to everyone in view, the caster's own client included, or the caster
    /// hears why not.
    void Cast(std::int32_t roleId, const nolt::NET_SIC_skill& cast);
    void Revive(std::int32_t roleId, const nolt::NET_SIC_role_revive& request);
    void Pickup(std::int32_t roleId, const nolt::NET_SIC_role_pickup_item& request);
    void UseItem(std::int32_t roleId, const nolt::NET_SIC_use_item& request);
    void ChangePkMode(std::int32_t roleId, const nolt::NET_SIC_change_pk_value& request);
    /// Switches a switch skill's automatic use: while it is on, the world casts it whenever it is ready.
    void SetAutoUse(std::int32_t roleId, const nolt::NET_C2S_skill_auto_use& request);
    void OrderPet(std::int32_t roleId, const nolt::pet::NET_SIC_pet_start_fighting& request);
    /// The role's client fights by itself, or stops.
    void Hang(std::int32_t roleId, const nolt::NET_SIC_start_hang& request);
    /// Whether the role's client said that it fights by itself.
    bool IsHanging(std::int32_t roleId) const;
    /// The answer to a request for a block of the role's state that the world keeps while the role is in it: its
    /// attributes, skills, bag, money and pets. Nothing for the other blocks, or a role that is not in the world.
    std::optional<Replies> RoleState(std::int32_t roleId, std::int32_t kind) const;

    /// A game master's command, for the role that gives it: "goto MAP [X Y]", "move UNIT X Y", "drop [ROLE]",
    /// "hurt UNIT AMOUNT" (a blow from the role that leaves the unit at least 1 health), "where"; and for the fight
    /// "spawn TMPL [COUNT]" (creatures in front of the role), "hp UNIT N", "kill UNIT [KILLER]", "level N", "exp N",
    /// "give TMPL [COUNT]", "buff BUFF", "calm" (every creature of the map forgets its foe); for titles and skills
    /// "titles", "title ID", "untitle ID", "proficiency SKILL N", "skilllevel SKILL N", "learn SKILL", "forget SKILL".
    /// Its result, or why it was refused, in one line.
    std::string Command(std::int32_t roleId, std::string_view command);
    /// Whether a role of that id is in the world now.
    bool IsOnline(std::int32_t roleId) const { return mPlayers.contains(roleId); }
    /// The unit id of an online role or of a resident of that name; letter case aside.
    std::optional<std::int32_t> FindByName(std::string_view name) const;
    /// Where the world holds a unit to be now, when it knows it.
    std::optional<std::pair<std::int32_t, Point>> WhereIs(std::int32_t unitId) const;

    /// Moves the residents on.
    void Tick();

    // The hop between the servers: the cross server's maps are the world's too, and a role on them is kept where
    // it stood at home.

    /// Whether an online role is dead; false for one not in the world.
    bool IsDead(std::int32_t roleId) const;

    // Items: the bag, the warehouse and the worn equipment (WorldItems.cpp). Each request is answered, and since an
    // answer of wearing, using, dropping, selling or recycling moves nothing in the client, the move or the removal
    // follows it, with the count that remains.

    void Equip(std::int32_t roleId, const nolt::NET_SIC_equip& request);
    void Unequip(std::int32_t roleId, const nolt::NET_SIC_unequip& request);
    /// A move or split within a container.
    void MoveItem(std::int32_t roleId, const nolt::NET_SIC_item_position_change& request);
    /// A move between the bag and the warehouse.
    void MoveItemAcross(std::int32_t roleId, const nolt::NET_SIC_item_position_change_extend& request);
    /// The first step of sorting: the partial stacks join, and the client sends the order that it wants.
    void StackItems(std::int32_t roleId, const nolt::NET_SIC_stack_item& request);
    void ReorderItems(std::int32_t roleId, const nolt::NET_SIC_item_reorder& request);
    void PutDown(std::int32_t roleId, const nolt::item::NET_SIC_role_putdown_item& request);
    void Sell(std::int32_t roleId, const nolt::item::NET_SIC_sell_to_shop& request);
    void Recycle(std::int32_t roleId, const nolt::equip::NET_SIC_Decompose_begin& request);
    void UseLuck(std::int32_t roleId, const nolt::NET_SIC_use_luck_you& request);
    /// Reading a skill book: the book goes when the skill is learned.
    void LearnFromBook(std::int32_t roleId, const nolt::NET_SIC_learn_skill& request);
    /// What an online role wears, as another role looks at it, and how it looks; nothing for one not in the world.
    std::optional<std::vector<nolt::tagEquipViewInfo>> WornViewsOf(std::int32_t roleId) const;
    std::optional<nolt::tagAvatarEquip> AvatarOf(std::int32_t roleId) const;
    // A role's titles, skills and the look at another role's equipment (WorldRoles.cpp).

    /// The titles that the role owns, the timed ones that ran out dropped.
    nolt::title::NET_SIS_get_role_titles TitleList(std::int32_t roleId);
    /// The role wears the titles: each slot that changes is told to the role and to whoever sees it. A request for
    /// a title that the role does not own, or for one title twice, changes nothing.
    void WearTitles(std::int32_t roleId, const nolt::title::NET_SIC_use_role_title& request);
    /// Raises a skill a level when its proficiency and the role's level allow: the answer, then the skill's record.
    void LevelUpSkill(std::int32_t roleId, const nolt::NET_SIC_level_up_skill& request);
    /// Shows the role another role's equipment: a player in the world or a simulated one; any other is offline.
    void LookAtEquipment(std::int32_t roleId, const nolt::NET_SIC_get_remote_role_equip_info& request);
    /// The refusal of a look at a role that is not in the world.
    static constexpr std::int32_t kNotInWorld = 20;

    // Talk and travel: chat, quests, posthouses, repairs and safe circles (WorldChat.cpp, WorldQuests.cpp,
    // WorldTravel.cpp).

    /// A line from the role: every reader, the sender among them, gets the records of the linked items that the
    /// sender has and then the line; a refusal goes to the sender alone. A game master's lines carry its mark.
    void Chat(std::int32_t roleId, const nolt::NET_SIC_role_char& line, bool isGameMaster);
    void AcceptQuest(std::int32_t roleId, const nolt::quest::NET_SIC_npc_accept_quest& request);
    void CompleteQuest(std::int32_t roleId, const nolt::quest::NET_SIC_complete_quest& request);
    /// Travels to a posthouse: its map change, or the refusal.
    void TravelByPosthouse(std::int32_t roleId, const nolt::NET_SIC_posthouse& request);
    /// Mends worn pieces for silver: the new records, the purse, then the answer.
    void Repair(std::int32_t roleId, const nolt::NET_SIC_equip_repair& request);

    // Friends, the black list, enemies, masters and apprentices, sworn brothers and marriage (WorldSocial.cpp).
    // The lists are kept in the store and hold players' roles, online or not, and simulated players. Each request
    // is answered on the asker's connection, and whoever else it concerns hears of it on its own.

    /// Whether the blocker has put the role on its black list: the role's whispers, proposals and invitations do
    /// not reach it then.
    bool IsBlocked(std::int32_t blockerId, std::int32_t roleId) const;
    /// The answer to a role-state request of a social list's kind: the friends, for the first request followed by
    /// the black list and the enemies; masters and apprentices; sworn brothers. Nothing for any other kind.
    std::optional<Replies> SocialState(std::int32_t roleId, std::int32_t kind) const;
    void MakeFriend(std::int32_t roleId, const nolt::social::NET_SIC_role_make_friend& request);
    void CancelFriend(std::int32_t roleId, const nolt::social::NET_SIC_role_cancel_friend& request);
    /// A few roles online, players and simulated ones, that are neither the role's friends nor blocked either way.
    nolt::social::NET_SIS_MakeFriendsMany Recommend(std::int32_t roleId);
    void Block(std::int32_t roleId, const nolt::social::NET_SIC_move_to_black_list& request);
    void Unblock(std::int32_t roleId, const nolt::social::NET_SIC_delete_black_list& request);
    void AddEnemy(std::int32_t roleId, const nolt::social::NET_SIC_add_enemy& request);
    void DeleteEnemy(std::int32_t roleId, const nolt::social::NET_SIC_delete_enemy_list& request);
    /// Takes the nearest role in view of a higher level as master.
    void AddMaster(std::int32_t roleId);
    /// A proposal to the named role, or for 0 to the nearest role in view of the other sex that is free to marry.
    void Propose(std::int32_t roleId, const nolt::marry::NET_SIC_male_propose& request);
    void AnswerProposal(std::int32_t roleId, const nolt::marry::NET_SIC_propose_reply& request);
    void Divorce(std::int32_t roleId);
    /// The role's spouse, 0 for none.
    std::int32_t SpouseIdOf(std::int32_t roleId) const;
    /// Writes the role's spouse and its standing among its sworn brothers into its attribute block.
    void FillSocialAttributes(std::int32_t roleId, nolt::NET_SIS_get_role_init_state_att& block) const;

    // Teams (WorldTeams.cpp). Each request that is refused answers the asker with the refusal's code; what changes
    // is told to every member online, the composition always with the leader first.

    /// Invites a role in no team into the asker's team, or into one that it founds on the answer; from a role in no
    /// team to a role in a team, it asks that team's leader to take the asker in instead.
    void InviteToTeam(std::int32_t roleId, const nolt::team::NET_SIC_invite_join_team& request);
    void AnswerInvitation(std::int32_t roleId, const nolt::team::NET_SIC_invite_reply& answer);
    /// A team of the role alone: the answer, then the composition.
    void FoundTeam(std::int32_t roleId);
    /// The teams with room that another role may ask to join, but the asker's own; each with its leader in the world.
    nolt::team::NET_S2C_Team_List TeamList(std::int32_t roleId) const;
    /// The leader's answer to an application. Only a refusal is told to the applicant; an admission shows as its new
    /// team.
    void AnswerApplication(std::int32_t roleId, const nolt::team::NET_SIC_apply_join_team_reply& answer);
    /// The leader turns down every application that waits.
    void ClearApplications(std::int32_t roleId);
    void HandTeamLead(std::int32_t roleId, const nolt::team::NET_SIC_change_leader& request);
    void KickFromTeam(std::int32_t roleId, const nolt::team::NET_SIC_kick_member& request);
    void LeaveTeam(std::int32_t roleId);
    /// Where the members in the world are; nothing for a role in no team.
    nolt::team::NET_SIS_role_position_to_team TeamPositions(std::int32_t roleId) const;
    /// The role's team, 0 for none.
    std::int32_t TeamIdOf(std::int32_t roleId) const { return mTeams.TeamIdOf(roleId); }

    // The trading house (WorldTrading.cpp). Each request is answered on the asker's connection; the seller of a
    // listing hears of a sale when it is online, or when it next comes in. Prices are in yuanbao, which the store
    // keeps for every role; the management fee of a listing is paid in silver.

    void LoadTradingPage(std::int32_t roleId, const nolt::trading::NET_C2G_Load_Trading_Buy_Item& request);
    void SearchTrading(std::int32_t roleId, const nolt::trading::NET_C2G_Trading_Load_Search_Item& request);
    void BuyFromTrading(std::int32_t roleId, const nolt::trading::NET_C2G_Trading_BuyItem& request);
    void ListForTrading(std::int32_t roleId, const nolt::trading::NET_C2G_Trading_Up& request);
    void SendOwnListings(std::int32_t roleId);
    void WithdrawListing(std::int32_t roleId, const nolt::trading::NET_C2G_Delete_Trading_Role_Down& request);
    void TakeBackListing(std::int32_t roleId, const nolt::trading::NET_C2G_Trading_One_Get_Item& request);
    void TakeBackListings(std::int32_t roleId, const nolt::trading::NET_C2G_Trading_All_Get_Item& request);
    /// The role's listings whose items it may take back.
    nolt::trading::NET_G2C_Load_Trading_Role_Get_Item CollectableListings(std::int32_t roleId) const;
    const TradingHouse& Trading() const { return mTrading; }

    // Stalls, the mall and phone binding (WorldStalls.cpp, WorldMall.cpp). Each request is answered on the asker's
    // connection; a stall's changes reach its keeper and every role that looked at it, and only by its updates.

    void StartStall(std::int32_t roleId, const nolt::NET_C2G_REQUEST_NEW_STALL_START& request);
    void PutUpForSale(std::int32_t roleId, const nolt::NET_C2G_REQUEST_NEW_STALL_UP& request);
    void TakeDownFromSale(std::int32_t roleId, const nolt::NET_C2G_REQUEST_NEW_STALL_DOWN& request);
    void EndStall(std::int32_t roleId);
    /// The stall's whole list, and the records of its items, to the role, which hears of its changes from then on.
    void LookAtStall(std::int32_t roleId, const nolt::NET_C2G_REQUEST_NEW_STALL_LOOK_OTHER& request);
    /// Buys at the stall's own unit price: the money goes from buyer to keeper less the tax, the items the other way.
    void BuyAtStall(std::int32_t roleId, const nolt::NET_C2G_REQUEST_NEW_STALL_BUY& request);
    /// The title of each stall of the roles asked for that keeps one.
    std::vector<nolt::NET_SIS_stall_get_title> StallTitles(const nolt::NET_SIC_stall_get_title& request) const;
    /// Whether the unit keeps a stall open.
    bool IsStalling(std::int32_t unitId) const { return mStalls.contains(unitId); }
    /// Whether the unit is one of the simulated players who keep stalls in the market square: they take part in no
    /// team and no proposal.
    bool IsStallKeeper(std::int32_t unitId) const {
        return std::ranges::find(mStallKeepers, unitId) != mStallKeepers.end();
    }
    /// The mall's offers, then what the role may still buy of those with a limit.
    void OpenMall(std::int32_t roleId, const nolt::NET_SIC_mall_get& request);
    void BuyInMall(std::int32_t roleId, const nolt::NET_SIC_mall_buy_item& request);
    /// A code goes to the phone, for a number of more than ten digits.
    void VerifyPhone(std::int32_t roleId, const nolt::NET_C2S_VerifyPhone& request);
    /// The right code binds the number asked for to the role's account.
    void VerifyPhoneKey(std::int32_t roleId, const nolt::NET_C2S_VerifyPhoneKey& request);

private:
    /// A straight move from one point to another, or a stand when both are the same.
    struct Motion {
        Point from;
        Point to;
        Clock::time_point start{};
        float seconds = 0;

        Point At(Clock::time_point now) const;
        bool IsMoving(Clock::time_point now) const;
    };

    /// A buff on a unit, until its end; one that harms or mends does so at every stroke.
    struct ActiveBuff {
        std::int32_t id = 0;
        std::int32_t sourceId = 0;
        Clock::time_point end{};
        Clock::time_point nextStroke{};
        std::int32_t strokeAmount = 0;
    };

    /// A creature or a simulated player: the world moves it itself.
    struct Resident {
        std::int32_t id = 0;
        std::int32_t mapId = 0;
        bool isRole = false;
        // A creature's template, or a simulated player's looks, name and standing.
        std::int32_t tmpl = 0;
        std::string name;
        std::int32_t classType = 0;
        std::uint8_t sex = 0;
        std::uint8_t level = 1;
        std::int32_t titleId = 0;
        std::int32_t guildId = 0;
        std::int32_t maxHp = 0;
        /// How much of its health it has lost.
        std::int32_t hurt = 0;
        // Where it keeps to and how it goes.
        Point home;
        float radius = 0;
        float speed = 0;
        bool strolls = false;
        Point facing{0, -1};
        Motion motion;
        bool isMoving = false;
        Clock::time_point nextMove{};
        // A creature's fight: what it is worth, whom it fights and when it swings next.
        Combat::CreatureStats stats;
        std::int32_t state = 0;
        std::vector<ActiveBuff> buffs;
        std::int32_t enemyId = 0;
        Clock::time_point nextSwing{};
        std::int32_t swings = 0;
        /// When a dead creature leaves the view, and when it comes back to its home.
        Clock::time_point leavesAt{};
        Clock::time_point returnsAt{};
        bool isGone = false;
        /// The role whose pet it is; 0 for none.
        std::int32_t ownerId = 0;
        /// It appeared after the world began, and goes for good when it dies.
        bool isSummoned = false;
        /// What a simulated player wears.
        std::optional<Containers> outfit;
        /// A simulated player's spouse (WorldSocial.cpp), 0 for none.
        std::int32_t spouseId = 0;
    };

    /// A player's role on its connection.
    struct Player {
        Role role;
        std::shared_ptr<PacketSession::Link> link;
        std::int32_t mapId = 0;
        /// False while its client loads the map: nothing of the map is sent to it then.
        bool inView = false;
        Motion motion;
        Point facing{0, -1};
        /// World units a second, running.
        float speed = 0;
        /// How much of its health it has lost since it came into the world.
        std::int32_t hurt = 0;
        // The role's fight.
        std::int32_t mpUsed = 0;
        std::int32_t state = 0;
        std::int32_t pkMode = 0;
        std::vector<ActiveBuff> buffs;
        /// When each skill is ready again, by skill id.
        std::map<std::int32_t, Clock::time_point> readyAt;
        /// The switch skills whose automatic use is on, by skill id.
        std::set<std::int32_t> autoUse;
        /// Its bag, warehouse and worn equipment.
        std::optional<Containers> bag;
        std::int64_t silver = 0;
        /// A held spell: its template, its target and when it strokes next and ends.
        struct Channel {
            std::int32_t tmplId = 0;
            std::int32_t targetId = 0;
            Clock::time_point nextStroke{};
            Clock::time_point end{};
        };
        std::optional<Channel> channel;
        bool hangs = false;
        /// The unit id of its pet in the world, 0 for none; and whether the pet fights or sleeps.
        std::int32_t petId = 0;
        bool petFights = true;
        /// The last unit that it struck or that struck it, for its pet.
        std::int32_t lastFoe = 0;
        /// The serial of the ground item that it picked up last.
        std::int64_t lastPicked = 0;
        /// Creatures give it no chase of their own, for a game master who only walks; striking one still provokes it.
        bool isUnnoticed = false;
        Clock::time_point nextRegain{};
        // Its skills in the order learnt and its titles in the order gained (WorldRoles.cpp).
        std::vector<SkillRecord> skills;
        std::vector<TitleRecord> titles;
        // Its fellows in chat and its quests (WorldChat.cpp, WorldQuests.cpp): a game master puts it in a guild, 0
        // for none.
        std::int32_t guildId = 0;
        QuestLog quests;
        /// Its spouse (WorldSocial.cpp), 0 for none.
        std::int32_t spouseId = 0;
        // Teams (WorldTeams.cpp): whether its client has heard of its team since the role came into the world.
        bool knowsItsTeam = false;
        // Phone binding (WorldMall.cpp): the number that a code was asked for last, and the wrong codes since.
        std::optional<std::int64_t> phoneAsked;
        std::int32_t wrongPhoneCodes = 0;
    };

    /// A map's name and a point of it, for the log and a game master.
    static std::string Describe(std::string_view map, Point at);

    const WorldMap* FindMap(std::int32_t mapId) const;
    void Populate();
    void AddResident(Resident resident);
    /// A point on open ground within the radius of the centre, or the centre itself when none comes up.
    Point OpenPointNear(const WorldMap& map, Point centre, float radius);
    /// A simulated player of the town, with the health of its class and level; where it stands and how it goes are the
    /// caller's.
    static Resident SimulatedPlayer(std::int32_t id, std::string_view name, std::int32_t classType, std::uint8_t sex,
                                    std::uint8_t level);

    /// Sends the map message that puts the player at the point, and takes it out of the others' view until its
    /// client has loaded the map; a point of the same map is a jump without loading.
    void Place(Player& player, const WorldMap& map, Point at, Point facing, Replies* replies);
    void RemoveFromView(const Player& player);
    void SavePlace(const Player& player);

    /// Sends the packets to every player who sees the map, but the one of `exceptId`.
    void ToViewers(std::int32_t mapId, const Replies& packets, std::int32_t exceptId = 0);
    void MoveResident(Resident& resident, Point to, Clock::time_point now);
    /// Takes health from a unit, tells everyone who sees it, and returns what it has left.
    std::int32_t Hurt(std::int32_t unitId, std::int32_t amount, std::int32_t fromId);
    void StandResident(Resident& resident, Clock::time_point now);
    Clock::time_point NextRest(Clock::time_point now);

    // The fight: casts, blows, buffs and deaths (WorldCombat.cpp), creatures and pets (WorldCreatures.cpp), experience,
    // loot and the bag (WorldRewards.cpp).

    /// A unit of either kind, for what the fight does alike to both.
    struct Fighter {
        std::int32_t id = 0;
        std::int32_t mapId = 0;
        Player* player = nullptr;
        Resident* resident = nullptr;

        explicit operator bool() const { return player || resident; }
        std::int32_t& State() const { return player ? player->state : resident->state; }
        std::int32_t& Hurt() const { return player ? player->hurt : resident->hurt; }
        std::vector<ActiveBuff>& Buffs() const { return player ? player->buffs : resident->buffs; }
        bool IsDead() const { return (State() & Combat::kDead) != 0; }
    };
    /// A blow, a mending or a push on its way, landing at its moment.
    struct PendingHit {
        Clock::time_point at{};
        std::int32_t casterId = 0;
        std::int32_t targetId = 0;
        std::int32_t tmplId = 0;
        /// Where the caster stood, for a push-back.
        Point from;
    };
    /// An item that lies on the ground.
    struct GroundItem {
        std::int64_t serial = 0;
        std::int32_t mapId = 0;
        std::int32_t tmpl = 0;
        std::int16_t count = 0;
        Point at;
        std::int32_t ownerId = 0;
        Clock::time_point droppedAt{};
        /// From when anybody may pick it up, and when it goes.
        Clock::time_point freeAt{};
        Clock::time_point vanishesAt{};
        /// The item itself, when a role put it down: it keeps its record when it is picked up again.
        std::optional<StoredItem> record;
    };

    Fighter FindFighter(std::int32_t unitId);
    std::int32_t MaxHpOf(const Fighter& unit) const;
    std::int32_t AttackOf(const Fighter& unit) const;
    Point PlaceOf(const Fighter& unit, Clock::time_point now) const;
    bool IsEnemy(const Fighter& caster, const Fighter& target) const;
    void SetupFight(Player& player);
    void RefuseCast(Player& player, const nolt::NET_SIC_skill& cast, std::int32_t code);
    /// The units that a cast strikes, chosen when it is cast.
    std::vector<std::int32_t> TargetsOf(const Fighter& caster, const game::data::config::SkillTmpl& skill,
                                        std::int32_t targetId, Point point, Point direction, Clock::time_point now);
    /// Sends the cast to everyone in view and lets its blows fly.
    void Release(const Fighter& caster, const game::data::config::SkillTmpl& skill, std::int32_t targetId, Point point,
                 Point direction, Clock::time_point now);
    void Land(const PendingHit& hit, Clock::time_point now);
    /// Changes a unit's health, shows it to everyone in view and tells the attributes beside; a loss to 0 kills.
    void ChangeHp(const Fighter& unit, std::int32_t change, std::int32_t cause, std::int32_t fromId,
                  std::int32_t skillTmpl, bool miss, bool crit);
    void Die(const Fighter& unit, std::int32_t killerId, std::uint8_t cause, std::int32_t misc);
    void SetState(const Fighter& unit, std::int32_t state);
    void AddBuff(const Fighter& unit, std::int32_t buffId, std::int32_t sourceId, Clock::time_point now);
    void RemoveBuff(const Fighter& unit, std::int32_t buffId);
    void ClearBuffs(const Fighter& unit);
    /// Moves a unit by force, to the last open ground on the way.
    void ForceMove(const Fighter& unit, Point to, std::int32_t type, std::int32_t skillTmpl, Clock::time_point now);
    void SendMana(Player& player);
    void GainExp(Player& player, std::int64_t gain, bool byKill);
    void SetLevel(Player& player, std::int32_t level, std::int64_t exp);
    void DropLoot(const Resident& creature, std::int32_t ownerId, Clock::time_point now);
    /// A place for a dropped item near the corpse where no other item's name covers its own.
    Point LootPlaceNear(const WorldMap& map, std::int32_t mapId, Point centre);
    void Summon(Player& owner, std::int32_t tmpl, Clock::time_point now);
    void Dismiss(Player& owner);
    void StopChannel(Player& player);
    /// The fight's share of a tick: blows that land, buffs that run out, held spells, creatures that fight and
    /// come back, items that go, roles that regain health.
    void TickFight(Clock::time_point now);
    /// A creature's fight in a tick; false when it has none and may roam.
    bool FightOf(Resident& creature, Clock::time_point now);
    void ReturnCreature(Resident& creature, Clock::time_point now);
    void SendGroundItem(const GroundItem& item, const Player* to);
    nolt::NET_SIS_get_role_init_state_skill SkillList(const Player& player) const;
    /// For a game master's commands of the fight; nothing when the verb is not one of them.
    std::optional<std::string> FightCommand(Player& player, const std::vector<std::string>& words);

    /// What another client sees of a role, whether a person or the world plays it.
    struct RoleLooks {
        std::int32_t id = 0;
        std::int32_t classType = 0;
        std::uint8_t sex = 0;
        std::uint8_t level = 0;
        std::int32_t guildId = 0;
        std::int32_t titleId = 0;
        /// How much of its health it has lost.
        std::int32_t hurt = 0;
        /// World units a second, running.
        float runSpeed = 0;
        std::int32_t state = 0;
        std::int32_t pkMode = 0;
        std::vector<nolt::tagBuffMsgInfo> buffs;
    };
    /// The buffs as a record tells them.
    static std::vector<nolt::tagBuffMsgInfo> BuffRecords(const std::vector<ActiveBuff>& buffs, Clock::time_point now);
    static nolt::NET_SIS_get_remote_role_state RoleRecord(const RoleLooks& looks, const Motion& motion, Point facing,
                                                          Clock::time_point now);
    nolt::NET_SIS_get_remote_role_state RecordOf(const Player& player, Clock::time_point now) const;
    nolt::NET_SIS_get_remote_role_state RecordOf(const Resident& resident, Clock::time_point now) const;
    nolt::NET_SIS_get_remote_creature_state CreatureRecordOf(const Resident& resident, Clock::time_point now) const;
    sulo::PacketPtr EnteringView(const Resident& resident, Clock::time_point now) const;

    // Items (WorldItems.cpp).

    /// The role's containers as the store keeps them, or its starter kit when it has none yet.
    void SetupItems(Player& player);
    void SaveItems(const Player& player);
    /// Its health, mana and pace with what it wears.
    static Vitals PlayerVitals(const Player& player);
    /// The role's attributes that its class, level and worn pieces give, by type.
    static std::map<std::int32_t, std::int32_t> AttributesOf(const Player& player);
    /// The strength of its blows: the middle of its class's attack range.
    static std::int32_t PlayerAttack(const Player& player);
    /// After a change of the worn pieces at those positions: the figure's new look to everyone who sees it, the
    /// role's new attributes and weight to its client, and the store.
    void WornChanged(Player& player, std::span<const std::int16_t> positions,
                     const std::map<std::int32_t, std::int32_t>& before);
    void SendWeight(const Player& player);
    /// Teaches the role a skill from a book, which names the skill's first-level template: 0, with the skill's
    /// messages in `told`, or the E_LearnSkill code of the refusal. Defined with the role's skills.
    std::int32_t LearnSkill(Player& player, std::int32_t firstLevelTmpl, Replies& told);
    /// For a game master's commands of items; nothing when the verb is not one of them.
    std::optional<std::string> ItemCommand(Player& player, const std::vector<std::string>& words);
    // A role's titles and skills (WorldRoles.cpp).

    /// Its skills and titles from the store; a role that comes in for the first time starts with its class's skills
    /// and the newcomer's title.
    void SetupProgress(Player& player);
    void SaveSkills(const Player& player);
    /// The template of the level that the role has learnt, or null.
    const game::data::config::SkillTmpl* LearntSkill(const Player& player, std::int32_t skillId) const;
    /// Adds proficiency to a learnt skill and tells the role's client when it grew.
    void Practise(Player& player, std::int32_t skillId, std::int32_t amount);
    /// The titles and proficiency that a kill earns.
    void OnKill(Player& killer, const Resident& creature);
    void OnLevelReached(Player& player);
    /// Gives the role a title, told to its client; false when it has it already or the tables do not know it.
    bool GrantTitle(Player& player, std::int32_t titleId);
    /// Drops the timed titles that ran out, and takes them off.
    void ExpireTitles(Player& player);
    void TellWornTitle(const Player& player, std::size_t slot, std::int32_t titleId);
    /// The wall clock as the world's clock moves it on, in Unix seconds: for the dates of items and titles.
    std::int64_t WallClockNow() const;
    /// For a game master's commands of titles and skills; nothing when the verb is not one of them.
    std::optional<std::string> ProgressCommand(Player& player, const std::vector<std::string>& words);
    /// How often the timed titles are looked at.
    static constexpr std::chrono::seconds kTitleCheckGap{1};
    // Talk and travel (WorldChat.cpp, WorldQuests.cpp, WorldTravel.cpp).

    /// Sends the line, with the records of its linked items before it, to every player that it reaches.
    void Deliver(const nolt::NET_SIS_role_char& line, const std::vector<const Player*>& readers,
                 const nolt::NET_SIS_chat_item& linked);
    /// Who reads a line of the channel from a unit at that place; nothing for a channel that it cannot reach.
    std::vector<const Player*> ReadersOf(std::uint8_t channel, std::int32_t mapId, Point at, std::int32_t teamId,
                                         std::int32_t guildId);
    /// The simulated players' share of a tick: a remark now and then, and the answers to whispers.
    void TickChat(Clock::time_point now);
    void SetupQuests(Player& player);
    void SaveQuests(const Player& player);
    /// Counts a kill for the role's open quests that ask for the creature, each change told to its client.
    void CountQuestKill(Player& killer, const Resident& creature);
    /// Gives the role a quest's rewards: items for its class and sex, silver and experience. False, with nothing
    /// given, when the items do not fit in the bag.
    bool Reward(Player& player, const game::data::config::QuestTmpl& quest);
    /// Whether a townsman of that template stands near the role on its map.
    bool IsNpcNear(const Player& player, std::int32_t npcTmpl) const;
    /// Drops an open or completed quest, told to the role's client; false when it has neither.
    bool DropQuest(Player& player, std::int16_t questId);
    /// A blow wears the piece at the position, or a random armour piece for -1, by one, up to its template's full
    /// wear; the client hears of it at each durability point lost.
    void WearDown(Player& player, std::int16_t position);
    /// The circles that run on the role's map, as they stand now.
    void SendSafeCircles(const Player& player);
    /// For a game master's commands of chat, quests, posthouses and circles; nothing when the verb is not one of
    /// them.
    std::optional<std::string> TalkCommand(Player& player, const std::vector<std::string>& words);
    std::optional<std::string> QuestCommand(Player& player, const std::vector<std::string>& words);
    std::optional<std::string> TravelCommand(Player& player, const std::vector<std::string>& words);
    // Social lists and marriage (WorldSocial.cpp).

    /// What a list tells of a role: a player's, online or not, or a simulated player's.
    struct ListedRole {
        std::int32_t id = 0;
        std::int16_t level = 0;
        std::uint8_t classType = 0;
        std::uint8_t sex = 0;
        bool online = false;
    };
    std::optional<ListedRole> Listed(std::int32_t roleId) const;
    /// Whether the unit is a simulated player.
    bool IsStroller(std::int32_t unitId) const;
    /// Sends to the role when it is online; a simulated player hears nothing.
    void SendTo(std::int32_t roleId, const Replies& packets) const;
    /// The two become each other's friends, each told when it is online.
    void Befriend(std::int32_t roleId, std::int32_t otherId);
    /// Puts the other role on the role's friend list and tells the role; 0, or the refusal.
    std::int32_t AddFriend(std::int32_t roleId, std::int32_t otherId);
    /// A whisper between the two: each that lists the other as friend holds it a little dearer.
    void RaiseFriendship(std::int32_t roleId, std::int32_t otherId);
    /// The role's list of masters and apprentices as its client keeps it.
    nolt::master::NET_SIS_master_and_prentices MentorList(std::int32_t roleId) const;
    nolt::master::tagMPMember MentorMember(std::int32_t roleId, std::uint8_t memberType) const;
    /// The role becomes the other's master; false when the other has one or they are one role.
    bool Teach(std::int32_t masterId, std::int32_t apprenticeId);
    /// Ends the relation of the two, whichever is the master; false when there is none.
    bool BreakMentorship(std::int32_t roleId, std::int32_t otherId);
    bool Graduate(std::int32_t masterId, std::int32_t apprenticeId);
    /// Tells every online member of the role's brotherhood its list and its own standing.
    void SendBrotherhood(std::int32_t roleId) const;
    Replies BrotherhoodState(std::int32_t roleId) const;
    /// Marries the two, told to both and to everyone who sees them.
    void Wed(std::int32_t proposerId, std::int32_t partnerId);
    void Part(std::int32_t roleId, std::int32_t spouseId);
    void SetSpouse(std::int32_t roleId, std::int32_t spouseId);
    /// The killer goes onto the victim's enemy list, or counts one more kill there; the victim's own kills count
    /// on the killer's list when it lists the victim.
    void CountPkKill(std::int32_t victimId, std::int32_t killerId);
    /// Tells the role its enemy's entry. One that its client holds already goes first, since an addition does not
    /// change an entry that the client has.
    void TellEnemy(const SocialEntry& entry, bool wasListed) const;
    /// The role came into the world, or left it: whoever lists it hears of it.
    void SocialJoined(std::int32_t roleId);
    void SocialLeft(std::int32_t roleId);
    /// The simulated players' share of a tick: proposals that they answer and the newcomers that they befriend.
    void TickSocial(Clock::time_point now);
    /// For a game master's commands of the social lists and marriage (WorldSocialCommands.cpp); nothing when the verb
    /// is not one of them.
    std::optional<std::string> SocialCommand(Player& player, const std::vector<std::string>& words);
    /// Opens the lists of the store, with the simulated players of this world.
    void SetupSocial();
    /// A proposal that waits for the partner's answer.
    struct Proposal {
        std::int32_t proposerId = 0;
        std::int32_t partnerId = 0;
        /// When a simulated partner answers.
        Clock::time_point answersAt{};
    };
    std::vector<Proposal> mProposals;
    /// When a simulated player befriends a newcomer who has no friends yet, by role; and the roles that were
    /// greeted so, once for the life of the world.
    std::map<std::int32_t, Clock::time_point> mGreetings;
    std::set<std::int32_t> mGreeted;
    /// The simulated players that a game master has taken offline for the lists.
    std::set<std::int32_t> mOfflineStrollers;
    std::optional<SocialBook> mSocial;
    // Teams (WorldTeams.cpp).

    /// A stroller's answer to an invitation or an application, a moment after it came.
    struct PendingTeamAnswer {
        Clock::time_point at{};
        std::int32_t strollerId = 0;
        /// The invitation that the stroller accepts, or the applicant that the leading stroller takes in.
        std::optional<Teams::Invitation> invitation;
        std::int32_t applicantId = 0;
    };
    /// Whether the role is in the world to take part in a team: a player online, or a simulated player.
    bool IsTeamable(std::int32_t roleId) const;
    /// Whether the role keeps the other's invitations and applications from reaching it.
    bool HidesTeamRequests(std::int32_t roleId, std::int32_t fromId) const;
    /// Sends the packets to the role when it is a player online.
    void ToRole(std::int32_t roleId, const Replies& packets) const;
    /// Sends the packets to every member of the team who is online, but the one of `exceptId`.
    void ToTeam(const Teams::Team& team, const Replies& packets, std::int32_t exceptId = 0) const;
    /// The member's state as its teammates see it: a player online, or offline as the store keeps it, or a stroller.
    nolt::team::NET_SIS_role_state_to_team TeamStateOf(std::int32_t roleId) const;
    /// The refusal of an invitation, an application's answer or a hand-over, to the one who asked.
    void RefuseTeamRequest(std::int32_t roleId, std::int32_t code) const;
    /// The composition to every member online.
    void TellComposition(const Teams::Team& team) const;
    /// An invitation that Teams keeps goes to the invited player, or to a stroller, which accepts it a moment later.
    void SendInvitation(std::int32_t inviteeId, std::int32_t leaderId, std::int32_t senderId);
    /// The invited role accepts: it joins the leader's team, or the one that the sender founds. 0, or the refusal.
    std::int32_t AcceptInvitation(const Teams::Invitation& invitation);
    /// The leader's answer to a waiting application: 0, or the refusal.
    std::int32_t AnswerApplicant(std::int32_t teamId, std::int32_t applicantId, bool admits);
    /// Now and then a stroller asks to join the team of a player around it, or invites one in no team.
    void StrollerTeamMove(Clock::time_point now);
    /// The role has joined the team: its applications elsewhere end, and the members learn of one another.
    void OnJoinedTeam(std::int32_t teamId, std::int32_t roleId);
    /// The role has left its team, by its own wish or kicked: it hears that it has no team, the rest their new
    /// composition and then the departure.
    void OnLeftTeam(std::int32_t roleId, const Teams::Departure& departure, bool kicked);
    /// The applications of the team go from the former leader's box to the new leader's.
    void OnLeadMoved(const Teams::Team& team, std::int32_t formerLeader);
    /// An application reaches the team's leader: a player hears of it, a stroller answers it a moment later.
    void PutApplicationBefore(const Teams::Team& team, std::int32_t applicantId);
    /// The application as the leader's box shows it.
    nolt::team::NET_SIS_apply_data ApplicationOf(std::int32_t applicantId) const;
    /// Ends the role's applications: each leader's box loses it.
    void WithdrawApplications(std::int32_t applicantId);
    /// The role's connection has gone: it stays in its team, offline, and its lead passes to a member online.
    void OnTeamMemberGone(std::int32_t roleId);
    /// The role's client has loaded a map: on its first since it came in, it hears of its team and the members of
    /// its return; after, the members of its new map.
    void OnTeamMemberLoaded(Player& player, Replies& replies);
    /// The member's new state to the others, after a change of level or map.
    void TellTeamOfState(std::int32_t roleId) const;
    /// The stroller says the line to its team.
    void SayToTeam(const Resident& stroller, std::string_view text);
    /// The teams of the town's strollers, formed when the world begins.
    void FormStrollerTeams();
    /// The strollers' share of a tick: the answers that are due, and now and then an invitation or application.
    void TickTeams(Clock::time_point now);
    /// For a game master's commands of teams; nothing when the verb is not one of them.
    std::optional<std::string> TeamCommand(Player& player, const std::vector<std::string>& words);
    /// The team's members by name, the leader first, for a game master.
    std::string DescribeTeam(const Teams::Team& team) const;
    std::string NameOf(std::int32_t roleId) const;

    Teams mTeams;
    std::vector<PendingTeamAnswer> mPendingTeamAnswers;
    Clock::time_point mNextTeamMove{};
    /// A whisper to a simulated player, which answers it a moment later.
    struct PendingAnswer {
        Clock::time_point at{};
        std::int32_t speakerId = 0;
        std::int32_t roleId = 0;
    };
    std::vector<PendingAnswer> mPendingAnswers;
    Clock::time_point mNextRemark{};
    SafeCircles mSafeCircles;
    /// What a simulated player of that name, class and sex wears; nothing for one that the town does not know.
    static std::optional<Containers> StrollerOutfit(std::string_view name, std::int32_t classType, std::uint8_t sex);

    Store& mStore;
    const std::map<std::int32_t, std::shared_ptr<const WorldMap>> mMaps;
    const Options mOptions;
    std::mt19937 mRandom;
    std::map<std::int32_t, Player> mPlayers;
    std::map<std::int32_t, Resident> mResidents;
    std::int32_t mNextResidentId = 0;
    std::vector<PendingHit> mPendingHits;
    std::map<std::int64_t, GroundItem> mGroundItems;
    std::int64_t mNextSerial = 0;
    // Where the wall clock stood when the world's clock did, for the dates of titles.
    const Clock::time_point mClockStart = mOptions.now();
    const std::int64_t mUnixStart =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    Clock::time_point mNextTitleCheck{};
    // The trading house (WorldTrading.cpp).

    /// Takes back, into the bag, the item of a listing that is no longer on sale: 0, with the messages in `told`, or
    /// the refusal.
    std::int32_t TakeBack(Player& player, std::int64_t serial, Replies& told);
    /// Sells that many of the listing to the buyer, who pays `total`: the item goes into a player's bag, the
    /// yuanbao from the buyer to the seller less the tax, each side told. 0, or the refusal.
    std::int32_t Sell(std::int64_t serial, std::int32_t buyerId, std::int16_t count, std::int64_t total);
    /// Tells the role of its sales while it was away.
    void TellTradingSales(Player& player);
    /// The simulated sellers' share of a tick: listings that run out, the stock kept up, and now and then a
    /// purchase of a player's listing.
    void TickTrading(Clock::time_point now);
    /// A new listing of a simulated seller, for the house to take; nothing when the template cannot be listed.
    std::optional<TradingHouse::Listing> MerchantListing(std::int32_t merchantId, std::int32_t tmpl, std::int16_t count,
                                                         std::int32_t unitPrice);
    /// For a game master's commands of the trading house; nothing when the verb is not one of them.
    std::optional<std::string> TradingCommand(Player& player, const std::vector<std::string>& words);
    TradingHouse mTrading{mStore, mOptions.tradingTerms};
    Clock::time_point mNextTradingCheck{};
    Clock::time_point mNextMerchantPurchase{};
    bool mIsTradingStocked = false;

    // Stalls, the mall and phone binding (WorldStalls.cpp, WorldMall.cpp).

    /// The role-state bits of a unit as the others see them.
    std::int64_t RoleStateBits(std::int32_t unitId) const;
    /// Writes the role's stall bit and bound phone into its attribute block.
    void FillTradeAttributes(std::int32_t roleId, nolt::NET_SIS_get_role_init_state_att& block) const;
    /// The money of the coin that the role holds, and the room left for more of it.
    std::int64_t MoneyOf(const Player& player, std::uint8_t coin) const;
    std::int64_t RoomFor(const Player& player, std::uint8_t coin) const;
    /// Adds to or takes from the role's money of the coin, telling its client.
    void ChangeMoney(Player& player, std::uint8_t coin, std::int64_t change, Replies& told);
    /// Sends the update to the stall's keeper and to every role that looks at it.
    void TellStall(std::int32_t keeperId, const Stall& stall, const nolt::NET_G2C_NEW_STALL_UPDATE_ITEM& update);
    /// Opens a stall under the title with its slots, the keeper's plate shown to everyone who sees it.
    void OpenStall(std::int32_t keeperId, Stall stall);
    /// Closes the keeper's stall: whoever looked at it sees it empty, and the plate goes.
    void CloseStall(std::int32_t keeperId);
    /// The role leaves its map or the world: its stall closes, and it no longer looks at another's.
    void LeaveStalls(std::int32_t roleId);
    /// Tells the keeper's new role state to everyone who sees it, its own client among them.
    void TellStallState(std::int32_t keeperId);
    /// The stall's slots that no longer match what its keeper carries: gone items come down, smaller stacks lower
    /// the count. Runs after every change of a player's items.
    void ReconcileStall(const Player& player);
    /// The sale of `count` of the stall's slot to the buyer, a player or a simulated one: 0, or the refusal.
    std::int32_t SellAtStall(std::int32_t keeperId, std::size_t index, std::int32_t count, std::int32_t buyerId);
    /// Stalls of the simulated keepers in the market square, opened when the world begins.
    void SetupStallKeepers();
    /// Fills the simulated keeper's stall afresh with its goods.
    Stall KeeperStall(std::string_view keeperName, std::string title);
    /// The keepers' share of a tick: now and then one buys at a player's stall, and sold-out goods come back.
    void TickStalls(Clock::time_point now);
    /// What the role may still buy of the mall's offers with a limit.
    std::map<std::int32_t, std::int32_t> MallLimitsOf(std::int32_t roleId) const;
    /// For a game master's commands of stalls, the mall and phones; nothing when the verb is not one of them.
    std::optional<std::string> StallCommand(Player& player, const std::vector<std::string>& words);
    std::optional<std::string> MallCommand(Player& player, const std::vector<std::string>& words);

    std::map<std::int32_t, Stall> mStalls;
    /// The stall that each role looked at last, by role.
    std::map<std::int32_t, std::int32_t> mWatching;
    /// The simulated players who keep stalls, by unit id.
    std::vector<std::int32_t> mStallKeepers;
    Clock::time_point mNextKeeperPurchase{};
    /// When each keeper's sold-out goods come back.
    std::map<std::int32_t, Clock::time_point> mRestockAt;
};

}  // namespace sandbox
