#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "gameCore/ui/GameView.h"
#include "startup/script/HotFixScriptObject.h"

namespace startup::script {

class HotFixMethod;

/// A full view whose handlers live in the script module: an instance of the class that the content names is told when
/// the view starts, opens ("OnEnable"), closes ("OnDisable") and is destroyed, may keep it from opening
/// ("OnBeforeOpen" with the view's parameter) and hears the view events that the content lists ("OnViewEvent").
/// Without a module it is an empty shell that opens and closes as any view does.
class HotFixView : public game::GameView {
public:
    /// The full name of the script class, set with the content.
    std::string AttachHotFixClassFullName;
    /// The view events that reach the script; the others never do.
    std::vector<std::string> filterEventTypes;

    /// Null before the view is first used and after it is destroyed.
    HotFixScriptObject* GetHotFixScriptObject() { return hotFixScriptObject ? &*hotFixScriptObject : nullptr; }

    void InvokeMethodWithoutParam(std::string_view hotMethodName);
    /// The method that `m` names, with `m` as its argument.
    void InvokeHotMethod(HotFixMethod* m);
    /// The method of that name, with the scene object as its argument.
    void InvokeHotMethod(std::string_view hotMethodName, engine::Node& go);

    /// True without a module or an instance; otherwise the script's answer, where anything but a bool opens.
    bool OnBeforeOpen(const std::optional<std::string>& param) override;
    /// Only for the listed event types; anything but true from the script leaves the event to the other views.
    bool OnViewEvent(std::string_view eventType, const std::any& param) override;
    void OnOpend() override;
    void OnClosed() override;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    /// Makes the script object when it is missing: a view may be asked to open before it is created.
    HotFixScriptObject& ScriptObject();

    std::optional<HotFixScriptObject> hotFixScriptObject;
    ScriptRef openBeforeMethod;
    bool openBeforeMethodGot = false;
    ScriptRef onViewEventMethod;
    bool onViewEventMethodGot = false;

    DAVO_FIELDS(HotFixView, AttachHotFixClassFullName, filterEventTypes, InvokeMethodWithoutParam,
                (void(HotFixMethod*))InvokeHotMethod);
};

}  // namespace startup::script
