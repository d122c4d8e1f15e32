// The role's items: what it carries, stores and wears, and what it does with them.
#include <algorithm>
#include <cmath>

#include "gameConfigs/ItemTmpl.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/RoleState.h"
#include "sandbox/Skills.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

using namespace nolt;
using game::data::config::ItemTmpl;
using Refusal = ItemRefusal;
using ItemRules::kBag;
using ItemRules::kWare;
using ItemRules::kWorn;

// The one usable item besides the potions; UseItem compares the template with it.
constexpr std::int32_t kScrollOfReturn = 1101;
// How long an item that a role put down lies before it goes.
constexpr std::chrono::minutes kDroppedItemLifetime{5};
// The refusals of reading a book, as the texts of learning number them.
constexpr std::int32_t kNoBook = 1;
// Given when the role is below the level of the book's row; a role exactly at that level may read
// it.
constexpr std::int32_t kBookLevelTooLow = 4;
constexpr std::int32_t kBookNotInBag = 5;
// Shares its number with the refusal above, so the answer alone does not tell the two cases apart.
constexpr std::int32_t kBookOfAnotherSkill = 5;
// The item being used as the client names it: by serial, and the target of none.
constexpr std::int32_t kNoTarget = -1;

/// The attack pair of the class, which its own strength raises.
std::pair<std::int32_t, std::int32_t> ClassAttackPair(std::int32_t classType) {
    switch (classType) {
        case 2: return {OwnAttribute::kMagicMin, OwnAttribute::kMagicMax};
        case 3: return {OwnAttribute::kTaoMin, OwnAttribute::kTaoMax};
        default: return {OwnAttribute::kAttackMin, OwnAttribute::kAttackMax};
    }
}

}  // namespace

// Gives the player its bag and silver, from the store if there is a readable record and from the
// starter kit of its class and sex otherwise. The handlers below use the bag without asking
// whether it is there, so this has to run before them.
void World::SetupItems(Player& player) {
    // Serials go on from the highest that the store has seen, so that no item comes back under a new one's.
    mNextSerial = std::max(mNextSerial, mStore.LastItemSerial());
    // The bag draws its serials from the world's own counter, the same one that the game master's
    // items use, so the two cannot hand out the same number.
    player.bag.emplace(
        kBagSlots, kWarehouseSlots, [this] { return ++mNextSerial; }, [this] { return WallClockNow(); });
    if (const auto stored = mStore.Items(player.role.id)) {
        NET_SIS_get_role_init_state_item contents{};
        try {
            sulo::ByteReader reader(stored->contents);
            sulo::Decode(contents, reader);
            player.bag->Restore(contents);
            // Set only after the contents were decoded and restored, so a failure on the way
            // leaves the silver to the fresh start below.
            player.silver = stored->silver;
            return;
        } catch (const std::exception& e) {
            sulo::Logger::Error("game server: the items of role {0} cannot be read ({1}); it starts afresh",
                                player.role.id, e.what());
            // Restore may have filled part of the bag before it failed, so a new and empty one
            // takes its place before the kit goes in.
            player.bag.emplace(
                kBagSlots, kWarehouseSlots, [this] { return ++mNextSerial; }, [this] { return WallClockNow(); });
        }
    }
    player.silver = kStartingSilver;
    const auto kit = ItemRules::StarterKitOf(player.role.classType, player.role.sex);
    for (const auto& piece : kit.worn) player.bag->Dress(piece.tmpl);
    // The kit's messages are dropped: only the contents that result from them matter here, and
    // these are saved at once.
    Replies ignored;
    for (const auto& piece : kit.bag) player.bag->Add(piece.tmpl, piece.count, 0, 0, ignored);
    SaveItems(player);
}

