// The trading house: pages of listings, purchases, the players' own listings and the simulated sellers who stock it.
#include <algorithm>
#include <array>

#include "gameConfigs/ItemTmpl.h"
#include "gameProtocal/chat/Chat.h"
#include "gameProtocal/role/Money.h"
#include "sandbox/CommandWords.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/RoleState.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Logger.h"
#include "sulo.CoreModule/Unicode.h"

namespace sandbox {
namespace {

using namespace nolt::trading;
using game::data::config::ItemTmpl;
using Refusal = TradingRefusal;
using States = TradingHouse::States;

/// The chat's system channel.
constexpr std::int32_t kSystemChannel = 0x100;

/// A simulated seller of the trading house. Its id lies beyond every role's and resident's, so that no client takes
/// its listings for its own.
struct Merchant {
    std::int32_t id;
    std::string_view name;
};
// TickTrading deals new listings round these four by index, and the console's "buy" verb always
// buys as the first of them, so the order matters. All four ids still fit in 32 signed bits, which
// end at 2,147,483,647.
constexpr std::array<Merchant, 4> kMerchants{
    {{2'100'000'001, "Marguerite"}, {2'100'000'002, "Osric"}, {2'100'000'003, "Tamsin"}, {2'100'000'004, "Bram"}}};

/// What the simulated sellers offer: a template and the most that one listing holds.
struct Ware {
    std::int32_t tmpl;
    std::int16_t mostCount;
};
// TickTrading picks from this table by position, so the rows' order decides what goes up first.
// The size must match the rows: with fewer rows than 30 the tail would be filled with template 0.
constexpr std::array<Ware, 30> kWares{{
    {1001, 20},   {1002, 20},   {1003, 10},   {1004, 10},   {1005, 5},    {1006, 1},    {1101, 10},   {1201, 1},
    {1202, 1},    {1203, 1},    {1204, 1},    {1301, 5},    {1302, 5},    {1303, 3},    {1304, 1},    {1401, 30},
    {1402, 30},   {1502, 20},   {1503, 1},    {1601, 5},    {9110101, 1}, {9120101, 1}, {9110201, 1}, {9210101, 1},
    {9300101, 1}, {9310001, 1}, {9400302, 1}, {9400002, 1}, {9400101, 1}, {9400003, 1},
}};

// How often listings are looked at, and how long the simulated sellers take between two purchases at most and at
// least.
constexpr std::chrono::seconds kCheckGap{1};
// The least gap also serves as the wait before the very first simulated purchase.
constexpr std::chrono::seconds kLeastPurchaseGap{90};
constexpr std::chrono::seconds kMostPurchaseGap{240};
// A fair price lies this many percent around the recommended one.
constexpr std::int32_t kPriceSpread = 20;
constexpr std::int32_t kPercent = 100;
constexpr std::int64_t kSecondsAnHour = 3'600;

// Null means that the id belongs to no simulated seller, and the rest of the code then treats it
// as a player's. The pointer leads into the constant table, so it stays valid for the whole run.
const Merchant* FindMerchant(std::int32_t id) {
    const auto found = std::ranges::find(kMerchants, id, &Merchant::id);
    return found == kMerchants.end() ? nullptr : &*found;
}

// Upper and lower case count as equal, but the whole name must match: "osric" finds Osric, "osr"
// finds nobody. The cast to unsigned char is needed because tolower is undefined for negative
// values.
const Merchant* FindMerchant(std::string_view name) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    const auto found = std::ranges::find_if(kMerchants, [&](const Merchant& merchant) {
        return std::ranges::equal(merchant.name, name, {}, lower, lower);
    });
    return found == kMerchants.end() ? nullptr : &*found;
}

/// The stored item as a listing carries it, and back.
TradingHouse::ItemRecord ToRecord(const StoredItem& stored) {
    // The record starts zeroed, so an item without equipment data leaves equipSpec at zeros
    // instead of leftovers.
    TradingHouse::ItemRecord record{};
    record.sItem = stored.item;
    if (stored.equip) record.equipSpec = *stored.equip;
    return record;
}

// A record has room for equipment data whether or not the item uses it, so the template decides if
// that part comes back. An item whose template is not found returns without it.
StoredItem ToStored(const TradingHouse::ItemRecord& record) {
    StoredItem stored{record.sItem, std::nullopt};
    const ItemTmpl* tmpl = ItemTmpl::Find(record.sItem.dw_data_id);
    if (tmpl && tmpl->IsEquipment()) stored.equip = record.equipSpec;
    return stored;
}

/// Whether a template may be listed at all.
bool IsTradable(const ItemTmpl& tmpl) {
    // A top price of 0 would leave no price to ask, since ListForTrading accepts no unit price
    // below 1.
    return tmpl.putawayBool != 0 && tmpl.maxPrice > 0;
}

/// Whether the seller may take back the item of a listing in that state.
bool IsCollectable(std::int32_t state) {
    // A listing on sale must be withdrawn first. One that has sold out must stay excluded: Sell
    // then writes the number sold into its item count, so giving it back would hand out goods that
    // the buyers already hold.
    return state == States::ETT_TradingDown || state == States::ETT_TradingOverTime || state == States::ETT_TradingBuy;
}

sulo::PacketPtr SystemLine(std::string_view text) {
    nolt::NET_S2C_HearSayChannel3D line{};
    line.nChannel = kSystemChannel;
    const std::u16string units = sulo::ToUtf16(text);
    line.cBuffer.assign(units.begin(), units.end());
    return sulo::Packet::Creat(line, false);
}

}  // namespace

