/*
 * Answers a client's ticket proof with two messages, a verdict on the ticket and the result of the
 * login. The ticket is looked up in the shared LoginBook and compared with the proof, then the
 * client version and the chosen server are checked. Only when all of that passes does the book
 * issue a verify code, which goes out with the account id and the game server's address.
 */
#include "sandbox/LoginSession.h"

#include "gameProtocal/login/Proof.h"
#include "sandbox/Messages.h"
#include "sandbox/ServerList.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

// Tests the version before the server, so a proof that fails both gets kVersionNotSupported. Text
// that does not parse as a version counts as unsupported; 0 means neither test failed.
std::int32_t ProofError(const nolt::NET_C2L_proof_sdk_ticketid& proof) {
    const auto version = ParseVersion(sulo::CodingHelper::DecodeUnicode(proof.szCurVersion));
    if (!version || !ServerList::SupportsVersion(*version)) return LoginSession::kVersionNotSupported;
    if (!ServerList::ServerName(proof.dw_world_name_crc)) return LoginSession::kServerUnknown;
    return 0;
}

}  // namespace

void LoginSession::OnPacket(const sulo::Packet& packet, Replies& replies) {
    using namespace nolt;
    if (!Messages::Is<NET_C2L_proof_sdk_ticketid>(packet)) {
        sulo::Logger::Debug("login server: ignored a packet of type {0}", packet.msgDataTypeCode);
        return;
    }
    const auto proof = Messages::Read<NET_C2L_proof_sdk_ticketid>(packet);
    const std::string userId = sulo::CodingHelper::DecodeUTF8(proof.szUserid);
    const std::string code = sulo::CodingHelper::DecodeUTF8(proof.szCode);
    const auto ticket = mBook.FindTicket(sulo::CodingHelper::DecodeUTF8(proof.szTicketid));

    NET_C2L_proof_sdk_ticketid_result verdict{};
    verdict.szUserid = proof.szUserid;
    // A ticket is good only with the name and code it was issued with, and a channel's only from that channel.
    const bool isTicketGood = ticket && ticket->userId == userId && ticket->code == code &&
                              (!ticket->isChannelLogin || proof.nType == kChannelId);
    NET_L2C_proof_result result{};
    if (!isTicketGood) {
        sulo::Logger::Warn("login server: refused the ticket of {0}", userId);
        verdict.dwErrorID = kTicketRefused;
        result.dw_error_code = kTicketRefused;
    } else {
        sulo::CodingHelper::EncodeUTF8(code, verdict.szCode);
        // A good ticket can still fail here: with an unknown server the verdict carries no error,
        // while the result carries kServerUnknown and neither account id nor verify code.
        result.dw_error_code = ProofError(proof);
    }
    if (isTicketGood && result.dw_error_code == 0) {
        result.dw_account_id = ticket->accountId;
        // Issued only after every check, because a new code replaces the account's earlier one.
        result.dwVerifyCode = mBook.IssueVerifyCode(ticket->accountId, proof.dw_world_name_crc);
        sulo::CodingHelper::EncodeUTF8("127.0.0.1:" + std::to_string(mGamePort), result.szIP);
        // ServerName has a value here, since ProofError returned 0.
        sulo::Logger::Debug("login server: {0} enters {1}", userId, *ServerList::ServerName(proof.dw_world_name_crc));
    }
    Messages::Reply(replies, verdict);
    Messages::Reply(replies, result);
}

}  // namespace sandbox
