#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

World::World() = default;

World::~World() {
    Clear();
}

void World::ReplaceScene(std::string name, std::vector<std::unique_ptr<Node>> roots, Callback<void(Scene&)> done) {
    mSceneChanges.push_back({std::move(name), std::move(roots), std::move(done)});
}

void World::RunFrame() {
    mClock.BeginFrame();
    if (!mSceneChanges.empty()) {
        SceneChange change = std::move(mSceneChanges.front());
        mSceneChanges.pop_front();
        ChangeScene(std::move(change));
    }
    On(Phase::Input).Raise();

    RunStarts();
    mUpdates.Run();
    mScheduler.Run();

    // What the updates have brought in starts now, so that it is never drawn unstarted.
    RunStarts();
    On(Phase::Animate).Raise();
    mLateUpdates.Run();
    RunStarts();

    DestroyDoomed();
    mScheduler.DropFinished();
    On(Phase::Layout).Raise();
    On(Phase::Draw).Raise();
}

void World::Clear() {
    mSceneChanges.clear();
    do {
        DestroyRoots(*mScene);
        DestroyRoots(mPersistent);
        mScheduler.DropAll();
    } while (!mScene->mRoots.empty() || !mPersistent.mRoots.empty());
}

void World::Enlist(Component& component) {
    if (component.mStage != Component::Stage::Started) {
        mPendingStarts.push_back(Lasting(&component));
        return;
    }
    mUpdates.Add(component);
    mLateUpdates.Add(component);
}

void World::RunStarts() {
    // By index, since a start may bring in further components; those start in this pass too.
    for (std::size_t i = 0; i < mPendingStarts.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (Component* component = mPendingStarts[i].Get()) component->Start();
    }
    mPendingStarts.clear();
}

void World::ChangeScene(SceneChange change) {
    DestroyRoots(*mScene);
    mScene = std::make_unique<Scene>(std::move(change.name));

    // The whole scene stands before the first hook runs, so that the roots can find each other.
    std::vector<Node*> roots;
    for (auto& root : change.roots) {
        roots.push_back(root.get());
        Node::Link(std::move(root), nullptr, mScene.get());
    }
    for (Node* root : roots) root->SpreadShown();
    for (Node* root : roots) root->RefreshComponents();
    Log::Guard([&] { change.done(*mScene); });
}

void World::DestroyRoots(Scene& scene) {
    // Again and again, since a hook may leave new roots behind.
    while (!scene.mRoots.empty()) {
        for (const auto& root : scene.mRoots) root->Destroy();
        DestroyDoomed();
    }
}

void World::DestroyDoomed() {
    while (!mDoomedComponents.empty() || !mDoomedNodes.empty()) {
        for (const auto& component : std::exchange(mDoomedComponents, {})) {
            if (!component) continue;
            component->Finish();
            auto& siblings = component->GetNode().mComponents;
            siblings.erase(std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get));
        }
        DestroyNodes(std::exchange(mDoomedNodes, {}));
    }
}

void World::DestroyNodes(std::span<const Ref<Node>> nodes) {
    for (const auto& node : nodes) {
        if (!node) continue;
        node->mIsDying = true;
        node->RefreshShown();
    }

    // Until no hook is left to run: one may have moved a living node into a dying tree.
    for (bool ranHooks = true; ranHooks;) {
        ranHooks = false;
        for (const auto& node : nodes) ranHooks |= node && node->FinishComponents();
    }

    std::vector<Ref<Node>> parents;
    for (const auto& node : nodes) {
        if (!node || !node->Holder()) continue;
        parents.push_back(Lasting(node->Parent()));
        node->Unlink().reset();
    }
    for (const auto& parent : parents) {
        if (parent) parent->Notify(&Component::OnChildrenChanged);
    }
}

void World::Roster::Add(Component& component) {
    Component::Listing& listing = component.*mListing;
    if (!listing.isWanted || listing.isListed) return;
    listing.isListed = true;
    mComponents.push_back(Lasting(&component));
}

void World::Roster::Run() {
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may bring in components, which wait for the next pass.
    for (std::size_t i = 0, count = mComponents.size(); i < count; ++i) {
        Component* component = mComponents[i].Get();
        if (component && component->IsActive()) component->Run(mHook);
    }
    std::erase_if(mComponents, [this](const Ref<Component>& component) {
        if (!component) return true;
        Component::Listing& listing = (*component).*mListing;
        listing.isListed = listing.isWanted && component->IsActive();
        return !listing.isListed;
    });
}

}  // namespace engine