// Writes the bag, the silver and the highest serial together. Every handler that changes either of
// the first two calls this after the change; the serial is what SetupItems goes on from later.
void World::SaveItems(const Player& player) {
    if (!player.bag) return;
    sulo::ByteBuffer buffer;
    sulo::Encode(player.bag->Contents(), buffer);
    const sulo::ByteView bytes = buffer.GetAllReadBuff();
    mStore.SetItems(player.role.id, {sulo::Bytes(bytes.begin(), bytes.end()), player.silver}, mNextSerial);
    // A stall offers what the bag holds: whatever left it comes off the stall.
    ReconcileStall(player);
}

// The base of class and level plus the health of the worn pieces: 100 of base and 20 from a ring
// give 120. Other worn attributes do not enter here. Without a bag the base stands alone.
Vitals World::PlayerVitals(const Player& player) {
    Vitals vitals = VitalsOf(player.role.classType, player.role.level);
    if (!player.bag) return vitals;
    const auto worn = player.bag->WornAttributes();
    if (const auto hp = worn.find(OwnAttribute::kMaxHp); hp != worn.end()) vitals.maxHp += hp->second;
    return vitals;
}

// The full set that the client is shown: what the worn pieces give, the class's own strength on
// both ends of its attack pair, and the maximum health.
std::map<std::int32_t, std::int32_t> World::AttributesOf(const Player& player) {
    auto attributes = player.bag ? player.bag->WornAttributes() : std::map<std::int32_t, std::int32_t>{};
    const auto [low, high] = ClassAttackPair(player.role.classType);
    const std::int32_t strength = Combat::RoleAttack(player.role.classType, player.role.level);
    // Indexing creates a missing entry at 0, so both ends of the pair exist even for a role that
    // wears nothing. PlayerAttack relies on that when it reads them with at().
    attributes[low] += strength;
    attributes[high] += strength;
    // Assigned, not added: PlayerVitals has counted the worn health already. With 100 of base and
    // 20 worn, the entry goes from 20 to 120, where adding would make it 140.
    attributes[OwnAttribute::kMaxHp] = PlayerVitals(player).maxHp;
    return attributes;
}

std::int32_t World::PlayerAttack(const Player& player) {
    const auto attributes = AttributesOf(player);
    const auto [low, high] = ClassAttackPair(player.role.classType);
    // The middle of the pair in whole numbers, rounded down: 10 and 15 give 12.
    return (attributes.at(low) + attributes.at(high)) / 2;
}

void World::SendWeight(const Player& player) {
    // The message has 16 bits for a weight. Without the cap, 40000 would arrive as -25536; with
    // it, 32767.
    const auto clamp = [](std::int32_t weight) { return static_cast<std::int16_t>(std::min(weight, 0x7FFF)); };
    player.link->Send(
        Messages::Alone(NET_SIS_bag_weight{clamp(player.bag->BagWeight()), clamp(player.bag->WornWeight())}));
}

