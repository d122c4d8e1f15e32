/*
 * Registers with the script module the engine components that tie scene nodes to script classes
 * and script methods. A script finds the behaviour or view above a node with `Of`, then either
 * takes its script instance through InstanceOf or asks it to invoke a method by name. The invoker
 * components and the list item are bound with just their own entry points.
 */
#include <string_view>

#include "engine/scene/Node.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameCore/ui/GameView.h"
#include "startup/script/HotFixBehaviour.h"
#include "startup/script/HotFixMainMethodInvoker.h"
#include "startup/script/HotFixMethod.h"
#include "startup/script/HotFixView.h"
#include "startup/script/HotFixViewMethodInvoker.h"
#include "startup/script/HotScrollItemsViewItem.h"
#include "startup/script/ScriptClass.h"

namespace startup::script {
namespace {

/// The script instance of a script object, or nil.
template <class C>
ScriptRef InstanceOf(C& component) {
    // The component's script object may be null, so it is tested before Instance() is called; an
    // empty ScriptRef stands for "none".
    const HotFixScriptObject* script = component.GetHotFixScriptObject();
    return script ? script->Instance() : ScriptRef();
}

}  // namespace

DAVO_SCRIPT_BINDINGS(BindScriptObjects) {
    // A script can pass this component itself to the first form of InvokeHotMethod below.
    Bind<HotFixMethod>("HotFixMethod", Holding::Object)
        .Base<engine::Component>()
        .Field("methodName", &HotFixMethod::methodName);
    // InvokeHotMethod is overloaded in C++, so a plain member pointer would be ambiguous and the
    // casts choose one signature each. Both go under one script name: one form takes a
    // HotFixMethod, the other a method name and a node.
    Bind<HotFixBehaviour>("HotFixBehaviour", Holding::Object)
        .Base<engine::Component>()
        .Field("AttachHotFixClassFullName", &HotFixBehaviour::AttachHotFixClassFullName)
        .Static("Of", [](engine::Node& go) { return go.GetComponentInParents<HotFixBehaviour>(); })
        .Method("GetHotFixScriptObject", &InstanceOf<HotFixBehaviour>)
        .Method("InvokeMethodWithoutParam", &HotFixBehaviour::InvokeMethodWithoutParam)
        .Method("InvokeHotMethod",
                static_cast<void (HotFixBehaviour::*)(HotFixMethod*)>(&HotFixBehaviour::InvokeHotMethod))
        .Method("InvokeHotMethod", static_cast<void (HotFixBehaviour::*)(std::string_view, engine::Node&)>(
                                       &HotFixBehaviour::InvokeHotMethod));
    // Offers the same calls as HotFixBehaviour, but derives from GameView and adds
    // filterEventTypes. A change to the shared calls has to be made in both lists.
    Bind<HotFixView>("HotFixView", Holding::Object)
        .Base<game::GameView>()
        .Field("AttachHotFixClassFullName", &HotFixView::AttachHotFixClassFullName)
        .Field("filterEventTypes", &HotFixView::filterEventTypes)
        .Static("Of", [](engine::Node& go) { return go.GetComponentInParents<HotFixView>(); })
        .Method("GetHotFixScriptObject", &InstanceOf<HotFixView>)
        .Method("InvokeMethodWithoutParam", &HotFixView::InvokeMethodWithoutParam)
        .Method("InvokeHotMethod", static_cast<void (HotFixView::*)(HotFixMethod*)>(&HotFixView::InvokeHotMethod))
        .Method("InvokeHotMethod",
                static_cast<void (HotFixView::*)(std::string_view, engine::Node&)>(&HotFixView::InvokeHotMethod));
    // Invoke is bound without a cast, which compiles while it has a single overload.
    Bind<HotFixMainMethodInvoker>("HotFixMainMethodInvoker", Holding::Object)
        .Base<engine::Component>()
        .Field("methodName", &HotFixMainMethodInvoker::methodName)
        .Method("Invoke", &HotFixMainMethodInvoker::Invoke);
    Bind<HotFixViewMethodInvoker>("HotFixViewMethodInvoker", Holding::Object)
        .Base<engine::Component>()
        .Field("methodName", &HotFixViewMethodInvoker::methodName)
        .Method("Invoke", &HotFixViewMethodInvoker::Invoke);
    Bind<HotScrollItemsViewItem>("HotScrollItemsViewItem", Holding::Object)
        .Base<gamebase::ScrollItemsViewItem>()
        .Method("TryInvokeViewMethod", &HotScrollItemsViewItem::TryInvokeViewMethod);
}

}  // namespace startup::script
