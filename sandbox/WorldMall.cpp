// The mall, and binding a phone to an account.
#include "gameProtocal/role/Money.h"
#include "sandbox/CommandWords.h"
#include "sandbox/Messages.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/Format.h"

namespace sandbox {
namespace {

using namespace nolt;

// The answers to the phone's requests: a code went to the phone, or the number is bound; anything else names the
// client's "E_Verify" text of the refusal.
constexpr std::int32_t kPhoneBound = 0;
constexpr std::int32_t kCodeSent = 22;
constexpr std::int32_t kNotAPhoneNumber = 9;
constexpr std::int32_t kNoCodeAsked = 10;
constexpr std::int32_t kWrongCode = 11;
// A phone number has more than ten digits, and at most fifteen.
constexpr std::int64_t kSmallestPhoneNumber = 10'000'000'000;
constexpr std::int64_t kLargestPhoneNumber = 999'999'999'999'999;
// After this many wrong codes the number has to be asked for again, so that the code cannot simply be guessed.
constexpr std::int32_t kMostWrongCodes = 5;

}  // namespace

std::map<std::int32_t, std::int32_t> World::MallLimitsOf(std::int32_t roleId) const {
    return mOptions.mall.LimitsLeft(mStore.MallLimits(roleId));
}

void World::OpenMall(std::int32_t roleId, const NET_SIC_mall_get& /*request*/) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    // The whole list each time: the client rebuilds its tabs from whatever comes.
    Replies told;
    Messages::Reply(told, mOptions.mall.List());
    Messages::Reply(told, Mall::LimitMessage(MallLimitsOf(roleId)));
    found->second.link->Send(std::move(told));
}

void World::BuyInMall(std::int32_t roleId, const NET_SIC_mall_buy_item& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    const MallOffer* offer = mOptions.mall.Find(request.dw_data_id);
    const auto limits = MallLimitsOf(roleId);
    const auto limit = offer ? limits.find(offer->id) : limits.end();
    const std::optional<std::int32_t> left = limit == limits.end() ? std::nullopt : std::optional(limit->second);
    std::int32_t code = Mall::Check(offer, request.nPrice, request.n16BuyNum, player.role.level, left,
                                    offer ? MoneyOf(player, offer->coin) : 0);
    if (code == 0 && (!player.inView || (player.state & Combat::kDead) != 0)) code = MallRefusal::kCannotNow;
    Replies items;
    if (code == 0 && !player.bag->Add(offer->tmpl, request.n16BuyNum, 0, 0, items)) code = MallRefusal::kBagFull;
    Replies told;
    Messages::Reply(told, NET_SIS_mall_buy_item{code});
    if (code != 0) return player.link->Send(std::move(told));

    for (auto& message : items) told.push_back(std::move(message));
    ChangeMoney(player, offer->coin, -static_cast<std::int64_t>(offer->price) * request.n16BuyNum, told);
    if (left) {
        mStore.SetMallLimit(roleId, offer->id, *left - request.n16BuyNum);
        Messages::Reply(told, Mall::LimitMessage(MallLimitsOf(roleId)));
    }
    player.link->Send(std::move(told));
    SendWeight(player);
    SaveItems(player);
}

void World::VerifyPhone(std::int32_t roleId, const NET_C2S_VerifyPhone& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    NET_S2C_VerifyPhoneResult answer{};
    if (request.n64Number < kSmallestPhoneNumber || request.n64Number > kLargestPhoneNumber) {
        answer.nError = kNotAPhoneNumber;
    } else {
        // The sandbox sends no text messages: the code that the phone "receives" is the one of its options.
        player.phoneAsked = request.n64Number;
        player.wrongPhoneCodes = 0;
        answer.nError = kCodeSent;
    }
    player.link->Send(Messages::Alone(answer));
}

void World::VerifyPhoneKey(std::int32_t roleId, const NET_C2S_VerifyPhoneKey& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    NET_S2C_VerifyPhoneResult answer{};
    if (!player.phoneAsked) {
        answer.nError = kNoCodeAsked;
    } else if (request.nKey != mOptions.phoneCode) {
        answer.nError = kWrongCode;
        if (++player.wrongPhoneCodes >= kMostWrongCodes) player.phoneAsked.reset();
    } else {
        mStore.SetBoundPhone(player.role.accountId, *player.phoneAsked);
        answer.nError = kPhoneBound;
        answer.n64Phone = *player.phoneAsked;
        player.phoneAsked.reset();
    }
    player.link->Send(Messages::Alone(answer));
}

std::optional<std::string> World::MallCommand(Player& player, const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    if (verb == "mall" && words.size() == 2 && words[1] == "list") {
        const auto left = MallLimitsOf(player.role.id);
        std::string list;
        for (const MallOffer& offer : mOptions.mall.Offers()) {
            const auto limit = left.find(offer.id);
            list += sulo::Format("{0}{1}: item {2} for {3} of coin {4}{5}", list.empty() ? "" : "; ", offer.id,
                                 offer.tmpl, offer.price, offer.coin,
                                 limit == left.end() ? std::string() : sulo::Format(", {0} left", limit->second));
        }
        return list.empty() ? "the mall offers nothing" : list;
    }
    if (verb == "mall" && words.size() == 4 && words[1] == "limit") {
        const auto offerId = Parse<std::int32_t>(words[2]);
        const MallOffer* offer = offerId ? mOptions.mall.Find(*offerId) : nullptr;
        if (!offer) return "there is no offer " + words[2];
        const auto left = words[3] == "none" ? std::nullopt : Parse<std::int32_t>(words[3]);
        if (words[3] != "none" && (!left || *left < 0 || *left > Mall::kMostAtOnce)) {
            return "a limit is a whole number from 0 to 9999, or none";
        }
        mStore.SetMallLimit(player.role.id, offer->id, left);
        const auto now = MallLimitsOf(player.role.id);
        const auto limit = now.find(offer->id);
        // The client keeps a count until another replaces it: an offer without a limit goes back to the most.
        auto told = now;
        if (limit == now.end()) told[offer->id] = Mall::kMostAtOnce;
        player.link->Send(Messages::Alone(Mall::LimitMessage(told)));
        if (limit == now.end()) return sulo::Format("offer {0} has no limit for {1}", offer->id, player.role.name);
        return sulo::Format("{0} may buy {1} more of offer {2}", player.role.name, limit->second, offer->id);
    }
    if (verb == "phone" && words.size() == 2 && words[1] == "unbind") {
        mStore.SetBoundPhone(player.role.accountId, std::nullopt);
        player.phoneAsked.reset();
        return "the account has no phone now; its client shows it at the next sign-in";
    }
    if (verb == "phone" && words.size() == 2 && words[1] == "state") {
        // The number itself stays out of the answer, which the log may keep.
        return mStore.BoundPhone(player.role.accountId) ? "a phone is bound to the account"
                                                        : "no phone is bound to the account";
    }
    if (verb == "mall" || verb == "phone") return "mall list | mall limit OFFER N|none | phone state | phone unbind";
    return std::nullopt;
}

}  // namespace sandbox
