#pragma once

#include <optional>

#include "engine/anim/AnimationController.h"
#include "engine/scene/FieldAccessor.h"
#include "engine/scene/Node.h"

namespace engine {

/// What one target of a controller comes to below one animator. It writes only what differs from its last write, and
/// nothing once its node or component is gone. A write runs hooks, which may destroy the binding.
class AnimationBinding {
public:
    /// A target that is not there, or cannot take the track's values, is logged and stays unbound.
    AnimationBinding(Node& root, const AnimationController::Target& target);

    bool IsDiscrete() const { return mIsDiscrete; }

    void Write(const std::shared_ptr<Sprite>& sprite);
    void Write(Vec4 numbers);
    /// Lets the next write through, whatever the last one was.
    void Forget();

private:
    struct NodeProperty;

    void BindSprite(Node& node);
    void BindNodeProperty(Node& node, std::string_view name);
    void BindField(Node& node, std::string_view componentName, std::string_view fieldName);
    Vec4 Merge(Vec4 numbers, Vec4 present) const;

    std::optional<const Sprite*> mLastSprite;
    std::optional<Vec4> mLastNumbers;
    int mFirstChannel;
    int mEndChannel;
    bool mIsDiscrete = false;

    // One of these two pairs is set.
    Ref<Node> mNode;
    const NodeProperty* mProperty = nullptr;
    Ref<Component> mComponent;
    std::optional<FieldAccessor> mField;
};

}  // namespace engine
