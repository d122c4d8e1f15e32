// Stalls: a role's own small shop in the world, and the simulated keepers of the market square.
#include <algorithm>
#include <array>

#include "gameConfigs/ItemTmpl.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/Money.h"
#include "sandbox/CommandWords.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Logger.h"
#include "sulo.CoreModule/Unicode.h"

namespace sandbox {
namespace {

using namespace nolt;
using game::data::config::ItemTmpl;
using Update = NET_G2C_NEW_STALL_UPDATE_ITEM;
using Refusal = StallRefusal;

/// The role-state bit of a role that keeps a stall open.
constexpr std::int64_t kStallBit = std::int64_t{1} << 10;
// How long the keepers wait between their purchases at players' stalls, and before sold-out goods come back.
constexpr std::chrono::seconds kShortestPurchaseGap{20};
// Each wait is drawn anew between these two bounds, both included: 20 to 50 seconds.
constexpr std::chrono::seconds kLongestPurchaseGap{50};
constexpr std::chrono::minutes kRestockAfter{2};
// The most that a keeper buys in one go.
constexpr std::int32_t kMostBoughtAtOnce = 3;

// One kind of goods on a simulated keeper's stall. The price is for a single piece, in the given
// coin.
struct Goods {
    std::int32_t tmpl;
    std::int16_t count;
    std::int32_t price;
    std::uint8_t coin;
};

/// A simulated player who keeps a stall in the market square: who it is, where it stands from the town's born point,
/// and what it sells.
struct StallKeeper {
    std::string_view name;
    std::int32_t classType;
    std::uint8_t sex;
    std::uint8_t level;
    std::string_view title;
    Point offset;
    // The place in this array is the slot on the stall: goods[0] goes to the first slot.
    std::array<Goods, 4> goods;
};
// The order matters: the first entry also supplies the goods of a simulated player who is not
// listed here, and a smaller number of keepers in the options takes them from the front.
constexpr std::array<StallKeeper, 2> kStallKeepers{{
    {"Marta",
     3,
     0,
     14,
     "Fine Herbs",
     {-2.6F, 1.4F},
     {{{1001, 20, 15, Coin::kSilver},
       {1002, 20, 15, Coin::kSilver},
       {1003, 5, 60, Coin::kSilver},
       {1101, 5, 40, Coin::kSilver}}}},
    {"Fenwick",
     1,
     1,
     17,
     "Old Curios",
     {-3.2F, -1.2F},
     {{{1301, 3, 120, Coin::kYuanbao},
       {1302, 3, 120, Coin::kYuanbao},
       {1601, 2, 200, Coin::kSilver},
       {1201, 1, 300, Coin::kSilver}}}},
}};

// Gives nullptr for a name that is not in the table, which KeeperStall answers with the first
// keeper's goods.
const StallKeeper* KeeperNamed(std::string_view name) {
    const auto found = std::ranges::find(kStallKeepers, name, &StallKeeper::name);
    return found == kStallKeepers.end() ? nullptr : &*found;
}

// Without data the update carries an empty list, which is how LookAtStall shows a closed stall.
Update StallUpdate(std::uint8_t kind, std::int32_t keeperId, std::vector<tagNewStallData> data = {}) {
    Update update{};
    update.state = kind;
    update.dwRoleID = keeperId;
    update.data = std::move(data);
    return update;
}

/// Every filled slot of the stall, as its whole list.
std::vector<tagNewStallData> FilledSlots(const Stall& stall) {
    std::vector<tagNewStallData> slots;
    for (std::size_t i = 0; i < stall.slots.size(); ++i) {
        // A sold-out slot of a simulated keeper has count 0 but is not empty, so it stays in the
        // list.
        if (!stall.slots[i].IsEmpty()) slots.push_back(StallRules::ToWire(i, stall.slots[i]));
    }
    return slots;
}

}  // namespace

std::int64_t World::RoleStateBits(std::int32_t unitId) const {
    return IsStalling(unitId) ? kStallBit : 0;
}

std::int64_t World::MoneyOf(const Player& player, std::uint8_t coin) const {
    // Silver is kept in the player's record, yuanbao in the store. Another coin counts as 0, so a
    // price above 0 in it cannot be paid.
    if (coin == Coin::kSilver) return player.silver;
    if (coin == Coin::kYuanbao) return mStore.Yuanbao(player.role.id);
    return 0;
}

std::int64_t World::RoomFor(const Player& player, std::uint8_t coin) const {
    // How much can still be added before the 64-bit count would overflow.
    if (coin == Coin::kSilver) return std::numeric_limits<std::int64_t>::max() - player.silver;
    // The client's money record counts yuanbao in 32 bits.
    if (coin == Coin::kYuanbao) return std::numeric_limits<std::int32_t>::max() - mStore.Yuanbao(player.role.id);
    // No room for an unknown coin, so an income above 0 in it is refused.
    return 0;
}

// Adds a signed change, negative for a payment, and appends the message with the new amount and
// the change to told. The caller sends told itself. Neither coin's range is checked here:
// SellAtStall asks MoneyOf and RoomFor first, which also keeps yuanbao within the 32 bits of its
// message.
void World::ChangeMoney(Player& player, std::uint8_t coin, std::int64_t change, Replies& told) {
    if (coin == Coin::kSilver) {
        player.silver += change;
        Messages::Reply(told, NET_SIS_bag_silver{player.silver, change, 0});
    } else if (coin == Coin::kYuanbao) {
        // Checked by the caller: the store refuses only what would leave the purse's range.
        const auto amount = mStore.ChangeYuanbao(player.role.id, change);
        if (!amount) return;
        Messages::Reply(
            told, NET_SIS_baibao_yuanbao{static_cast<std::int32_t>(*amount), static_cast<std::int32_t>(change), 0});
    }
}

// Sends one update to the keeper, if it is a player, and to everyone looking at the stall. A
// keeper who looks at its own stall is skipped among the watchers, so it gets the update once.
void World::TellStall(std::int32_t keeperId, const Stall& stall, const Update& update) {
    const Replies packets = Messages::Alone(update);
    if (const auto keeper = mPlayers.find(keeperId); keeper != mPlayers.end()) keeper->second.link->Send(packets);
    for (const std::int32_t watcher : stall.watchers) {
        const auto found = mPlayers.find(watcher);
        if (found != mPlayers.end() && watcher != keeperId) found->second.link->Send(packets);
    }
}

// Tells the state that holds now, so the stall must already be in mStalls or erased from it when
// this is called. A keeper that is nowhere in the world is passed over.
void World::TellStallState(std::int32_t keeperId) {
    const auto where = WhereIs(keeperId);
    if (!where) return;
    const Replies state = Messages::Alone(NET_SIS_set_role_state{keeperId, RoleStateBits(keeperId)});
    ToViewers(where->first, state, keeperId);
    // The keeper's own client hears of it even while it loads a map.
    if (const auto keeper = mPlayers.find(keeperId); keeper != mPlayers.end()) keeper->second.link->Send(state);
}

// Puts a finished stall into the world, for players and simulated keepers alike, and replaces any
// stall the keeper already has. Its messages go out in a fixed order: title, slots, then the state
// that shows the stall.
void World::OpenStall(std::int32_t keeperId, Stall stall) {
    // Whoever sees the keeper may have an older title of it: the new one comes before the plate.
    NET_SIS_stall_get_title title{};
    title.dwStallRoleID = keeperId;
    sulo::CodingHelper::EncodeUnicode(stall.title, title.szTitle);
    if (const auto where = WhereIs(keeperId)) ToViewers(where->first, Messages::Alone(title), keeperId);
    // A stall opened afresh keeps those who look at it.
    if (const auto before = mStalls.find(keeperId); before != mStalls.end()) stall.watchers = before->second.watchers;
    auto& opened = mStalls.insert_or_assign(keeperId, std::move(stall)).first->second;
    // The keeper's own slots come before its stall state, so that its stall view finds them.
    TellStall(keeperId, opened, StallUpdate(Update::E_NEWSTALL_START, keeperId, FilledSlots(opened)));
    TellStallState(keeperId);
}

// Takes the stall out of the world and cuts every link to it. A keeper without a stall is no
// error, so LeaveStalls can call this for any role.
void World::CloseStall(std::int32_t keeperId) {
    const auto found = mStalls.find(keeperId);
    if (found == mStalls.end()) return;
    // The stall is moved out and erased first, so TellStallState below finds the role no longer
    // stalling, while the slots and watchers stay at hand for the last messages.
    Stall stall = std::move(found->second);
    mStalls.erase(found);
    // Those who look at it see it empty; the keeper's own client drops its slots by the end's answer.
    std::vector<tagNewStallData> emptied = FilledSlots(stall);
    for (const std::int32_t watcher : stall.watchers) {
        // The entry is dropped only if it still points to this keeper; a role that looks at
        // another stall keeps its link.
        if (const auto watching = mWatching.find(watcher);
            watching != mWatching.end() && watching->second == keeperId) {
            mWatching.erase(watching);
        }
        const auto viewer = mPlayers.find(watcher);
        if (viewer == mPlayers.end() || watcher == keeperId || emptied.empty()) continue;
        viewer->second.link->Send(Messages::Alone(StallUpdate(Update::E_NEWSTALL_ITEMDOWN, keeperId, emptied)));
    }
    // Without this the restock time would outlive the stall and wait for one that the keeper opens
    // later.
    mRestockAt.erase(keeperId);
    TellStallState(keeperId);
}

// Ends both parts a role can have in stalls: as keeper and as onlooker. The watchers of a stall
// and mWatching describe the same link from two sides, so both are cleared.
void World::LeaveStalls(std::int32_t roleId) {
    CloseStall(roleId);
    const auto watching = mWatching.find(roleId);
    if (watching == mWatching.end()) return;
    if (const auto stall = mStalls.find(watching->second); stall != mStalls.end()) stall->second.watchers.erase(roleId);
    mWatching.erase(watching);
}

void World::FillTradeAttributes(std::int32_t roleId, NET_SIS_get_role_init_state_att& block) const {
    // The bit is added with OR, so the states already in the block are kept.
    block.n64RoleState |= RoleStateBits(roleId);
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    // An account without a bound phone is reported as 0.
    block.n64Phone = mStore.BoundPhone(found->second.role.accountId).value_or(0);
}

// Checks the whole request while building the stall in a local variable, and opens it only when
// every offer has passed. After a refusal that variable is simply dropped, so no half-filled stall
// reaches the world. A request without offers opens a stall with empty slots.
void World::StartStall(std::int32_t roleId, const NET_C2G_REQUEST_NEW_STALL_START& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    const auto title = StallRules::TitleOf(request.name);
    const std::size_t slots = static_cast<std::size_t>(mOptions.stalls.slots);
    Stall stall;
    stall.slots.resize(slots);
    // Runs the checks in order and gives the first refusal, or 0. It fills stall.slots as it goes,
    // so each offer is compared with those before it: two offers for one slot end in kBadSlot, and
    // one serial in two slots ends in kOfferedTwice.
    const auto refusal = [&]() -> std::int32_t {
        if (IsStalling(roleId)) return Refusal::kAlreadyStalling;
        if (!player.inView || (player.state & Combat::kDead) != 0) return Refusal::kCannotNow;
        if (!title) return Refusal::kBadTitle;
        for (const tagNewStallData& offer : request.data) {
            const auto index = StallRules::IndexOf(offer.byIndex, slots);
            if (!index || !stall.slots[*index].IsEmpty()) return Refusal::kBadSlot;
            const bool twice = std::ranges::any_of(
                stall.slots, [&](const StallSlot& s) { return !s.IsEmpty() && s.serial == offer.n64Serial; });
            if (twice) return Refusal::kOfferedTwice;
            // The offer is checked against the bag, but the goods stay there: the slot only notes
            // serial, count, price and coin. SellAtStall takes the pieces out at the sale.
            if (const std::int32_t code = StallRules::CheckOffer(offer, *player.bag); code != 0) return code;
            stall.slots[*index] = {offer.dwItemID, offer.n64Serial, offer.n16Count, offer.n32YuanBao,
                                   offer.nCurrencyType};
        }
        return 0;
    }();
    if (refusal != 0) {
        player.link->Send(Messages::Alone(NET_G2C_REQUEST_NEW_STALL_START_RESULT{refusal}));
        return;
    }
    stall.title = *title;
    // The player stands still behind its stall.
    const Point at = player.motion.At(mOptions.now());
    player.motion = {at, at, mOptions.now(), 0};
    OpenStall(roleId, std::move(stall));
    player.link->Send(Messages::Alone(NET_G2C_REQUEST_NEW_STALL_START_RESULT{0}));
}

// Adds one offer to an open stall, under the same rules for slot, serial and bag as StartStall.
void World::PutUpForSale(std::int32_t roleId, const NET_C2G_REQUEST_NEW_STALL_UP& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    const auto stall = mStalls.find(roleId);
    const tagNewStallData& offer = request.data;
    const auto refusal = [&]() -> std::int32_t {
        // This must come first, because the checks after it read the stall through the iterator.
        if (stall == mStalls.end()) return Refusal::kNotStalling;
        const auto index = StallRules::IndexOf(offer.byIndex, stall->second.slots.size());
        if (!index || !stall->second.slots[*index].IsEmpty()) return Refusal::kBadSlot;
        const bool twice = std::ranges::any_of(
            stall->second.slots, [&](const StallSlot& s) { return !s.IsEmpty() && s.serial == offer.n64Serial; });
        if (twice) return Refusal::kOfferedTwice;
        return StallRules::CheckOffer(offer, *player.bag);
    }();
    player.link->Send(Messages::Alone(NET_G2C_REQUEST_NEW_STALL_UP_RESULT{refusal}));
    if (refusal != 0) return;
    // The wire counts slots from 1 and the vector from 0, so byIndex 3 is slots[2]. IndexOf has
    // already accepted the number, so the subtraction cannot fall below 0.
    const std::size_t index = offer.byIndex - 1U;
    StallSlot& slot = stall->second.slots[index];
    slot = {offer.dwItemID, offer.n64Serial, offer.n16Count, offer.n32YuanBao, offer.nCurrencyType};
    TellStall(roleId, stall->second, StallUpdate(Update::E_NEWSTALL_ITEMUP, roleId, {StallRules::ToWire(index, slot)}));
}

void World::TakeDownFromSale(std::int32_t roleId, const NET_C2G_REQUEST_NEW_STALL_DOWN& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    const auto stall = mStalls.find(roleId);
    // Without a stall there are no slots to measure against, so the index stays unset and the
    // first branch below gives the refusal.
    const auto index =
        stall == mStalls.end() ? std::nullopt : StallRules::IndexOf(request.byIndex, stall->second.slots.size());
    std::int32_t refusal = 0;
    if (stall == mStalls.end()) {
        refusal = Refusal::kNotStalling;
    } else if (!index || stall->second.slots[*index].IsEmpty()) {
        refusal = Refusal::kBadSlot;
    }
    found->second.link->Send(Messages::Alone(NET_G2C_REQUEST_NEW_STALL_DOWN_RESULT{refusal}));
    if (refusal != 0) return;
    StallSlot& slot = stall->second.slots[*index];
    // The wire form is taken before the slot is cleared, since the update must still name what was
    // taken down.
    const tagNewStallData gone = StallRules::ToWire(*index, slot);
    slot = {};
    TellStall(roleId, stall->second, StallUpdate(Update::E_NEWSTALL_ITEMDOWN, roleId, {gone}));
}

void World::EndStall(std::int32_t roleId) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    if (!IsStalling(roleId)) {
        found->second.link->Send(Messages::Alone(NET_G2C_REQUEST_NEW_STALL_END_RESULT{Refusal::kNotStalling}));
        return;
    }
    // The answer goes out before CloseStall, because by it the keeper's client drops its own
    // slots.
    found->second.link->Send(Messages::Alone(NET_G2C_REQUEST_NEW_STALL_END_RESULT{0}));
    CloseStall(roleId);
}

