#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Presents the account's safe code.
struct NET_SIC_safe_code {
    std::int32_t dwSafeCode{};
};
DAVO_MESSAGE(NET_SIC_safe_code, dwSafeCode);
DAVO_SECRET(NET_SIC_safe_code, dwSafeCode);

/// The verdict on a safe code.
struct NET_SIS_safe_code {
    std::int32_t dw_error_code{};
};
DAVO_MESSAGE(NET_SIS_safe_code, dw_error_code);

/// Asks for a verification code to be sent to a phone.
struct NET_C2S_VerifyPhone {
    std::int64_t n64Number{};
};
DAVO_MESSAGE(NET_C2S_VerifyPhone, n64Number);
DAVO_SECRET(NET_C2S_VerifyPhone, n64Number);

/// Presents the code that the phone received.
struct NET_C2S_VerifyPhoneKey {
    std::int32_t nKey{};
};
DAVO_MESSAGE(NET_C2S_VerifyPhoneKey, nKey);
DAVO_SECRET(NET_C2S_VerifyPhoneKey, nKey);

/// The answer to both phone requests.
struct NET_S2C_VerifyPhoneResult {
    std::int32_t nError{};    // 0 bound, 22 code sent; anything else names an E_Verify text
    std::int64_t n64Phone{};  // 0: none
};
DAVO_MESSAGE(NET_S2C_VerifyPhoneResult, nError, n64Phone);
DAVO_SECRET(NET_S2C_VerifyPhoneResult, n64Phone);

}  // namespace nolt
