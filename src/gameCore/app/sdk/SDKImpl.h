#pragma once

#include <memory>
#include <optional>
#include <string>

#include "gameCore/app/sdk/ISDKImpl.h"

namespace game::SDK {

/// Holds the platform's services, chosen once at start-up, and the payment and the hardware address that are built
/// on them.
class SDKImpl {
public:
    /// Null until start-up has installed one.
    static ISDKImpl* Instance() { return sInstance.get(); }
    /// Keeps the first bridge it is given, ignores any later one, and makes the callback object.
    static void InitInstance(std::unique_ptr<ISDKImpl> sdkImpl);
    /// Forgets the bridge, as at the end of the process, so that a test can install another.
    static void ClearInstance() { sInstance.reset(); }

    /// Pays for a product of the recharge table, for the role that plays, on the server it has entered. Nothing is
    /// paid without a bridge, for an unknown product, without a server list or before the login server's proof.
    /// `price` is not used: the table's price counts.
    static void InvokePay(const std::string& productId, const std::string& price);

    /// The device's unique identifier as the engine reports it; empty without a device.
    static std::string GetUDID();

    /// Of the first network interface that has one, as in "0A1B2C3D4E5F"; empty when none has. Asked once.
    static const std::string& GetMacAddr();

private:
    static inline std::unique_ptr<ISDKImpl> sInstance;
    static inline std::optional<std::string> macAddr;
};

}  // namespace game::SDK
