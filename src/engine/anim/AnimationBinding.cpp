/*
 * Connects one animation target to a live node property or component field and writes the track's
 * values into it. The constructor finds the receiver by one of three ways: a sprite field, a
 * built-in node property or a named component field. Each Write first compares with the remembered
 * last value, then sets the new one, and for components also calls OnFieldsChanged().
 */
#include "engine/anim/AnimationBinding.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RectNode.h"

namespace engine {

struct AnimationBinding::NodeProperty {
    std::string_view name;
    int channelCount;
    void (*set)(Node&, Vec4);
    /// Only for those with several channels, of which a track may drive some.
    Vec4 (*get)(Node&) = nullptr;
    bool needsRect = false;
    bool isDiscrete = false;
};

// An empty path means the root itself. The channels form a half-open range: first channel 1 with a
// count of 1 covers channel 1 alone and ends at 2.
AnimationBinding::AnimationBinding(Node& root, const AnimationController::Target& target)
    : mFirstChannel(target.firstChannel), mEndChannel(target.firstChannel + target.channelCount) {
    if (Node* node = target.path.empty() ? &root : root.Find(target.path)) {
        if (target.isSprite) {
            BindSprite(*node);
        } else if (target.component.empty()) {
            BindNodeProperty(*node, target.field);
        } else {
            BindField(*node, target.component, target.field);
        }
    }
    if (!mNode && !mComponent) {
        Log::Error("{0}/{1} has no {2} {3} that its animation can drive", root.Path(), target.path,
                   target.component.empty() ? "property" : target.component, target.field);
    }
}

void AnimationBinding::Write(const std::shared_ptr<Sprite>& sprite) {
    // The value is remembered before anything is set, because the hooks may destroy this binding
    // and no member may be touched after them. An empty optional differs even from a null sprite,
    // so the first write gets through.
    if (std::exchange(mLastSprite, sprite.get()) == sprite.get() || !mComponent) return;
    mField->SetAsset(sprite);
    mComponent->OnFieldsChanged();
}

void AnimationBinding::Write(Vec4 numbers) {
    // Compares with the last numbers written, not with the present value: a change made elsewhere
    // stays until the numbers differ or Forget() is called.
    if (std::exchange(mLastNumbers, numbers) == numbers) return;
    if (mNode) {
        // Properties without a getter have a single channel, so there is nothing beside it to
        // preserve.
        mProperty->set(*mNode, mProperty->get ? Merge(numbers, mProperty->get(*mNode)) : numbers);
    } else if (mComponent) {
        mField->SetNumbers(Merge(numbers, mField->Numbers()));
        mComponent->OnFieldsChanged();
    }
}

void AnimationBinding::Forget() {
    mLastSprite.reset();
    mLastNumbers.reset();
}

void AnimationBinding::BindSprite(Node& node) {
    for (const auto& component : node.Components()) {
        mField = FieldAccessor::Find(*component, "sprite");
        // A field named "sprite" of another kind is passed over. mField alone does not make a
        // binding, since the writes test mComponent.
        if (!mField || !mField->HoldsAsset(AssetKind::Sprite)) continue;
        mComponent = Lasting(component.get());
        return;
    }
}

void AnimationBinding::BindNodeProperty(Node& node, std::string_view name) {
    // Static, because mProperty keeps pointing at a row for as long as the binding lives.
    static constexpr std::array<NodeProperty, 6> kProperties{{
        {"position", 3, [](Node& of, Vec4 to) { of.SetLocalPosition(Vec3(to)); },
         [](Node& of) { return Vec4(of.LocalPosition(), 0); }},
        {"scale", 3, [](Node& of, Vec4 to) { of.SetLocalScale(Vec3(to)); },
         [](Node& of) { return Vec4(of.LocalScale(), 0); }},
        {"rotation", 1, [](Node& of, Vec4 to) { of.SetLocalRotation(EulerRotation(Vec3(0, 0, to.x))); }},
        {"shown", 1, [](Node& of, Vec4 to) { of.SetShown(to.x >= 0.5F); }, nullptr, false, true},
        {"anchoredPosition", 2, [](Node& of, Vec4 to) { RectNode::From(&of)->SetAnchoredPosition(Vec2(to)); },
         [](Node& of) { return Vec4(RectNode::From(&of)->AnchoredPosition(), 0, 0); }, true},
        {"sizeDelta", 2, [](Node& of, Vec4 to) { RectNode::From(&of)->SetSizeDelta(Vec2(to)); },
         [](Node& of) { return Vec4(RectNode::From(&of)->GetLayout().sizeDelta, 0, 0); }, true},
    }};

    const auto property = std::ranges::find(kProperties, name, &NodeProperty::name);
    // A track may reach past the property: two numbers from "position.z" on would end at channel
    // 4, but a position has 3, so it stays unbound.
    if (property == kProperties.end() || mEndChannel > property->channelCount) return;
    // The setters and getters of these rows use the RectNode without testing it, so a node without
    // one is refused here.
    if (property->needsRect && !RectNode::From(&node)) return;
    mNode = Lasting(&node);
    mProperty = &*property;
    mIsDiscrete = property->isDiscrete;
}

void AnimationBinding::BindField(Node& node, std::string_view componentName, std::string_view fieldName) {
    const ComponentType* type = ComponentType::Find(componentName);
    Component* component = type ? type->FindOn(node) : nullptr;
    if (component) mField = FieldAccessor::Find(*component, fieldName);
    // An empty mField covers an unknown type, a missing component and a missing field alike.
    if (!mField || mEndChannel > mField->ChannelCount()) return;
    mComponent = Lasting(component);
    mIsDiscrete = mField->IsDiscrete();
}

// Replaces only the driven channels. For channel 1 alone, numbers (0, 5, 0, 0) over present (1, 2,
// 3, 0) give (1, 5, 3, 0).
Vec4 AnimationBinding::Merge(Vec4 numbers, Vec4 present) const {
    for (int channel = mFirstChannel; channel < mEndChannel; ++channel) present[channel] = numbers[channel];
    return present;
}

}  // namespace engine
