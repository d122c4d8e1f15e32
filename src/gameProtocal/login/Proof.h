#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// The proof of login, sent once on each connection to the login server.
struct NET_C2L_proof_sdk_ticketid {
    // Kinds of ticket, for `eType`; this client sends 0.
    static constexpr std::int32_t ETVT_EL = 1020;
    static constexpr std::int32_t ETVT_EL_IOS = 1021;

    sulo::Utf8Text<612> szTicketid{};  // the token of the account login
    std::int32_t nType{};              // the channel's id
    std::int32_t eType{};
    sulo::Utf16Text<32> szCurVersion{};
    std::int32_t dw_world_name_crc{};  // the chosen server's id
    sulo::Utf8Text<36> szCode{};       // the account login's verification code, in decimal digits
    sulo::Utf8Text<128> szUserid{};
};
DAVO_MESSAGE(NET_C2L_proof_sdk_ticketid, szTicketid, nType, eType, szCurVersion, dw_world_name_crc, szCode, szUserid);
DAVO_SECRET(NET_C2L_proof_sdk_ticketid, szTicketid);
DAVO_SECRET(NET_C2L_proof_sdk_ticketid, szCode);

/// The login server's verdict on the ticket: a reply, despite its prefix.
struct NET_C2L_proof_sdk_ticketid_result {
    std::int32_t dwErrorID{};
    sulo::Utf8Text<128> szUserid{};
    sulo::Utf8Text<128> szCode{};
};
DAVO_MESSAGE(NET_C2L_proof_sdk_ticketid_result, dwErrorID, szUserid, szCode);
DAVO_SECRET(NET_C2L_proof_sdk_ticketid_result, szCode);

/// The result of the login, which names the game server.
struct NET_L2C_proof_result {
    std::int32_t dw_error_code{};  // names an E_Login text
    std::int32_t bGuard{};
    std::int32_t dwIndex{};
    std::int32_t dwVerifyCode{};  // goes back to the game server with every join
    std::int32_t dw_account_id{};
    sulo::Utf8Text<64> szIP{};  // host:port
    std::uint8_t special_account{};
    sulo::Utf8Text<128> sz_ThirdID{};  // the account's id on an outside platform
    std::int32_t n_ThirdType{};
};
DAVO_MESSAGE(NET_L2C_proof_result, dw_error_code, bGuard, dwIndex, dwVerifyCode, dw_account_id, szIP, special_account,
             sz_ThirdID, n_ThirdType);
DAVO_SECRET(NET_L2C_proof_result, dwVerifyCode);

/// A place in the login server's waiting queue.
struct NET_L2C_queue {
    std::int32_t dwPosition{};
    std::int32_t dw_time{};
};
DAVO_MESSAGE(NET_L2C_queue, dwPosition, dw_time);

/// A proof of login by account name and password. This client always uses a ticket.
struct NET_C2L_proof {
    sulo::Utf8Text<32> szUserName{};
    std::int32_t dwType{};
    sulo::Utf16Text<32> szCurVersion{};
    std::int32_t dw_world_name_crc{};  // the chosen server's id
    sulo::Utf8Text<36> szPsd{};
    sulo::Utf8Text<256> szGUID{};
};
DAVO_MESSAGE(NET_C2L_proof, szUserName, dwType, szCurVersion, dw_world_name_crc, szPsd, szGUID);
DAVO_SECRET(NET_C2L_proof, szPsd);

}  // namespace nolt
