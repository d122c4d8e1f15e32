/*
 * Checks that items added by an exchange partner are handed on to the script with their whole
 * message. The fixture registers a recording script through HotFix, the test sends one message
 * through the dispatcher, and the recorded line shows what arrived.
 */
#include <any>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/Object.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/views/trade/TradeViewsFixture.h"
#include "gameProtocal/item/Deals.h"

namespace game::test {
namespace {

using testing::ElementsAre;

/// Writes down which exchange partner's items reached the script.
class ExchangeScript final : public engine::Object, public HotFix::IHotFixImpl {
public:
    void LoadHotFixAssembly() override {}
    std::any InvokeMethod(std::string_view, std::string_view, const std::any&, HotFix::Args) override { return {}; }
    std::any InvokeMainMethod(std::string_view methodName, HotFix::Args args) override {
        // The pointer form of any_cast gives null instead of throwing on another type, so a call
        // with other arguments is recorded by its name alone.
        const auto* msg =
            args.size() == 1 ? std::any_cast<nolt::item::NET_SIS_add_exchange_to_dest>(&args[0]) : nullptr;
        calls.push_back(std::string(methodName) +
                        (msg ? " " + std::to_string(msg->dwSrcID) + " items " + std::to_string(msg->byData.size())
                             : std::string()));
        return {};
    }
    std::any GetMainMethodWithoutParam(std::string_view) override { return {}; }
    void InvokeMainMethodWithoutParam(const std::any&) override {}
    void AddDispatchPacket(std::int32_t) override {}
    bool HasMethod(std::string_view, std::string_view, int) override { return false; }

    std::vector<std::string> calls;
};

class ShopRowsTest : public TradeViewsFixture {
protected:
    ShopRowsTest() {
        HotFix::SetHotFixCreator([this] { return engine::Ref<HotFix::IHotFixImpl>(&script); });
    }
    // This body runs before the members are destroyed, so the creator is gone before the script it
    // points to.
    ~ShopRowsTest() override { HotFix::SetHotFixCreator(nullptr); }

    ExchangeScript script;
};

TEST_F(ShopRowsTest, AnExchangePartnersItemsGoToTheScriptWithTheirMessage) {
    nolt::item::NET_SIS_add_exchange_to_dest msg{.dwSrcID = 7001};
    msg.byData.push_back({.n64_serial = 9, .dw_data_id = kPotion, .n16Num = 2});
    EXPECT_TRUE(Receive(msg));
    // The final 1 counts entries in byData, not the 2 potions in that entry.
    EXPECT_THAT(script.calls, ElementsAre("ExchangeAddItemToDest 7001 items 1"));
}

}  // namespace
}  // namespace game::test
