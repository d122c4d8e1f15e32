#include "startup/script/HotFixScriptObject.h"

#include <array>
#include <functional>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "gameCore/app/HotFix.h"
#include "startup/HotFixImpl.h"
#include "startup/script/ScriptState.h"

namespace startup::script {
namespace {

constexpr int kNoParameters = 0;
constexpr int kOneParameter = 1;

}  // namespace

HotFixScriptObject::HotFixScriptObject(std::string_view attachHotFixClassFullName, engine::Node& go)
    : mClassFullName(attachHotFixClassFullName) {
    try {
        scriptAttachObject = HotFixImpl::Instance().CreateHotFixScriptObject(attachHotFixClassFullName, go);
        ScriptState* state = scriptAttachObject.State();
        if (!state) return;
        scriptOnStart = state->FindMethod(scriptAttachObject, "OnStart", kNoParameters);
        scriptOnEnable = state->FindMethod(scriptAttachObject, "OnEnable", kNoParameters);
        scriptOnDisable = state->FindMethod(scriptAttachObject, "OnDisable", kNoParameters);
        scriptOnDestroy = state->FindMethod(scriptAttachObject, "OnDestroy", kNoParameters);
    } catch (const game::HotFix::ScriptError& error) {
        game::HotFix::LogScriptError(mClassFullName, "ctor", error);
    }
}

ScriptState* HotFixScriptObject::LoadedModule() {
    return HotFixImpl::Instance().appdomain();
}

std::any HotFixScriptObject::CallMethod(const ScriptRef& method, std::string_view methodName,
                                        std::span<const std::any> args) {
    // The instance's own state: it reads as gone once the module's interpreter is, and asks nobody to make a bridge.
    ScriptState* state = scriptAttachObject.State();
    if (!state || !method) return {};
    try {
        return state->CallMethod(method, scriptAttachObject, args);
    } catch (const game::HotFix::ScriptError& error) {
        game::HotFix::LogScriptError(mClassFullName, methodName, error);
        return {};
    }
}

ScriptRef HotFixScriptObject::FindMethod(std::string_view methodName, int paramCount) {
    ScriptState* state = scriptAttachObject.State();
    if (!state) return {};
    try {
        return state->FindMethod(scriptAttachObject, methodName, paramCount);
    } catch (const game::HotFix::ScriptError& error) {
        game::HotFix::LogScriptError(mClassFullName, methodName, error);
        return {};
    }
}

void HotFixScriptObject::InvokeLifeCycle(const ScriptRef& method, std::string_view methodName) {
    CallMethod(method, methodName, {});
}

void HotFixScriptObject::InvokeMethodWithoutParam(std::string_view hotMethodName) {
    CallMethod(FindMethod(hotMethodName, kNoParameters), hotMethodName, {});
}

void HotFixScriptObject::InvokeMethod(std::string_view hotMethodName, engine::Node& go) {
    if (!scriptAttachObject.State()) return;
    const ScriptRef method = FindMethod(hotMethodName, kOneParameter);
    if (!method) {
        engine::Log::Error("InvokeMethod failed!, can't find method[{0}] in class[{1}]", hotMethodName, mClassFullName);
        return;
    }
    const std::array<std::any, 1> args{std::any(std::ref(go))};
    CallMethod(method, hotMethodName, args);
}

}  // namespace startup::script
