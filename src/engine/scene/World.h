#pragma once

#include <array>
#include <deque>

#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// The points of a frame at which the engine's other parts do their work. A frame runs:
/// scene change, Input, starts, updates, tasks, starts, Animate, late updates, starts, destruction, Layout, Draw.
enum class Phase { Input, Animate, Layout, Draw };

/// All nodes, and the frame that drives them. It needs no screen.
class World : public Service<World> {
public:
    World();
    ~World() override;

    Scene& CurrentScene() { return *mScene; }
    /// The roots that survive scene changes.
    Scene& PersistentScene() { return mPersistent; }

    /// At the start of the next frame destroys the current scene, brings these trees in as the new one and calls back.
    void ReplaceScene(std::string name, std::vector<std::unique_ptr<Node>> roots, Callback<void(Scene&)> done = {});

    Event<>& On(Phase phase) { return mPhases.at(static_cast<std::size_t>(phase)); }

    void RunFrame();

    /// Destroys every node now and drops every task, while the services that their hooks need still run.
    /// Not from inside a frame.
    void Clear();

private:
    friend class Component;
    friend class Node;

    struct SceneChange {
        std::string name;
        std::vector<std::unique_ptr<Node>> roots;
        Callback<void(Scene&)> done;
    };

    /// The started components that have one of the per-frame hooks, in the order in which they came.
    class Roster {
    public:
        Roster(Component::Listing Component::*listing, void (Component::*hook)()) : mListing(listing), mHook(hook) {}

        void Add(Component& component);
        void Run();

    private:
        Component::Listing Component::*mListing;
        void (Component::*mHook)();
        std::vector<Ref<Component>> mComponents;
    };

    void Enlist(Component& component);
    void RunStarts();
    void ChangeScene(SceneChange change);
    void DestroyRoots(Scene& scene);
    void DestroyDoomed();
    void DestroyNodes(std::span<const Ref<Node>> nodes);

    Clock mClock;
    Scheduler mScheduler;
    std::array<Event<>, 4> mPhases;
    Scene mPersistent{"persistent"};
    std::unique_ptr<Scene> mScene = std::make_unique<Scene>("");
    std::deque<SceneChange> mSceneChanges;

    std::vector<Ref<Component>> mPendingStarts;
    Roster mUpdates{&Component::mUpdate, &Component::OnUpdate};
    Roster mLateUpdates{&Component::mLateUpdate, &Component::OnLateUpdate};
    std::vector<Ref<Node>> mDoomedNodes;
    std::vector<Ref<Component>> mDoomedComponents;
};

}  // namespace engine
