#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "startup/script/ScriptRef.h"

namespace startup::script {

class HotFixScriptObject;

/// Names one method of a script object that takes this component itself, so that content can hand a script behaviour
/// or view a piece of itself to act on: a button's onClick bound to the behaviour's InvokeHotMethod with this node.
class HotFixMethod : public engine::Component {
public:
    /// Set with the content.
    std::string methodName;

    /// Calls the method on the object's instance. It is looked up once for each script object it is called with.
    void _invokeBy(HotFixScriptObject* hso);

private:
    /// The instance of the script object for which `_m` was resolved: a script object made again in the same place
    /// is another one.
    ScriptRef _so;
    ScriptRef _m;

    DAVO_FIELDS(HotFixMethod, methodName);
};

}  // namespace startup::script
