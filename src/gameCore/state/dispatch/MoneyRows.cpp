/*
 * Moves the starting balances into DataCache and passes each later currency message to
 * UpdateMoney, without testing error codes or showing anything.
 */
#include "gameCore/state/DataCache.h"
#include "gameCore/state/dispatch/DispatchTable.h"

namespace game::dispatch {

void AddMoneyRows(DispatchTable& table) {
    using namespace nolt;
    table.Take<NET_SIS_get_role_init_state_money>(
        [](sulo::Pooled<NET_SIS_get_role_init_state_money>& msg) { DataCache::Instance().InitMoney(std::move(*msg)); });
    // The message type alone tells the currencies apart, so another one needs both a row here and
    // an UpdateMoney that accepts its type.
    table.Take<NET_SIS_bag_silver>([](const auto& msg) { DataCache::Instance().UpdateMoney(*msg); });
    table.Take<NET_SIS_bag_yuanbao>([](const auto& msg) { DataCache::Instance().UpdateMoney(*msg); });
    table.Take<NET_SIS_baibao_yuanbao>([](const auto& msg) { DataCache::Instance().UpdateMoney(*msg); });
    table.Take<NET_SIS_present_point>([](const auto& msg) { DataCache::Instance().UpdateMoney(*msg); });
    table.Take<NET_SIS_exploits>([](const auto& msg) { DataCache::Instance().UpdateMoney(*msg); });
}

}  // namespace game::dispatch