// Makes the role a watcher of the stall and sends it the contents; from then on TellStall reaches
// it with every change. Looking again at the same stall first removes the link and then sets it
// anew.
void World::LookAtStall(std::int32_t roleId, const NET_C2G_REQUEST_NEW_STALL_LOOK_OTHER& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    const std::int32_t keeperId = request.dwStallRoleID;
    // One stall at a time: the one looked at before hears no more of this role.
    if (const auto before = mWatching.find(roleId); before != mWatching.end()) {
        if (const auto old = mStalls.find(before->second); old != mStalls.end()) old->second.watchers.erase(roleId);
        mWatching.erase(before);
    }
    const auto stall = mStalls.find(keeperId);
    if (stall == mStalls.end()) {
        // A stall that has closed shows empty.
        player.link->Send(Messages::Alone(StallUpdate(Update::E_NEWSTALL_LOOK_OTHER, keeperId)));
        return;
    }
    // Both sides of the link are set together, as CloseStall and LeaveStalls expect to find them.
    stall->second.watchers.insert(roleId);
    mWatching[roleId] = keeperId;
    // The records of the items first, so that the list finds their details when it comes.
    NET_G2C_ROLE_UPDATE_CONTYPE_ITEM records{};
    records.dwRoleID = keeperId;
    records.nConType = static_cast<std::uint8_t>(ItemRules::kBag);
    const auto keeper = mPlayers.find(keeperId);
    for (const StallSlot& slot : stall->second.slots) {
        if (slot.IsEmpty()) continue;
        // A player's goods are looked up in its bag, a simulated keeper's in the stall's own
        // goods. A slot without a record, such as one sold out, sends no details but still appears
        // in the slot list.
        const StoredItem* stored = nullptr;
        if (keeper != mPlayers.end()) {
            stored = keeper->second.bag->Find(ItemRules::kBag, slot.serial);
        } else if (const auto goods = stall->second.goods.find(slot.serial); goods != stall->second.goods.end()) {
            stored = &goods->second;
        }
        if (!stored) continue;
        // Equipment travels in a list of its own, together with its extra data; other items go in
        // the plain list.
        if (stored->equip) {
            records.byEquip.push_back({stored->item, *stored->equip});
        } else {
            records.byData.push_back(stored->item);
        }
    }
    Replies told;
    Messages::Reply(told, records);
    Messages::Reply(told, StallUpdate(Update::E_NEWSTALL_LOOK_OTHER, keeperId, FilledSlots(stall->second)));
    player.link->Send(std::move(told));
}