void World::LoadTradingPage(std::int32_t roleId, const NET_C2G_Load_Trading_Buy_Item& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    TradingHouse::Query query;
    query.key.assign(request.Key.begin(), request.Key.end());
    query.ascending = request.bIsPrice;
    query.page = request.ScrollIndex;
    found->second.link->Send(Messages::Alone(mTrading.Page(query)));
}

void World::SearchTrading(std::int32_t roleId, const NET_C2G_Trading_Load_Search_Item& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    TradingHouse::Query query;
    // The keyword fills its field from the front; the units after its end are zero.
    const auto end = std::ranges::find(request.Key, u'\0');
    // A keyword that fills the field has no zero after it; the search for one then stops at the
    // field's end and the whole field is taken.
    query.key.assign(request.Key.begin(), end);
    query.ascending = request.bIsPrice;
    // A search names no page, unlike LoadTradingPage, so the query keeps its default one.
    query.templates = request.dwItemId;
    found->second.link->Send(Messages::Alone(mTrading.Page(query)));
}

void World::BuyFromTrading(std::int32_t roleId, const NET_C2G_Trading_BuyItem& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    const std::int32_t code = Sell(request.n64Serial, roleId, request.num, request.dwYuanBao);
    NET_G2C_Trading_BuyItem answer{};
    answer.msgInfo = code;
    // The listing is looked up afresh because Sell may have changed or removed it. A simulated
    // seller's listing that has just sold out is gone by now, and the answer then carries the bare
    // serial, even though the purchase went through.
    if (const auto* listing = mTrading.Find(request.n64Serial)) {
        answer.item = TradingHouse::ShortRecord(*listing);
        answer.nState = listing->state;
    } else {
        answer.item.n64Serial = request.n64Serial;
    }
    found->second.link->Send(Messages::Alone(answer));
}

