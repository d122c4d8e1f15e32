/*
 * Follows a purchase from InvokePay to the installed SDK, where a recorder notes what would be
 * paid. InvokePay looks the product up in the Recharge table and joins in the server, role and
 * account from LoginDataCache. As long as one of these is missing, nothing reaches the SDK.
 */
#include "engine/platform/Device.h"
#include "engine/support/WorldTest.h"
#include "gameConfigs/Recharge.h"
#include "gameCore/app/CustomServerlistData.h"
#include "gameCore/app/LoginDataCache.h"
#include "gameCore/app/sdk/SDKForDefault.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "support/TempFolder.h"

namespace game::SDK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

/// Notes the payments that it is asked for.
class PaymentRecorder : public SDKForDefault {
public:
    explicit PaymentRecorder(std::vector<std::string>& payments) : mPayments(payments) {}

    void Pay(const std::string& productId, const std::string& goodsName, std::int64_t goodsPrice,
             const std::string& orderId, const std::string& userId, const std::string& attach) override {
        mPayments.push_back(productId + "|" + goodsName + "|" + std::to_string(goodsPrice) + "|" + orderId + "|" +
                            userId + "|" + attach);
    }

private:
    // Refers to the fixture's list, because the recorder itself is handed over to SDKImpl and the
    // test keeps no hold on it.
    std::vector<std::string>& mPayments;
};

class InvokePayTest : public test::WorldTest {
protected:
    InvokePayTest() {
        data::config::Recharge::AddConfigsByJson(
            R"({"data": [{"productId": "gems_60", "goodsName": "60 gems", "goodsPrice": 600}]})");
        LoginDataCache::Instance() = {};
    }

    ~InvokePayTest() override {
        // Runs before the members go, so the recorder never outlives the list it writes to.
        SDKImpl::ClearInstance();
        data::config::Recharge::ClearConfigs();
        LoginDataCache::Instance() = {};
    }

    test::TempFolder folder;
    engine::Device device{{.dataFolder = folder / "data"}};
    std::vector<std::string> payments;
};

TEST_F(InvokePayTest, APaymentNamesTheServerTheRoleTheAccountThePackageAndTheDevice) {
    SDKImpl::InvokePay("gems_60", "6");
    SDKImpl::InitInstance(std::make_unique<PaymentRecorder>(payments));

    // Not in the game yet.
    SDKImpl::InvokePay("gems_60", "6");
    CustomServerlistData::InitInstanceByJson(R"({"zones": [], "aquireOrderUrl": "https://pay.example/order"})",
                                             "1.0.1");
    LoginDataCache& login = LoginDataCache::Instance();
    login.SetEnterServInfo("Ashford", 17);
    login.SetPlayerSimRoleData(nolt::tagSimRole{.dw_role_id = 4242});
    SDKImpl::InvokePay("gems_60", "6");
    EXPECT_THAT(payments, IsEmpty());

    // The account was the last missing piece; from here just the product id decides.
    login.SetProofResult({.dw_account_id = 99});
    SDKImpl::InvokePay("", "6");
    SDKImpl::InvokePay("gems_999", "6");
    SDKImpl::InvokePay("gems_60", "6");
    // The single entry shows that the earlier calls were dropped, not queued. The price is the
    // table's 600, not the "6" passed in.
    EXPECT_THAT(payments,
                ElementsAre(MatchesRegex("gems_60\\|60 gems\\|600\\|[0-9]+\\|17#4242#99#org\\.davo\\.client#" +
                                         device.Id() + "\\|https://pay\\.example/order")));
}

}  // namespace
}  // namespace game::SDK
