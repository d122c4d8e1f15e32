/*
 * Decides whether a role may change between the home and the cross server, and carries the change
 * from one to the other. CanConnect only reads state, while HandOver records the destination,
 * account and deadline under the role id. TakeOver matches that record for the joining role and
 * uses it up, so a join succeeds only after a HandOver.
 */
#include "sandbox/CrossServer.h"

#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

constexpr std::string_view kLoopback = "127.0.0.1";

}  // namespace

nolt::NET_S2C_can_connect_ret CrossServer::CanConnect(Realm realm, std::int32_t joinType, bool isDead) const {
    const bool onCross = realm == Realm::cross;
    nolt::NET_S2C_can_connect_ret answer{};
    answer.nJoinType = joinType;
    answer.bCross = onCross;
    if (joinType == kToCross) {
        if (onCross) {
            answer.dwErrorCode = kOnCrossAlready;
        } else if (isDead) {
            answer.dwErrorCode = kDead;
        } else if (mCrossPort == 0) {
            answer.dwErrorCode = kCrossDown;
        } else {
            answer.bCross = true;
        }
    } else if (joinType == kToHome) {
        // `isDead` is not looked at on this way: a dead role may still go home.
        if (onCross) {
            answer.bCross = false;
        } else {
            answer.dwErrorCode = kAtHomeAlready;
        }
    } else {
        answer.dwErrorCode = kUnknownJoinType;
    }
    return answer;
}

std::optional<nolt::NET_S2C_connect_server> CrossServer::HandOver(Realm from, std::int32_t roleId,
                                                                  std::int32_t accountId) {
    const Realm to = from == Realm::home ? Realm::cross : Realm::home;
    const std::uint16_t port = to == Realm::cross ? mCrossPort : mHomePort;
    if (port == 0) return std::nullopt;
    // Replaces an earlier hand-over of the role: one made at second 10 and again at second 40
    // stands until second 100.
    mHandedOver[roleId] = {to, accountId, Clock::now() + kHandOverLifetime};
    sulo::Logger::Debug("game server: role {0} goes to the {1} server", roleId, to == Realm::cross ? "cross" : "home");
    nolt::NET_S2C_connect_server where{};
    where.dwPort = port;
    sulo::CodingHelper::EncodeUnicode(kLoopback, where.szIP);
    return where;
}

bool CrossServer::TakeOver(Realm to, std::int32_t roleId, std::int32_t accountId) {
    const auto found = mHandedOver.find(roleId);
    if (found == mHandedOver.end()) return false;
    const HandedOver handedOver = found->second;
    // A mismatch leaves the record for the right join; a late join removes it and still fails.
    if (handedOver.to != to || handedOver.accountId != accountId) return false;
    mHandedOver.erase(found);
    return Clock::now() < handedOver.until;
}

}  // namespace sandbox