// Checks what the buyer's client saw against the stall as it is now, then leaves the sale itself
// to SellAtStall. The answer goes out last, after the updates of a completed sale.
void World::BuyAtStall(std::int32_t roleId, const NET_C2G_REQUEST_NEW_STALL_BUY& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    const auto stall = mStalls.find(request.dwStallRoleID);
    const auto refusal = [&]() -> std::int32_t {
        if (request.dwStallRoleID == roleId) return Refusal::kOwnStall;
        if (stall == mStalls.end()) return Refusal::kNoSuchStall;
        const auto where = WhereIs(request.dwStallRoleID);
        // Buyer and keeper must be on the same map, and the buyer alive and in view.
        if (!player.inView || (player.state & Combat::kDead) != 0 || !where || where->first != player.mapId) {
            return Refusal::kCannotNow;
        }
        const auto index = StallRules::IndexOf(request.byIndex, stall->second.slots.size());
        if (!index) return Refusal::kBadSlot;
        const StallSlot& slot = stall->second.slots[*index];
        // The serial shows whether the slot still holds the item the buyer chose. If it was sold
        // and the slot filled anew, the number matches but the serial does not, and the sale is
        // refused.
        if (slot.IsEmpty() || slot.serial != request.n64Serial || slot.count == 0) return Refusal::kGone;
        // The price is the stall's own; one that differs was seen before a change.
        if (request.n32YuanBao != slot.price) return Refusal::kPriceChanged;
        // A refusal from the sale itself, such as too little money or a full bag, is passed on
        // unchanged.
        return SellAtStall(request.dwStallRoleID, *index, request.n16Count, roleId);
    }();
    player.link->Send(Messages::Alone(NET_G2C_REQUEST_NEW_STALL_BUY_RESULT{refusal}));
}

