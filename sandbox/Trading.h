#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gameProtocal/trading/Buying.h"
#include "gameProtocal/trading/Selling.h"
#include "sandbox/ItemRules.h"
#include "sandbox/Store.h"

namespace sandbox {

/// Why a request of the trading house was refused, as the client's "E_Trading" texts number them.
struct TradingRefusal {
    static constexpr std::int32_t kNoSuchListing = 1;
    static constexpr std::int32_t kPriceChanged = 2;
    static constexpr std::int32_t kTooFewYuanbao = 3;
    static constexpr std::int32_t kBadCount = 4;
    static constexpr std::int32_t kOwnListing = 5;
    static constexpr std::int32_t kBagFull = 6;
    static constexpr std::int32_t kNotInBag = 7;
    static constexpr std::int32_t kNotTradable = 8;
    static constexpr std::int32_t kPriceOutOfRange = 9;
    static constexpr std::int32_t kCannotPayFee = 10;
    static constexpr std::int32_t kNotOnSale = 11;
    static constexpr std::int32_t kCannotTakeBack = 12;
    static constexpr std::int32_t kTooManyListings = 13;
    static constexpr std::int32_t kWholeStack = 14;
    static constexpr std::int32_t kTotalTooLarge = 15;
    static constexpr std::int32_t kSellerRich = 16;
};

/// The tuning of the trading house that the client shows: the tax on a sale, the management fee of a listing and
/// how long a listing stays on sale. Read from the same configuration file as the client's, with its defaults.
struct TradingTerms {
    /// Percent of a sale that the seller does not get.
    std::int32_t tax = 5;
    std::int32_t feeRatio = 500;
    std::int32_t feeMax = 100'000;
    std::int32_t hours = 12;

    /// From "config/GAMECFG.json" of the content; a missing file, or a member missing or of the wrong type, keeps the
    /// default.
    static TradingTerms Load(const std::filesystem::path& contentDir);

    /// The management fee in silver for a listing of that total, as the client shows it.
    std::int64_t Fee(std::int64_t total) const;
    /// The part of a sale of that total that the house keeps.
    std::int64_t Tax(std::int64_t total) const;
};

/// The listings of the trading house, sorted and paged as the client asks for them, and kept in the store. It knows
/// nothing of bags and purses: the world moves those.
class TradingHouse {
public:
    using ItemRecord = nolt::tagEquip;
    using States = nolt::trading::NET_G2C_Delete_Trading_Role_Down;

    /// Listings a page holds.
    static constexpr std::size_t kPageSize = 8;
    /// Listings that one seller may have in the house, sold ones taken note of aside.
    static constexpr std::size_t kMostListings = 20;

    /// A listing with its item.
    struct Listing {
        ItemRecord item;
        std::int32_t sellerId = 0;
        std::int32_t buyerId = 0;
        std::int32_t unitPrice = 0;
        std::int32_t state = States::ETT_TradingUP;
        /// Unix seconds.
        std::int64_t listedAt = 0;
        std::int64_t endsAt = 0;
        std::int64_t untold = 0;
        std::int32_t sold = 0;

        std::int64_t Serial() const { return item.sItem.n64_serial; }
        std::int16_t Count() const { return item.sItem.n16Num; }
    };

    /// What a page request asks for: a category's key, or a keyword that item names contain; or the templates of a
    /// search.
    struct Query {
        std::u16string key;
        bool ascending = true;
        std::int32_t page = 0;
        std::optional<std::vector<std::int32_t>> templates;
    };

    /// The listings of the store.
    TradingHouse(Store& store, TradingTerms terms);

    const TradingTerms& Terms() const { return mTerms; }

    /// The category keys that the browse page's buttons carry.
    static constexpr std::array<std::string_view, 9> kCategories{"all",      "potion", "scroll", "gem",     "book",
                                                                 "material", "weapon", "armour", "ornament"};
    /// Whether the category of that key holds items of the template; false for a key that names no category.
    static bool InCategory(std::string_view key, const game::data::config::ItemTmpl& tmpl);
    /// Whether the key names a category.
    static bool IsCategory(std::string_view key);

    /// One page of the listings on sale that the query matches, by unit price, its key echoed in the reply's field.
    nolt::trading::NET_G2C_Load_Trading_Buy_Item Page(const Query& query) const;
    /// The seller's listings as its own list shows them; the sold ones are taken note of when `noting`, and so go.
    std::vector<nolt::trading::tagTradingItemDataMsg> OwnListings(std::int32_t sellerId, bool noting);
    /// How many listings the seller has in the house.
    std::size_t CountOf(std::int32_t sellerId) const;

    const Listing* Find(std::int64_t serial) const;
    /// Adds or replaces the listing of its serial, kept in the store.
    void Put(const Listing& listing);
    /// Many at once, kept in the store in one step.
    void Put(const std::vector<Listing>& listings);
    void Remove(std::int64_t serial);
    void Remove(const std::vector<std::int64_t>& serials);
    /// The listings on sale of every seller, oldest first.
    std::vector<const Listing*> OnSale() const;
    /// Every listing of the seller, oldest first.
    std::vector<const Listing*> Of(std::int32_t sellerId) const;

    /// The listings on sale whose time has run out by `unixNow` turn expired: their serials.
    std::vector<std::int64_t> Expire(std::int64_t unixNow);

    /// The record that the client's lists show of a listing, and the short one of a purchase's answer.
    nolt::trading::tagTradingItemDataMsg Record(const Listing& listing) const;
    static nolt::trading::tagTradingGetItemDataMsg ShortRecord(const Listing& listing);

private:
    static Listing FromStore(const StoredListing& stored);
    static StoredListing ToStore(const Listing& listing);

    Store& mStore;
    const TradingTerms mTerms;
    /// By serial.
    std::map<std::int64_t, Listing> mListings;
};

}  // namespace sandbox