// Tells the client, and the viewers if the role is in view, what a change of worn pieces did. The
// caller takes `before` from AttributesOf ahead of the change and calls this after it. Positions
// are those whose look may differ; an empty span sends the attributes and the weight alone.
void World::WornChanged(Player& player, std::span<const std::int16_t> positions,
                        const std::map<std::int32_t, std::int32_t>& before) {
    const nolt::tagAvatarEquip looks = player.bag->Avatar();
    for (const std::int16_t position : positions) {
        const auto display = ItemRules::DisplaySlotOf(position);
        // Some positions have no place on the figure, and a change there is not shown to anybody.
        if (!display) continue;
        NET_SIS_avatar_equip_change change{};
        change.dw_role_id = player.role.id;
        change.EquipDisplay = looks.sAvatarEquipBase.AvatarEquip[*display];
        change.dw_data_id = change.EquipDisplay.dw_data_id;
        change.pos = static_cast<std::uint8_t>(position);
        // Read from the look as it is now, so one path serves both directions: an empty display
        // slot means that the piece came off.
        change.isEquip = change.EquipDisplay.dw_data_id != 0 ? 1 : 0;
        // The role's own client changes its figure by the same message.
        if (player.inView) {
            ToViewers(player.mapId, Messages::Alone(change));
        } else {
            player.link->Send(Messages::Alone(change));
        }
    }
    // Every attribute that either the old or the new pieces touch gets its value, a vanished one 0.
    const auto after = AttributesOf(player);
    NET_SIS_mutiple_role_att_change changed{};
    changed.dw_role_id = player.role.id;
    // Only new or different values are sent. If attack goes from 10 to 12 and defence stays at 5,
    // the attack alone is listed.
    for (const auto& [type, value] : after) {
        const auto old = before.find(type);
        if (old == before.end() || old->second != value) changed.value.push_back({type, value});
    }
    // A type that only the removed piece gave is missing from the new map, so the loop above
    // cannot see it; without this the client would keep the old value.
    for (const auto& [type, value] : before) {
        if (!after.contains(type)) changed.value.push_back({type, 0});
    }
    // The health that the role has lost stays lost; a lower maximum only caps it.
    const Vitals vitals = PlayerVitals(player);
    // Damage is kept as health lost, not health left. With 90 lost of 100 and a new maximum of 80,
    // the loss is cut to 79 and 1 health remains; with 30 lost it stays 30 and 50 remain.
    player.hurt = std::clamp(player.hurt, 0, std::max(vitals.maxHp - 1, 0));
    changed.value.push_back({OwnAttribute::kHp, vitals.maxHp - player.hurt});
    if (!changed.value.empty()) player.link->Send(Messages::Alone(changed));
    if (player.inView) {
        ToViewers(player.mapId,
                  Messages::Alone(NET_SIS_mutiple_remote_att_change{
                      player.role.id,
                      {{RemoteAttribute::kMaxHp, vitals.maxHp}, {RemoteAttribute::kHp, vitals.maxHp - player.hurt}}}),
                  player.role.id);
    }
    SendWeight(player);
}

// Wears a bag item at the requested position. The bag checks level, class and sex; only death is
// checked here. A refusal is answered as well, and nothing is saved then.
void World::Equip(std::int32_t roleId, const NET_SIC_equip& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    // Has to be read before the bag changes, since WornChanged finds the differences by comparing
    // with it.
    const auto before = AttributesOf(player);
    // The bag's messages are collected apart, so that the answer, whose code is known only
    // afterwards, can still go ahead of them.
    Replies moves;
    const std::int32_t code = (player.state & Combat::kDead) != 0
                                  ? Refusal::kWhileDead
                                  : player.bag->Equip(request.n64_serial, request.ePosDst, player.role.level,
                                                      player.role.classType, player.role.sex, moves);
    // The answer first: the client plays the piece's sound while it still finds it in the bag.
    Replies told;
    Messages::Reply(told, NET_SIS_equip{code, request.n64_serial, request.ePosDst});
    for (auto& move : moves) told.push_back(std::move(move));
    player.link->Send(std::move(told));
    if (code != 0) return;
    const std::int16_t position = static_cast<std::int16_t>(request.ePosDst);
    WornChanged(player, std::span(&position, 1), before);
    SaveItems(player);
}

// Takes a worn piece back into the bag, with the same order of messages as Equip.
void World::Unequip(std::int32_t roleId, const NET_SIC_unequip& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    const auto before = AttributesOf(player);
    const StoredItem* worn = player.bag->Find(kWorn, request.n64_serial);
    // Noted before the piece moves: afterwards its record holds the slot in the bag, and
    // WornChanged needs the one on the body. When no worn piece has the serial, -1 stands in.
    const std::int16_t position = worn ? worn->item.n16Index : -1;
    Replies moves;
    const std::int32_t code = player.bag->Unequip(request.n64_serial, request.n16PosDst, moves);
    Replies told;
    Messages::Reply(told, NET_SIS_unequip{code, request.n64_serial});
    for (auto& move : moves) told.push_back(std::move(move));
    player.link->Send(std::move(told));
    if (code != 0) return;
    WornChanged(player, std::span(&position, 1), before);
    SaveItems(player);
}