// Carries out one sale for player and simulated roles on either side, and gives 0 or the refusal.
// An id that is not in mPlayers is a simulated role: it has no purse or bag, so those steps are
// skipped. Everything that can refuse comes before the seller's goods, the money and the slot are
// touched, so a refused sale leaves them as they were.
std::int32_t World::SellAtStall(std::int32_t keeperId, std::size_t index, std::int32_t count, std::int32_t buyerId) {
    // The caller must have made sure that the stall and the slot exist, as at() throws otherwise.
    Stall& stall = mStalls.at(keeperId);
    StallSlot& slot = stall.slots.at(index);
    if (slot.IsEmpty() || slot.count == 0) return Refusal::kGone;
    if (count < 1 || count > slot.count) return Refusal::kBadCount;
    // The buyer pays the total and the seller gets it less the tax. If the total is 200 and the
    // tax 10, the buyer loses 200 and the seller gains 190.
    const std::int64_t total = StallRules::Total(slot.price, count);
    const std::int64_t income = total - StallRules::Tax(total, mOptions.stalls.taxPercent);
    const auto buyerEntry = mPlayers.find(buyerId);
    const auto sellerEntry = mPlayers.find(keeperId);
    Player* buyer = buyerEntry == mPlayers.end() ? nullptr : &buyerEntry->second;
    Player* seller = sellerEntry == mPlayers.end() ? nullptr : &sellerEntry->second;
    if (buyer && MoneyOf(*buyer, slot.coin) < total) return Refusal::kNotEnoughMoney;
    // Only the income after tax has to fit, since the tax is credited to nobody.
    if (seller && RoomFor(*seller, slot.coin) < income) return Refusal::kSellerPurseFull;

    const StoredItem* stored = nullptr;
    if (seller) {
        stored = seller->bag->Find(ItemRules::kBag, slot.serial);
    } else if (const auto goods = stall.goods.find(slot.serial); goods != stall.goods.end()) {
        stored = &goods->second;
    }
    // The slot's count is only a note of the offer. If fewer pieces are really there, the sale is
    // refused here instead of handing out more than the seller has.
    if (!stored || stored->item.n16Num < count) return Refusal::kGone;
    // The buyer's part keeps the item's record under a serial of its own.
    StoredItem part = *stored;
    // The count fits 16 bits, because it is no larger than the slot's own count.
    part.item.n16Num = static_cast<std::int16_t>(count);
    part.item.n64_serial = 0;
    Replies buyerTold;
    // The last step that can refuse, and the first that changes anything. It comes before the
    // seller's part, so with a full bag nobody has lost goods or money yet.
    if (buyer && !buyer->bag->Put(part, buyerTold)) return Refusal::kBagFull;

    Replies sellerTold;
    if (seller) {
        seller->bag->Take(slot.serial, static_cast<std::int16_t>(count), sellerTold);
        ChangeMoney(*seller, slot.coin, income, sellerTold);
    } else {
        // The keeper's record shrinks with the sale and goes at 0. The slot stays filled with
        // count 0, which marks it for TickStalls to restock.
        auto goods = stall.goods.find(slot.serial);
        goods->second.item.n16Num = static_cast<std::int16_t>(goods->second.item.n16Num - count);
        if (goods->second.item.n16Num == 0) stall.goods.erase(goods);
    }
    if (buyer) ChangeMoney(*buyer, slot.coin, -total, buyerTold);
    slot.count = static_cast<std::int16_t>(slot.count - count);
    // One time serves the whole stall and is not moved by later sell-outs. If one slot runs out at
    // 0:00 and another at 1:30, both are filled again at 2:00.
    if (!seller && slot.count == 0 && !mRestockAt.contains(keeperId))
        mRestockAt[keeperId] = mOptions.now() + kRestockAfter;
    sulo::Logger::Debug("game server: {0} bought {1} of item {2} at the stall of {3} for {4} of coin {5}", buyerId,
                        count, slot.tmpl, keeperId, total, slot.coin);

    if (buyer) buyer->link->Send(std::move(buyerTold));
    if (seller) seller->link->Send(std::move(sellerTold));
    // The slot's count is already lowered, so watchers receive what is left. This needs to come
    // before the slot is cleared below.
    TellStall(keeperId, stall, StallUpdate(Update::E_NEWSTALL_BUY, keeperId, {StallRules::ToWire(index, slot)}));
    // A player's stall takes no tap on a sold-out slot, so the slot comes down by itself and is free again; the
    // simulated keepers' goods come back instead.
    if (seller && slot.count == 0) {
        const tagNewStallData soldOut = StallRules::ToWire(index, slot);
        slot = {};
        TellStall(keeperId, stall, StallUpdate(Update::E_NEWSTALL_ITEMDOWN, keeperId, {soldOut}));
    }
    // The bags have changed on both sides, so each player's weight is sent and its items are
    // saved. Simulated roles have neither.
    if (buyer) {
        SendWeight(*buyer);
        SaveItems(*buyer);
    }
    if (seller) {
        SendWeight(*seller);
        SaveItems(*seller);
    }
    return 0;
}

