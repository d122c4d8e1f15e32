// What the fight brings a role: experience and levels, loot on the ground and in the bag, potions, and the blocks of
// its state that the world keeps.
#include <algorithm>
#include <cmath>
#include <random>

#include "gameConfigs/BuffTmpl.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/RoleState.h"
#include "sandbox/Skills.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

using namespace nolt;
using game::data::config::ItemTmpl;
using game::data::config::SkillTmpl;
using Clock = World::Clock;

// The template id that stands for money. DropLoot gives such a drop no item record, and Pickup
// adds its count to the purse instead of the bag.
constexpr std::int32_t kSilver = 8'999'999;
// How far loot scatters, how near a role must be to pick it up, how long it is its killer's alone and how long it lies.
constexpr float kLootScatter = 0.6F;
// An item's name is wide and low: another item within this box would cover it, so loot looks for room beyond it.
constexpr float kLootNameWidth = 0.75F;
constexpr float kLootNameHeight = 0.22F;
// Sixteen tries bound the search. The last one, attempt 15, reaches out to 0.6 * (1 + 15 / 4) =
// 2.85.
constexpr int kLootPlaceTries = 16;
constexpr float kPickupReach = 1.5F;
constexpr std::chrono::seconds kLootProtection{30};
// Counted from the drop, as the protection is, so loot with an owner is open to others for its
// last 90 seconds.
constexpr std::chrono::seconds kLootLifetime{120};

// Rounds up to whole seconds, so that 29.2 s left is told as 30 and a wait is not shown shorter
// than it is. A negative duration rounds towards zero: -0.5 s gives 0.
std::int32_t SecondsUp(Clock::duration duration) {
    return static_cast<std::int32_t>(std::chrono::ceil<std::chrono::seconds>(duration).count());
}

// Cuts off fractions, so less than one millisecond left becomes 0.
std::int32_t Milliseconds(Clock::duration duration) {
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

}  // namespace

void World::SetupFight(Player& player) {
    SetupItems(player);
}

// The client hears of the gain first. Then the progress is stored once, either by SetLevel when
// the level changed or by the last line here.
void World::GainExp(Player& player, std::int64_t gain, bool byKill) {
    const Combat::Progress before{player.role.level, player.role.exp};
    const Combat::Progress after = Combat::AddExp(before, gain);
    NET_SIS_change_role_exp told{};
    told.nExp = after.exp;
    told.nChange = gain;
    told.bKill = byKill ? 1 : 0;
    told.nBaseExp = static_cast<std::int32_t>(gain);
    player.link->Send(Messages::Alone(told));
    // SetLevel writes both the level and the experience left over after it to the role and to the
    // store, so nothing below may run as well.
    if (after.level != before.level) return SetLevel(player, after.level, after.exp);
    player.role.exp = after.exp;
    mStore.SetRoleProgress(player.role.id, player.role.level, player.role.exp);
}

// Sets any level, up or down. The store is written before anyone is told, and the vitals are
// worked out only after the new level is in place, because they depend on the role.
void World::SetLevel(Player& player, std::int32_t level, std::int64_t exp) {
    const std::int32_t old = player.role.level;
    // The level is kept in one byte, so it is held within 1 and 255: a request for 300 gives 255,
    // and 0 gives 1. The messages below read the clamped value from the role, not the argument.
    player.role.level = static_cast<std::uint8_t>(std::clamp(level, 1, 255));
    player.role.exp = exp;
    mStore.SetRoleProgress(player.role.id, player.role.level, player.role.exp);
    ToViewers(player.mapId, Messages::Alone(NET_SIS_change_role_level{
                                player.role.id, static_cast<std::int16_t>(player.role.level), 0,
                                static_cast<std::int32_t>(exp), static_cast<std::int16_t>(old)}));
    // A new level comes with full health and mana.
    const Vitals vitals = PlayerVitals(player);
    // Health and mana are kept as what is missing, not as what is left. Zero therefore means full
    // whatever the new maximum is.
    player.hurt = 0;
    player.mpUsed = 0;
    player.link->Send(Messages::Alone(NET_SIS_mutiple_role_att_change{player.role.id,
                                                                      {{OwnAttribute::kMaxHp, vitals.maxHp},
                                                                       {OwnAttribute::kHp, vitals.maxHp},
                                                                       {OwnAttribute::kMaxMp, vitals.maxMp},
                                                                       {OwnAttribute::kMp, vitals.maxMp}}}));
    // The others get the same four values as remote attributes. The role has its own message
    // already, so its id is passed along to leave it out.
    ToViewers(player.mapId,
              Messages::Alone(NET_SIS_mutiple_remote_att_change{player.role.id,
                                                                {{RemoteAttribute::kMaxHp, vitals.maxHp},
                                                                 {RemoteAttribute::kHp, vitals.maxHp},
                                                                 {RemoteAttribute::kMaxMp, vitals.maxMp},
                                                                 {RemoteAttribute::kMp, vitals.maxMp}}}),
              player.role.id);
    OnLevelReached(player);
    TellTeamOfState(player.role.id);
}

