#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// A game-master command from the console.
struct NET_SIC_gm_command {
    sulo::Utf16Text<128> szCommand{};
};
DAVO_MESSAGE(NET_SIC_gm_command, szCommand);

}  // namespace nolt
