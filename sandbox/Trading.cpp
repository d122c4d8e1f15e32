/*
 * Keeps the listings of a trading house in a map by serial and mirrors each change to the store,
 * which the constructor reads back at the start. Lookups, pages and lists are answered from the
 * map alone; Put, Remove and Expire change the map and then write the store. A sold or expired
 * listing stays in the map until a Remove, which OwnListings also does for the sold ones it has
 * shown when noting. TradingTerms holds the rates, falling back to its defaults value by value.
 */
#include "sandbox/Trading.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "gameConfigs/ItemTmpl.h"
#include "sandbox/RoleRecord.h"
#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Logger.h"
#include "sulo.CoreModule/Unicode.h"

namespace sandbox {
namespace {

using game::data::config::ItemTmpl;
using nolt::trading::tagTradingGetItemDataMsg;
using nolt::trading::tagTradingItemDataMsg;

constexpr std::int64_t kPercent = 100;
constexpr std::int32_t kSkillBook = ItemRules::kSkillBook;

// Families of plain items by the hundreds of their template ids.
constexpr std::int32_t kPotions = 10;
constexpr std::int32_t kScrolls = 11;
constexpr std::int32_t kBooks = 12;
constexpr std::int32_t kGems = 13;
constexpr std::int32_t kFirstMaterials = 14;
constexpr std::int32_t kLastMaterials = 16;
constexpr std::int32_t kGuides = 18;
constexpr std::int32_t kFamilyWidth = 100;

// Worn positions of equipment: the weapon hand, the pieces of armour up to the belt, the jewellery of neck and
// fingers.
constexpr std::int32_t kWeaponPosition = ItemRules::kRightHand;
constexpr std::int32_t kLastArmourPosition = 7;
constexpr std::int32_t kNeck = 8;
constexpr std::int32_t kLastOrnamentPosition = ItemRules::kFinger2;

// Yields nothing for a member that is absent, not an integer, negative or above the 32-bit range,
// so that value_or in Load keeps the default for that one value. The type is checked first because
// get would throw on a string, for example.
std::optional<std::int32_t> IntMember(const nlohmann::json& config, const char* name) {
    const auto member = config.find(name);
    if (member == config.end() || !member->is_number_integer()) return std::nullopt;
    const auto value = member->get<std::int64_t>();
    if (value < 0 || value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

TradingTerms TradingTerms::Load(const std::filesystem::path& contentDir) {
    TradingTerms terms;
    std::ifstream file(contentDir / "config" / "GAMECFG.json");
    if (!file) return terms;
    // With exceptions off, broken text comes back as a discarded value, which is no object either
    // and so ends in the same warning.
    const auto config = nlohmann::json::parse(file, nullptr, false);
    if (!config.is_object()) {
        sulo::Logger::Warn("game server: the game configuration is no JSON object; the trading house keeps its terms");
        return terms;
    }
    terms.tax = IntMember(config, "trade_tax").value_or(terms.tax);
    terms.feeRatio = IntMember(config, "tradeingManagerCostRatio").value_or(terms.feeRatio);
    terms.feeMax = IntMember(config, "tradeingManagerCostMax").value_or(terms.feeMax);
    terms.hours = IntMember(config, "tradeingItemLastTimeHour").value_or(terms.hours);
    return terms;
}

std::int64_t TradingTerms::Fee(std::int64_t total) const {
    // Returning here first also bounds the product below: for totals from 0 up both factors then
    // fit 32 bits, so it cannot overflow 64. With the defaults, a total of 150 costs 75,000, while
    // 300 would cost 150,000 and is capped at 100,000.
    if (total >= feeMax) return feeMax;
    return std::min(total * feeRatio, static_cast<std::int64_t>(feeMax));
}

std::int64_t TradingTerms::Tax(std::int64_t total) const {
    // Multiplying before dividing keeps the small change, and the division rounds down: at 5
    // percent a total of 119 gives 595 / 100, a tax of 5.
    return total * tax / kPercent;
}

TradingHouse::TradingHouse(Store& store, TradingTerms terms) : mStore(store), mTerms(terms) {
    for (const StoredListing& stored : mStore.Listings()) {
        // One unreadable listing must not keep the others from loading, so the failure is caught
        // per listing. It is only missing from the map; its stored row is not removed here.
        try {
            Listing listing = FromStore(stored);
            mListings.emplace(listing.Serial(), std::move(listing));
        } catch (const std::exception& e) {
            sulo::Logger::Error("game server: the listing {0} cannot be read ({1}); it is left out", stored.serial,
                                e.what());
        }
    }
}

bool TradingHouse::IsCategory(std::string_view key) {
    return std::ranges::find(kCategories, key) != kCategories.end();
}

bool TradingHouse::InCategory(std::string_view key, const ItemTmpl& tmpl) {
    if (key == "all") return true;
    if (tmpl.IsEquipment()) {
        const std::int32_t position = tmpl.equip_position;
        if (key == "weapon") return position == kWeaponPosition;
        if (key == "armour") return position > kWeaponPosition && position <= kLastArmourPosition;
        if (key == "ornament") return position >= kNeck && position <= kLastOrnamentPosition;
        return false;
    }
    // Integer division takes the hundreds: a plain template 1305 is of family 13, a gem, and 1400
    // to 1699 are materials. Equipment has returned by now, so its id does not matter.
    const std::int32_t family = tmpl.id / kFamilyWidth;
    if (key == "book") return tmpl.special_function == kSkillBook || family == kBooks || family == kGuides;
    // A skill book counts as a book whatever its id, so one numbered 1005 must not show up among
    // the potions as well.
    if (tmpl.special_function == kSkillBook) return false;
    if (key == "potion") return family == kPotions;
    if (key == "scroll") return family == kScrolls;
    if (key == "gem") return family == kGems;
    if (key == "material") return family >= kFirstMaterials && family <= kLastMaterials;
    return false;
}

nolt::trading::NET_G2C_Load_Trading_Buy_Item TradingHouse::Page(const Query& query) const {
    nolt::trading::NET_G2C_Load_Trading_Buy_Item page{};
    page.ScrollIndex = query.page;
    // The key goes back as far as its field holds it; the client compares it with the key that it asked for.
    std::copy_n(query.key.begin(), std::min(query.key.size(), page.Key.size()), page.Key.begin());
    // A negative page gets the echoed key and no items; cast to size_t further down, it would
    // become a huge index.
    if (query.page < 0) return page;

    const std::string key = sulo::ToUtf8(query.key);
    // Given templates outrank the key, which then is only echoed. Without them an empty key or a
    // category's name browses, and any other text is searched for within the item names.
    const bool isCategory = !query.templates && (key.empty() || IsCategory(key));
    const auto matches = [&](const Listing& listing) {
        const std::int32_t tmplId = listing.item.sItem.dw_data_id;
        if (query.templates) return std::ranges::find(*query.templates, tmplId) != query.templates->end();
        const ItemTmpl* tmpl = ItemTmpl::Find(tmplId);
        // A template missing from the tables matches no key, not even the empty one; only a
        // template list can still find it.
        if (!tmpl) return false;
        if (key.empty()) return true;
        if (isCategory) return InCategory(key, *tmpl);
        // A search's later pages come with its keyword alone, as the client matched it against the names.
        return tmpl->name.find(key) != std::string::npos;
    };
    std::vector<const Listing*> found;
    for (const auto& [serial, listing] : mListings) {
        if (listing.state == States::ETT_TradingUP && matches(listing)) found.push_back(&listing);
    }
    std::ranges::stable_sort(found, [&](const Listing* a, const Listing* b) {
        // The direction turns the price alone; equal prices go oldest first and then by serial
        // either way. As no two listings share a serial, the order is complete, and neighbouring
        // pages neither repeat nor skip a listing while the house is unchanged.
        if (a->unitPrice != b->unitPrice)
            return query.ascending ? a->unitPrice < b->unitPrice : a->unitPrice > b->unitPrice;
        if (a->listedAt != b->listedAt) return a->listedAt < b->listedAt;
        return a->Serial() < b->Serial();
    });
    const auto first = static_cast<std::size_t>(query.page) * kPageSize;
    // With 20 matches, page 2 starts at 16 and holds the last four; page 3 starts at 24 and stays
    // empty.
    for (std::size_t at = first; at < found.size() && at < first + kPageSize; ++at) {
        page.item.push_back(Record(*found[at]));
    }
    return page;
}

std::vector<tagTradingItemDataMsg> TradingHouse::OwnListings(std::int32_t sellerId, bool noting) {
    std::vector<tagTradingItemDataMsg> records;
    // The serials are collected and removed after the loop, since Of hands out pointers into
    // mListings and erasing a listing ends its pointer.
    std::vector<std::int64_t> noted;
    for (const Listing* listing : Of(sellerId)) {
        records.push_back(Record(*listing));
        if (noting && listing->state == States::ETT_TradingSell) noted.push_back(listing->Serial());
    }
    if (!noted.empty()) Remove(noted);
    return records;
}

std::size_t TradingHouse::CountOf(std::int32_t sellerId) const {
    // Expired listings still count here, until something removes them.
    return static_cast<std::size_t>(std::ranges::count_if(mListings, [sellerId](const auto& entry) {
        return entry.second.sellerId == sellerId && entry.second.state != States::ETT_TradingSell;
    }));
}

const TradingHouse::Listing* TradingHouse::Find(std::int64_t serial) const {
    const auto found = mListings.find(serial);
    return found == mListings.end() ? nullptr : &found->second;
}

void TradingHouse::Put(const Listing& listing) {
    mListings.insert_or_assign(listing.Serial(), listing);
    mStore.SetListing(ToStore(listing));
}

void TradingHouse::Put(const std::vector<Listing>& listings) {
    std::vector<StoredListing> stored;
    for (const Listing& listing : listings) {
        mListings.insert_or_assign(listing.Serial(), listing);
        stored.push_back(ToStore(listing));
    }
    mStore.SetListings(stored);
}

void TradingHouse::Remove(std::int64_t serial) {
    mListings.erase(serial);
    mStore.RemoveListing(serial);
}

void TradingHouse::Remove(const std::vector<std::int64_t>& serials) {
    for (const std::int64_t serial : serials) mListings.erase(serial);
    mStore.RemoveListings(serials);
}

// The pointers lead into mListings; a map does not move its entries, so each stays valid until its
// own listing is erased. Listings of the same second keep the order of their serials, as the sort
// is stable.
std::vector<const TradingHouse::Listing*> TradingHouse::OnSale() const {
    std::vector<const Listing*> onSale;
    for (const auto& [serial, listing] : mListings) {
        if (listing.state == States::ETT_TradingUP) onSale.push_back(&listing);
    }
    std::ranges::stable_sort(onSale, {}, &Listing::listedAt);
    return onSale;
}

std::vector<const TradingHouse::Listing*> TradingHouse::Of(std::int32_t sellerId) const {
    std::vector<const Listing*> own;
    for (const auto& [serial, listing] : mListings) {
        if (listing.sellerId == sellerId) own.push_back(&listing);
    }
    std::ranges::stable_sort(own, {}, &Listing::listedAt);
    return own;
}

std::vector<std::int64_t> TradingHouse::Expire(std::int64_t unixNow) {
    std::vector<std::int64_t> expired;
    std::vector<StoredListing> changed;
    for (auto& [serial, listing] : mListings) {
        // The end itself counts as over: with endsAt 5,000 a listing is still on sale at 4,999 and
        // expires at 5,000. The changed state keeps the next call from reporting it again.
        if (listing.state != States::ETT_TradingUP || unixNow < listing.endsAt) continue;
        listing.state = States::ETT_TradingOverTime;
        changed.push_back(ToStore(listing));
        expired.push_back(serial);
    }
    if (!changed.empty()) mStore.SetListings(changed);
    return expired;
}

tagTradingItemDataMsg TradingHouse::Record(const Listing& listing) const {
    tagTradingItemDataMsg record{};
    record.m_ItemInfo = listing.item;
    record.dwUpRoleID = listing.sellerId;
    record.dwBuyRoleID = listing.buyerId;
    record.nUnitPrice = listing.unitPrice;
    record.nNumber = listing.Count();
    record.nState = listing.state;
    record.tOvertime = PackServerDate(listing.endsAt);
    record.tUptime = PackServerDate(listing.listedAt);
    return record;
}

tagTradingGetItemDataMsg TradingHouse::ShortRecord(const Listing& listing) {
    tagTradingGetItemDataMsg record{};
    record.n64Serial = listing.Serial();
    record.dwItemId = listing.item.sItem.dw_data_id;
    record.dwUpRoleID = listing.sellerId;
    record.dwBuyRoleID = listing.buyerId;
    record.nUnitPrice = listing.unitPrice;
    // A sold listing reports no pieces, whatever count its item still carries.
    record.nNumber = listing.state == States::ETT_TradingSell ? 0 : listing.Count();
    record.nState = listing.state;
    record.tOvertime = PackServerDate(listing.endsAt);
    record.tUptime = PackServerDate(listing.listedAt);
    return record;
}

TradingHouse::Listing TradingHouse::FromStore(const StoredListing& stored) {
    Listing listing;
    sulo::ByteReader reader(stored.item);
    sulo::Decode(listing.item, reader);
    // Set after decoding, which fills the item: the serial of the stored row wins over whatever
    // the bytes held, so the map and the store agree on the key.
    listing.item.sItem.n64_serial = stored.serial;
    listing.sellerId = stored.sellerId;
    listing.buyerId = stored.buyerId;
    listing.unitPrice = stored.unitPrice;
    listing.state = stored.state;
    listing.listedAt = stored.listedAt;
    listing.endsAt = stored.endsAt;
    listing.untold = stored.untold;
    listing.sold = stored.sold;
    return listing;
}

StoredListing TradingHouse::ToStore(const Listing& listing) {
    sulo::ByteBuffer buffer;
    sulo::Encode(listing.item, buffer);
    const sulo::ByteView bytes = buffer.GetAllReadBuff();
    // The bytes are copied because buffer ends with this call. The values go in by position, so
    // their order must follow StoredListing.
    return StoredListing{listing.Serial(),  sulo::Bytes(bytes.begin(), bytes.end()),
                         listing.sellerId,  listing.buyerId,
                         listing.unitPrice, listing.state,
                         listing.listedAt,  listing.endsAt,
                         listing.untold,    listing.sold};
}

}  // namespace sandbox