// Takes the first point that no other item's name covers. When all tries fail it settles for the
// last point tried, so a crowded spot never stops a drop.
Point World::LootPlaceNear(const WorldMap& map, std::int32_t mapId, Point centre) {
    // An item is in the way only when it is near in both directions: 0.5 apart in x and 0.1 in y
    // covers, but 0.5 in x and 0.3 in y does not. Items on other maps do not count.
    const auto covered = [&](Point at) {
        return std::ranges::any_of(mGroundItems, [&](const auto& entry) {
            const GroundItem& other = entry.second;
            return other.mapId == mapId && std::abs(other.at.x - at.x) < kLootNameWidth &&
                   std::abs(other.at.y - at.y) < kLootNameHeight;
        });
    };
    // The scatter widens with each try, so that a heap of loot spreads out instead of hiding its names.
    Point tried = centre;
    for (int attempt = 0; attempt < kLootPlaceTries; ++attempt) {
        // Attempt 0 searches within 0.6, attempt 1 within 0.75 and attempt 4 within 1.2. The
        // division is in floating point; in whole numbers the first four tries would share one
        // radius.
        const float radius = kLootScatter * (1 + static_cast<float>(attempt) / 4);
        tried = OpenPointNear(map, centre, radius);
        if (!covered(tried)) return tried;
    }
    return tried;
}

// Rolls each entry of the loot list on its own, so one creature may leave several items or none.
// An owner id of 0 leaves the loot free to all from the start.
void World::DropLoot(const Resident& creature, std::int32_t ownerId, Clock::time_point now) {
    const WorldMap* map = FindMap(creature.mapId);
    const Point at = creature.motion.At(now);
    std::uniform_int_distribution<std::int32_t> hundred(0, 99);
    for (const Combat::Drop& drop : Combat::LootOf(creature.stats.lootId)) {
        // The roll runs from 0 to 99, so a chance of 30 passes on 0 to 29. A chance of 0 never
        // drops and one of 100 always does.
        if (hundred(mRandom) >= drop.chance) continue;
        // Both ends are included, and least must not exceed most, which the distribution requires.
        std::uniform_int_distribution<std::int32_t> count(drop.least, drop.most);
        GroundItem item;
        // The serial is the key in mGroundItems and the number by which a client asks for the
        // item. The item's record is made with the same one.
        item.serial = ++mNextSerial;
        item.mapId = creature.mapId;
        item.tmpl = drop.item;
        item.count = static_cast<std::int16_t>(count(mRandom));
        if (drop.item != kSilver) {
            // It remembers the creature and the map that it came from.
            item.record = ItemRules::Make(drop.item, item.count, item.serial, ItemRules::kFromMonster, creature.tmpl,
                                          WallClockNow());
            if (item.record) item.record->item.dwNameID = creature.mapId;
        }
        // Items dropped earlier in this loop are in mGroundItems by now, so the pieces of one
        // creature also keep clear of each other. Adding them all after the loop would lose that.
        item.at = LootPlaceNear(*map, creature.mapId, at);
        item.ownerId = ownerId;
        item.droppedAt = now;
        item.freeAt = now + kLootProtection;
        item.vanishesAt = now + kLootLifetime;
        SendGroundItem(item, nullptr);
        mGroundItems.emplace(item.serial, item);
    }
}

