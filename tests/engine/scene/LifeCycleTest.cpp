/*
 * Records the order in which components hear of their life: creation, showing, frames, destruction
 * and changes of scene. Each Probe appends its node's name and the hook to one shared diary, then
 * runs the reaction the test has set for that hook. Tests change the world, run frames and compare
 * the diary. Reading the diary empties it, so each expectation covers what happened since the last
 * reading.
 */
#include "engine/scene/RectNode.h"
#include "engine/support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Writes its hooks into a diary, and does whatever the test has set for them.
class Probe : public Component {
public:
    using Reactions = std::map<std::string, std::function<void(Probe&)>>;

    // The reactions come in through the constructor because on a shown node the first two hooks
    // run before AddComponent returns.
    Probe(std::string& diary, Reactions reactions) : mDiary(diary), mReactions(std::move(reactions)) {}

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnRectChanged() override { Note("rect"); }

    void Note(const std::string& hook) {
        // The entry is written before the reaction runs, so hooks set off by the reaction appear
        // after it.
        mDiary += (mDiary.empty() ? "" : " ") + GetNode().Name() + '.' + hook;
        if (mReactions.contains(hook)) mReactions.at(hook)(*this);
    }

    std::string& mDiary;
    Reactions mReactions;
};

class LifeCycle : public test::WorldTest {
protected:
    Probe& Watch(Node& node, Probe::Reactions reactions = {}) {
        return node.AddComponent<Probe>(mDiary, std::move(reactions));
    }
    std::string Diary() { return std::exchange(mDiary, {}); }

private:
    std::string mDiary;
};

TEST_F(LifeCycle, RunsFromCreationToDestructionAtTheEndOfTheFrame) {
    const Ref node = &AddRoot("a");
    const Ref probe = &Watch(*node);
    EXPECT_EQ(Diary(), "a.created a.enabled");
    RunFrames();
    EXPECT_EQ(Diary(), "a.start a.update a.late");

    probe->SetEnabled(false);
    // A disabled component gets neither update nor late, so this frame leaves no entry.
    RunFrames();
    probe->SetEnabled(true);
    // Destruction waits for the end of the next frame, in which the probe still gets its update
    // and late. Being enabled again brings no second start.
    node->Destroy();
    EXPECT_TRUE(probe->IsAboutToBeDestroyed());
    RunFrames();
    EXPECT_EQ(Diary(), "a.disabled a.enabled a.update a.late a.disabled a.destroyed");
    EXPECT_FALSE(node || probe);
}

TEST_F(LifeCycle, WaitsForTheFirstShowing) {
    Node& parent = AddRoot("parent");
    parent.SetShown(false);
    Watch(parent.AddChild("a"));
    Node& never = parent.AddChild("never");
    never.SetShown(false);
    Watch(never);
    RunFrames();
    EXPECT_EQ(Diary(), "");

    parent.SetShown(true);
    EXPECT_EQ(Diary(), "a.created a.enabled");
    // The node that was never shown was never created in the sense of the hooks, so it gets no
    // destroyed either.
    world.Clear();
    EXPECT_EQ(Diary(), "a.disabled a.destroyed");
}

TEST_F(LifeCycle, EveryPendingStartPrecedesEveryUpdate) {
    Watch(AddRoot("old"));
    RunFrames();
    // b is born while starts are being handed out and is still started in that round, ahead of the
    // update of old.
    Watch(AddRoot("a"), {{"start", [&](Probe&) { Watch(AddRoot("b")); }}});
    Diary();
    RunFrames();
    EXPECT_EQ(Diary(), "a.start b.created b.enabled b.start old.update a.update b.update old.late a.late b.late");
}

TEST_F(LifeCycle, ANodeMayHideItselfInAnyHook) {
    const std::pair<std::string, std::string> cases[] = {
        {"created", "a.created"},
        {"enabled", "a.created a.enabled a.disabled"},
        {"start", "a.created a.enabled a.start a.disabled"},
        {"update", "a.created a.enabled a.start a.update a.disabled"},
        {"late", "a.created a.enabled a.start a.update a.late a.disabled"},
    };
    for (const auto& [hook, diary] : cases) {
        Watch(AddRoot("a"), {{hook, [](Probe& probe) { probe.GetNode().SetShown(false); }}});
        // The second frame would reveal hooks that still reach the hidden node. Hidden in created,
        // it was never enabled and so gets no disabled.
        RunFrames(2);
        EXPECT_EQ(Diary(), diary);
    }
}