// Brings a player's stall back in line with its bag when items have left the bag by another way
// than a sale. A slot whose item is gone is cleared, and one that offers more than is left is
// lowered: with 10 offered and 4 in the bag, it offers 4. More pieces in the bag do not raise the
// offer.
void World::ReconcileStall(const Player& player) {
    const auto stall = mStalls.find(player.role.id);
    if (stall == mStalls.end() || !player.bag) return;
    std::vector<tagNewStallData> gone;
    std::vector<tagNewStallData> fewer;
    for (std::size_t i = 0; i < stall->second.slots.size(); ++i) {
        StallSlot& slot = stall->second.slots[i];
        // A sold-out slot has nothing left in the bag to check.
        if (slot.IsEmpty() || slot.count == 0) continue;
        const StoredItem* stored = player.bag->Find(ItemRules::kBag, slot.serial);
        if (!stored) {
            // Gone slots are recorded before they are cleared, lowered ones after the new count is
            // set, because the first update names the old goods and the second the new count.
            gone.push_back(StallRules::ToWire(i, slot));
            slot = {};
        } else if (stored->item.n16Num < slot.count) {
            slot.count = stored->item.n16Num;
            fewer.push_back(StallRules::ToWire(i, slot));
        }
    }
    const std::int32_t keeperId = player.role.id;
    if (!gone.empty()) TellStall(keeperId, stall->second, StallUpdate(Update::E_NEWSTALL_ITEMDOWN, keeperId, gone));
    // The message of a purchase serves here too, as it carries the slot with its remaining count.
    if (!fewer.empty()) TellStall(keeperId, stall->second, StallUpdate(Update::E_NEWSTALL_BUY, keeperId, fewer));
}

