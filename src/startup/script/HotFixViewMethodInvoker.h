#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace startup::script {

class HotFixView;

/// Calls a method of the script view that encloses it, with its own scene object: a button inside a script view
/// bound to Invoke.
class HotFixViewMethodInvoker : public engine::Component {
public:
    /// Set with the content.
    std::string methodName;

    /// Looks for the view on every call; nothing when there is none.
    void Invoke();

private:
    engine::Ref<HotFixView> mHotFixView;

    DAVO_FIELDS(HotFixViewMethodInvoker, methodName, Invoke);
};

}  // namespace startup::script
