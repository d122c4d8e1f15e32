#pragma once

#include "engine/assets/Setting.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RectNode.h"

namespace engine {

class DocumentReader;

/// The trees of a template or a scene, with every name looked up.
struct Blueprint {
    struct ComponentPlan {
        const ComponentType* type = nullptr;
        bool isEnabled = true;
        Setting::Members fields;
    };

    struct NodePlan {
        std::optional<std::size_t> parent;
        /// Its place among the objects that links count. Its components follow it.
        std::size_t object = 0;

        std::string name;
        std::string tag;
        Layer layer;
        bool isShown = true;
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        std::optional<RectNode::Layout> rect;
        std::vector<ComponentPlan> components;
    };

    /// Of a template or a scene. It is only good when the reader has met no problem.
    static Blueprint Read(AssetKind kind, DocumentReader& reader);

    /// The roots, outside the world and with every field written.
    std::vector<std::unique_ptr<Node>> Build() const;

    /// Parents before their children.
    std::vector<NodePlan> nodes;
    std::size_t objectCount = 0;
};

}  // namespace engine
