/*
 * Reads the tuning values of stalls and checks what a player asks of one: the title, the slot
 * number, the item offered and its price. CheckOffer settles whether the bag holds the item and
 * hands the price on to CheckPrice, which also stands alone. IndexOf and ToWire convert between
 * slot numbers that start at 1 and indexes that start at 0. No state is kept here.
 */
#include "sandbox/Stalls.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "gameConfigs/ItemTmpl.h"
#include "sandbox/Containers.h"
#include "sandbox/Trading.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Unicode.h"

namespace sandbox {
namespace {

using game::data::config::ItemTmpl;

// ToWire puts index + 1 into one byte, so the last index, 254, still fits as 255.
constexpr std::int32_t kMostSlots = 255;

}  // namespace

StallTuning StallTuning::Load(const std::filesystem::path& contentDir) {
    StallTuning tuning;
    // Stalls pay the tax of the trading house, which the same file sets.
    tuning.taxPercent = std::clamp(TradingTerms::Load(contentDir).tax, 0, 100);
    std::ifstream in(contentDir / "config" / "GAMECFG.json");
    if (!in) return tuning;
    // With exceptions turned off, malformed JSON gives a discarded value; is_object is then false
    // and the default slots stay.
    const auto values = nlohmann::json::parse(in, nullptr, false);
    if (values.is_object() && values.contains("stallGridNum") && values["stallGridNum"].is_number_integer()) {
        tuning.slots = std::clamp(values["stallGridNum"].get<std::int32_t>(), 0, kMostSlots);
    }
    return tuning;
}

namespace StallRules {

std::optional<std::string> TitleOf(const sulo::Utf16Text<11>& field) {
    const std::string title = sulo::CodingHelper::DecodeUnicode(field);
    const std::size_t length = sulo::Utf16Length(title);
    if (length == 0 || length > kMaxTitleLength) return std::nullopt;
    // A title is shown as it stands; a control character would only garble the plate.
    const std::u32string characters = sulo::ToUtf32(title);
    if (std::ranges::any_of(characters, [](char32_t c) { return c < U' ' || c == U'\x7F'; })) return std::nullopt;
    return title;
}

// An unknown template gets the same refusal as a bad price. A maxPrice of 0 or less means that no
// range applies, and bottomPrice is then not looked at either.
std::int32_t CheckPrice(std::int32_t tmpl, std::int32_t price, std::uint8_t coin) {
    const ItemTmpl* row = ItemTmpl::Find(tmpl);
    if (!row || !Coin::IsStallCoin(coin) || price < 1) return StallRefusal::kBadPrice;
    // The client keeps prices within the item's range; a price outside it did not come from the stall's own box.
    if (row->maxPrice > 0 && (price < row->bottomPrice || price > row->maxPrice)) return StallRefusal::kBadPrice;
    return 0;
}

std::int32_t CheckOffer(const nolt::tagNewStallData& offer, const Containers& bag) {
    const StoredItem* stored = bag.Find(ItemRules::kBag, offer.n64Serial);
    // The serial finds the item, and the client's template must agree with it, since the lookups
    // below go by the template.
    if (!stored || stored->item.dw_data_id != offer.dwItemID) return StallRefusal::kNotInBag;
    if (offer.n16Count < 1 || offer.n16Count > stored->item.n16Num) return StallRefusal::kNotInBag;
    const ItemTmpl* row = ItemTmpl::Find(offer.dwItemID);
    if (!row || row->putawayBool == 0 || stored->item.byBind != 0) return StallRefusal::kNotForStalls;
    return CheckPrice(offer.dwItemID, offer.n32YuanBao, offer.nCurrencyType);
}

std::int64_t Total(std::int32_t price, std::int32_t count) {
    // One factor is widened first: 2000000000 times 2 would not fit 32 bits.
    return static_cast<std::int64_t>(price) * count;
}

// A total of 250 at 5 percent gives 2 * 5 = 10 for the hundreds and (250 + 99) / 100 = 3 for the
// rest, so 13.
std::int64_t Tax(std::int64_t total, std::int32_t taxPercent) {
    if (total <= 0 || taxPercent <= 0) return 0;
    // In two parts, so that no total of 64 bits overflows on its way.
    constexpr std::int64_t kPercent = 100;
    return total / kPercent * taxPercent + (total % kPercent * taxPercent + kPercent - 1) / kPercent;
}

nolt::tagNewStallData ToWire(std::size_t index, const StallSlot& slot) {
    nolt::tagNewStallData data{};
    data.byIndex = static_cast<std::uint8_t>(index + 1);
    data.dwItemID = slot.tmpl;
    data.n64Serial = slot.serial;
    data.n16Count = slot.count;
    data.n32YuanBao = slot.price;
    data.nCurrencyType = slot.coin;
    return data;
}

std::optional<std::size_t> IndexOf(std::int32_t slotNumber, std::size_t slots) {
    // Testing for less than 1 first keeps a negative number from turning into a huge unsigned one.
    if (slotNumber < 1 || static_cast<std::size_t>(slotNumber) > slots) return std::nullopt;
    return static_cast<std::size_t>(slotNumber - 1);
}

}  // namespace StallRules

}  // namespace sandbox