// Shows an item to one player, or to the viewers on its map when no player is given. The item's
// times are on the world's clock and are turned into dates by their distance from now.
void World::SendGroundItem(const GroundItem& item, const Player* to) {
    const Clock::time_point now = mOptions.now();
    const std::int64_t unixNow = WallClockNow();
    const ItemTmpl* row = ItemTmpl::Find(item.tmpl);
    NET_SIS_synchronize_item shown{};
    shown.n64_serial = item.serial;
    shown.dwOwnerID = item.ownerId;
    shown.dw_data_id = item.tmpl;
    shown.n_num = item.count;
    shown.vPos0 = item.at.x;
    shown.vPos2 = item.at.y;
    shown.byQuality = static_cast<std::uint8_t>(row ? std::clamp(row->quality, 0, 6) : 0);
    // Only an item whose record has an equipment part can be marked. One id other than 0 in its
    // list is enough.
    if (item.record && item.record->equip) {
        const auto& best = item.record->equip->sBestAtt.n16BestAttId;
        shown.bBestEquip = std::ranges::any_of(best, [](std::int16_t id) { return id != 0; }) ? 1 : 0;
    }
    // An item that fell 10.3 s ago is dated 11 s before now, as the age is rounded up.
    shown.dwDropTime = PackServerDate(unixNow - SecondsUp(now - item.droppedAt));
    // Fresh loot with an owner gets a date 30 s ahead. Without an owner the field stays 0, as
    // there is nothing to wait for.
    shown.dwPickUpTime = item.ownerId != 0 ? PackServerDate(unixNow + SecondsUp(item.freeAt - now)) : 0;
    if (to) return to->link->Send(Messages::Alone(shown));
    ToViewers(item.mapId, Messages::Alone(shown));
}

// Each refusal is sent with its own code and leaves the item where it is. The item leaves the
// ground only after the purse or the bag has taken it, so a full bag loses nothing.
void World::Pickup(std::int32_t roleId, const NET_SIC_role_pickup_item& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end() || !found->second.inView) return;
    Player& player = found->second;
    const Clock::time_point now = mOptions.now();
    const auto answer = [&](std::int32_t code) {
        player.link->Send(Messages::Alone(NET_SIS_role_pickup_item{request.n64_serial, code, 0}));
    };
    const auto item = mGroundItems.find(request.n64_serial);
    // A client may ask again before it has heard that the item is its own already.
    if (item == mGroundItems.end() && request.n64_serial == player.lastPicked) return answer(0);
    // An item on another map gets the same answer as one that does not exist.
    if (item == mGroundItems.end() || item->second.mapId != player.mapId) return answer(Combat::kNoSuchItem);
    if ((player.state & Combat::kDead) != 0) return answer(Combat::kCasterDead);
    const Point at = player.motion.At(now);
    const float dx = at.x - item->second.at.x;
    const float dy = at.y - item->second.at.y;
    // Compares squares and so needs no root: 1 and 1 away gives 2, within 2.25, while 1.5 and 0.5
    // gives 2.5 and is too far.
    if (dx * dx + dy * dy > kPickupReach * kPickupReach) return answer(Combat::kTooFar);
    // Protection ends at the very moment of freeAt; from then on anyone in reach may take the
    // item.
    if (item->second.ownerId != 0 && item->second.ownerId != roleId && now < item->second.freeAt) {
        return answer(Combat::kNotYours);
    }
    // Collects what the bag has to tell. It is sent only after the success answer, and dropped
    // when the bag refuses.
    Replies own;
    if (item->second.tmpl == kSilver) {
        player.silver += item->second.count;
        Messages::Reply(own, NET_SIS_bag_silver{player.silver, item->second.count, 0});
    } else if (item->second.record
                   ? !player.bag->Put(*item->second.record, own)
                   : !player.bag->Add(item->second.tmpl, item->second.count, ItemRules::kFromMonster, 0, own)) {
        return answer(Combat::kBagFull);
    }
    answer(0);
    // Remembers just the latest serial, which lets a repeated request for it succeed after the
    // item is erased.
    player.lastPicked = request.n64_serial;
    player.link->Send(std::move(own));
    SendWeight(player);
    NET_SIS_role_ground_item_disappear gone{};
    gone.n64_serial.push_back(request.n64_serial);
    // Copied out first, because erasing the item makes the iterator invalid and the map is still
    // needed to tell the viewers.
    const std::int32_t mapId = item->second.mapId;
    mGroundItems.erase(item);
    ToViewers(mapId, Messages::Alone(gone));
}

nolt::NET_SIS_get_role_init_state_skill World::SkillList(const Player& player) const {
    NET_SIS_get_role_init_state_skill list{};
    const Clock::time_point now = mOptions.now();
    for (const SkillRecord& record : player.skills) {
        const std::int32_t skillId = record.skillId;
        tagSkillMsgInfo skill = Skills::ToMessage(record, player.autoUse.contains(skillId));
        // A skill that has no entry, or whose time has passed, keeps the cooldown that ToMessage
        // gave it. One that is ready in 1.5 s is sent with 1500.
        if (const auto ready = player.readyAt.find(skillId); ready != player.readyAt.end() && ready->second > now) {
            skill.nCoolDown = Milliseconds(ready->second - now);
        }
        list.Skill.push_back(skill);
    }
    return list;
}

