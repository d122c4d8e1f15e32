#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "startup/script/HotFixScriptObject.h"

namespace startup::script {

class HotFixMethod;

/// Gives a scene object a behaviour written in the script module: an instance of the class that the content names,
/// told when the component starts, is enabled, disabled and destroyed ("OnStart", "OnEnable", "OnDisable",
/// "OnDestroy"). The engine enables a component before it starts, so "OnEnable" comes before "OnStart".
class HotFixBehaviour : public engine::Component {
public:
    /// The full name of the script class, set with the content.
    std::string AttachHotFixClassFullName;

    /// Null once the component has been destroyed.
    HotFixScriptObject* GetHotFixScriptObject() { return hotFixScriptObject ? &*hotFixScriptObject : nullptr; }

    void InvokeMethodWithoutParam(std::string_view hotMethodName);
    /// The method that `m` names, with `m` as its argument.
    void InvokeHotMethod(HotFixMethod* m);
    /// The method of that name, with the scene object as its argument.
    void InvokeHotMethod(std::string_view hotMethodName, engine::Node& go);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    std::optional<HotFixScriptObject> hotFixScriptObject;

    DAVO_FIELDS(HotFixBehaviour, AttachHotFixClassFullName, InvokeMethodWithoutParam,
                (void(HotFixMethod*))InvokeHotMethod);
};

}  // namespace startup::script
