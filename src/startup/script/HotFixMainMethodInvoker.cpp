#include "startup/script/HotFixMainMethodInvoker.h"

#include <array>
#include <functional>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/app/HotFix.h"
#include "startup/HotFixImpl.h"
#include "startup/script/HotFixScriptObject.h"
#include "startup/script/ScriptState.h"

namespace startup::script {

DAVO_COMPONENT(HotFixMainMethodInvoker, engine::Component);

namespace {

constexpr int kOneParameter = 1;

}  // namespace

void HotFixMainMethodInvoker::Invoke() {
    try {
        if (!hotFixMethodGot) {
            if (!HotFixScriptObject::LoadedModule()) return;
            hotFixMethod = HotFixImpl::Instance().GetHotfixMainMethod(methodName, kOneParameter);
            hotFixMethodGot = true;
        }
        ScriptState* state = hotFixMethod.State();
        if (!state) return;
        const std::array<std::any, 1> paramsCache{std::any(std::ref(GetNode()))};
        state->Call(hotFixMethod, paramsCache);
    } catch (const game::HotFix::ScriptError& error) {
        game::HotFix::LogScriptError(game::HotFix::kMainClass, methodName, error);
    }
}

void HotFixMainMethodInvoker::OnDestroyed() {
    // The flag stays set, so that a call that still comes does nothing.
    hotFixMethod = {};
}

}  // namespace startup::script
