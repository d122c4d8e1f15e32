#pragma once

#include <any>
#include <span>
#include <string>
#include <string_view>

#include "startup/script/ScriptRef.h"

namespace engine {
class Node;
}

namespace startup::script {

class ScriptState;

/// One instance of a module's class bound to a scene object, with the handles of its life-cycle methods. Without a
/// loaded module, or for a class that the module lacks, it has no instance and every call does nothing: the content
/// that names it still works, only without the script's part.
///
/// A script error in any call is logged with the script's file and line and goes no further, so that a faulty module
/// never stops a frame or an input event.
class HotFixScriptObject {
public:
    /// Makes the instance, whose constructor gets `go`, and resolves its life-cycle methods.
    HotFixScriptObject(std::string_view attachHotFixClassFullName, engine::Node& go);

    bool HasInstance() const { return static_cast<bool>(scriptAttachObject); }
    /// The script instance; empty without one.
    const ScriptRef& Instance() const { return scriptAttachObject; }
    /// The class's full name, as the content gave it.
    const std::string& ClassFullName() const { return mClassFullName; }

    void InvokeScriptOnStart() { InvokeLifeCycle(scriptOnStart, "OnStart"); }
    void InvokeScriptOnEnable() { InvokeLifeCycle(scriptOnEnable, "OnEnable"); }
    void InvokeScriptOnDisable() { InvokeLifeCycle(scriptOnDisable, "OnDisable"); }
    void InvokeScriptOnDestroy() { InvokeLifeCycle(scriptOnDestroy, "OnDestroy"); }

    /// The parameterless method of that name, looked up on every call; a missing one is silent.
    void InvokeMethodWithoutParam(std::string_view hotMethodName);
    /// The method of that name taking a scene object, looked up on every call; a missing one is logged.
    void InvokeMethod(std::string_view hotMethodName, engine::Node& go);

    /// The instance's method of that name and number of parameters; empty without one. A script error in the lookup
    /// is logged.
    ScriptRef FindMethod(std::string_view methodName, int paramCount);
    /// Calls a method of the instance; a script error is logged under the method's name and gives an empty value.
    std::any CallMethod(const ScriptRef& method, std::string_view methodName, std::span<const std::any> args);

    /// The interpreter of the loaded module, or null while none is loaded.
    static ScriptState* LoadedModule();

private:
    void InvokeLifeCycle(const ScriptRef& method, std::string_view methodName);

    std::string mClassFullName;
    ScriptRef scriptAttachObject;
    ScriptRef scriptOnStart;
    ScriptRef scriptOnEnable;
    ScriptRef scriptOnDisable;
    ScriptRef scriptOnDestroy;
};

}  // namespace startup::script