// Players' purchases, the simulated buyers and the console's "buy" verb all end here. The result
// is 0 or a refusal code. Everything that can refuse comes before any money moves or the listing
// changes, so a refused purchase leaves the house as it was; keep new checks above that point.
std::int32_t World::Sell(std::int64_t serial, std::int32_t buyerId, std::int16_t count, std::int64_t total) {
    const TradingHouse::Listing* found = mTrading.Find(serial);
    if (!found) return Refusal::kNoSuchListing;
    if (found->state != States::ETT_TradingUP) return Refusal::kNotOnSale;
    if (found->sellerId == buyerId) return Refusal::kOwnListing;
    if (count < 1 || count > found->Count()) return Refusal::kBadCount;
    // The house reckons the price itself: what the buyer offers must be exactly its own reckoning.
    const std::int64_t price = static_cast<std::int64_t>(found->unitPrice) * count;
    // Five pieces at 200 must be offered at exactly 1000. A mismatch is refused, not corrected, so
    // a buyer never pays a sum other than the one sent.
    if (price != total) return Refusal::kPriceChanged;
    // From here on the work is done on a copy, which reaches the house only through Put at the
    // end.
    TradingHouse::Listing listing = *found;
    // The buyer pays the full price and the seller gets what the tax leaves: were the tax on 1000
    // to come to 50, the proceeds would be 950.
    const std::int64_t proceeds = price - mTrading.Terms().Tax(price);

    const bool isMerchantBuyer = FindMerchant(buyerId) != nullptr;
    const bool isMerchantSeller = FindMerchant(listing.sellerId) != nullptr;
    Player* buyer = nullptr;
    if (!isMerchantBuyer) {
        const auto online = mPlayers.find(buyerId);
        if (online == mPlayers.end() || !online->second.bag) return Refusal::kNoSuchListing;
        buyer = &online->second;
    }
    // The limit is put as a subtraction so that the check needs no sum beyond 32 bits. With
    // proceeds of 950 the seller may already own at most 2,147,482,697. Simulated sellers have no
    // purse and skip this.
    if (!isMerchantSeller && mStore.Yuanbao(listing.sellerId) > std::numeric_limits<std::int32_t>::max() - proceeds) {
        return Refusal::kSellerRich;
    }

    // The pieces bought make a new stack of their own, with the record of the listed item.
    StoredItem bought = ToStored(listing.item);
    // Pieces left in the listing keep its serial, so the bought stack must not carry the same one.
    bought.item.n64_serial = 0;
    bought.item.n16Num = count;
    if (buyer) {
        if (MoneyOf(*buyer, Coin::kYuanbao) < price) return Refusal::kTooFewYuanbao;
        Replies told;
        // The purse is checked before this and charged after it: a poor buyer gets no goods, and a
        // full bag costs nothing. On refusal the collected replies are dropped unsent.
        if (!buyer->bag->Put(bought, told)) return Refusal::kBagFull;
        ChangeMoney(*buyer, Coin::kYuanbao, -price, told);
        buyer->link->Send(std::move(told));
        SaveItems(*buyer);
    }

    listing.buyerId = buyerId;
    // The sold count runs on over several purchases. With 20 listed, buying 5 leaves 15 and sold
    // at 5; buying the other 15 leaves 0, so the state changes and the item count is set back to
    // 20, the total sold. That total is capped because the item's count has only 16 bits.
    listing.sold += count;
    listing.item.sItem.n16Num = static_cast<std::int16_t>(listing.Count() - count);
    if (listing.Count() == 0) {
        listing.state = States::ETT_TradingSell;
        listing.item.sItem.n16Num = static_cast<std::int16_t>(std::min<std::int32_t>(listing.sold, INT16_MAX));
    }
    // The end iterator stands for two cases, a simulated seller and a player who is away. Both
    // skip the news below, but only the absent player is credited through the store.
    const auto seller = isMerchantSeller ? mPlayers.end() : mPlayers.find(listing.sellerId);
    if (!isMerchantSeller && seller == mPlayers.end()) {
        // Checked above: the purse has room for it.
        mStore.ChangeYuanbao(listing.sellerId, proceeds);
        // The sum is kept with the listing until TellTradingSales reports it; the money itself has
        // already been paid.
        listing.untold += proceeds;
    }
    // A simulated seller's listing that has sold goes at once; nobody takes note of it.
    if (isMerchantSeller && listing.state == States::ETT_TradingSell) {
        mTrading.Remove(serial);
    } else {
        mTrading.Put(listing);
    }
    sulo::Logger::Debug("game server: role {0} bought {1} of listing {2} for {3}", buyerId, count, serial, price);
    if (seller == mPlayers.end()) return 0;

    Replies news;
    ChangeMoney(seller->second, Coin::kYuanbao, proceeds, news);
    const ItemTmpl* tmpl = ItemTmpl::Find(listing.item.sItem.dw_data_id);
    const std::string what =
        sulo::Format("{0} × {1}", count, tmpl ? tmpl->name : std::to_string(listing.item.sItem.dw_data_id));
    news.push_back(SystemLine(
        sulo::Format("Sold {0} in the trading house for {1} gems ({2} after the tax).", what, price, proceeds)));
    NET_G2C_Delete_Trading_Role_Down change{};
    change.n64Serial = serial;
    // After a partial sale this is still the on-sale state, so the client learns of the sale from
    // isBuy and not from a change of state.
    change.nState = listing.state;
    change.tOvertime = PackServerDate(listing.endsAt);
    change.isBuy = true;
    Messages::Reply(news, change);
    // The own list shows the counts left; a sold listing stays in it until the seller asks for the list.
    Messages::Reply(news, NET_G2C_Load_Trading_Role_Up{mTrading.OwnListings(listing.sellerId, false)});
    seller->second.link->Send(std::move(news));
    return 0;
}

