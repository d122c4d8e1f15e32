#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "startup/script/ScriptRef.h"

namespace startup::script {

/// Calls a static method of the module's main class with its scene object, for content that hands an action to the
/// module: a button's onClick bound to Invoke.
class HotFixMainMethodInvoker : public engine::Component {
public:
    /// Set with the content.
    std::string methodName;

    /// Nothing without a loaded module or without the method, which is looked up on the first call only.
    void Invoke();

protected:
    void OnDestroyed() override;

private:
    ScriptRef hotFixMethod;
    bool hotFixMethodGot = false;

    DAVO_FIELDS(HotFixMainMethodInvoker, methodName, Invoke);
};

}  // namespace startup::script
