// A game master's commands of items: any item with any record, the contents of the containers, silver.
#include <algorithm>
#include <charconv>
#include <sstream>

#include "gameConfigs/ItemTmpl.h"
#include "gameProtocal/role/Money.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

using game::data::config::ItemTmpl;

// The copy of the list into n16BestAttId checks no bound of its own, so a longer list has to be
// refused first. The refusal text spells the number out and changes with it.
constexpr std::size_t kMostBestIds = 6;
// The refusal text of bind repeats this limit in words, so the two change together.
constexpr std::int32_t kMostBind = 6;
// The command's own name of the ground, beside the containers.
constexpr std::int32_t kGround = 0;
// How long an item given to the ground is its role's alone, and how long it lies.
constexpr std::chrono::seconds kGroundOwnership{30};
// Counted from the same moment as the ownership: 30 seconds for the owner alone, then four and a
// half minutes more before the item goes.
constexpr std::chrono::minutes kGroundLifetime{5};
// A curse is luck below 0, as far as a signed byte goes.
constexpr std::int32_t kMostCurse = 128;

// Reads the whole text as one number or gives nothing. Empty text, a leading '+' or space,
// trailing characters and a value too large for T all fail, so "12" passes while "12x" does not,
// and "40000" passes as 32 bits but not as 16.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Comma-separated numbers, or nothing when one is not a number.
template <class T>
std::optional<std::vector<T>> Numbers(std::string_view text) {
    std::vector<T> values;
    // Empty text gives an empty list, not a failure. A comma at the end is let through, since
    // nothing is left after it: "1,2," gives 1 and 2. An empty place before a comma fails: ",1"
    // and "1,,2" give nothing.
    while (!text.empty()) {
        const auto comma = text.find(',');
        const auto value = Number<T>(text.substr(0, comma));
        if (!value) return std::nullopt;
        values.push_back(*value);
        // Without a comma the piece just read was the last, and the text has to become empty here
        // or the loop would not end.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return values;
}

// Reverse of ContainerNamed for the three containers. Whatever is neither bag nor ware reads as
// worn, so the ground needs its own text before this is called.
std::string_view ContainerName(std::int32_t container) {
    switch (container) {
        case ItemRules::kBag: return "bag";
        case ItemRules::kWare: return "ware";
        default: return "worn";
    }
}

// Knows only what a role carries. The ground is not among the names, which is why ItemCommand
// handles it apart.
std::optional<std::int32_t> ContainerNamed(std::string_view name) {
    if (name == "bag") return ItemRules::kBag;
    if (name == "ware") return ItemRules::kWare;
    if (name == "worn") return ItemRules::kWorn;
    return std::nullopt;
}

// A new key needs a word here as well as a branch in ItemCommand.
constexpr std::string_view kItemUsage =
    "item TMPL [COUNT] [luck=N] [best=ID,..] [bonus=TYPE:VALUE,..] [gems=TMPL,..] [holes=N] [bind=N] [gained=AGO] "
    "[made=AGO] [mode=N] [npc=ID] [map=ID] [maker=ROLE] [upgrade=N] [quality=N] [used=N] [rating=N] "
    "[to=bag|ware|ground]";

}  // namespace

