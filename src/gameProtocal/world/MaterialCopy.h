#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// The entry limit of one type of material copy. It takes no bytes, so only the count of a list travels.
struct MaterialCopyLimit {};
DAVO_MESSAGE(MaterialCopyLimit);

/// The entry limits of the material copies.
struct NET_S2C_UpdateMaterialCopy_Info {
    std::int32_t nMaterialCopyTypeNum{};
    std::vector<MaterialCopyLimit> nEnterInfo{};
};
DAVO_MESSAGE(NET_S2C_UpdateMaterialCopy_Info, nMaterialCopyTypeNum, nEnterInfo);

}  // namespace nolt