void World::ListForTrading(std::int32_t roleId, const NET_C2G_Trading_Up& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end() || !found->second.bag) return;
    Player& player = found->second;
    NET_G2C_Trading_Up answer{};
    // Set ahead of the checks, so that refusals carry the serial too.
    answer.nOld64_serial = request.n64Serial;
    const auto refuse = [&](std::int32_t code) {
        answer.msgInfo = code;
        player.link->Send(Messages::Alone(answer));
    };
    // All checks run before the item leaves the bag. After that come the removal, the fee and the
    // new listing, none of which is undone.
    const StoredItem* item = player.bag->Find(ItemRules::kBag, request.n64Serial);
    if (!item) return refuse(Refusal::kNotInBag);
    const ItemTmpl* tmpl = ItemTmpl::Find(item->item.dw_data_id);
    // The template named by the client must agree with the item really found under that serial,
    // and a bound item cannot be listed.
    if (!tmpl || item->item.dw_data_id != request.dwItemId || !IsTradable(*tmpl) || item->item.byBind != 0) {
        return refuse(Refusal::kNotTradable);
    }
    // Part of a stack cannot be listed: 5 out of a stack of 8 is refused. The removal below relies
    // on this, since it names a serial and no count.
    if (request.nNumber != item->item.n16Num) return refuse(Refusal::kWholeStack);
    if (request.nUnitPrice < std::max(tmpl->bottomPrice, 1) || request.nUnitPrice > tmpl->maxPrice) {
        return refuse(Refusal::kPriceOutOfRange);
    }
    // Widening comes before the multiplication, or the product could overflow before it is
    // checked. At 3,000,000 apiece, 999 pieces come to 2,997,000,000, which is over the limit.
    const std::int64_t total = static_cast<std::int64_t>(request.nUnitPrice) * request.nNumber;
    // A buyer's total travels in 32 bits.
    if (total > std::numeric_limits<std::int32_t>::max()) return refuse(Refusal::kTotalTooLarge);
    if (mTrading.CountOf(roleId) >= TradingHouse::kMostListings) return refuse(Refusal::kTooManyListings);
    // The fee is reckoned on the total asked and paid in silver, while sales are paid in yuanbao.
    // Withdrawing or taking back the listing does not return it.
    const std::int64_t fee = mTrading.Terms().Fee(total);
    if (player.silver < fee) return refuse(Refusal::kCannotPayFee);

    Replies told;
    // The item found earlier must not be read after this, as it has left the bag; what follows
    // uses the removed copy and the request.
    auto taken = player.bag->Remove(ItemRules::kBag, request.n64Serial, told);
    if (fee > 0) ChangeMoney(player, Coin::kSilver, -fee, told);
    TradingHouse::Listing listing;
    listing.item = ToRecord(*taken);
    listing.sellerId = roleId;
    listing.unitPrice = request.nUnitPrice;
    listing.listedAt = WallClockNow();
    // Times here are in Unix seconds, so a term of 24 hours would add 86,400.
    listing.endsAt = listing.listedAt + mTrading.Terms().hours * kSecondsAnHour;
    mTrading.Put(listing);
    SaveItems(player);
    answer.item = mTrading.Record(listing);
    Messages::Reply(told, answer);
    player.link->Send(std::move(told));
    sulo::Logger::Debug("game server: role {0} lists {1} of {2} at {3} for a fee of {4}", roleId, request.nNumber,
                        request.dwItemId, request.nUnitPrice, fee);
}