// Runs one command that is already split into words, the verb first, so there must be at least one
// word. The text that comes back is the answer for the game master, a refusal included; nothing
// comes back when the words are no command of this method.
std::optional<std::string> World::ItemCommand(Player& player, const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    const std::int64_t now = WallClockNow();

    if (verb == "item" && words.size() >= 2) {
        const auto tmplId = Number<std::int32_t>(words[1]);
        // Text that is no number and a number without a row both end as a null row, so one refusal
        // covers them.
        const ItemTmpl* row = tmplId ? ItemTmpl::Find(*tmplId) : nullptr;
        if (!row) return "there is no item " + words[1];
        std::size_t next = 2;
        std::int16_t count = 1;
        // The third word is a count only when it has no '='. With "item 1101 5 bind=1" the count
        // is 5 and the keys start at word 3; with "item 1101 bind=1" the count stays 1 and they
        // start at word 2.
        if (words.size() > 2 && words[2].find('=') == std::string::npos) {
            const auto many = Number<std::int16_t>(words[2]);
            if (!many || *many < 1) return "a count is a whole number from 1 up";
            if (row->IsEquipment() && *many != 1) return "equipment comes one piece at a time";
            count = *many;
            next = 3;
        }
        // The record is made first and then changed in place by the keys. It has no serial and is
        // in no container yet, so any refusal below can simply return and leave the role as it
        // was.
        auto made = ItemRules::Make(row->id, count, 0, 0, 0, now);
        nolt::tagItem& item = made->item;
        std::int32_t container = ItemRules::kBag;
        for (; next < words.size(); ++next) {
            const std::string_view word = words[next];
            const auto equals = word.find('=');
            if (equals == std::string_view::npos) return std::string(kItemUsage);
            const std::string_view key = word.substr(0, equals);
            const std::string_view value = word.substr(equals + 1);
            // Read ahead for every key, but only the keys after the list branch insist on it; a
            // destination, a maker and a list are read from the text itself.
            const auto number = Number<std::int32_t>(value);
            const auto equipOnly = [&]() -> nolt::tagEquipSpec* { return made->equip ? &*made->equip : nullptr; };
            if (key == "to") {
                if (value == "ground") {
                    container = kGround;
                } else if (value == "bag" || value == "ware") {
                    container = *ContainerNamed(value);
                } else {
                    return "an item goes to the bag, the ware or the ground";
                }
            } else if (key == "maker") {
                // A name comes first and a role id second: "17" is looked up as a name, and only
                // if no role has it does the store get asked for role 17.
                const auto id = FindByName(value);
                const auto stored = id ? std::nullopt : mStore.FindRole(number.value_or(0));
                if (!id && !stored) return "no role is called " + std::string(value);
                item.dwCreatorID = id ? *id : stored->id;
            } else if (key == "best" || key == "gems" || key == "bonus") {
                nolt::tagEquipSpec* spec = equipOnly();
                if (!spec) return std::string(key) + " is for equipment";
                if (key == "best") {
                    const auto ids = Numbers<std::int16_t>(value);
                    if (!ids || ids->size() > kMostBestIds) return "best is up to 6 ids";
                    // Cleared first, so that a list shorter than the array leaves none of the old
                    // ids behind it.
                    spec->sBestAtt.n16BestAttId = {};
                    std::ranges::copy(*ids, spec->sBestAtt.n16BestAttId.begin());
                } else if (key == "gems") {
                    const auto gems = Numbers<std::int32_t>(value);
                    if (!gems || gems->size() > spec->dwHoleGemID.size()) return "gems is up to 5 templates";
                    spec->dwHoleGemID = {};
                    std::ranges::copy(*gems, spec->dwHoleGemID.begin());
                    // Holes are only ever raised here, to make room for the gems: two gems turn 1
                    // hole into 2 but leave 4 holes at 4.
                    spec->byHoleNum = std::max(spec->byHoleNum, static_cast<std::uint8_t>(gems->size()));
                } else {
                    // TYPE:VALUE pairs; ':' stands where a comma would split the list.
                    std::string pairs(value);
                    // Turns "3:10,5:20" into "3,10,5,20", which Numbers reads as four values and
                    // the loop below takes back as the pairs 3 with 10 and 5 with 20. An odd
                    // number of values cannot be paired and is refused.
                    std::ranges::replace(pairs, ':', ',');
                    const auto numbers = Numbers<std::int32_t>(pairs);
                    if (!numbers || numbers->size() % 2 != 0 || numbers->size() / 2 > spec->sBestAtt.BestAttr.size()) {
                        return "bonus is TYPE:VALUE pairs";
                    }
                    // Entries that get no pair keep the type -1 with the value 0.
                    for (auto& entry : spec->sBestAtt.BestAttr) entry = {-1, 0};
                    for (std::size_t i = 0; i < numbers->size() / 2; ++i) {
                        spec->sBestAtt.BestAttr[i] = {(*numbers)[2 * i], (*numbers)[2 * i + 1]};
                    }
                }
                // The rating is derived from the spec, so each change of the spec has to be
                // followed by this.
                spec->nRating = ItemRules::Rating(*row, *spec);
            } else if (!number) {
                return std::string(kItemUsage);
            } else if (key == "bind") {
                if (*number < 0 || *number > kMostBind) return "bind is 0 to 6";
                item.byBind = static_cast<std::uint8_t>(*number);
            } else if (key == "gained") {
                // Seconds ago; 0 leaves the time out, and with it the expiry.
                item.dw1stGainTime = *number == 0 ? 0 : PackServerDate(now - *number);
            } else if (key == "made") {
                item.dwCreateTime = *number == 0 ? 0 : PackServerDate(now - *number);
            } else if (key == "mode") {
                item.eCreateMode = *number;
            } else if (key == "npc") {
                item.dwCreateID = *number;
            } else if (key == "map") {
                item.dwNameID = *number;
            } else if (key == "used") {
                // Keys from here on write to the equipment's spec, so they must stay behind those
                // that any item takes; an item without a spec falls through to the refusal at the
                // end.
                item.nUseTimes = std::max(*number, 0);
            } else if (nolt::tagEquipSpec* spec = equipOnly()) {
                if (key == "luck") {
                    if (*number < -kMostCurse || *number > ItemRules::kMostLuck) return "luck is -128 to 9";
                    // The byte holds the sign in two's complement: -1 is kept as 255 and -128 as
                    // 128. UseLuck reads it back through the same signed type.
                    spec->byLuck = static_cast<std::uint8_t>(static_cast<std::int8_t>(*number));
                } else if (key == "holes") {
                    // Out of range is pulled to the nearest end here, so 9 gives 5 holes, whereas
                    // luck and bind refuse such a number.
                    spec->byHoleNum = static_cast<std::uint8_t>(std::clamp(*number, 0, 5));
                } else if (key == "upgrade") {
                    spec->nLevel = std::max(*number, 0);
                } else if (key == "quality") {
                    spec->byQuality = static_cast<std::uint8_t>(std::clamp(*number, 0, 6));
                } else if (key == "rating") {
                    spec->nRating = *number;
                    // Skips the recalculation below, which would overwrite the number just given.
                    // The words work in order, so a later key that changes the spec calculates the
                    // rating anew; a rating meant to stay goes last.
                    continue;
                } else {
                    return std::string(kItemUsage);
                }
                spec->nRating = ItemRules::Rating(*row, *spec);
            } else {
                return std::string(key) + " is for equipment";
            }
        }
        // Taken only once every word has been read, so a mistyped command uses up no serial.
        const std::int64_t serial = ++mNextSerial;
        item.n64_serial = serial;
        if (container == kGround) {
            // At the role's feet, the role's alone for a while, as loot would be.
            const Clock::time_point at = mOptions.now();
            GroundItem lying;
            lying.serial = serial;
            lying.mapId = player.mapId;
            lying.tmpl = row->id;
            lying.count = count;
            lying.at = LootPlaceNear(*FindMap(player.mapId), player.mapId, player.motion.At(at));
            lying.ownerId = player.role.id;
            lying.droppedAt = at;
            lying.freeAt = at + kGroundOwnership;
            lying.vanishesAt = at + kGroundLifetime;
            lying.record = std::move(made);
            SendGroundItem(lying, nullptr);
            // The item is sent before it is moved into the map, and the answer below uses the
            // local values because the moved one is no longer to be read.
            mGroundItems.emplace(serial, std::move(lying));
            return sulo::Format("{0} x{1} lies by {2} as {3}", row->name, count, player.role.name, serial);
        }
        // The move to the ware names a single serial, so the count has to fit in one stack. A row
        // with a stack of 0 counts as a stack of 1.
        if (container == ItemRules::kWare && count > std::max(row->stack_number, 1)) {
            return "the ware takes one stack at a time";
        }
        Replies told;
        bool stored = player.bag->Put(*made, told);
        if (stored && container == ItemRules::kWare) {
            // Into the warehouse by way of the bag, as the role itself would carry it there.
            stored = player.bag->MoveAcross(ItemRules::kBag, serial, ItemRules::kWare, -1, told) == 0;
        }
        // Sent and saved before the outcome is looked at, because the put into the bag can have
        // worked even when the move to the ware did not, and the client has to hear of it.
        player.link->Send(std::move(told));
        SendWeight(player);
        SaveItems(player);
        if (!stored) return sulo::Format("that does not go into the {0}", ContainerName(container));
        return sulo::Format("{0} has {1} x{2} as {3} in the {4}", player.role.name, row->name, count, serial,
                            ContainerName(container));
    }
    if (verb == "items" && words.size() <= 2) {
        std::vector<std::int32_t> containers{ItemRules::kBag, ItemRules::kWare, ItemRules::kWorn};
        if (words.size() == 2) {
            const auto named = ContainerNamed(words[1]);
            if (!named) return "items [bag|ware|worn]";
            containers = {*named};
        }
        // One line an item: container, slot, template, count and serial.
        std::ostringstream list;
        for (const std::int32_t container : containers) {
            // Containers have gaps: an empty slot is passed over, and the index printed is the one
            // that the item itself records.
            for (const auto& slot : player.bag->Container(container)) {
                if (!slot) continue;
                list << ContainerName(container) << ' ' << slot->item.n16Index << ' ' << slot->item.dw_data_id << " x"
                     << slot->item.n16Num << " #" << slot->item.n64_serial << '\n';
            }
        }
        const std::string text = list.str();
        // Cuts the line break after the last item; with no items there is none to cut.
        return text.empty() ? "nothing" : text.substr(0, text.size() - 1);
    }
    if (verb == "clear" && words.size() == 2 && (words[1] == "bag" || words[1] == "ware")) {
        const std::int32_t container = *ContainerNamed(words[1]);
        // The serials are gathered first, since removing items while walking the container would
        // change what is being walked.
        std::vector<std::int64_t> serials;
        for (const auto& slot : player.bag->Container(container)) {
            if (slot) serials.push_back(slot->item.n64_serial);
        }
        Replies told;
        for (const std::int64_t serial : serials) player.bag->Remove(container, serial, told);
        player.link->Send(std::move(told));
        SendWeight(player);
        SaveItems(player);
        return sulo::Format("{0} items left the {1}", serials.size(), words[1]);
    }
    if (verb == "silver" && words.size() == 2) {
        const auto silver = Number<std::int64_t>(words[1]);
        if (!silver || *silver < 0) return "silver is a whole number from 0 up";
        // The command names the new total, not a sum to add. From 500, "silver 200" leaves 200 and
        // tells the client a change of -300.
        const std::int64_t change = *silver - player.silver;
        player.silver = *silver;
        player.link->Send(Messages::Alone(nolt::NET_SIS_bag_silver{player.silver, change, 0}));
        SaveItems(player);
        return sulo::Format("{0} has {1} silver", player.role.name, player.silver);
    }
    // Reached by other verbs, and also by a known verb with the wrong words, such as "item" alone
    // or "clear worn".
    return std::nullopt;
}

}  // namespace sandbox
