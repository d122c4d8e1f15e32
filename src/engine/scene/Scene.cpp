/*
 * Takes in a tree from outside the world as the scene's last root.
 */
#include "engine/scene/Scene.h"

namespace engine {

Node& Scene::Adopt(std::unique_ptr<Node> root) {
    Node& node = *root;
    Node::Link(std::move(root), nullptr, this);
    node.Settle(Keep::Local);
    return node;
}

}  // namespace engine
