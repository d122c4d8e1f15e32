#include "gameCore/app/sdk/SDKImpl.h"

#include "engine/platform/Device.h"
#include "gameCore/app/sdk/SDKCallBack.h"
#include "gameCore/app/sdk/SDKForAndroid.h"
#include "gameCore/app/sdk/SDKForWindows.h"
#include "gameCore/app/sdk/StandInHostActivity.h"

namespace game::SDK {

std::unique_ptr<ISDKImpl> SDKImpl::CreateForPlatform(engine::Platform platform) {
    switch (platform) {
        case engine::Platform::Android: StandInHostActivity::Install(); return std::make_unique<SDKForAndroid>();
        case engine::Platform::Windows: return std::make_unique<SDKForWindows>();
        case engine::Platform::Ios: break;
    }
    return std::make_unique<SDKForDefault>();
}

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
