/*
 * Turns the plans of a blueprint into live nodes in two passes: the first makes the nodes and
 * components, the second writes the component fields. Both passes count objects in the same order,
 * a node and then its components, so that a link in a field is simply an index into one list.
 */
#include "engine/assets/Blueprint.h"

namespace engine {
namespace {

std::unique_ptr<Node> MakeNode(const Blueprint::NodePlan& plan) {
    auto node = plan.rect ? std::make_unique<RectNode>(plan.name) : std::make_unique<Node>(plan.name);
    node->SetTag(plan.tag);
    node->SetLayer(plan.layer);
    node->SetShown(plan.isShown);
    node->SetLocalPosition(plan.position);
    node->SetLocalRotation(plan.rotation);
    node->SetLocalScale(plan.scale);
    if (plan.rect) RectNode::From(node.get())->SetLayout(*plan.rect);
    return node;
}

}  // namespace

std::vector<std::unique_ptr<Node>> Blueprint::Build() const {
    std::vector<std::unique_ptr<Node>> roots;
    std::vector<Object*> objects;
    objects.reserve(objectCount);
    for (const NodePlan& plan : nodes) {
        // The parent's index among the nodes differs from its place among the objects: when node 0
        // has two components, node 1 is object 3.
        Node& node = plan.parent ? static_cast<Node*>(objects[nodes[*plan.parent].object])->Adopt(MakeNode(plan))
                                 : *roots.emplace_back(MakeNode(plan));
        objects.push_back(&node);
        for (const ComponentPlan& componentPlan : plan.components) {
            Component& component = node.AddComponent(componentPlan.type->Create());
            component.SetEnabled(componentPlan.isEnabled);
            objects.push_back(&component);
        }
    }

    // Fields wait for this second pass because a link may point to an object that is made later
    // than its holder.
    for (const NodePlan& plan : nodes) {
        std::size_t object = plan.object;
        for (const ComponentPlan& componentPlan : plan.components) {
            auto* component = static_cast<Component*>(objects[++object]);
            for (const Setting::Member& field : componentPlan.fields) field.Write(component, objects);
        }
    }
    return roots;
}

}  // namespace engine
