#include "gameCore/app/sdk/SDKImpl.h"

#include "engine/platform/Device.h"
#include "gameCore/app/sdk/SDKCallBack.h"

namespace game::SDK {

void SDKImpl::InitInstance(std::unique_ptr<ISDKImpl> sdkImpl) {
    if (sInstance) return;
    sInstance = std::move(sdkImpl);
    SDKCallBack::Instance();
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