// Moves all or part of a stack inside one container. The weight is not sent, as nothing enters or
// leaves the container.
void World::MoveItem(std::int32_t roleId, const NET_SIC_item_position_change& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    Replies told;
    player.bag->MoveWithin(request.eConType, request.n64_serial, request.n16Num, request.n16PosDst, told);
    player.link->Send(std::move(told));
    SaveItems(player);
}

// Moves an item from one container to another. On success the bag writes the messages itself; a
// refusal gets its message here, and nothing is saved.
void World::MoveItemAcross(std::int32_t roleId, const NET_SIC_item_position_change_extend& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    Replies told;
    const std::int32_t code =
        player.bag->MoveAcross(request.eConTypeSrc, request.n64Serial1, request.eConTypeDst, request.n16PosDst, told);
    if (code != 0) {
        NET_SIS_item_position_change_extend refused{};
        refused.eConTypeSrc1 = request.eConTypeSrc;
        refused.eConTypeDst1 = request.eConTypeDst;
        refused.n64Serial1 = request.n64Serial1;
        refused.dwError = code;
        Messages::Reply(told, refused);
    }
    player.link->Send(std::move(told));
    if (code != 0) return;
    // What goes between bag and ware changes the weight that is carried, unlike a move inside one
    // container.
    SendWeight(player);
    SaveItems(player);
}

void World::StackItems(std::int32_t roleId, const NET_SIC_stack_item& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    Replies told;
    player.bag->Stack(request.eConType, told);
    // Comes after the moves, so the client has the new stacks by the time it hears that the
    // stacking is done.
    Messages::Reply(told, NET_SIS_stack_item{request.eConType});
    player.link->Send(std::move(told));
    SaveItems(player);
}

void World::ReorderItems(std::int32_t roleId, const NET_SIC_item_reorder& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    // The bag gives only a code and writes no messages, so the answer below is all that the client
    // hears. It names the index only when the reordering worked.
    const std::int32_t code = player.bag->Reorder(request.eConType, request.n16Index);
    NET_SIS_item_reorder answer{};
    answer.dw_error_code = code;
    answer.eConType = request.eConType;
    if (code == 0) answer.n16OldIndex = request.n16Index;
    player.link->Send(Messages::Alone(answer));
    if (code == 0) SaveItems(player);
}

// Takes an item out of the bag and lays it on the map. A role that is not in view gets no answer
// at all.
void World::PutDown(std::int32_t roleId, const item::NET_SIC_role_putdown_item& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end() || !found->second.inView) return;
    Player& player = found->second;
    const Clock::time_point now = mOptions.now();
    Replies removal;
    const bool isDead = (player.state & Combat::kDead) != 0;
    // Remove hands over the whole record, which goes on to lie on the ground. For a dead role it
    // is not called, so the item stays in the bag.
    auto taken = isDead ? std::nullopt : player.bag->Remove(kBag, request.n64_serial, removal);
    const std::int32_t code = taken ? 0 : (isDead ? Refusal::kWhileDead : Refusal::kNoSuchItem);
    Replies told;
    Messages::Reply(told, item::NET_SIS_role_putdown_item{request.n64_serial, code});
    for (auto& message : removal) told.push_back(std::move(message));
    player.link->Send(std::move(told));
    if (!taken) return;

    // It lies at the role's feet for anybody, and keeps its record for whoever picks it up.
    const WorldMap* map = FindMap(player.mapId);
    GroundItem item;
    // The serial stays the same on the ground and is also the key in mGroundItems.
    item.serial = taken->item.n64_serial;
    item.mapId = player.mapId;
    item.tmpl = taken->item.dw_data_id;
    item.count = taken->item.n16Num;
    item.at = LootPlaceNear(*map, player.mapId, player.motion.At(now));
    item.droppedAt = now;
    // Free from the first moment and without an owner, unlike an item that a game master lays down
    // for a role.
    item.freeAt = now;
    item.vanishesAt = now + kDroppedItemLifetime;
    // Moves the record away, so template, count and serial have to be copied out of it first.
    item.record = std::move(taken);
    SendGroundItem(item, nullptr);
    mGroundItems.emplace(item.serial, std::move(item));
    SendWeight(player);
    SaveItems(player);
}

