#include "gameCore/app/sdk/SDKForDefault.h"

#include "engine/platform/Device.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/app/sdk/SDKTip.h"

namespace game::SDK {

std::string SDKForDefault::GetUDID() {
    return SDKImpl::GetUDID();
}

void SDKForDefault::Pay(const std::string& /*productId*/, const std::string& /*goodsName*/, std::int64_t /*goodsPrice*/,
                        const std::string& /*orderId*/, const std::string& /*userId*/, const std::string& /*attach*/) {
    ShowTip("E_Client_15");
}

void SDKForDefault::RestartApp() {
    if (auto* device = engine::Device::TryInstance()) device->RequestQuit();
}

}  // namespace game::SDK
