#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// Asks for the block of settings that the server keeps for the role.
struct NET_C2S_Get_Operation_Data {};
DAVO_MESSAGE(NET_C2S_Get_Operation_Data);

/// The role's stored settings.
struct NET_S2C_Get_Operation_Data {
    std::vector<std::uint8_t> data{};
};
DAVO_MESSAGE(NET_S2C_Get_Operation_Data, data);

/// Stores the role's settings.
struct NET_C2S_Set_Operation_Data {
    std::vector<std::uint8_t> data{};  // at most 6144 bytes
};
DAVO_MESSAGE(NET_C2S_Set_Operation_Data, data);

}  // namespace nolt