// Sells a whole stack from the bag; there is no way to name a part of it.
void World::Sell(std::int32_t roleId, const item::NET_SIC_sell_to_shop& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    item::NET_SIS_feedback_from_shop answer{};
    const StoredItem* stored = player.bag->Find(kBag, request.n64_itemserial);
    const ItemTmpl* row = stored ? ItemTmpl::Find(stored->item.dw_data_id) : nullptr;
    // A missing item and one whose template has no row are refused alike. The next check needs the
    // row and is skipped without it.
    if (!row) answer.dw_error_code = Refusal::kNothingToSell;
    if (row && row->can_sell == 0) answer.dw_error_code = Refusal::kNotForSale;
    if (answer.dw_error_code != 0) return player.link->Send(Messages::Alone(answer));

    // Price of one times the count: 5 pieces at 10 give 50. It is worked out before the removal,
    // as `stored` points into the bag.
    answer.n64TotalPrice = ItemRules::SellPrice(*row) * stored->item.n16Num;
    Replies told;
    Messages::Reply(told, answer);
    player.bag->Remove(kBag, request.n64_itemserial, told);
    player.silver += answer.n64TotalPrice;
    Messages::Reply(told, NET_SIS_bag_silver{player.silver, answer.n64TotalPrice, 0});
    player.link->Send(std::move(told));
    SendWeight(player);
    SaveItems(player);
}

// Breaks up a list of bag items into silver and materials. The answer is an error only when not a
// single item went.
void World::Recycle(std::int32_t roleId, const equip::NET_SIC_Decompose_begin& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    // Only bag items that have a recycling type go; the others of the list are passed over.
    Replies removals;
    std::int64_t silver = 0;
    std::map<std::int32_t, std::int16_t> materials;
    // Any container other than the bag gives an empty list, which ends in the refusal below. A
    // serial that is listed twice counts once, as the second lookup no longer finds it.
    for (const std::int64_t serial : request.nConType == kBag ? request.decomposeid : std::vector<std::int64_t>{}) {
        const StoredItem* stored = player.bag->Find(kBag, serial);
        const ItemTmpl* row = stored ? ItemTmpl::Find(stored->item.dw_data_id) : nullptr;
        if (!row || row->recovery == 0) continue;
        // Copied before Remove, since `stored` points at the item that is about to leave the bag.
        const std::int16_t count = stored->item.n16Num;
        player.bag->Remove(kBag, serial, removals);
        silver += ItemRules::RecycleSilver(*row) * count;
        // Summed by template, so that equal materials are added in one go: counts of 2 and 3 from
        // two items become one Add of 5.
        if (const auto material = ItemRules::RecycleMaterial(*row)) materials[*material] += count;
    }
    Replies told;
    // Whether anything went is read from the messages that the removals wrote, so this has to come
    // before they are moved out. The materials follow after the removals, when the bag has room
    // again.
    Messages::Reply(told, equip::NET_SIS_Decompose_result{removals.empty() ? Refusal::kNothingToRecycle : 0});
    for (auto& message : removals) told.push_back(std::move(message));
    for (const auto& [material, count] : materials) {
        // What finds no room is lost with the rest.
        player.bag->Add(material, count, ItemRules::kForged, 0, told);
    }
    if (silver > 0) {
        player.silver += silver;
        Messages::Reply(told, NET_SIS_bag_silver{player.silver, silver, 0});
    }
    player.link->Send(std::move(told));
    if (removals.empty()) return;
    SendWeight(player);
    SaveItems(player);
}

