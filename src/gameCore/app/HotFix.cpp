/*
 * Obtains the script bridge from the registered creator and ends script errors in the log, so that
 * callers go on.
 */
#include "gameCore/app/HotFix.h"

#include "engine/base/Log.h"

namespace game {

HotFix::IHotFixImpl* HotFix::Current() {
    // A creator that returns null is asked again on the next call.
    if (!_current && _hotFixCreatorFunc) _current = _hotFixCreatorFunc();
    return _current.Get();
}

void HotFix::InvokeMainWithoutParam(const std::any& method) {
    IHotFixImpl* bridge = Current();
    if (!bridge) return;
    try {
        bridge->InvokeMainMethodWithoutParam(method);
    } catch (const ScriptError& error) {
        LogScriptError(kMainClass, "a method without parameters", error);
    }
}

bool HotFix::Has(std::string_view type, std::string_view methodName, int paramCount) {
    IHotFixImpl* bridge = Current();
    return bridge && bridge->HasMethod(type, methodName, paramCount);
}

void HotFix::LogScriptError(std::string_view type, std::string_view methodName, const ScriptError& error) {
    engine::Log::Error("script {0}.{1} failed: {2}", type, methodName, error.what());
}

}  // namespace game