TEST_F(LifeCycle, ANodeMayDestroyItsParentAndItsComponentInAnyHook) {
    for (const char* hook : {"created", "enabled", "start", "update", "late", "disabled", "destroyed"}) {
        const Ref parent = &AddRoot("parent");
        Node& node = parent->AddChild("a");
        // The probe and its parent are both marked from inside the hook. Even when that happens in
        // created, the probe still goes through start, update and late before it is taken down.
        Watch(node, {{hook, [&](Probe& probe) {
                          probe.Destroy();
                          parent->Destroy();
                      }}});
        const Ref stillThere = &node;
        RunFrames();
        // In the last two cases nothing has been destroyed after one frame, because their hook has
        // not run yet. The node is destroyed here to set it off. In the other cases the reference
        // to the node is already dead and must not be touched.
        if (stillThere) node.Destroy();
        RunFrames();
        EXPECT_FALSE(parent) << hook;
        EXPECT_THAT(Diary(), testing::MatchesRegex("a.created a.enabled a.start .*a.late a.disabled a.destroyed"));
    }
}

TEST_F(LifeCycle, AChildRescuedFromADyingTreeLivesOn) {
    Node& pool = AddRoot("pool");
    Node& map = AddRoot("map");
    const Ref unit = &map.AddChild("unit");
    Watch(map, {{"destroyed", [&](Probe&) { unit->SetParent(&pool); }}});
    Watch(*unit);
    map.Destroy();
    RunFrames();
    // The whole tree is disabled before its root hears destroyed. The unit leaves in that gap, so
    // it is enabled again under the pool instead of being destroyed.
    EXPECT_THAT(Diary(), testing::EndsWith("map.disabled unit.disabled map.destroyed unit.enabled"));
    EXPECT_TRUE(unit);
}

TEST_F(LifeCycle, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    Watch(AddRoot("ui").AddChild("a"), {{"update", [](Probe&) { throw std::runtime_error("oops"); }}});
    Watch(AddRoot("b"));
    RunFrames();
    // The exception costs neither b its update nor a its own late hook in the same frame.
    EXPECT_THAT(Diary(), testing::HasSubstr("a.update b.update a.late"));
    EXPECT_THAT(TakeErrors(), ElementsAre("ui/a: oops"));
}

TEST_F(LifeCycle, ARectangleChangeReachesOnlyThoseWhoseSizeChanged) {
    auto& parent = AddRoot<RectNode>("parent");
    auto& stretched = parent.AddChild<RectNode>("stretched");
    stretched.SetLayout(RectNode::Layout::Stretch());
    Watch(stretched);
    Watch(parent.AddChild<RectNode>("fixed"));
    Diary();

    // Moving the parent changes no size and brings no entry. The new size reaches the stretched
    // child at once, without a frame.
    parent.SetAnchoredPosition({5, 5});
    parent.SetSize({300, 200});
    EXPECT_EQ(Diary(), "stretched.rect");
}

TEST_F(LifeCycle, ANewSceneReplacesAllButThePersistentRoots) {
    Watch(AddRoot("old"));
    const Ref kept = &AddRoot("kept");
    kept->MakePersistent();

    std::vector<std::unique_ptr<Node>> roots;
    // The node is not in the world yet, so adding the probe runs no hook. By the time created
    // comes, the second root must already be in the scene and shown.
    Watch(*roots.emplace_back(std::make_unique<Node>("new")),
          {{"created", [&](Probe&) { EXPECT_TRUE(world.CurrentScene().Roots()[1]->IsShownInTree()); }}});
    roots.push_back(std::make_unique<Node>("camera"));
    std::string arrived;
    world.ReplaceScene("town", std::move(roots), Unowned([&](Scene& scene) { arrived = scene.Name(); }));
    // The change waits for the next frame, so the old scene is still untouched here.
    EXPECT_EQ(Diary(), "old.created old.enabled");

    RunFrames();
    // The old scene is gone before the new one wakes, and the new one gets a full frame at once.
    EXPECT_EQ(Diary(), "old.disabled old.destroyed new.created new.enabled new.start new.update new.late");
    EXPECT_EQ(arrived, "town");
    EXPECT_TRUE(kept);
}

TEST_F(LifeCycle, ANodeMovedOutOfThePersistentSceneGoesWithTheNextChange) {
    auto& keeper = AddRoot("keeper");
    keeper.MakePersistent();
    const Ref child = &keeper.AddChild("child");
    child->SetLocalPosition({1, 2, 0});
    keeper.SetLocalPosition({10, 0, 0});
    child->MoveToScene(world.CurrentScene());
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(child->GetScene(), &world.CurrentScene());
    // The local position is kept, not the place in the world, which was (11, 2, 0) under the moved
    // keeper.
    EXPECT_EQ(child->LocalPosition(), Vec3(1, 2, 0));

    world.ReplaceScene("next", {});
    RunFrames();
    EXPECT_FALSE(child);
    EXPECT_EQ(keeper.ChildCount(), 0U);
}

}  // namespace
}  // namespace engine