void World::SendOwnListings(std::int32_t roleId) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    NET_G2C_Load_Trading_Role_Up answer{};
    // True marks a list that the seller asked for; Sell passes false when it sends the list
    // unasked.
    answer.item = mTrading.OwnListings(roleId, true);
    found->second.link->Send(Messages::Alone(answer));
}

// Withdrawing only ends the sale. The item stays in the listing until TakeBack fetches it, so no
// bag space is needed here. Someone else's listing gets the same refusal as one that does not
// exist.
void World::WithdrawListing(std::int32_t roleId, const NET_C2G_Delete_Trading_Role_Down& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    NET_G2C_Delete_Trading_Role_Down answer{};
    answer.n64Serial = request.n64Serial;
    const TradingHouse::Listing* listing = mTrading.Find(request.n64Serial);
    if (!listing || listing->sellerId != roleId) {
        answer.msgInfo = Refusal::kNoSuchListing;
    } else if (listing->state != States::ETT_TradingUP) {
        answer.msgInfo = Refusal::kNotOnSale;
        answer.nState = listing->state;
    } else {
        TradingHouse::Listing withdrawn = *listing;
        withdrawn.state = States::ETT_TradingDown;
        mTrading.Put(withdrawn);
        answer.nState = withdrawn.state;
        answer.tOvertime = PackServerDate(withdrawn.endsAt);
    }
    found->second.link->Send(Messages::Alone(answer));
}

// The item enters the bag before the listing is removed, so a full bag leaves the listing there
// for another try. A player without a bag is refused in the same way. Replies are only collected;
// the caller sends them.
std::int32_t World::TakeBack(Player& player, std::int64_t serial, Replies& told) {
    const TradingHouse::Listing* listing = mTrading.Find(serial);
    if (!listing || listing->sellerId != player.role.id) return Refusal::kNoSuchListing;
    if (!IsCollectable(listing->state)) return Refusal::kCannotTakeBack;
    if (!player.bag || !player.bag->Put(ToStored(listing->item), told)) return Refusal::kBagFull;
    mTrading.Remove(serial);
    SaveItems(player);
    return 0;
}

void World::TakeBackListing(std::int32_t roleId, const NET_C2G_Trading_One_Get_Item& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Replies told;
    const std::int32_t code = TakeBack(found->second, request.n64Serial, told);
    Messages::Reply(told, NET_G2C_Trading_One_Get_Item{request.n64Serial, code});
    found->second.link->Send(std::move(told));
}

void World::TakeBackListings(std::int32_t roleId, const NET_C2G_Trading_All_Get_Item& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Replies told;
    std::int32_t code = 0;
    for (const std::int64_t serial : request.n64Serial) {
        const std::int32_t one = TakeBack(found->second, serial, told);
        if (one == 0) Messages::Reply(told, NET_G2C_Trading_One_Get_Item{serial, 0});
        // The first refusal is kept as the overall code, yet later serials are still tried. If the
        // second of three fails, the first and third are returned and the code is the second's. A
        // serial sent twice fails the second time, as its listing is gone.
        if (code == 0) code = one;
    }
    Messages::Reply(told, NET_G2C_Trading_All_Get_Item{code});
    found->second.link->Send(std::move(told));
}

