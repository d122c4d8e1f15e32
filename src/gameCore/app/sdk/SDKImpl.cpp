#include "gameCore/app/sdk/SDKImpl.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "gameConfigs/Recharge.h"
#include "gameCore/app/CustomServerlistData.h"
#include "gameCore/app/LoginDataCache.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/app/sdk/SDKCallBack.h"
#include "sulo.CoreModule/Format.h"

namespace game::SDK {

void SDKImpl::InitInstance(std::unique_ptr<ISDKImpl> sdkImpl) {
    if (sInstance) return;
    sInstance = std::move(sdkImpl);
    SDKCallBack::Instance();
}

void SDKImpl::InvokePay(const std::string& productId, const std::string& /*price*/) {
    if (!sInstance || productId.empty()) return;
    const auto* product = data::config::Recharge::Find(productId);
    if (!product) {
        engine::Log::Warning("No payment for {0}: the product is unknown", productId);
        return;
    }
    const auto serverList = CustomServerlistData::Instance();
    const LoginDataCache& login = LoginDataCache::Instance();
    const auto& proof = login.GetProofResult();
    // Without them the payment would name no order page, account or role, and nobody would get what was paid for.
    if (!serverList || !proof || login.playerRoleId() == 0) {
        engine::Log::Warning("No payment for {0}: the player has not entered the game", productId);
        return;
    }
    const std::string orderId = std::to_string(ServerTime::Instance().GetServerTimeTotalMilliseconds());
    const std::string userId = sulo::Format("{0}#{1}#{2}#{3}#{4}", login.GetEnterServId(), login.playerRoleId(),
                                            proof->dw_account_id, engine::Device::kPackageIdentifier, GetUDID());
    sInstance->Pay(product->productId, product->goodsName, product->goodsPrice, orderId, userId,
                   serverList->aquireOrderUrl);
}

std::string SDKImpl::GetUDID() {
    const auto* device = engine::Device::TryInstance();
    return device ? device->Id() : std::string();
}

const std::string& SDKImpl::GetMacAddr() {
    if (!macAddr) {
        const auto addresses = engine::Device::HardwareAddresses();
        macAddr = addresses.empty() ? std::string() : addresses.front();
    }
    return *macAddr;
}

}  // namespace game::SDK
