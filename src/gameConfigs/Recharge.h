#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// A product of the platform's payment service, under its product id, compared exactly.
struct Recharge : ConfigTable<Recharge, std::string> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"Recharge"};

    std::string productId;
    std::string goodsName;
    std::int32_t goodsPrice{};

    static const std::string& KeyOf(const Recharge& row) { return row.productId; }
};
BOOST_DESCRIBE_STRUCT(Recharge, (), (productId, goodsName, goodsPrice))

using RechargeFileData = FileData<Recharge>;
extern template class ConfigTable<Recharge, std::string>;

}  // namespace game::data::config