// This uses the same state test as TakeBack, so what it shows can be fetched as long as the bag
// has room.
NET_G2C_Load_Trading_Role_Get_Item World::CollectableListings(std::int32_t roleId) const {
    NET_G2C_Load_Trading_Role_Get_Item answer{};
    for (const TradingHouse::Listing* listing : mTrading.Of(roleId)) {
        if (IsCollectable(listing->state)) answer.item.push_back(TradingHouse::ShortRecord(*listing));
    }
    return answer;
}

// Sums from several listings are joined into one line: 950 and 380 are told as 1330. Each is set
// to zero in the house, so the next call does not tell it again.
void World::TellTradingSales(Player& player) {
    std::int64_t earned = 0;
    for (const TradingHouse::Listing* listing : mTrading.Of(player.role.id)) {
        if (listing->untold == 0) continue;
        earned += listing->untold;
        TradingHouse::Listing told = *listing;
        told.untold = 0;
        mTrading.Put(told);
    }
    if (earned == 0) return;
    Replies news;
    news.push_back(
        SystemLine(sulo::Format("While you were away the trading house sold goods of yours for {0} gems.", earned)));
    player.link->Send(std::move(news));
}

// The listing is built but not yet put up; the caller must Put it. Nothing is returned for an
// unknown or untradable template, a count below 1 or an item that cannot be made.
std::optional<TradingHouse::Listing> World::MerchantListing(std::int32_t merchantId, std::int32_t tmplId,
                                                            std::int16_t count, std::int32_t unitPrice) {
    const ItemTmpl* tmpl = ItemTmpl::Find(tmplId);
    if (!tmpl || !IsTradable(*tmpl) || count < 1) return std::nullopt;
    // The counter is first raised to the highest serial stored for items or listings: from 50, 72
    // and 68 it becomes 72, and the new item gets 73. Keeping the counter also separates listings
    // made in one batch, which are not stored yet.
    mNextSerial = std::max({mNextSerial, mStore.LastItemSerial(), mStore.LastListingSerial()});
    const auto made = ItemRules::Make(tmplId, count, ++mNextSerial, 0, 0, WallClockNow());
    if (!made) return std::nullopt;
    TradingHouse::Listing listing;
    listing.item = ToRecord(*made);
    listing.sellerId = merchantId;
    // An unsuitable price is pulled into the template's range, where a player's would be refused:
    // with bounds of 50 and 200, 240 becomes 200.
    listing.unitPrice = std::clamp(unitPrice, std::max(tmpl->bottomPrice, 1), tmpl->maxPrice);
    listing.listedAt = WallClockNow();
    listing.endsAt = listing.listedAt + mTrading.Terms().hours * kSecondsAnHour;
    return listing;
}

