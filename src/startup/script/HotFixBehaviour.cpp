#include "startup/script/HotFixBehaviour.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "startup/script/HotFixMethod.h"

namespace startup::script {

DAVO_COMPONENT(HotFixBehaviour, engine::Component);

void HotFixBehaviour::OnCreated() {
    hotFixScriptObject.emplace(AttachHotFixClassFullName, GetNode());
}

void HotFixBehaviour::OnEnabled() {
    if (hotFixScriptObject) hotFixScriptObject->InvokeScriptOnEnable();
}

void HotFixBehaviour::OnStart() {
    if (hotFixScriptObject) hotFixScriptObject->InvokeScriptOnStart();
}

void HotFixBehaviour::OnDisabled() {
    if (hotFixScriptObject) hotFixScriptObject->InvokeScriptOnDisable();
}

void HotFixBehaviour::OnDestroyed() {
    if (hotFixScriptObject) hotFixScriptObject->InvokeScriptOnDestroy();
    hotFixScriptObject.reset();
}

void HotFixBehaviour::InvokeMethodWithoutParam(std::string_view hotMethodName) {
    if (hotFixScriptObject) hotFixScriptObject->InvokeMethodWithoutParam(hotMethodName);
}

void HotFixBehaviour::InvokeHotMethod(HotFixMethod* m) {
    if (m) m->_invokeBy(GetHotFixScriptObject());
}

void HotFixBehaviour::InvokeHotMethod(std::string_view hotMethodName, engine::Node& go) {
    // Once destroyed, the component may still be reached by a handler that runs before the end of the frame.
    if (!hotFixScriptObject) hotFixScriptObject.emplace(AttachHotFixClassFullName, GetNode());
    hotFixScriptObject->InvokeMethod(hotMethodName, go);
}

}  // namespace startup::script
