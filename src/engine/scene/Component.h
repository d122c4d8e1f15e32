#pragma once

#include "engine/base/Callback.h"

namespace engine {

class Node;

/// A piece of behaviour on a node, which owns it.
///
/// OnCreated and OnEnabled run at once when it is added to a shown node, and otherwise when the node first shows; its
/// methods may be called before that. OnStart runs before its first OnUpdate. Any hook may show, hide, move or destroy
/// any node, its own included. A hook that throws is logged and the frame goes on.
class Component : public Object {
public:
    /// Not yet valid in the constructor.
    Node& GetNode() const { return *mNode; }

    bool IsEnabled() const { return mIsEnabled; }
    void SetEnabled(bool enabled);

    /// Between OnEnabled and OnDisabled: enabled, on a node that shows.
    bool IsActive() const { return mIsActive; }

    /// Takes it off its node at the end of the frame.
    void Destroy();
    bool IsAboutToBeDestroyed() const;

    /// Called by whoever has written its listed fields behind its setters' back: an animation, a script.
    virtual void OnFieldsChanged() {}

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Only after OnCreated. Everything that is destroyed along with it can still be reached.
    virtual void OnDestroyed() {}

    // These reach active components only.

    /// The size or the pivot of its RectNode has changed.
    virtual void OnRectChanged() {}
    /// Its node, or one above, has a new parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, reordered, shown or hidden.
    virtual void OnChildrenChanged() {}
    /// Its node's world placement has gone stale. Not called again until somebody has read the new one. Unlike the
    /// other hooks it must only take note, and neither read nor change any node. An override must not call this one.
    virtual void OnMoved() { mHearsMoves = false; }

private:
    friend class Node;
    friend class World;

    enum class Stage : std::uint8_t { New, Creating, Created, Started, Destroyed };

    /// One of the world's lists of components to visit.
    struct Listing {
        bool isWanted = true;
        bool isListed = false;
    };

    // A class that does not override one of these two is called once and never again.
    virtual void OnUpdate() { mUpdate.isWanted = false; }
    /// After every OnUpdate, timer, routine and animation of the frame.
    virtual void OnLateUpdate() { mLateUpdate.isWanted = false; }

    /// Runs the hooks that bring it in line with its own flag and its node's.
    void Refresh();
    void Start();
    void Finish();
    void Run(void (Component::*hook)());
    bool IsLive() const { return mStage == Stage::Created || mStage == Stage::Started; }

    Node* mNode = nullptr;
    Stage mStage = Stage::New;
    bool mIsEnabled = true;
    bool mIsActive = false;
    bool mIsDoomed = false;
    /// Cleared by the first call of a class that takes no note of moves, so that its node can stop telling it.
    bool mHearsMoves = true;
    Listing mUpdate;
    Listing mLateUpdate;
};

}  // namespace engine