// Two clocks are at work: the passed time spaces the checks and purchases, while the wall clock
// decides which listings have run out. Expiry comes before stocking, so that the places it frees
// are counted as empty in the same check.
void World::TickTrading(Clock::time_point now) {
    if (now < mNextTradingCheck) return;
    mNextTradingCheck = now + kCheckGap;
    const std::int64_t unixNow = WallClockNow();
    std::vector<std::int64_t> unsold;
    for (const std::int64_t serial : mTrading.Expire(unixNow)) {
        const TradingHouse::Listing* listing = mTrading.Find(serial);
        if (FindMerchant(listing->sellerId)) {
            // Serials are gathered here and removed together after the loop. A player's expired
            // listing stays in the house for its seller to collect, and a seller who is away gets
            // no message.
            unsold.push_back(serial);
            continue;
        }
        const auto seller = mPlayers.find(listing->sellerId);
        if (seller == mPlayers.end()) continue;
        NET_G2C_Delete_Trading_Role_Down change{};
        change.n64Serial = serial;
        change.nState = listing->state;
        change.tOvertime = PackServerDate(listing->endsAt);
        seller->second.link->Send(Messages::Alone(change));
    }
    // The simulated sellers take theirs back at once.
    if (!unsold.empty()) mTrading.Remove(unsold);

    // The simulated sellers keep their stock up, a ware of the list at a fair price at a time.
    std::size_t stocked = 0;
    for (const TradingHouse::Listing* listing : mTrading.OnSale()) {
        if (FindMerchant(listing->sellerId)) ++stocked;
    }
    // At the start the whole stock goes up at once; after, one listing a check.
    const std::size_t wanted = mOptions.tradingStock;
    std::vector<TradingHouse::Listing> stock;
    // An empty batch always allows one pass; more passes need the flag still unset. With 40 wanted
    // and 37 on sale, a later check adds one, and three checks fill the gap.
    for (; stocked < wanted && (stock.empty() || !mIsTradingStocked); ++stocked) {
        // The choice follows the number on sale, not what was sold. At 37 the ware is at index 7,
        // template 1201, and the seller at index 1, Osric.
        const Ware& ware = kWares[stocked % kWares.size()];
        const ItemTmpl* tmpl = ItemTmpl::Find(ware.tmpl);
        if (!tmpl) break;
        std::uniform_int_distribution<std::int32_t> spread(kPercent - kPriceSpread, kPercent + kPriceSpread);
        std::uniform_int_distribution<std::int32_t> counts(1, ware.mostCount);
        // A recommended price of 250 gives 200 to 300. Division rounds down, and the floor of 1
        // catches very cheap wares; MerchantListing then applies the template's own bounds.
        const std::int32_t price = std::max(1, tmpl->recommendPrice * spread(mRandom) / kPercent);
        const auto& merchant = kMerchants[stocked % kMerchants.size()];
        auto listing = MerchantListing(merchant.id, ware.tmpl, static_cast<std::int16_t>(counts(mRandom)), price);
        if (!listing) break;
        stock.push_back(std::move(*listing));
    }
    if (!stock.empty()) mTrading.Put(stock);
    mIsTradingStocked = true;

    // Now and then a simulated buyer takes a player's listing whole, so that a player alone sees a sale.
    if (!mOptions.tradingBuyers) return;
    // The first check with buyers switched on only sets the time, so no purchase comes in the
    // first 90 seconds.
    if (mNextMerchantPurchase == Clock::time_point{}) mNextMerchantPurchase = now + kLeastPurchaseGap;
    if (now < mNextMerchantPurchase) return;
    std::uniform_int_distribution<std::int64_t> gap(kLeastPurchaseGap.count(), kMostPurchaseGap.count());
    // The next time is drawn before looking for a listing, so a check that finds none, or whose
    // purchase is refused, waits out another full gap.
    mNextMerchantPurchase = now + std::chrono::seconds(gap(mRandom));
    std::vector<const TradingHouse::Listing*> players;
    for (const TradingHouse::Listing* listing : mTrading.OnSale()) {
        if (!FindMerchant(listing->sellerId)) players.push_back(listing);
    }
    // Without this return the upper bound below, size minus one, would wrap round to a huge
    // number.
    if (players.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, players.size() - 1);
    const TradingHouse::Listing* chosen = players[pick(mRandom)];
    std::uniform_int_distribution<std::size_t> buyers(0, kMerchants.size() - 1);
    // The offer is the exact price of all that is left, as Sell demands. The result is ignored: a
    // refusal, such as for a seller whose purse is too full, changes nothing.
    Sell(chosen->Serial(), kMerchants[buyers(mRandom)].id, chosen->Count(),
         static_cast<std::int64_t>(chosen->unitPrice) * chosen->Count());
}

