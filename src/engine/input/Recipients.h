#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

/// The component as a Handler, if it is one and is active.
template <class Handler>
Handler* ActiveHandler(Component& component) {
    return component.IsActive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// Climbs from `node` to the first one with an active Handler that `accepts`.
template <class Handler, class Accepts>
Node* FindHandlerNode(Node* node, Accepts accepts) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const Handler* handler = ActiveHandler<Handler>(*component);
            if (handler && accepts(*handler)) return node;
        }
    }
    return nullptr;
}

template <class Handler>
Node* FindHandlerNode(Node* node) {
    return FindHandlerNode<Handler>(node, [](const Handler&) { return true; });
}

/// The handlers that were active on a node at one moment. They go on hearing after they are hidden, so that whoever
/// was told of a beginning is also told of its end.
template <class Handler>
class Recipients {
public:
    Recipients() = default;

    /// Nobody for null.
    explicit Recipients(Node* node) : mNode(node) {
        if (!node) return;
        for (const auto& component : node->Components()) {
            if (ActiveHandler<Handler>(*component)) mComponents.emplace_back(component.get());
        }
    }

    Node* GetNode() const { return mNode.Get(); }
    bool IsEmpty() const { return mComponents.empty(); }
    bool IsAnyActive() const {
        return std::ranges::any_of(mComponents, [](const auto& each) { return each && each->IsActive(); });
    }

    template <class Call>
    void Tell(Call call) const {
        for (const Ref<Component>& component : mComponents) {
            if (!component) continue;
            try {
                call(dynamic_cast<Handler&>(*component));
            } catch (const std::exception& error) {
                Log::Error("{0}: {1}", mNode ? mNode->Path() : "", error.what());
            }
        }
    }

private:
    Ref<Node> mNode;
    std::vector<Ref<Component>> mComponents;
};

}  // namespace engine
