#include "startup/script/HotFixMethod.h"

#include <array>
#include <functional>

#include "engine/scene/ComponentRegistry.h"
#include "startup/script/HotFixScriptObject.h"

namespace startup::script {

DAVO_COMPONENT(HotFixMethod, engine::Component);

namespace {

constexpr int kOneParameter = 1;

}  // namespace

void HotFixMethod::_invokeBy(HotFixScriptObject* hso) {
    if (!hso || !hso->HasInstance()) return;
    if (!(hso->Instance() == _so)) {
        _so = hso->Instance();
        _m = hso->FindMethod(methodName, kOneParameter);
    }
    if (!_m) return;
    const std::array<std::any, 1> selfParam{std::any(std::ref(*this))};
    hso->CallMethod(_m, methodName, selfParam);
}

}  // namespace startup::script
