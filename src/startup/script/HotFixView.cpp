#include "startup/script/HotFixView.h"

#include <algorithm>
#include <array>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/app/HotFix.h"
#include "startup/script/HotFixMethod.h"

namespace startup::script {

DAVO_COMPONENT(HotFixView, game::GameView);

namespace {

constexpr std::string_view kOnBeforeOpen = "OnBeforeOpen";
constexpr std::string_view kOnViewEvent = "OnViewEvent";
constexpr int kOneParameter = 1;
constexpr int kTwoParameters = 2;

}  // namespace

HotFixScriptObject& HotFixView::ScriptObject() {
    if (!hotFixScriptObject) hotFixScriptObject.emplace(AttachHotFixClassFullName, GetNode());
    return *hotFixScriptObject;
}

void HotFixView::OnCreated() {
    ScriptObject();
}

void HotFixView::OnStart() {
    if (hotFixScriptObject) hotFixScriptObject->InvokeScriptOnStart();
}

void HotFixView::OnOpend() {
    if (hotFixScriptObject) hotFixScriptObject->InvokeScriptOnEnable();
}

void HotFixView::OnClosed() {
    if (hotFixScriptObject) hotFixScriptObject->InvokeScriptOnDisable();
}

void HotFixView::OnDestroyed() {
    if (hotFixScriptObject) hotFixScriptObject->InvokeScriptOnDestroy();
    hotFixScriptObject.reset();
}

bool HotFixView::OnBeforeOpen(const std::optional<std::string>& param) {
    HotFixScriptObject& script = ScriptObject();
    if (!script.Instance().State()) return true;
    if (!openBeforeMethodGot) {
        openBeforeMethod = script.FindMethod(kOnBeforeOpen, kOneParameter);
        openBeforeMethodGot = true;
    }
    if (!openBeforeMethod) return true;
    const std::array<std::any, 1> beforeOpenParam{param ? std::any(*param) : std::any()};
    return game::HotFix::ResultOr(script.CallMethod(openBeforeMethod, kOnBeforeOpen, beforeOpenParam), true);
}

bool HotFixView::OnViewEvent(std::string_view eventType, const std::any& param) {
    if (std::ranges::find(filterEventTypes, eventType) == filterEventTypes.end()) return false;
    if (!hotFixScriptObject || !hotFixScriptObject->Instance().State()) return false;
    if (!onViewEventMethodGot) {
        onViewEventMethod = hotFixScriptObject->FindMethod(kOnViewEvent, kTwoParameters);
        onViewEventMethodGot = true;
    }
    if (!onViewEventMethod) return false;
    const std::array<std::any, 2> onViewEventParam{std::any(std::string(eventType)), param};
    return game::HotFix::ResultOr(hotFixScriptObject->CallMethod(onViewEventMethod, kOnViewEvent, onViewEventParam),
                                  false);
}

void HotFixView::InvokeMethodWithoutParam(std::string_view hotMethodName) {
    if (hotFixScriptObject) hotFixScriptObject->InvokeMethodWithoutParam(hotMethodName);
}

void HotFixView::InvokeHotMethod(HotFixMethod* m) {
    HotFixScriptObject& script = ScriptObject();
    if (m) m->_invokeBy(&script);
}

void HotFixView::InvokeHotMethod(std::string_view hotMethodName, engine::Node& go) {
    ScriptObject().InvokeMethod(hotMethodName, go);
}

}  // namespace startup::script
