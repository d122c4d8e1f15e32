#include <string_view>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "startup/script/ScriptClass.h"

namespace startup::script {

// The scene objects that script classes are made with, the way from them to the components on them, and the labels
// of the interface. Bound ahead of the families whose components derive from Component.
DAVO_SCRIPT_BINDINGS(BindEngine) {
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
        // By the name under which the class is registered: the first component of that class or of one derived from
        // it, as the nearest of its classes that is bound.
        .Method("GetComponent", [](engine::Node& node, std::string_view className) -> engine::Component* {
            const engine::ComponentType* type = engine::ComponentType::Find(className);
            return type ? type->FindOn(node) : nullptr;
        });
    // The texts that a script view writes into its own template.
    Bind<engine::Label>("Label", Holding::Object)
        .Base<engine::Component>()
        .Method("Text", &engine::Label::Text)
        .Method("SetText", &engine::Label::SetText);
}

}  // namespace startup::script