// Uses a potion or the scroll of return from the bag. All checks come before the item is spent,
// and the effect comes after it is spent and saved.
void World::UseItem(std::int32_t roleId, const NET_SIC_use_item& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end() || !found->second.inView) return;
    Player& player = found->second;
    NET_SIS_use_item answer{};
    answer.dwSrcRoleID = roleId;
    // The client sends -1 for no target, and the answer then names the user itself.
    answer.dwTarRoleID = request.dwTargetRoleID == kNoTarget ? roleId : request.dwTargetRoleID;
    answer.n64ItemID = request.n64ItemID;
    answer.bAutoUse = request.bAutoUse ? 1 : 0;
    const nolt::tagItem* item = player.bag->Find(request.n64ItemID);
    const ItemTmpl* row = item ? ItemTmpl::Find(item->dw_data_id) : nullptr;
    const auto potion = row ? Combat::PotionOf(row->id) : std::nullopt;
    const auto refuse = [&](std::int32_t code) {
        answer.dw_error_code = code;
        player.link->Send(Messages::Alone(answer));
    };
    // Comes first because the checks below read the row. From the next line on, a refusal also
    // carries the template.
    if (!row) return refuse(Refusal::kNothingToUse);
    answer.dw_data_id = row->id;
    if ((player.state & Combat::kDead) != 0) return refuse(Refusal::kCannotUseNow);
    // After this check an item that is not the scroll has a potion for certain, which the end of
    // the method relies on when it reads it without asking.
    if (!potion && row->id != kScrollOfReturn) return refuse(Refusal::kNotUsable);
    if (player.role.level < row->level) return refuse(Refusal::kUseLevelTooLow);
    // A limit of 0 leaves the item open to every class.
    if (row->vocation_limit > 0 && row->vocation_limit != player.role.classType) {
        return refuse(Refusal::kUseWrongClass);
    }
    if (ItemRules::HasExpired(*row, *item, WallClockNow())) return refuse(Refusal::kUseExpired);

    answer.bInmmediate = 1;
    Replies told;
    Messages::Reply(told, answer);
    // Spending the last one can take the item out of the bag, so `item` is not read after this;
    // the row and the potion do not depend on it.
    player.bag->SpendOne(request.n64ItemID, told);
    player.link->Send(std::move(told));
    SendWeight(player);
    SaveItems(player);
    if (row->id == kScrollOfReturn) {
        // The scroll leads to the birth place of the first map, wherever it was read, and the
        // method ends there.
        const WorldMap* town = FindMap(kFirstMap);
        return Place(player, *town, town->Born().at, town->Born().facing, nullptr);
    }
    const Fighter self = FindFighter(roleId);
    if (potion->hp > 0) ChangeHp(self, potion->hp, NET_SIS_role_hp_change::ERHPCC_Other, roleId, 0, false, false);
    if (potion->mp > 0) {
        // Mana is kept as the amount used, so a potion lowers it: with 30 used, a potion of 50
        // brings it to 0 and the rest has no effect.
        player.mpUsed = std::max(0, player.mpUsed - potion->mp);
        SendMana(player);
    }
}

