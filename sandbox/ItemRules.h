#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "gameConfigs/ItemTmpl.h"
#include "gameProtocal/item/ItemRecords.h"
#include "gameProtocal/role/Avatar.h"

namespace sandbox {

/// One item as a container keeps it: what every item has, and for equipment its equipment record.
struct StoredItem {
    nolt::tagItem item;
    std::optional<nolt::tagEquipSpec> equip;
};

/// What the tables leave to the server about items: the attributes a new piece of equipment comes with, prices,
/// weights, what recycling gives, which part of the figure a worn piece shows on, and what a new role carries.
namespace ItemRules {

// Container types.
inline constexpr std::int32_t kBag = 1;
inline constexpr std::int32_t kWare = 4;
inline constexpr std::int32_t kWorn = 5;

// Worn positions that the rules name.
inline constexpr std::int16_t kRightHand = 0;
inline constexpr std::int16_t kBody = 2;
inline constexpr std::int16_t kWrist1 = 5;
inline constexpr std::int16_t kFinger1 = 9;
inline constexpr std::int16_t kFinger2 = 10;
inline constexpr std::int16_t kHair = 14;
/// The worn container's slots, one for each position.
inline constexpr std::int16_t kWornSlots = 19;

// How an item came into being.
inline constexpr std::int32_t kFromMonster = 2;
inline constexpr std::int32_t kForged = 33;
/// Unpacked, or otherwise no gain: the client announces none.
inline constexpr std::int32_t kUnpacked = 96;

// Special functions of item templates that the server carries out.
inline constexpr std::int32_t kLuckItem = 4;
inline constexpr std::int32_t kSkillBook = 8;

/// Luck on a weapon runs from a curse of this size to luck of this size.
inline constexpr std::int32_t kMostLuck = 9;

/// Bonuses of this size or more are kept apart from the base attribute of the same type.
inline constexpr std::int32_t kApartBonus = 1'000'000;

/// A new item of the template with `count` in its stack (which may be more than one stack holds), made now: equipment
/// gets its base attributes, rating, durability and gem holes. Nothing for a template that the tables lack.
std::optional<StoredItem> Make(std::int32_t tmpl, std::int16_t count, std::int64_t serial, std::int32_t createMode,
                               std::int32_t createId, std::int64_t unixNow);

/// The rating by which a piece is compared with the one worn at its place.
std::int32_t Rating(const game::data::config::ItemTmpl& tmpl, const nolt::tagEquipSpec& spec);

/// What one of the template sells for at a shop, and what recycling one gives back in silver.
std::int64_t SellPrice(const game::data::config::ItemTmpl& tmpl);
std::int64_t RecycleSilver(const game::data::config::ItemTmpl& tmpl);
/// The material that recycling the template gives besides silver, if any.
std::optional<std::int32_t> RecycleMaterial(const game::data::config::ItemTmpl& tmpl);

/// The weight of the stack.
std::int32_t WeightOf(const nolt::tagItem& item);

/// The display slot of the figure that a worn position shows on, if it shows at all.
std::optional<std::uint8_t> DisplaySlotOf(std::int16_t wornPosition);

/// Whether the worn position takes a piece of that template: its own position, or the second of a pair.
bool FitsPosition(const game::data::config::ItemTmpl& tmpl, std::int32_t position);

/// Whether a time-limited item has run out.
bool HasExpired(const game::data::config::ItemTmpl& tmpl, const nolt::tagItem& item, std::int64_t unixNow);

/// The base attributes, the special attributes under the apart mark, and the upgrade's extras of a worn piece, added
/// to `sums` by type.
void AddAttributes(const game::data::config::ItemTmpl& tmpl, const nolt::tagEquipSpec& spec,
                   std::map<std::int32_t, std::int32_t>& sums);

/// What a new role of the class and sex starts with: the pieces that it wears, and the items in its bag.
struct StarterKit {
    struct Piece {
        std::int32_t tmpl = 0;
        std::int16_t count = 1;
    };
    std::vector<Piece> worn;
    std::vector<Piece> bag;
};
StarterKit StarterKitOf(std::int32_t classType, std::uint8_t sex);

}  // namespace ItemRules
}  // namespace sandbox
