#include <string_view>

#include "engine/scene/ComponentType.h"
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
    const HotFixScriptObject* script = component.GetHotFixScriptObject();
    return script ? script->Instance() : ScriptRef();
}

}  // namespace

DAVO_SCRIPT_BINDINGS(BindScriptObjects) {
    // The scene object that a script class is made with, and the way from it to the components on it and around it.
    Bind<engine::Component>("Component", Holding::Object)
        .Method("GetNode", [](engine::Component& component) -> engine::Node& { return component.GetNode(); })
        .Method("IsEnabled", &engine::Component::IsEnabled)
        .Method("SetEnabled", &engine::Component::SetEnabled);
    Bind<engine::Node>("Node", Holding::Object)
        .Method("Name", &engine::Node::Name)
        .Method("IsShown", &engine::Node::IsShown)
        .Method("SetShown", &engine::Node::SetShown)
        .Method("Parent", &engine::Node::Parent)
        .Method("Find", &engine::Node::Find)
        .Method("ChildCount", &engine::Node::ChildCount)
        .Method("Child",
                [](engine::Node& node, std::size_t index) -> engine::Node* {
                    return index < node.ChildCount() ? &node.Child(index) : nullptr;
                })
        // By the class's registered name: the first component of that class or of one derived from it.
        .Method("GetComponent", [](engine::Node& node, std::string_view className) -> engine::Component* {
            const engine::ComponentType* type = engine::ComponentType::Find(className);
            return type ? type->FindOn(node) : nullptr;
        });

    Bind<HotFixMethod>("HotFixMethod", Holding::Object)
        .Base<engine::Component>()
        .Field("methodName", &HotFixMethod::methodName);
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