std::vector<NET_SIS_stall_get_title> World::StallTitles(const NET_SIC_stall_get_title& request) const {
    std::vector<NET_SIS_stall_get_title> titles;
    for (const std::int32_t id : request.dwStallRoleID) {
        const auto stall = mStalls.find(id);
        // Ids without a stall are passed over, so the answer can be shorter than the request and
        // must be matched by role id.
        if (stall == mStalls.end()) continue;
        NET_SIS_stall_get_title title{};
        title.dwStallRoleID = id;
        sulo::CodingHelper::EncodeUnicode(stall->second.title, title.szTitle);
        titles.push_back(title);
    }
    return titles;
}

// The simulated keepers.

Stall World::KeeperStall(std::string_view keeperName, std::string title) {
    // The stall is only built here; the caller puts it into mStalls or takes single slots from it.
    Stall stall;
    stall.title = std::move(title);
    stall.slots.resize(static_cast<std::size_t>(mOptions.stalls.slots));
    const StallKeeper* keeper = KeeperNamed(keeperName);
    // Any other simulated player sells what the first keeper sells.
    const auto& goods = keeper ? keeper->goods : kStallKeepers[0].goods;
    // Stops at the shorter of the two, so goods beyond the last slot are left out.
    for (std::size_t i = 0; i < goods.size() && i < stall.slots.size(); ++i) {
        const Goods& offer = goods[i];
        // Each item gets a new serial, so a restocked slot differs from the sold-out one before it
        // and a purchase by the old serial is refused.
        auto made = ItemRules::Make(offer.tmpl, offer.count, ++mNextSerial, 0, 0, WallClockNow());
        // If the item cannot be made, its slot stays empty and the goods after it keep their own
        // places.
        if (!made) continue;
        // The serial joins the slot to its record in stall.goods, where SellAtStall and
        // LookAtStall find it.
        stall.slots[i] = {offer.tmpl, made->item.n64_serial, offer.count, offer.price, offer.coin};
        stall.goods.emplace(made->item.n64_serial, std::move(*made));
    }
    return stall;
}

