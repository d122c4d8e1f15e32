#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "gameProtocal/mall/Mall.h"

namespace sandbox {

/// Why a purchase in the mall was refused, as the client's "E_Mall" texts number them.
struct MallRefusal {
    static constexpr std::int32_t kNoSuchOffer = 1;
    /// The price that the buyer saw is not the offer's.
    static constexpr std::int32_t kPriceChanged = 2;
    static constexpr std::int32_t kBadCount = 3;
    static constexpr std::int32_t kLevelTooLow = 4;
    /// More than the role may still buy of the offer.
    static constexpr std::int32_t kOverLimit = 5;
    static constexpr std::int32_t kNotEnoughMoney = 6;
    static constexpr std::int32_t kBagFull = 7;
    /// Dead, or loading a map.
    static constexpr std::int32_t kCannotNow = 8;
};

/// One offer of the mall.
struct MallOffer {
    std::int32_t id = 0;
    /// The item that it sells, one a count.
    std::int32_t tmpl = 0;
    /// The mall's tab that lists it.
    std::uint8_t kind = 0;
    /// The coin of its price, as the money record numbers them: 4 yuanbao, 1 silver.
    std::uint8_t coin = 4;
    std::int32_t price = 0;
    /// The lowest role level that it is offered to.
    std::uint8_t level = 0;
    /// How many one role may buy in all; 0 for no limit.
    std::int16_t limit = 0;
};

/// The mall's offers, read from the sandbox's own data file: the client never gets the file, only the offers that its
/// role's level reaches.
class Mall {
public:
    /// The tabs that the offers are sorted into.
    struct Kind {
        static constexpr std::uint8_t kPotions = 1;
        static constexpr std::uint8_t kScrolls = 2;
        static constexpr std::uint8_t kGems = 3;
        static constexpr std::uint8_t kTomes = 4;
        static constexpr std::uint8_t kCharms = 5;
    };
    /// The most that one purchase may take.
    static constexpr std::int32_t kMostAtOnce = 9999;

    Mall() = default;
    explicit Mall(std::vector<MallOffer> offers) : mOffers(std::move(offers)) {}

    /// The offers of the file, in its order. Throws a SandboxError that names the file and the offer when it cannot
    /// be read, or an offer names an item that the item table lacks, a coin other than 4 and 1, a price below 1, or
    /// an id twice.
    static Mall Load(const std::filesystem::path& file);

    const std::vector<MallOffer>& Offers() const { return mOffers; }
    const MallOffer* Find(std::int32_t offerId) const;

    /// The offers as the client lists them; every offer goes, and the client leaves out those above its level.
    nolt::NET_SIS_mall_item List() const;
    /// What the role may still buy of each offer with a limit: the stored counts, and the offer's whole limit for
    /// those that it never bought of.
    std::map<std::int32_t, std::int32_t> LimitsLeft(const std::map<std::int32_t, std::int32_t>& stored) const;
    /// The message of those limits.
    static nolt::NET_SIS_sync_mall_limit_buy_info LimitMessage(const std::map<std::int32_t, std::int32_t>& left);

    /// 0 when a role of the level with that money, and `left` still to buy of the offer (nothing for no limit), may
    /// buy `count` at the price; or the refusal. The bag's room is the caller's to check.
    static std::int32_t Check(const MallOffer* offer, std::int32_t price, std::int32_t count, std::int32_t roleLevel,
                              std::optional<std::int32_t> left, std::int64_t money);

private:
    std::vector<MallOffer> mOffers;
};

}  // namespace sandbox
