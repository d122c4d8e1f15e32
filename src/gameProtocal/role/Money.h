#pragma once

#include "sulo.CoreModule/DataCore/DataObject.h"

namespace nolt {

/// The own role's money: the answer to ERIT_Money.
struct NET_SIS_get_role_init_state_money {
    std::int32_t nBagDiamond{};  // bound yuanbao
    std::int64_t n64BagSilver{};
    std::int64_t n64BagBindSilver{};
    std::int64_t n64WareSilver{};
    std::int32_t nBaiBaoYuanBao{};   // yuanbao
    std::int32_t nExchangeVolume{};  // present points
    std::int32_t n32Exploit{};
    std::int32_t nTotalPrestige{};
};
DAVO_MESSAGE(NET_SIS_get_role_init_state_money, nBagDiamond, n64BagSilver, n64BagBindSilver, n64WareSilver,
             nBaiBaoYuanBao, nExchangeVolume, n32Exploit, nTotalPrestige);

/// The silver or the bound silver changed.
struct NET_SIS_bag_silver {
    std::int64_t n64CurSilver{};
    std::int64_t n64ChangeSilver{};
    std::int32_t bBind{};  // not 0: the bound silver
};
DAVO_MESSAGE(NET_SIS_bag_silver, n64CurSilver, n64ChangeSilver, bBind);

/// The bound yuanbao changed.
struct NET_SIS_bag_yuanbao {
    std::int32_t nCurYuanBao{};
    std::int32_t nChangeYuanBao{};
};
DAVO_MESSAGE(NET_SIS_bag_yuanbao, nCurYuanBao, nChangeYuanBao);

/// The yuanbao changed.
struct NET_SIS_baibao_yuanbao {
    std::int32_t nCurYuanBao{};
    std::int32_t nChangeYuanBao{};
    std::int32_t bBillYuanbao{};
};
DAVO_MESSAGE(NET_SIS_baibao_yuanbao, nCurYuanBao, nChangeYuanBao, bBillYuanbao);

/// The present points changed.
struct NET_SIS_present_point {
    std::int32_t nCurExVolume{};
    std::int32_t nChangeExVolume{};
};
DAVO_MESSAGE(NET_SIS_present_point, nCurExVolume, nChangeExVolume);

/// The exploits changed.
struct NET_SIS_exploits {
    std::int32_t n32CurExploits{};
    std::int32_t n32ChangeExploits{};
    std::int32_t nTotalPrestige{};
};
DAVO_MESSAGE(NET_SIS_exploits, n32CurExploits, n32ChangeExploits, nTotalPrestige);

}  // namespace nolt