// Creates the simulated keepers near the born point of the first map and gives each a stall.
// Without that map there are none, and mStallKeepers stays empty.
void World::SetupStallKeepers() {
    const WorldMap* town = FindMap(kFirstMap);
    if (!town) return;
    // Their goods take serials that no stored item has.
    mNextSerial = std::max(mNextSerial, mStore.LastItemSerial());
    const Clock::time_point now = mOptions.now();
    // The option is capped by the table, so a larger number still gives only as many keepers as
    // are listed.
    for (std::size_t i = 0; i < std::min(mOptions.stallKeepers, kStallKeepers.size()); ++i) {
        const StallKeeper& who = kStallKeepers[i];
        Resident keeper = SimulatedPlayer(mNextResidentId++, who.name, who.classType, who.sex, who.level);
        const Point born = town->Born().at;
        keeper.home = {born.x + who.offset.x, born.y + who.offset.y};
        // Where the planned place cannot be walked on, an open point near the born point takes its
        // stead.
        if (!town->IsWalkable(keeper.home)) keeper.home = OpenPointNear(*town, born, 2.0F);
        keeper.speed = 1.0F;
        keeper.facing = {0, -1};
        keeper.motion = {keeper.home, keeper.home, now, 0};
        const std::int32_t id = keeper.id;
        AddResident(std::move(keeper));
        // This list is where TickStalls and the sell command find a buyer.
        mStallKeepers.push_back(id);
        mStalls.emplace(id, KeeperStall(who.name, std::string(who.title)));
    }
    // The first purchase waits a full gap as well, counted from the setup.
    std::uniform_int_distribution<long> gap(kShortestPurchaseGap.count(), kLongestPurchaseGap.count());
    mNextKeeperPurchase = now + std::chrono::seconds(gap(mRandom));
}

// Does two separate jobs: it restocks the simulated keepers' stalls whose time has come, then lets
// a keeper buy at a player's stall if the next purchase is due.
void World::TickStalls(Clock::time_point now) {
    for (auto due = mRestockAt.begin(); due != mRestockAt.end();) {
        const auto stall = mStalls.find(due->first);
        const auto resident = mResidents.find(due->first);
        // An entry that is not due, or lacks its stall or resident, stays in the map and is tried
        // again at the next tick.
        if (now < due->second || stall == mStalls.end() || resident == mResidents.end()) {
            ++due;
            continue;
        }
        // The sold-out goods come down and fresh ones go up in their slots.
        Stall fresh = KeeperStall(resident->second.name, stall->second.title);
        std::vector<tagNewStallData> down;
        std::vector<tagNewStallData> up;
        for (std::size_t i = 0; i < stall->second.slots.size() && i < fresh.slots.size(); ++i) {
            StallSlot& slot = stall->second.slots[i];
            // Only sold-out slots are replaced. One with pieces left keeps its serial and count,
            // though a fresh item was made for it too.
            if (slot.IsEmpty() || slot.count > 0 || fresh.slots[i].IsEmpty()) continue;
            down.push_back(StallRules::ToWire(i, slot));
            // From here on slot holds the fresh serial, which the next line uses to bring the
            // matching record over.
            slot = fresh.slots[i];
            stall->second.goods.insert_or_assign(slot.serial, fresh.goods.at(slot.serial));
            up.push_back(StallRules::ToWire(i, slot));
        }
        // The id is copied first, because the erase moves due on to the next entry while the
        // messages still need this keeper.
        const std::int32_t keeperId = due->first;
        due = mRestockAt.erase(due);
        // The old goods are taken down before the new ones go up in the same slots. In the other
        // order the fresh goods would be removed again.
        if (!down.empty()) TellStall(keeperId, stall->second, StallUpdate(Update::E_NEWSTALL_ITEMDOWN, keeperId, down));
        if (!up.empty()) TellStall(keeperId, stall->second, StallUpdate(Update::E_NEWSTALL_ITEMUP, keeperId, up));
    }
    // Without keepers there is nobody to buy.
    if (mStallKeepers.empty() || now < mNextKeeperPurchase) return;
    std::uniform_int_distribution<long> gap(kShortestPurchaseGap.count(), kLongestPurchaseGap.count());
    // The next time is set before looking for goods, so a round without any, or with a refused
    // sale, waits for a new gap instead of trying again at every tick.
    mNextKeeperPurchase = now + std::chrono::seconds(gap(mRandom));
    // A keeper buys a little at a player's stall that has something left.
    std::vector<std::pair<std::int32_t, std::size_t>> wares;
    for (const auto& [keeperId, stall] : mStalls) {
        // Only players' stalls count, so the keepers do not buy from each other.
        if (!mPlayers.contains(keeperId)) continue;
        for (std::size_t i = 0; i < stall.slots.size(); ++i) {
            if (!stall.slots[i].IsEmpty() && stall.slots[i].count > 0) wares.emplace_back(keeperId, i);
        }
    }
    if (wares.empty()) return;
    // The draw is among slots, not stalls: a player with five filled slots is five times as likely
    // to be chosen as one with a single slot.
    const auto [keeperId, index] = wares[std::uniform_int_distribution<std::size_t>(0, wares.size() - 1)(mRandom)];
    // The count is drawn from 1 to the smaller of what is left and three: with 2 left it is 1 or
    // 2, with 10 left 1 to 3.
    const std::int32_t left = mStalls.at(keeperId).slots[index].count;
    const std::int32_t count =
        std::uniform_int_distribution<std::int32_t>(1, std::min(left, kMostBoughtAtOnce))(mRandom);
    const std::int32_t buyer =
        mStallKeepers[std::uniform_int_distribution<std::size_t>(0, mStallKeepers.size() - 1)(mRandom)];
    // The result is not used; after a refusal, for instance over a full purse, the keeper has just
    // bought nothing this time.
    SellAtStall(keeperId, index, count, buyer);
}

