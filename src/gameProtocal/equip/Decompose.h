#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt::equip {

/// Recycles items of the bag.
struct NET_SIC_Decompose_begin {
    std::int16_t nConType{};
    std::vector<std::int64_t> decomposeid{};  // the items' serials
};
DAVO_MESSAGE(NET_SIC_Decompose_begin, nConType, decomposeid);

/// The result of recycling. The bag changes through its own messages.
struct NET_SIS_Decompose_result {
    std::int32_t errorInfo{};
};
DAVO_MESSAGE(NET_SIS_Decompose_result, errorInfo);

}  // namespace nolt::equip