// Answers one block of the state per request, read from the live player and changing nothing. An
// unknown role or kind gives no value, which differs from a block that is merely empty.
std::optional<World::Replies> World::RoleState(std::int32_t roleId, std::int32_t kind) const {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return std::nullopt;
    const Player& player = found->second;
    const Clock::time_point now = mOptions.now();
    Replies answer;
    switch (kind) {
        case NET_SIC_get_role_init_state::ERIT_Att: {
            auto block = AttributeBlock(player.role);
            for (const auto& [type, value] : AttributesOf(player)) {
                // The computed attributes overwrite those of the plain role. A type outside the
                // array is skipped, since it would write past the end.
                if (type >= 0 && static_cast<std::size_t>(type) < block.nAtt.size()) block.nAtt[type] = value;
            }
            block.AvatarEquip = player.bag->Avatar();
            const Vitals vitals = PlayerVitals(player);
            // Must follow the loop above, which could otherwise overwrite the current values. With
            // a maximum of 500 and 120 hurt the client is told 380.
            block.nAtt[OwnAttribute::kHp] = vitals.maxHp - player.hurt;
            block.nAtt[OwnAttribute::kMp] = vitals.maxMp - player.mpUsed;
            block.nCurLevelExp = player.role.exp;
            block.dwState = player.state;
            const Titles::Worn worn = Titles::WornOf(player.titles);
            block.u16ActTitleID0 = worn[0];
            block.u16ActTitleID1 = worn[1];
            block.u16ActTitleID2 = worn[2];
            block.ePKState = player.pkMode;
            block.dwTeamId = mTeams.TeamIdOf(player.role.id);
            block.Buff = BuffRecords(player.buffs, now);
            FillSocialAttributes(roleId, block);
            FillTradeAttributes(roleId, block);
            Messages::Reply(answer, block);
            return answer;
        }
        case NET_SIC_get_role_init_state::ERIT_Skill: Messages::Reply(answer, SkillList(player)); return answer;
        case NET_SIC_get_role_init_state::ERIT_Item: {
            Messages::Reply(answer, player.bag->Contents());
            return answer;
        }
        case NET_SIC_get_role_init_state::ERIT_CompleteQuest: {
            quest::NET_SIS_get_role_init_state_complete_quest done{};
            done.completeQuest = player.quests.completed;
            Messages::Reply(answer, done);
            return answer;
        }
        case NET_SIC_get_role_init_state::ERIT_IncompleteQuest: {
            quest::NET_SIS_get_role_init_state_incomplete_quest open{};
            for (const QuestLog::Open& quest : player.quests.open)
                open.incompleteQuest.push_back({quest.questId, quest.kills});
            Messages::Reply(answer, open);
            return answer;
        }
        case NET_SIC_get_role_init_state::ERIT_Money: {
            NET_SIS_get_role_init_state_money money{};
            money.n64BagSilver = player.silver;
            // Silver is read from the player in memory, but yuanbao from the store at each
            // request.
            money.nBaiBaoYuanBao = static_cast<std::int32_t>(mStore.Yuanbao(player.role.id));
            Messages::Reply(answer, money);
            // What the role may still buy in the mall comes with its purse.
            Messages::Reply(answer, Mall::LimitMessage(MallLimitsOf(roleId)));
            return answer;
        }
        case NET_SIC_get_role_init_state::ERIT_Pet_Sns_info: {
            pet::NET_SIS_init_all_pet_info pets{};
            // A pet is a resident of the world, found by the player's petId, where 0 means none.
            // Without a pet the list is still sent, empty.
            if (const auto pet = mResidents.find(player.petId); player.petId != 0 && pet != mResidents.end()) {
                pet::tagPetInfo info{};
                info.dwPetId = pet->first;
                info.dwTypeId = pet->second.tmpl;
                info.nCurHp = pet->second.maxHp - pet->second.hurt;
                info.nMaxHp = pet->second.maxHp;
                info.nLv = pet->second.level;
                info.nMaxLv = pet->second.level;
                info.bFighting = player.petFights;
                pets.sInfo.push_back(info);
            }
            Messages::Reply(answer, pets);
            return answer;
        }
        default: return std::nullopt;
    }
}

}  // namespace sandbox