// Spends a luck item on the weapon in the right hand and raises its luck by one step at most.
void World::UseLuck(std::int32_t roleId, const NET_SIC_use_luck_you& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    NET_SIS_use_luck_you answer{};
    const nolt::tagItem* item = player.bag->Find(request.n64Item);
    const ItemTmpl* row = item ? ItemTmpl::Find(item->dw_data_id) : nullptr;
    const StoredItem* weapon = player.bag->Worn(ItemRules::kRightHand);
    if (!row || row->special_function != ItemRules::kLuckItem) answer.dw_error_code = Refusal::kNoLuckItem;
    // Asked only when no refusal is set yet, so the missing luck item is named before the missing
    // weapon.
    if (answer.dw_error_code == 0 && (!weapon || !weapon->equip)) answer.dw_error_code = Refusal::kNoWeapon;
    if (answer.dw_error_code != 0) return player.link->Send(Messages::Alone(answer));

    // Each drop lifts a curse by one, or adds one luck, up to the most that a weapon holds.
    const std::int32_t luck = static_cast<std::int8_t>(weapon->equip->byLuck);
    // The stored byte is signed: 254 reads as -2 and becomes -1, written back as 255. At the most
    // that a weapon holds the result equals the old luck, and the change told is 0.
    const std::int32_t after = std::min(luck + 1, ItemRules::kMostLuck);
    answer.ch_CurLuck = static_cast<std::uint8_t>(after);
    answer.ch_ChangeLuck = static_cast<std::uint8_t>(after - luck);
    const auto before = AttributesOf(player);
    Replies told;
    Messages::Reply(told, answer);
    player.bag->SpendOne(request.n64Item, told);
    // With no change of luck the spec is left alone, but the item has been spent by then.
    if (after != luck) {
        player.bag->ChangeEquip(
            weapon->item.n64_serial,
            [after](nolt::tagEquipSpec& spec) { spec.byLuck = static_cast<std::uint8_t>(after); }, told);
    }
    player.link->Send(std::move(told));
    // The weapon stays in its slot, so no position is given and no look is sent. The weight that
    // the spent item changes goes out from there too, which is why it is not sent here.
    WornChanged(player, {}, before);
    SaveItems(player);
}

// Learns a skill from a book in the bag. The book is spent only once LearnSkill has agreed, so a
// refusal of either kind leaves it where it was.
void World::LearnFromBook(std::int32_t roleId, const NET_SIC_learn_skill& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    NET_SIS_learn_skill answer{};
    answer.dwSkillID = request.dwSkillID;
    const nolt::tagItem* item = player.bag->Find(request.n64ItemID);
    const ItemTmpl* row = item ? ItemTmpl::Find(item->dw_data_id) : nullptr;
    // The book names the skill that it teaches; the request cannot pick another.
    const auto refusal = [&]() -> std::int32_t {
        // Must stay first: the other checks read the row.
        if (!row) return kBookNotInBag;
        if (row->special_function != ItemRules::kSkillBook) return kNoBook;
        if (row->special_function_value_1 != request.dwSkillID) return kBookOfAnotherSkill;
        return player.role.level < row->level ? kBookLevelTooLow : 0;
    }();
    if (refusal != 0) {
        answer.dw_error_code = refusal;
        return player.link->Send(Messages::Alone(answer));
    }
    // Messages of the learning wait here until the answer, which needs the code from LearnSkill,
    // and the spending of the book are ahead of them.
    Replies learned;
    answer.dw_error_code = LearnSkill(player, request.dwSkillID, learned);
    Replies told;
    Messages::Reply(told, answer);
    if (answer.dw_error_code == 0) player.bag->SpendOne(request.n64ItemID, told);
    for (auto& message : learned) told.push_back(std::move(message));
    player.link->Send(std::move(told));
    if (answer.dw_error_code != 0) return;
    SendWeight(player);
    SaveItems(player);
}

// Nothing comes back for a role that is not among the players or has no bag yet, which the caller
// can tell from a role whose list of views is empty.
std::optional<std::vector<nolt::tagEquipViewInfo>> World::WornViewsOf(std::int32_t roleId) const {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end() || !found->second.bag) return std::nullopt;
    return found->second.bag->WornViews();
}

// Gives the same look that WornChanged sends piece by piece, but as a whole, and nothing for a
// role that is not among the players or has no bag.
std::optional<nolt::tagAvatarEquip> World::AvatarOf(std::int32_t roleId) const {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end() || !found->second.bag) return std::nullopt;
    return found->second.bag->Avatar();
}

}  // namespace sandbox