// Lists, opens and closes stalls and makes test sales by typed words. The list must hold at least
// one word, as the first is read at once. Another first word, or "stall" alone, gives nullopt; an
// unknown form after "stall" gets the usage line.
std::optional<std::string> World::StallCommand(Player& /*player*/, const std::vector<std::string>& words) {
    if (words[0] != "stall" || words.size() < 2) return std::nullopt;
    const std::string& what = words[1];
    if (what == "list" && words.size() == 2) {
        if (mStalls.empty()) return "no stall is open";
        std::string list;
        for (const auto& [id, stall] : mStalls) {
            std::size_t filled = 0;
            // Sold-out slots of simulated keepers count as filled here as well.
            for (const StallSlot& slot : stall.slots) filled += slot.IsEmpty() ? 0 : 1;
            list += sulo::Format("{0}{1} \"{2}\" ({3} slots filled)", list.empty() ? "" : "; ", NameOf(id), stall.title,
                                 filled);
        }
        return list;
    }
    if (what == "open" && words.size() >= 3) {
        const auto id = FindByName(words[2]);
        // A name that is not found leads to end(), so one test covers both an unknown name and one
        // that is no resident.
        const auto resident = id ? mResidents.find(*id) : mResidents.end();
        if (resident == mResidents.end() || !resident->second.isRole)
            return "no simulated player is called " + words[2];
        std::string title = resident->second.name + "'s";
        // The title may have several words, which are joined again with single spaces.
        if (words.size() > 3) {
            title = words[3];
            for (std::size_t i = 4; i < words.size(); ++i) title += " " + words[i];
        }
        // The length is counted in UTF-16 units. The title made from the name is tested too, so a
        // keeper with a long name needs a title of its own.
        if (sulo::Utf16Length(title) > StallRules::kMaxTitleLength) return "a title has 1 to 10 characters";
        // It stops where it stands.
        Resident& keeper = resident->second;
        StandResident(keeper, mOptions.now());
        // Home becomes the place where it stands and the radius 0, which ties the resident to the
        // spot of its stall.
        keeper.home = keeper.motion.to;
        keeper.radius = 0;
        // If the resident keeps a stall already, this replaces its goods and title, and OpenStall
        // carries the watchers over.
        OpenStall(keeper.id, KeeperStall(keeper.name, title));
        return sulo::Format("{0} keeps the stall \"{1}\"", keeper.name, title);
    }
    if (what == "close" && words.size() == 3) {
        const auto id = FindByName(words[2]);
        if (!id || !IsStalling(*id)) return words[2] + " keeps no stall";
        // A player's client gets the same answer as in EndStall, and before the closing for the
        // same reason. A simulated keeper has no client to tell.
        if (const auto keeper = mPlayers.find(*id); keeper != mPlayers.end()) {
            keeper->second.link->Send(Messages::Alone(NET_G2C_REQUEST_NEW_STALL_END_RESULT{0}));
        }
        CloseStall(*id);
        return words[2] + "'s stall is closed";
    }
    if (what == "sell" && (words.size() == 3 || words.size() == 4)) {
        // A simulated keeper buys at once at the player's stall: from the slot, or the first with goods left.
        const auto id = FindByName(words[2]);
        const auto stall = id ? mStalls.find(*id) : mStalls.end();
        if (stall == mStalls.end() || !mPlayers.contains(*id)) return words[2] + " is a player who keeps no stall";
        std::optional<std::size_t> index;
        if (words.size() == 4) {
            // A word that is no number becomes 0, which lies below the first slot and so gets the
            // same answer as any number out of range.
            index = StallRules::IndexOf(Parse<std::int32_t>(words[3]).value_or(0), stall->second.slots.size());
            if (!index) return "a slot is a number from 1 to " + std::to_string(stall->second.slots.size());
        } else {
            for (std::size_t i = 0; i < stall->second.slots.size() && !index; ++i) {
                if (!stall->second.slots[i].IsEmpty() && stall->second.slots[i].count > 0) index = i;
            }
        }
        // Covers both ways here: no slot with goods was found, or the slot asked for is empty or
        // sold out.
        if (!index || stall->second.slots[*index].IsEmpty() || stall->second.slots[*index].count == 0) {
            return "nothing is left to sell there";
        }
        // Without simulated keepers the buyer is 0. SellAtStall takes an id that is not in
        // mPlayers for a simulated role, so the seller is still paid.
        const std::int32_t buyer = mStallKeepers.empty() ? 0 : mStallKeepers.front();
        const std::int32_t code = SellAtStall(*id, *index, 1, buyer);
        if (code != 0) return sulo::Format("the sale was refused with E_Stall_{0}", code);
        // The index counts from 0, so 1 is added to show the number that the command itself takes.
        return sulo::Format("{0} sold one from slot {1}", words[2], *index + 1);
    }
    return "stall list | stall open NAME [TITLE] | stall close NAME | stall sell ROLE [SLOT]";
}

}  // namespace sandbox
