#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Asks for the titles of stalls.
struct NET_SIC_stall_get_title {
    std::vector<std::int32_t> dwStallRoleID{};
};
DAVO_MESSAGE(NET_SIC_stall_get_title, dwStallRoleID);

/// The title of one stall.
struct NET_SIS_stall_get_title {
    std::int32_t dwStallRoleID{};
    sulo::Utf16Text<11> szTitle{};
};
DAVO_MESSAGE(NET_SIS_stall_get_title, dwStallRoleID, szTitle);

}  // namespace nolt
