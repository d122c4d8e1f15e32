/*
 * Builds items from their templates and works out what they are worth, where they fit and when
 * they run out. Make looks up the template, fills in the equipment's attributes from position,
 * level and quality, and rates the result last. Rating and any total of worn pieces go through
 * AddAttributes, which also brings in the extras of the upgrade level. The functions keep no state
 * of their own: they read the configuration tables and their arguments, and sums are gathered in a
 * map that the caller owns.
 */
#include "sandbox/ItemRules.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "gameConfigs/CultivateAttribute.h"
#include "gameConfigs/WeaponUpgrade.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/RoleState.h"

namespace sandbox::ItemRules {
namespace {

using game::data::config::CultivateAttribute;
using game::data::config::ItemTmpl;
using game::data::config::WeaponUpgrade;

// The starter equipment by the templates' numbering: kind, class, and 1 for the man's or 2 for the woman's.
constexpr std::int32_t kWeapons = 9'100'000;
constexpr std::int32_t kArmours = 9'200'000;
// Hair differs by sex alone, so StarterKitOf adds no class step to this base.
constexpr std::int32_t kHairs = 9'600'000;
constexpr std::int32_t kClassStep = 100;
constexpr std::int32_t kFirstBook = 1201;
constexpr std::int32_t kSapphire = 1301;
constexpr std::int32_t kRecycledMaterialFromQuality = 2;
// The maximum durability is stored in one byte, which can hold no more than this.
constexpr std::int32_t kMostDurability = 255;
constexpr std::int32_t kMostHoles = 5;
// Special attributes by their rows: swifter blows and keener ones, which the best pieces are born with.
constexpr std::int32_t kFirstSpecialQuality = 5;
constexpr std::int16_t kSwiftBlows = 2;
constexpr std::int16_t kKeenBlows = 3;

// Worn positions beyond those that the header names.
constexpr std::int16_t kHelmet = 1;
constexpr std::int16_t kFeet = 3;
constexpr std::int16_t kWaist = 7;
constexpr std::int16_t kNeck = 8;
constexpr std::int16_t kLeftHand = 16;

// The two ends of a value, which BaseAttributesOf stores as two separate attributes, one for the
// minimum and one for the maximum.
struct Range {
    std::int32_t low;
    std::int32_t high;
};

/// The attack pair that a weapon of the class raises.
std::pair<std::int32_t, std::int32_t> AttackPairOf(std::int32_t vocation) {
    // Classes 2 and 3 have pairs of their own; any other value, including a template without a
    // class limit, falls to the plain attack pair.
    switch (vocation) {
        case 2: return {OwnAttribute::kMagicMin, OwnAttribute::kMagicMax};
        case 3: return {OwnAttribute::kTaoMin, OwnAttribute::kTaoMax};
        default: return {OwnAttribute::kAttackMin, OwnAttribute::kAttackMax};
    }
}

/// What a piece of the template is worth before its own quality: level and quality raise every value.
Range Scaled(const ItemTmpl& tmpl, std::int32_t base, std::int32_t perLevels, std::int32_t spread) {
    // Level counts as at least 1 and quality is held to 0 to 6, so odd template rows cannot push
    // values out of range. With base 3, a step of 2 levels and spread 4, a piece of level 30 and
    // quality 3 gets low 3 + 15 + 6 = 24 and high 24 + 4 + 3 = 31.
    const std::int32_t level = std::max(tmpl.level, 1);
    const std::int32_t quality = std::clamp(tmpl.quality, 0, 6);
    const std::int32_t low = base + level / perLevels + 2 * quality;
    return {low, low + spread + quality};
}

std::vector<nolt::tagRoleAttEffect> BaseAttributesOf(const ItemTmpl& tmpl) {
    std::vector<nolt::tagRoleAttEffect> attributes;
    const auto pair = [&](std::int32_t lowType, std::int32_t highType, Range range) {
        attributes.push_back({lowType, range.low});
        attributes.push_back({highType, range.high});
    };
    const std::int32_t quality = std::clamp(tmpl.quality, 0, 6);
    // The position decides which attributes a piece has. A position without a case gets none here,
    // but can still earn the quality bonuses below.
    switch (tmpl.equip_position) {
        case kRightHand: {
            const auto [low, high] = AttackPairOf(tmpl.vocation_limit);
            pair(low, high, Scaled(tmpl, 3, 2, 4));
            break;
        }
        case kBody:
            pair(OwnAttribute::kDefenceMin, OwnAttribute::kDefenceMax, Scaled(tmpl, 2, 3, 3));
            pair(OwnAttribute::kMagicDefenceMin, OwnAttribute::kMagicDefenceMax, Scaled(tmpl, 1, 4, 2));
            break;
        case kHelmet:
        case kFeet: pair(OwnAttribute::kDefenceMin, OwnAttribute::kDefenceMax, Scaled(tmpl, 1, 4, 2)); break;
        case kWrist1:
            pair(OwnAttribute::kDefenceMin, OwnAttribute::kDefenceMax, Scaled(tmpl, 0, 5, 1));
            pair(OwnAttribute::kAttackMin, OwnAttribute::kAttackMax, Scaled(tmpl, 0, 6, 1));
            break;
        case kFinger1: pair(OwnAttribute::kAttackMin, OwnAttribute::kAttackMax, Scaled(tmpl, 1, 4, 2)); break;
        case kNeck:
            pair(OwnAttribute::kMagicMin, OwnAttribute::kMagicMax, Scaled(tmpl, 1, 4, 2));
            // From quality 2 a necklace gets a second health entry below. The two stay separate in
            // the list and are added together only in AddAttributes.
            attributes.push_back({OwnAttribute::kMaxHp, 10 * (quality + 1)});
            break;
        // The waist has health as its main value, which is why the bonus below passes it over.
        // Level 20 and quality 1 give 30 + 20 = 50.
        case kWaist: attributes.push_back({OwnAttribute::kMaxHp, 15 * (quality + 1) + tmpl.level}); break;
        default: break;
    }
    // Fine pieces add health, and the finest a chance of critical hits, in hundredths of a percent.
    if (quality >= 2 && tmpl.equip_position != kWaist && tmpl.equip_position != kHair) {
        attributes.push_back({OwnAttribute::kMaxHp, 10 * quality});
    }
    // Quality 4 gives 100, which is one percent, and quality 6 gives 300.
    if (quality >= 4) attributes.push_back({OwnAttribute::kCritRate, 100 * (quality - 3)});
    return attributes;
}

// The middle of a minimum and maximum pair, rounded toward zero. A type that is missing from the
// sums counts as 0, so a piece without the pair averages 0.
std::int32_t Average(const std::map<std::int32_t, std::int32_t>& sums, std::int32_t low, std::int32_t high) {
    const auto value = [&](std::int32_t type) {
        const auto found = sums.find(type);
        return found == sums.end() ? 0 : found->second;
    };
    return (value(low) + value(high)) / 2;
}

}  // namespace

std::optional<StoredItem> Make(std::int32_t tmpl, std::int16_t count, std::int64_t serial, std::int32_t createMode,
                               std::int32_t createId, std::int64_t unixNow) {
    const ItemTmpl* row = ItemTmpl::Find(tmpl);
    // An unknown template or a count below 1 makes nothing, so callers must check the result
    // before they store it.
    if (!row || count <= 0) return std::nullopt;
    StoredItem made;
    nolt::tagItem& item = made.item;
    item.n64_serial = serial;
    item.dw_data_id = tmpl;
    item.n16Num = count;
    item.eCreateMode = createMode;
    item.dwCreateID = createId;
    item.dwCreateTime = PackServerDate(unixNow);
    // HasExpired counts a time limit from this stamp, not from the creation time.
    item.dw1stGainTime = PackServerDate(unixNow);
    // Anything that is not equipment is complete here and leaves the equipment part unset.
    if (!row->IsEquipment()) return made;

    nolt::tagEquipSpec spec{};
    // Type -1 marks an empty entry. A zeroed entry would name attribute type 0, which
    // AddAttributes accepts as a real type in these arrays.
    for (auto& entry : spec.EquipAttitionalAtt) entry = {-1, 0};
    for (auto& entry : spec.sBestAtt.BestAttr) entry = {-1, 0};
    for (auto& entry : spec.sChangeBestAtt.BestAttr) entry = {-1, 0};
    const auto attributes = BaseAttributesOf(*row);
    // The target array has a fixed size, so attributes beyond its end are dropped instead of
    // written past it.
    std::ranges::copy(attributes | std::views::take(spec.EquipAttitionalAtt.size()), spec.EquipAttitionalAtt.begin());
    spec.byQuality = static_cast<std::uint8_t>(std::clamp(row->quality, 0, 6));
    // The template's uses are divided by the uses that cost one point of durability, and the
    // remainder is lost: 5000 uses at 100 a point would give 50. The clamp comes before the cast
    // so that a large result does not wrap around in the byte.
    spec.byMaxNewness =
        static_cast<std::uint8_t>(std::clamp(row->use_times / row->WearPerDurability(), 0, kMostDurability));
    // Qualities 0 and 1 have no holes, quality 4 has three and quality 6 has five.
    spec.byHoleNum = static_cast<std::uint8_t>(std::clamp(row->quality - 1, 0, kMostHoles));
    // The two highest qualities come with special attributes: swifter blows, and at the top keener ones too.
    if (row->quality >= kFirstSpecialQuality) {
        // The id and the attribute share an index, so both must be set in the same place. The
        // bonus is 10 at quality 5 and 12 at quality 6.
        spec.sBestAtt.n16BestAttId[0] = kSwiftBlows;
        spec.sBestAtt.BestAttr[0] = {OwnAttribute::kAttackMax, 2 * row->quality};
    }
    if (row->quality > kFirstSpecialQuality) {
        spec.sBestAtt.n16BestAttId[1] = kKeenBlows;
        spec.sBestAtt.BestAttr[1] = {OwnAttribute::kCritRate, 300};
    }
    // Rating reads the attributes out of the spec, so this has to follow every step that fills
    // them.
    spec.nRating = Rating(*row, spec);
    made.equip = spec;
    return made;
}

std::int32_t Rating(const ItemTmpl& tmpl, const nolt::tagEquipSpec& spec) {
    std::map<std::int32_t, std::int32_t> sums;
    AddAttributes(tmpl, spec, sums);
    // Only the best of the three attack averages counts, so a piece gains nothing in rating from
    // weaker values of another kind.
    const std::int32_t attack = std::max({Average(sums, OwnAttribute::kAttackMin, OwnAttribute::kAttackMax),
                                          Average(sums, OwnAttribute::kMagicMin, OwnAttribute::kMagicMax),
                                          Average(sums, OwnAttribute::kTaoMin, OwnAttribute::kTaoMax)});
    const std::int32_t defence = Average(sums, OwnAttribute::kDefenceMin, OwnAttribute::kDefenceMax) +
                                 Average(sums, OwnAttribute::kMagicDefenceMin, OwnAttribute::kMagicDefenceMax);
    const auto hp = sums.find(OwnAttribute::kMaxHp);
    // Luck is kept in an unsigned byte but read as signed: 255 means -1 and takes 5 points off the
    // rating.
    const std::int32_t luck = static_cast<std::int8_t>(spec.byLuck);
    // A class 1 weapon of level 30 and quality 3, without luck or upgrade extras, has attack 24 to
    // 31 and 30 health. That makes 3 * 27 + 3 + 30 for quality + 30 for level = 144.
    return 3 * attack + 2 * defence + (hp == sums.end() ? 0 : hp->second / 10) + 5 * luck +
           10 * std::clamp(tmpl.quality, 0, 6) + std::max(tmpl.level, 0);
}

std::int64_t SellPrice(const ItemTmpl& tmpl) {
    // A negative base price counts as 0, and an odd one is rounded down: 101 sells for 50.
    return std::max(tmpl.base_price, 0) / 2;
}

std::int64_t RecycleSilver(const ItemTmpl& tmpl) {
    // Half of what selling brings, before rounding: a base price of 103 gives 25.
    return std::max(tmpl.base_price, 0) / 4;
}

std::optional<std::int32_t> RecycleMaterial(const ItemTmpl& tmpl) {
    // Only equipment from quality 2 up leaves a material; for the rest the caller gets no template
    // at all, not a zero.
    if (!tmpl.IsEquipment() || tmpl.quality < kRecycledMaterialFromQuality) return std::nullopt;
    return kSapphire;
}

std::int32_t WeightOf(const nolt::tagItem& item) {
    const ItemTmpl* row = ItemTmpl::Find(item.dw_data_id);
    // The weight is that of the whole stack. An item whose template is unknown weighs nothing, and
    // negative weights or counts are taken as 0 so that they cannot lighten a bag.
    return row ? std::max(row->weigth, 0) * std::max<std::int32_t>(item.n16Num, 0) : 0;
}

std::optional<std::uint8_t> DisplaySlotOf(std::int16_t wornPosition) {
    // Positions without a case have no slot in the role's visible looks, and the empty result
    // tells the caller to leave the display as it is.
    switch (wornPosition) {
        case kBody: return nolt::tagEquipDisplay::EAE_Upper;
        case kRightHand: return nolt::tagEquipDisplay::EAE_RWeapon;
        case kHair: return nolt::tagEquipDisplay::EAE_Hair;
        case kHelmet: return nolt::tagEquipDisplay::EAE_Helmet;
        case kLeftHand: return nolt::tagEquipDisplay::EAE_Shield;
        default: return std::nullopt;
    }
}

bool FitsPosition(const ItemTmpl& tmpl, std::int32_t position) {
    if (!tmpl.IsEquipment()) return false;
    // The template names one position, and some pieces have a second slot that serves as well.
    // Both are accepted for equipment only.
    if (position == tmpl.equip_position) return true;
    const auto second = tmpl.SecondSlot();
    return second && *second == position;
}

bool HasExpired(const ItemTmpl& tmpl, const nolt::tagItem& item, std::int64_t unixNow) {
    // Without a time limit, or without a recorded gain time to count from, an item never expires.
    if (tmpl.time_limit <= 0 || item.dw1stGainTime == 0) return false;
    // The limit's last moment already counts as expired: with a limit of 3600, the item is gone
    // exactly 3600 after it was gained.
    return UnpackServerDate(item.dw1stGainTime) + tmpl.time_limit <= unixNow;
}

void AddAttributes(const ItemTmpl& tmpl, const nolt::tagEquipSpec& spec, std::map<std::int32_t, std::int32_t>& sums) {
    // Values are added to what the map already holds, so a caller can total several pieces in one
    // map and must start with an empty one for a single piece.
    const auto add = [&](const nolt::tagRoleAttEffect& entry) {
        if (entry.eRoleAtt >= 0 && entry.nValue != 0) sums[entry.eRoleAtt] += entry.nValue;
    };
    std::ranges::for_each(spec.EquipAttitionalAtt, add);
    for (const auto& entry : spec.sBestAtt.BestAttr) {
        // Values from kApartBonus upward are left out of the sums, so neither the totals nor the
        // rating include them.
        if (entry.nValue < ItemRules::kApartBonus) add(entry);
    }
    // The extras hang on a chain: the upgrade key for the piece's level, the upgrade row, then its
    // attribute group. If any link is missing, the piece keeps just its own attributes.
    const auto key = tmpl.strengthenId > 0 ? tmpl.UpgradeKey(spec.nLevel) : std::nullopt;
    const WeaponUpgrade* upgrade = key ? WeaponUpgrade::Find(*key) : nullptr;
    const CultivateAttribute* extras = upgrade ? CultivateAttribute::Find(upgrade->valeGroupId) : nullptr;
    if (!extras) return;
    const std::array<nolt::tagRoleAttEffect, 7> pairs{{{extras->att_type_1, extras->att_value_1},
                                                       {extras->att_type_2, extras->att_value_2},
                                                       {extras->att_type_3, extras->att_value_3},
                                                       {extras->att_type_4, extras->att_value_4},
                                                       {extras->att_type_5, extras->att_value_5},
                                                       {extras->att_type_6, extras->att_value_6},
                                                       {extras->att_type_7, extras->att_value_7}}};
    // An unused pair has type 0, which no extra names.
    for (const auto& entry : pairs) {
        // The test is stricter than the one inside add, which would let type 0 through.
        if (entry.eRoleAtt > 0) add(entry);
    }
}

StarterKit StarterKitOf(std::int32_t classType, std::uint8_t sex) {
    // An unknown class is taken to the nearest known one, so 0 becomes 1 and 9 becomes 4, and the
    // template numbers below stay within the numbering.
    const std::int32_t cls = std::clamp(classType, 1, 4);
    // Sex 0 is the woman and any other value the man, while the templates number them 2 and 1.
    const std::int32_t forSex = sex == 0 ? 2 : 1;
    const std::int32_t fit = cls * kClassStep + forSex;
    StarterKit kit;
    // A woman of class 2 has fit 202 and wears 9100202, 9200202 and the hair 9600002. Her bag gets
    // the book 1202.
    kit.worn = {{kWeapons + fit}, {kArmours + fit}, {kHairs + forSex}};
    // Potions, a flask, blessing oil and the guide for everybody, a ring to try on, a keepsake that runs out, and
    // the class's first skill book; the taoist burns talismans and powder.
    kit.bag = {{1001, 10}, {1002, 10},   {1006, 1}, {1601, 2},
               {1801, 1},  {9400001, 1}, {1701, 1}, {kFirstBook + cls - 1}};
    if (cls == 3) kit.bag.insert(kit.bag.end(), {{1401, 40}, {1402, 40}});
    return kit;
}

}  // namespace sandbox::ItemRules
