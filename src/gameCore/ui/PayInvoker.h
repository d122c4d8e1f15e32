#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

/// Makes a button buy a product of the recharge table through the platform's payment service. The result comes
/// through the platform's callbacks and the server credits it; nothing here waits for it.
class PayInvoker : public engine::Component {
public:
    /// Bound to the purchase button.
    void DoPay();

    std::string productId;

private:
    DAVO_FIELDS(PayInvoker, productId, DoPay);
};

}  // namespace game
