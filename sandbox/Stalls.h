#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gameProtocal/stall/Stall.h"
#include "sandbox/ItemRules.h"

namespace sandbox {

class Containers;

/// Why a stall request was refused, as the client's "E_Stall" texts number them.
struct StallRefusal {
    static constexpr std::int32_t kAlreadyStalling = 1;
    static constexpr std::int32_t kNotStalling = 2;
    static constexpr std::int32_t kBadTitle = 3;
    /// The slot number names no slot of the stall, or one that is taken.
    static constexpr std::int32_t kBadSlot = 4;
    /// The item is not in the bag, not of that template, or the bag holds fewer than offered.
    static constexpr std::int32_t kNotInBag = 5;
    /// The item is bound, or its kind is not sold at stalls.
    static constexpr std::int32_t kNotForStalls = 6;
    /// A coin that stalls do not take, or a price outside the item's range.
    static constexpr std::int32_t kBadPrice = 7;
    static constexpr std::int32_t kOfferedTwice = 8;
    /// The role keeps no stall.
    static constexpr std::int32_t kNoSuchStall = 9;
    /// The slot no longer holds that item.
    static constexpr std::int32_t kGone = 10;
    /// The price that the buyer saw is not the slot's.
    static constexpr std::int32_t kPriceChanged = 11;
    static constexpr std::int32_t kBadCount = 12;
    static constexpr std::int32_t kNotEnoughMoney = 13;
    static constexpr std::int32_t kBagFull = 14;
    static constexpr std::int32_t kOwnStall = 15;
    /// Dead, loading a map, or elsewhere than the stall.
    static constexpr std::int32_t kCannotNow = 16;
    /// The seller cannot hold that much more money of the coin.
    static constexpr std::int32_t kSellerPurseFull = 17;
};

/// The coins that a stall takes, as the money record numbers them.
struct Coin {
    static constexpr std::uint8_t kSilver = 1;
    static constexpr std::uint8_t kYuanbao = 4;

    static bool IsStallCoin(std::uint8_t coin) { return coin == kSilver || coin == kYuanbao; }
};

/// The tuning values of stalls, as the game's configuration file sets them for the client too.
struct StallTuning {
    /// How many slots a stall has.
    std::int32_t slots = 10;
    /// The share of a sale's total that the seller pays, in percent.
    std::int32_t taxPercent = 5;

    /// The values of the content's configuration file; a value that it lacks, or one of the wrong type, keeps its
    /// default.
    static StallTuning Load(const std::filesystem::path& contentDir);
};

/// One slot of a stall: the item offered, how many are left and the price of one. An empty slot has no serial; a
/// sold-out one keeps its item with a count of 0.
struct StallSlot {
    std::int32_t tmpl = 0;
    std::int64_t serial = 0;
    std::int16_t count = 0;
    std::int32_t price = 0;
    std::uint8_t coin = Coin::kYuanbao;

    bool IsEmpty() const { return serial == 0; }
};

/// A stall that a role keeps open: its title and slots, and the roles that looked at it last, who hear of its changes.
struct Stall {
    std::string title;
    std::vector<StallSlot> slots;
    std::set<std::int32_t> watchers;
    /// A simulated keeper's goods, by serial: a player's stay in its bag.
    std::map<std::int64_t, StoredItem> goods;
};

/// The rules of stalls that need no world: titles, slots, prices and what a sale costs and gives.
namespace StallRules {

/// The longest title, in UTF-16 units.
inline constexpr std::size_t kMaxTitleLength = 10;

/// The title as text, or nothing when it is empty or too long.
std::optional<std::string> TitleOf(const sulo::Utf16Text<11>& field);
/// 0 when the item of the bag may be offered in the slot as asked, or the refusal.
std::int32_t CheckOffer(const nolt::tagNewStallData& offer, const Containers& bag);
/// 0 when the price is one that the item may be offered at in the coin, or the refusal.
std::int32_t CheckPrice(std::int32_t tmpl, std::int32_t price, std::uint8_t coin);
/// What a sale of `count` at the unit price comes to.
std::int64_t Total(std::int32_t price, std::int32_t count);
/// The tax on a sale's total: the percentage, rounded up.
std::int64_t Tax(std::int64_t total, std::int32_t taxPercent);
/// The slot as the client's messages carry it, numbered from 1.
nolt::tagNewStallData ToWire(std::size_t index, const StallSlot& slot);
/// The slot's index for a slot number from the client, or nothing when the number names no slot.
std::optional<std::size_t> IndexOf(std::int32_t slotNumber, std::size_t slots);

}  // namespace StallRules

}  // namespace sandbox