// Nothing is returned when the words are not a trading command; any other outcome, errors
// included, is a text. A known verb with the wrong number of words falls through to the usage line
// at the end.
std::optional<std::string> World::TradingCommand(Player& player, const std::vector<std::string>& words) {
    if (words.size() < 2 || words[0] != "trading") return std::nullopt;
    const std::string& verb = words[1];
    const auto listingOf = [&](const std::string& word) -> const TradingHouse::Listing* {
        const auto serial = Parse<std::int64_t>(word);
        return serial ? mTrading.Find(*serial) : nullptr;
    };
    if (verb == "list" && (words.size() == 5 || words.size() == 6)) {
        const Merchant* merchant = FindMerchant(words[2]);
        if (!merchant) return "no simulated seller is called " + words[2];
        const auto tmpl = Parse<std::int32_t>(words[3]);
        const auto price = Parse<std::int32_t>(words[4]);
        const auto count = words.size() == 6 ? Parse<std::int16_t>(words[5]) : std::optional<std::int16_t>(1);
        if (!tmpl || !price || !count) return "trading list SELLER TMPL PRICE [COUNT] takes numbers";
        const auto listing = MerchantListing(merchant->id, *tmpl, *count, *price);
        if (!listing) return "the item " + words[3] + " cannot be listed";
        mTrading.Put(*listing);
        return sulo::Format("{0} lists {1} of {2} as listing {3}", merchant->name, *count, *tmpl, mNextSerial);
    }
    if (verb == "expire" && words.size() == 3) {
        const TradingHouse::Listing* listing = listingOf(words[2]);
        if (!listing || listing->state != States::ETT_TradingUP) return "no listing on sale is numbered " + words[2];
        TradingHouse::Listing ended = *listing;
        // Ending the listing now and clearing the check time sends it through the ordinary expiry
        // in TickTrading. That same pass may also restock the house or make a simulated purchase.
        ended.endsAt = WallClockNow();
        mTrading.Put(ended);
        mNextTradingCheck = {};
        TickTrading(mOptions.now());
        return "listing " + words[2] + " has run out";
    }
    if (verb == "buy" && words.size() == 3) {
        const TradingHouse::Listing* listing = listingOf(words[2]);
        if (!listing) return "no listing is numbered " + words[2];
        const std::int16_t count = listing->Count();
        const std::int64_t total = static_cast<std::int64_t>(listing->unitPrice) * count;
        // As the buyer is the first simulated seller, her own listings are refused. Others' can be
        // bought, whether a player's or a simulated seller's.
        const std::int32_t code = Sell(listing->Serial(), kMerchants.front().id, count, total);
        if (code != 0) return sulo::Format("the purchase was refused with E_Trading_{0}", code);
        return sulo::Format("{0} bought listing {1}", kMerchants.front().name, words[2]);
    }
    if (verb == "yuanbao" && words.size() == 3) {
        const auto amount = Parse<std::int64_t>(words[2]);
        if (!amount || *amount < 0 || *amount > std::numeric_limits<std::int32_t>::max()) {
            return "yuanbao is a whole number from 0 up";
        }
        Replies told;
        // ChangeMoney takes a difference, not a balance: from 300, asking for 1000 adds 700, and
        // asking for 0 takes 300 away.
        ChangeMoney(player, Coin::kYuanbao, *amount - MoneyOf(player, Coin::kYuanbao), told);
        player.link->Send(std::move(told));
        return sulo::Format("{0} has {1} gems", player.role.name, *amount);
    }
    if (verb == "listings" && words.size() == 2) {
        std::string text = sulo::Format("{0} listings on sale", mTrading.OnSale().size());
        // The opening count covers every seller's listings on sale, while the details that follow
        // are the player's own, with their states.
        for (const TradingHouse::Listing* listing : mTrading.Of(player.role.id)) {
            text += sulo::Format("; {0}: {1} × {2} at {3}, state {4}", listing->Serial(), listing->Count(),
                                 listing->item.sItem.dw_data_id, listing->unitPrice, listing->state);
        }
        return text;
    }
    return "trading list SELLER TMPL PRICE [COUNT] | expire SERIAL | buy SERIAL | yuanbao N | listings";
}

}  // namespace sandbox
