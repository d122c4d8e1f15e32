/*
 * Copies a node and what lies below it in two passes. CopyTree first builds the new nodes and
 * components and notes in mCopies which copy stands for which original. Only then does Run fill in
 * the components' fields, since a reference may point to a part that comes later in the tree.
 * Remap turns the references met on the way, in fields and in event handlers, from the original to
 * its copy.
 */
#include "engine/scene/Clone.h"

#include <unordered_map>

#include "engine/scene/ComponentType.h"
#include "engine/scene/RectNode.h"

namespace engine {
namespace {

class Cloner {
public:
    explicit Cloner(const Node& root) : mRoot(root) {}

    std::unique_ptr<Node> Run() {
        auto root = CopyTree(mRoot);
        for (const auto& [copy, original] : mComponents) {
            // Walks up through the bases so that their listed members are copied as well. Each
            // type is handed the address of the Component, not that of its derived class.
            for (const ComponentType* type = ComponentType::Of(*copy); type; type = type->Base()) {
                CopyField(type->Members(), copy, original);
            }
        }
        return root;
    }

private:
    std::unique_ptr<Node> CopyTree(const Node& original) {
        auto node = CopyNode(original);
        mCopies[&original] = node.get();

        for (const auto& component : original.Components()) {
            const ComponentType* type = ComponentType::Of(*component);
            if (!type || !type->CanCreate() || IsLeaving(*component)) continue;
            Component& copy = node->AddComponent(type->Create());
            copy.SetEnabled(component->IsEnabled());
            mCopies[component.get()] = &copy;
            mComponents.emplace_back(&copy, component.get());
        }
        for (const auto& child : original.Children()) {
            if (!IsLeaving(*child)) node->Adopt(CopyTree(*child));
        }
        return node;
    }

    static std::unique_ptr<Node> CopyNode(const Node& original) {
        const auto* rect = dynamic_cast<const RectNode*>(&original);
        auto node = rect ? std::make_unique<RectNode>(original.Name()) : std::make_unique<Node>(original.Name());
        node->SetTag(original.Tag());
        node->SetLayer(original.GetLayer());
        node->SetShown(original.IsShown());
        node->SetLocalPosition(original.LocalPosition());
        node->SetLocalRotation(original.LocalRotation());
        node->SetLocalScale(original.LocalScale());
        if (rect) RectNode::From(node.get())->SetLayout(rect->GetLayout());
        return node;
    }

    template <class Part>
    bool IsLeaving(const Part& part) const {
        // A component is leaving whenever its node is, so a root on its way out would lose all its
        // components. In that case nothing is left out for this reason.
        return part.IsAboutToBeDestroyed() && !mRoot.IsAboutToBeDestroyed();
    }

    void CopyField(const FieldType& type, void* to, void* from) const {
        // Comes before the test for plain values, because a reference is a ValueType too and would
        // be copied with its old target.
        if (type.Kind() == FieldKind::Reference) {
            const auto& reference = type.As<ValueType>();
            reference.Set(to, Remap(std::get<Ref<Object>>(reference.Get(from))));
        } else if (type.IsValue()) {
            type.As<ValueType>().Copy(to, from);
        } else if (type.Kind() == FieldKind::Record) {
            for (const Field& field : type.As<RecordType>().Fields()) {
                CopyField(*field.type, field.address(to), field.address(from));
            }
        } else if (type.Kind() == FieldKind::Event) {
            CopyHandlers(type.As<EventType>(), to, from);
        } else {
            const auto& list = type.As<ListType>();
            // The list gets its length first, since the elements are then copied in place.
            list.Reset(to, list.Size(from));
            for (std::size_t i = 0; i < list.Size(from); ++i) {
                CopyField(list.Element(), list.At(to, i), list.At(from, i));
            }
        }
    }

    void CopyHandlers(const EventType& event, void* to, void* from) const {
        std::vector<Handler> handlers = event.Handlers(from);
        // Works on a copy, so the original's handlers keep their targets.
        for (Handler& handler : handlers) {
            handler.target = Remap(handler.target);
            if (auto* object = std::get_if<Ref<Object>>(&handler.constant)) *object = Remap(*object);
        }
        event.Add(to, handlers);
    }

    Ref<Object> Remap(const Ref<Object>& object) const {
        if (const auto found = mCopies.find(object.Get()); found != mCopies.end()) return Lasting(found->second);

        const auto component = object.As<Component>();
        const Node* node = component ? &component->GetNode() : object.As<Node>().Get();
        // Inside the subtree but without a copy, so the reference becomes null rather than tie the
        // clone to the original. A target outside, or one that is neither node nor component, is
        // kept.
        const bool wasLeftOut = node && node->IsWithin(mRoot);
        return wasLeftOut ? nullptr : object;
    }

    const Node& mRoot;
    std::unordered_map<const Object*, Object*> mCopies;
    /// Each copy with its original.
    std::vector<std::pair<Component*, Component*>> mComponents;
};

}  // namespace

std::unique_ptr<Node> Clone(const Node& original) {
    return Cloner(original).Run();
}

}  // namespace engine
