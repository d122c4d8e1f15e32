#include "engine/base/Log.h"
#include "gameCore/app/HotFix.h"
#include "startup/script/ScriptState.h"
#include "startup/script/ScriptValue.h"

namespace startup::script {

std::any CallLogged(const ScriptRef& function, std::span<const std::any> args) {
    ScriptState* state = function.State();
    if (!state) return {};
    try {
        return state->Call(function, args);
    } catch (const game::HotFix::ScriptError& error) {
        engine::Log::Error("a script callback failed: {0}", error.what());
        return {};
    }
}

}  // namespace startup::script
