#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A named set of root nodes that come and go together.
class Scene : public Object {
public:
    explicit Scene(std::string name) : mName(std::move(name)) {}

    const std::string& Name() const { return mName; }
    std::span<const std::unique_ptr<Node>> Roots() const { return mRoots; }

    template <std::derived_from<Node> T = Node>
    T& AddRoot(std::string name) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::move(name))));
    }

    /// Makes a tree from outside the world the last root.
    Node& Adopt(std::unique_ptr<Node> root);

private:
    friend class Node;
    friend class World;

    std::string mName;
    std::vector<std::unique_ptr<Node>> mRoots;
};

}  // namespace engine
