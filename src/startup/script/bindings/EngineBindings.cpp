#include <string_view>
#include <typeindex>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "startup/script/ScriptClass.h"

namespace startup::script {
namespace {

/// A component found by the name of its class. It reaches the script as the nearest of its classes that is bound, so
/// that the script sees that class's members.
struct FoundComponent {
    engine::Component* component = nullptr;
};

}  // namespace

template <>
struct ScriptValue<FoundComponent> {
    static void Push(lua_State* L, const FoundComponent& found) {
        if (!found.component) return lua_pushnil(L);
        for (const auto* type = engine::ComponentType::Of(*found.component); type; type = type->Base()) {
            const ClassInfo* cls = FindBoundClass(type->Type());
            if (!cls || !cls->fromObject) continue;
            PushObject(L, *cls, cls->fromObject(found.component), typeid(*found.component));
            return;
        }
        ScriptValue<engine::Component*>::Push(L, found.component);
    }
};

// The scene objects that script classes are made with, and the way from them to the components on them. Bound ahead
// of the families whose components derive from Component.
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
        // By the name under which the class is registered: the first component of that class or of one derived from it.
        .Method("GetComponent", [](engine::Node& node, std::string_view className) {
            const engine::ComponentType* type = engine::ComponentType::Find(className);
            return FoundComponent{type ? type->FindOn(node) : nullptr};
        });
}

}  // namespace startup::script
