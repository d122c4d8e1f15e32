#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::marry {

/// Proposes marriage.
struct NET_SIC_male_propose {
    std::int32_t dwDestRoleID{};  // 0 leaves the partner to the server
};
DAVO_MESSAGE(NET_SIC_male_propose, dwDestRoleID);

/// Tells both roles of a proposal.
struct NET_SIS_propose_to_both {
    std::int32_t dwSrcRoleID{};    // the proposer
    std::int32_t dw_error_code{};  // names an E_Social text
};
DAVO_MESSAGE(NET_SIS_propose_to_both, dwSrcRoleID, dw_error_code);

/// Accepts or refuses a proposal.
struct NET_SIC_propose_reply {
    std::int32_t dwSrcRoleID{};  // the proposer
    bool bAgree{};
};
DAVO_MESSAGE(NET_SIC_propose_reply, dwSrcRoleID, bAgree);

/// Two roles are now married.
struct NET_SIS_propose_reply_to_both {
    std::int32_t dwSrcRoleID{};  // the proposer
    std::int32_t dwDesRoleID{};
    std::int32_t dw_error_code{};  // names an E_Social text
};
DAVO_MESSAGE(NET_SIS_propose_reply_to_both, dwSrcRoleID, dwDesRoleID, dw_error_code);

/// Asks for a divorce.
struct NET_SIC_role_divorce {};
DAVO_MESSAGE(NET_SIC_role_divorce);

/// Two roles are now divorced.
struct NET_SIS_remote_role_divorce {
    std::int32_t dw_error_code{};  // names an E_Social text
    std::int32_t src_dw_role_id{};
    std::int32_t desc_dw_role_id{};  // the other of the two
};
DAVO_MESSAGE(NET_SIS_remote_role_divorce, dw_error_code, src_dw_role_id, desc_dw_role_id);

}  // namespace nolt::marry
