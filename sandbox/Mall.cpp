/*
 * Reads the mall's offers from a JSON file, turns them into client messages and decides whether a
 * purchase may go ahead. Loading rejects the whole file at the first bad offer, so the listing and
 * the checks work on offers already validated. LimitsLeft merges the offers' limits with a role's
 * stored counts; its result feeds LimitMessage, and a single count from it is the kind of value
 * that Check takes as what is left.
 */
#include "sandbox/Mall.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "gameConfigs/ItemTmpl.h"
#include "sandbox/SandboxOptions.h"
#include "sulo.CoreModule/Format.h"

namespace sandbox {
namespace {

using game::data::config::ItemTmpl;

/// The field's whole number within the type's range, or the default when the offer leaves it out.
template <class T>
T Field(const nlohmann::json& offer, const char* name, T otherwise, const std::string& where) {
    if (!offer.contains(name)) return otherwise;
    const auto& value = offer[name];
    if (!value.is_number_integer()) throw SandboxError(where + ": \"" + name + "\" is not a whole number");
    // Read as 64 bits so that the range test sees the real number: 256 for an 8-bit field is
    // refused instead of wrapping to 0.
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
        throw SandboxError(where + ": \"" + name + "\" is out of range");
    }
    return static_cast<T>(number);
}

}  // namespace

Mall Mall::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw SandboxError("cannot read the mall's offers " + file.string());
    // With exceptions turned off, malformed JSON yields a discarded value, which fails the
    // is_object test below. That test must come first, as value() throws on anything but an
    // object.
    const auto document = nlohmann::json::parse(in, nullptr, false);
    if (!document.is_object() || !document.value("offers", nlohmann::json()).is_array()) {
        throw SandboxError("the mall's offers " + file.string() + " are not {\"offers\": [...]}");
    }
    std::vector<MallOffer> offers;
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < document["offers"].size(); ++i) {
        const auto& entry = document["offers"][i];
        const std::string where = sulo::Format("{0}, offer {1}", file.string(), i + 1);
        if (!entry.is_object()) throw SandboxError(where + " is not an object");
        MallOffer offer;
        offer.id = Field<std::int32_t>(entry, "id", 0, where);
        offer.tmpl = Field<std::int32_t>(entry, "item", 0, where);
        offer.kind = Field<std::uint8_t>(entry, "kind", 0, where);
        offer.coin = Field<std::uint8_t>(entry, "coin", offer.coin, where);
        offer.price = Field<std::int32_t>(entry, "price", 0, where);
        offer.level = Field<std::uint8_t>(entry, "level", 0, where);
        offer.limit = Field<std::int16_t>(entry, "limit", 0, where);
        // A missing id defaults to 0 and is refused here, as a missing price is below. The insert
        // both tests for a duplicate and records the id for later offers.
        if (offer.id <= 0 || !ids.insert(offer.id).second) throw SandboxError(where + " needs an id of its own");
        if (!ItemTmpl::Find(offer.tmpl)) throw SandboxError(where + " names no item of the item table");
        if (offer.coin != 1 && offer.coin != 4) throw SandboxError(where + ": the coin is 4 (yuanbao) or 1 (silver)");
        if (offer.price < 1) throw SandboxError(where + ": a price is 1 or more");
        if (offer.limit < 0) throw SandboxError(where + ": a limit is 0 (none) or more");
        offers.push_back(offer);
    }
    return Mall(std::move(offers));
}

// The pointer refers into mOffers, so it must not outlive the list; null means that no offer has
// the id.
const MallOffer* Mall::Find(std::int32_t offerId) const {
    const auto found = std::ranges::find(mOffers, offerId, &MallOffer::id);
    return found == mOffers.end() ? nullptr : &*found;
}

nolt::NET_SIS_mall_item Mall::List() const {
    nolt::NET_SIS_mall_item list{};
    for (const MallOffer& offer : mOffers) {
        nolt::tagMallItemProto proto{};
        proto.sBase.dwID = offer.id;
        proto.sBase.nPrice = offer.price;
        // Both prices are the same, so the offer's price is also its sale price.
        proto.sBase.nSalePrice = offer.price;
        proto.sBase.byNum = 1;
        proto.dw_data_id = offer.tmpl;
        proto.n8Kind = offer.kind;
        proto.byCostType = offer.coin;
        proto.nIsShow = true;
        proto.byDummy = offer.level;
        proto.n16RoleLimitNum = offer.limit;
        list.byData.push_back(proto);
    }
    return list;
}

// Stored counts are what remains, not what was bought, and they override the offer's limit: with a
// limit of 5 and a stored 2, 2 are left. A stored 0 stays in the map and means none left, whereas
// an absent id means no limit. Stored ids that match no current offer are dropped.
std::map<std::int32_t, std::int32_t> Mall::LimitsLeft(const std::map<std::int32_t, std::int32_t>& stored) const {
    std::map<std::int32_t, std::int32_t> left;
    for (const MallOffer& offer : mOffers) {
        if (offer.limit > 0) left[offer.id] = offer.limit;
    }
    // A game master may limit an offer that has none of its own.
    for (const auto& [id, count] : stored) {
        if (Find(id)) left[id] = count;
    }
    return left;
}

nolt::NET_SIS_sync_mall_limit_buy_info Mall::LimitMessage(const std::map<std::int32_t, std::int32_t>& left) {
    nolt::NET_SIS_sync_mall_limit_buy_info message{};
    for (const auto& [id, count] : left) {
        // Clamping to 0 to 9999 makes the count fit 16 bits; a stored 40000 is sent as 9999.
        message.sGoodsInfo.push_back({id, static_cast<std::int16_t>(std::clamp(count, 0, kMostAtOnce))});
    }
    return message;
}

// The first failed test decides the refusal, so the order matters; the null test must precede
// every use of the offer.
std::int32_t Mall::Check(const MallOffer* offer, std::int32_t price, std::int32_t count, std::int32_t roleLevel,
                         std::optional<std::int32_t> left, std::int64_t money) {
    if (!offer) return MallRefusal::kNoSuchOffer;
    if (price != offer->price) return MallRefusal::kPriceChanged;
    if (count < 1 || count > kMostAtOnce) return MallRefusal::kBadCount;
    if (roleLevel < offer->level) return MallRefusal::kLevelTooLow;
    if (left && count > *left) return MallRefusal::kOverLimit;
    // Multiplied in 64 bits, since a price of 1,000,000 times 9999 is 9,999,000,000, beyond 32
    // bits. Money equal to the total is enough.
    const std::int64_t total = static_cast<std::int64_t>(offer->price) * count;
    return money < total ? MallRefusal::kNotEnoughMoney : 0;
}

}  // namespace sandbox
