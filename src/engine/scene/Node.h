#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

class Scene;

/// Whether a search looks at nodes that do not show.
enum class Hidden { Skip, Include };

/// What a node keeps when it gets a new parent.
enum class Keep { Local, World };

/// A named place in the tree. It owns its children and its components; everybody else holds a Ref.
///
/// A tree that is made with make_unique lies outside the world: it does not show and no hook runs in it, so it can be
/// wired up in peace and then handed to Adopt.
class Node : public Object {
public:
    explicit Node(std::string name = {}) : mName(std::move(name)) {}

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    Layer GetLayer() const { return mLayer; }
    void SetLayer(Layer layer) { mLayer = layer; }

    // Life

    /// Its own flag, whatever its parents' say.
    bool IsShown() const { return mIsShown; }
    bool IsShownInTree() const { return mIsShownInTree; }
    void SetShown(bool shown);

    /// Takes effect at the end of the frame.
    void Destroy();
    bool IsAboutToBeDestroyed() const;

    /// Makes it a root that survives scene changes.
    void MakePersistent();
    /// Makes it the last root of that scene: a node that leaves the persistent scene this way goes with the next
    /// change.
    void MoveToScene(Scene& scene, Keep keep = Keep::Local);
    /// Null outside the world.
    Scene* GetScene() const;

    /// ExpireRefs for every node and component of the subtree. A pool calls it after hiding what it takes back.
    void ExpireSubtreeRefs();

    // Tree

    Node* Parent() const { return mParent; }
    std::span<const std::unique_ptr<Node>> Children() const { return mChildren; }
    std::size_t ChildCount() const { return mChildren.size(); }
    Node& Child(std::size_t index) const { return *mChildren.at(index); }
    /// A descendant by its path below this node, such as "Canvas/mainui", shown or not.
    Node* Find(std::string_view path) const;
    /// True also for the node itself.
    bool IsWithin(const Node& ancestor) const;

    /// A new last child, on this node's layer.
    template <std::derived_from<Node> T = Node>
    T& AddChild(std::string name) {
        auto child = std::make_unique<T>(std::move(name));
        child->SetLayer(mLayer);
        return static_cast<T&>(Adopt(std::move(child)));
    }

    /// Makes a tree from outside the world the last child, with its local placement.
    Node& Adopt(std::unique_ptr<Node> child);
    /// Makes it the last child of `parent`, or with null a root of its scene.
    void SetParent(Node* parent, Keep keep = Keep::Local);

    std::size_t SiblingIndex() const;
    /// An index past the end means the last place.
    void SetSiblingIndex(std::size_t index);
    void MoveToLast() { SetSiblingIndex(SIZE_MAX); }

    /// Visits this node and its descendants, parents first, until `found(node)` says true. It must not change the tree.
    template <class Found>
    Node* FindInSubtree(Hidden hidden, Found&& found) {
        return hidden == Hidden::Skip && !mIsShownInTree ? nullptr : FindFromHere(hidden, found);
    }

    // Components. T may be any base class or interface; every search starts at this node.

    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    std::span<const std::unique_ptr<Component>> Components() const { return mComponents; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInParents(Hidden hidden = Hidden::Include) const {
        for (const Node* node = this; node; node = node->mParent) {
            if (hidden == Hidden::Skip && !node->mIsShownInTree) continue;
            if (T* match = node->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(Hidden hidden = Hidden::Include) {
        T* match = nullptr;
        FindInSubtree(hidden, [&](const Node& node) { return (match = node.GetComponent<T>()) != nullptr; });
        return match;
    }

    /// Replaces the list's content with every T of the subtree, parents first.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& matches, Hidden hidden = Hidden::Include) {
        matches.clear();
        FindInSubtree(hidden, [&](const Node& node) {
            for (const auto& component : node.mComponents) {
                if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
            }
            return false;
        });
    }

    // Placement

    Vec3 LocalPosition() const { return mPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return mRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const { return mScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
    void SetWorldPosition(Vec3 position);
    Quat WorldRotation() const;
    void SetWorldRotation(Quat rotation);
    /// The product of the scales from the root down: exact unless a turned node lies under an uneven scale.
    Vec3 WorldScale() const;

    const Mat4& WorldMatrix() const {
        if (mIsWorldStale) RefreshWorldMatrix();
        return mWorldMatrix;
    }
    Vec3 LocalToWorld(Vec3 point) const { return TransformPoint(WorldMatrix(), point); }
    /// An axis that a scale of 0 has flattened gives 0.
    Vec3 WorldToLocal(Vec3 point) const;

private:
    friend class RectNode;
    friend class Scene;
    friend class World;

    using Siblings = std::vector<std::unique_ptr<Node>>;

    virtual void OnLocalPositionSet() {}
    /// It has a new parent, or the parent's rectangle has changed.
    virtual void FitToParent(Keep /*keep*/) {}

    template <class Found>
    Node* FindFromHere(Hidden hidden, Found& found) {
        if (found(*this)) return this;
        for (const auto& child : mChildren) {
            if (hidden == Hidden::Skip && !child->mIsShownInTree) continue;
            if (Node* match = child->FindFromHere(hidden, found)) return match;
        }
        return nullptr;
    }

    Siblings* Holder() const;
    std::unique_ptr<Node> Unlink();
    /// One of `parent` and `scene` is null.
    static void Link(std::unique_ptr<Node> node, Node* parent, Scene* scene);
    void MoveTo(Node* parent, Scene* scene, Keep keep);
    void Settle(Keep keep);

    /// Calls a hook of each active component.
    void Notify(void (Component::*hook)());
    void NotifyRectChanged() { Notify(&Component::OnRectChanged); }

    void SpreadShown();
    void RefreshShown();
    void RefreshComponents();
    /// Runs the subtree's OnDestroyed hooks; false when there were none left.
    bool FinishComponents();
    template <class Visit>
    void VisitComponents(Hidden hidden, Visit visit);

    void Place(Vec3 position);
    void MarkMoved();
    void RefreshWorldMatrix() const;

    mutable Mat4 mWorldMatrix{1};
    Vec3 mPosition{0};
    Quat mRotation = kNoRotation;
    Vec3 mScale{1};
    mutable bool mIsWorldStale = true;
    /// Some component may still take note of moves: a move then reaches them all. Most never do, and a crowd moves
    /// every frame.
    bool mComponentsHearMoves = true;
    Layer mLayer;
    bool mIsRect = false;
    bool mIsShown = true;
    bool mIsShownInTree = false;
    bool mIsDoomed = false;
    /// The end of the frame has come for a doomed node.
    bool mIsDying = false;

    Node* mParent = nullptr;
    /// Set on roots only.
    Scene* mScene = nullptr;
    Siblings mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::string mName;
    std::string mTag;
};

}  // namespace engine
