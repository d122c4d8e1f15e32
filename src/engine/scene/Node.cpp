/*
 * Moves nodes about the tree and keeps in step what follows from their place: the owner, whether
 * they show, and which hooks their components get. A node in the world is owned by one list, its
 * parent's children or its scene's roots, and Holder finds that list. Unlink takes the node out of
 * it, Link puts it into another, and Settle then fits it to the parent, refreshes whether it shows
 * and tells the parent's components.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

std::string Node::Path() const {
    return mParent ? mParent->Path() + '/' + mName : mName;
}

void Node::SetShown(bool shown) {
    if (shown == mIsShown) return;
    mIsShown = shown;
    RefreshShown();
    if (mParent) mParent->Notify(&Component::OnChildrenChanged);
}

void Node::Destroy() {
    // The exchange lets only the first call through, so a node is listed once however often it is
    // destroyed.
    if (!std::exchange(mIsDoomed, true)) World::Instance().mDoomedNodes.push_back(Lasting(this));
}

bool Node::IsAboutToBeDestroyed() const {
    return mIsDoomed || (mParent && mParent->IsAboutToBeDestroyed());
}

void Node::MakePersistent() {
    MoveTo(nullptr, &World::Instance().PersistentScene(), Keep::World);
}

void Node::MoveToScene(Scene& scene, Keep keep) {
    // A root that is in this scene already keeps its place among the roots.
    if (GetScene() != &scene || mParent) MoveTo(nullptr, &scene, keep);
}

Scene* Node::GetScene() const {
    return mParent ? mParent->GetScene() : mScene;
}

void Node::ExpireSubtreeRefs() {
    ExpireRefs();
    for (const auto& component : mComponents) component->ExpireRefs();
    for (const auto& child : mChildren) child->ExpireSubtreeRefs();
}

Node* Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : mChildren) {
        if (child->mName != path.substr(0, slash)) continue;
        // Siblings may share a name: when the rest of the path is not under the first match, the
        // next one is tried. Without a slash, substr(0, npos) above has compared the whole path.
        if (Node* match = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return match;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    // Taken before the pointer is moved away; the node itself stays at its address.
    Node& node = *child;
    Link(std::move(child), this, nullptr);
    node.Settle(Keep::Local);
    return node;
}

void Node::SetParent(Node* parent, Keep keep) {
    // With a null parent it stays in the scene it is in now, which has to be read before it is
    // unlinked.
    if (parent != mParent) MoveTo(parent, parent ? nullptr : GetScene(), keep);
}

std::size_t Node::SiblingIndex() const {
    const Siblings* siblings = Holder();
    return siblings ? std::ranges::find(*siblings, this, &std::unique_ptr<Node>::get) - siblings->begin() : 0;
}

void Node::SetSiblingIndex(std::size_t index) {
    Siblings* siblings = Holder();
    if (!siblings) return;
    // The list holds at least this node, so the subtraction cannot wrap.
    index = std::min(index, siblings->size() - 1);
    if (index == SiblingIndex()) return;

    const auto from = siblings->begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    const auto to = siblings->begin() + static_cast<std::ptrdiff_t>(index);
    if (from < to) {
        // The node goes to the far end of the range and those between close up: in A B C D, moving
        // A to 2 gives B C A D. The other branch mirrors this: moving D to 1 gives A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (mParent) mParent->Notify(&Component::OnChildrenChanged);
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *mComponents.emplace_back(std::move(component));
    added.mNode = this;
    // Set again because an earlier move may have found no listener here and cleared it; the new
    // component would then miss every move.
    mComponentsHearMoves = true;
    added.Refresh();
    return added;
}

Node::Siblings* Node::Holder() const {
    return mParent ? &mParent->mChildren : mScene ? &mScene->mRoots : nullptr;
}

std::unique_ptr<Node> Node::Unlink() {
    // The caller must have made sure that there is a holder: the root of a tree outside the world
    // has none.
    Siblings& siblings = *Holder();
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    auto self = std::move(*place);
    siblings.erase(place);
    mParent = nullptr;
    mScene = nullptr;
    return self;
}

void Node::Link(std::unique_ptr<Node> node, Node* parent, Scene* scene) {
    node->mParent = parent;
    node->mScene = scene;
    // MarkMoved stops at a stale node, trusting that all below it are stale too. Marking the
    // newcomer keeps that true even when its new parent is stale.
    node->MarkMoved();
    Siblings& siblings = *node->Holder();
    siblings.push_back(std::move(node));
}

/// Hooks may rearrange the tree, so they are called from a list made beforehand. Nested calls share one list, as a
/// stack. Its pointers hold because nothing is freed while a hook runs.
template <class Visit>
void Node::VisitComponents(Hidden hidden, Visit visit) {
    static std::vector<Component*> stack;
    const std::size_t begin = stack.size();
    FindInSubtree(hidden, [](const Node& node) {
        for (const auto& component : node.mComponents) stack.push_back(component.get());
        return false;
    });
    // By index, since a nested call may grow the shared vector and move its storage. The end is
    // fixed beforehand, and a nested call cuts the vector back to where it found it.
    for (std::size_t i = begin, end = stack.size(); i < end; ++i) visit(*stack[i]);
    stack.resize(begin);
}

void Node::MoveTo(Node* parent, Scene* scene, Keep keep) {
    // Refuses the root of a tree outside the world, a parent inside the node's own subtree, which
    // would close a loop, and a move to neither parent nor scene.
    if (!Holder() || (parent ? parent->IsWithin(*this) : !scene)) {
        Log::Error("{0} cannot be moved under {1}", Path(), parent ? parent->Path() : "a scene");
        return;
    }

    // Read before the node is unlinked, as all three are worked out through the old parent.
    const Vec3 position = WorldPosition();
    const Quat rotation = WorldRotation();
    const Vec3 scale = WorldScale();
    Node* const oldParent = mParent;
    Link(Unlink(), parent, scene);
    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent's 2 becomes a local 3. Where the parent is
            // flattened to 0 no local scale could restore it, so the old one stays.
            if (parentScale[axis] != 0) mScale[axis] = scale[axis] / parentScale[axis];
        }
        SetWorldRotation(rotation);
        // Place leaves a RectNode's layout alone. FitToParent, called by Settle, derives the
        // layout from this position once the size is dealt with.
        Place(parent ? parent->WorldToLocal(position) : position);
    }

    Settle(keep);
    VisitComponents(Hidden::Skip, [](Component& component) {
        if (component.IsActive()) component.Run(&Component::OnParentChanged);
    });
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
}

void Node::Settle(Keep keep) {
    // Fitted first, so that components refreshed by the next step find the node already laid out.
    FitToParent(keep);
    RefreshShown();
    if (mParent) mParent->Notify(&Component::OnChildrenChanged);
}

void Node::Notify(void (Component::*hook)()) {
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add components.
    for (std::size_t i = 0, count = mComponents.size(); i < count; ++i) {
        // The count was taken beforehand, so a component that a hook adds is left out of this
        // round.
        if (mComponents[i]->IsActive()) mComponents[i]->Run(hook);
    }
}

void Node::SpreadShown() {
    // A root without a scene lies outside the world and never shows, which keeps its whole tree
    // hidden.
    const bool shows = mIsShown && !mIsDying && (mParent ? mParent->mIsShownInTree : mScene != nullptr);
    // The children depend on this node only through this flag, so if it holds, nothing below
    // changes either.
    if (shows == mIsShownInTree) return;
    mIsShownInTree = shows;
    for (const auto& child : mChildren) child->SpreadShown();
}

void Node::RefreshShown() {
    const bool showed = mIsShownInTree;
    // The flags of the whole subtree are settled before the first component is refreshed, so no
    // hook sees it half switched.
    SpreadShown();
    if (showed != mIsShownInTree) RefreshComponents();
}

void Node::RefreshComponents() {
    // Hidden nodes are included because components must also be refreshed when their node has just
    // stopped showing.
    VisitComponents(Hidden::Include, [](Component& component) { component.Refresh(); });
}

bool Node::FinishComponents() {
    bool finishedAny = false;
    VisitComponents(Hidden::Include, [&](Component& component) {
        // An earlier hook may have rescued the node, by handing it back to its pool.
        if (!component.IsLive() || !component.GetNode().IsWithin(*this)) return;
        component.Finish();
        finishedAny = true;
    });
    return finishedAny;
}

}  // namespace engine
