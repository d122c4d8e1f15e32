/*
 * Hands the configured product id to the platform's payment call and returns without a result.
 */
#include "gameCore/ui/PayInvoker.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameCore/app/sdk/SDKImpl.h"

namespace game {

DAVO_COMPONENT(PayInvoker, engine::Component);

void PayInvoker::DoPay() {
    SDK::SDKImpl::InvokePay(productId, {});
}

}  // namespace game
