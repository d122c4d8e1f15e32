/*
 * Checks how views are opened, closed, found, stacked and loaded by name. Requests go in through
 * the root or the manager, and results are read from the journal for the order of hooks, from the
 * child order for the stack, and from the local z for depth. The last child lies on top, so
 * opening a view moves it to the end and changes the depths of those below. Views missing from the
 * tree come from the fixture's bundles, which takes a few frames.
 */
#include "gameCore/ui/GameUIFixture.h"
#include "gameCore/ui/GameViewManager.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameViewManagerTest : public GameUIFixture {
protected:
    GameViewManager& views = *root.viewManager;

    // The joined path is a temporary that lives until the whole expression ends, long enough for
    // Get to use the view of it.
    RecordingView& View(std::string_view path) { return Get<RecordingView>(std::string("Canvas/views/") += path); }
    float DepthOf(std::string_view path) { return View(path).GetNode().LocalPosition().z; }
    // Lists the direct children from bottom to top, so "Inner" within B does not appear.
    std::vector<std::string> ChildNames() {
        std::vector<std::string> names;
        for (const auto& child : Find("Canvas/views").Children()) names.push_back(child->Name());
        return names;
    }
};

// "A" has no colon and gives null, "B:" gives an empty text, and "C:b:c" keeps its second colon in
// the parameter. Each opening moves its view to the end: from A, B, plain, C the order becomes
// plain, A, B, C.
TEST_F(GameViewManagerTest, ARequestSplitsAtTheFirstColonAndAnEmptyParameterIsNotNone) {
    root.OpenView("A");
    root.OpenView("B:");
    root.OpenView("C:b:c");
    EXPECT_THAT(Journal(), ElementsAre("A before null", "A opened", "B before ''", "B opened", "Inner opened",
                                       "C before 'b:c'", "C opened"));
    EXPECT_TRUE(root.IsViewOpened("A"));
    EXPECT_THAT(ChildNames(), ElementsAre("plain", "A", "B", "C"));
}

TEST_F(GameViewManagerTest, OpeningAnOpenViewByNameReopensItButOpenOnlyRaisesIt) {
    root.OpenView("A:first");
    root.OpenView("B");
    Journal().clear();

    // By name, an open view is closed and opened again, so that its hooks see the new parameter.
    root.OpenView("A:second");
    EXPECT_THAT(Journal(), ElementsAre("A closed", "A before 'second'", "A opened"));
    EXPECT_THAT(ChildNames(), ElementsAre("plain", "C", "B", "A"));

    Journal().clear();
    // Called on the view itself, Open runs no hook while it is open and drops the parameter; the
    // view just moves to the top.
    View("B").Open("ignored");
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_THAT(ChildNames(), ElementsAre("plain", "C", "A", "B"));
}

// The refusal comes from OnBeforeOpen, before the view is shown, so neither an opened nor a closed
// entry follows.
TEST_F(GameViewManagerTest, ARefusedOpeningLeavesTheViewHiddenWithoutAnyOtherHook) {
    View("A").refuses = true;
    root.OpenView("A:x");
    EXPECT_THAT(Journal(), ElementsAre("A before 'x'"));
    EXPECT_FALSE(root.IsViewOpened("A"));
}

TEST_F(GameViewManagerTest, OpenOrCloseTogglesAndCloseViewNeverLoads) {
    root.OpenOrCloseView("A:p");
    EXPECT_TRUE(root.IsViewOpened("A"));
    // The view is open now, so the same request closes it and its parameter goes unused.
    root.OpenOrCloseView("A:p");
    EXPECT_FALSE(root.IsViewOpened("A"));
    EXPECT_THAT(Journal(), ElementsAre("A before 'p'", "A opened", "A closed"));

    root.CloseView("LoadedView");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Four frames are enough for a load elsewhere in these tests, so finding nothing after them
    // shows that none was begun.
    Frames(4);
    EXPECT_EQ(views.FindView("LoadedView"), nullptr);
    EXPECT_FALSE(root.IsViewOpened("LoadedView"));
}

TEST_F(GameViewManagerTest, FindingIgnoresCaseAndCachesEveryNameAsAsked) {
    GameView* lower = views.FindView("c");
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->GetNode().Name(), "C");
    EXPECT_EQ(views.FindFromViewCache("c"), lower);
    // The cache keeps the spelling that was asked for: after "c" it has no entry for "C", though
    // both lead to the same view. Asking for "C" adds a second one.
    EXPECT_EQ(views.FindFromViewCache("C"), nullptr);
    EXPECT_EQ(views.FindView("C"), lower);
    EXPECT_EQ(views.FindFromViewCache("C"), lower);
    // Nested views are found too, and a name of another class gives null.
    EXPECT_NE(views.FindView("Inner"), nullptr);
    EXPECT_EQ(root.FindView<GameViewManager>("A"), nullptr);
    EXPECT_EQ(root.FindView<RecordingView>("A"), &View("A"));
}

TEST_F(GameViewManagerTest, DepthsGrowDownTheStackBySizesOfTheViewsAbove) {
    // Each view's depth is the sum of the sizes above it. C is on top at 0, B gets C's 10, and A
    // gets 10 + 50 = 60; the plain node and the nested view add nothing.
    views.AdjustAllViewsZPosition();
    EXPECT_EQ(DepthOf("C"), 0);
    EXPECT_EQ(DepthOf("B"), 10);
    EXPECT_EQ(DepthOf("A"), 60);

    root.OpenView("A");
    // Opening A puts it on top, and the depths follow without a further call: C lies below A's
    // 100, and B below 100 + 10.
    EXPECT_EQ(DepthOf("A"), 0);
    EXPECT_EQ(DepthOf("C"), 100);
    EXPECT_EQ(DepthOf("B"), 110);
}

TEST_F(GameViewManagerTest, CloseAllClosesShownViewsNestedOnesTooFromTheLast) {
    root.OpenView("A");
    root.OpenView("B");
    Journal().clear();
    views.CloseAll();
    // Goes from the end of the tree, so a nested view closes before the one that holds it. C was
    // not open and gets no closing hook.
    EXPECT_THAT(Journal(), ElementsAre("Inner closed", "B closed", "A closed"));
}

TEST_F(GameViewManagerTest, ViewEventsGoToShownViewsTopFirstUntilOneTakesThem) {
    root.OpenView("A");
    root.OpenView("B");
    View("A").takesEvents = true;
    View("B").takesEvents = true;
    // C is willing but hidden, so it must stay out of the journal in all three rounds.
    View("C").takesEvents = true;
    Journal().clear();
    EXPECT_TRUE(views.SendViewEvent("BagItemDoubleClicked", {}));
    EXPECT_THAT(Journal(), ElementsAre("B event BagItemDoubleClicked"));

    View("B").takesEvents = false;
    Journal().clear();
    EXPECT_TRUE(views.SendViewEvent("BagItemDoubleClicked", {}));
    // B was opened last and is asked first; once it declines, A is next. "Inner" is shown within B
    // but is not asked itself.
    EXPECT_THAT(Journal(), ElementsAre("B event BagItemDoubleClicked", "A event BagItemDoubleClicked"));

    views.CloseAll();
    EXPECT_FALSE(views.SendViewEvent("BagItemDoubleClicked", {}));
}

TEST_F(GameViewManagerTest, AMissingViewIsLoadedOnceAndALaterRequestBeforeItCameIsDropped) {
    root.OpenView("LoadedView:first");
    // The first request is still loading, so this one is dropped and 'first' is the parameter the
    // view gets.
    root.OpenView("LoadedView:second");
    EXPECT_EQ(views.FindView("LoadedView"), nullptr);
    Frames(4);

    // The view shows from its making, so its opening comes before its parameter.
    EXPECT_THAT(Journal(), ElementsAre("LoadedView opened", "LoadedView before 'first'"));
    auto* loaded = views.FindView("loadedview");
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsOpened());
    EXPECT_EQ(&loaded->GetNode(), &Find("Canvas/views/LoadedView"));
    // The loaded view joins at the top with depth 0 and pushes C, right below it, down by its own
    // size of 5.
    EXPECT_EQ(ChildNames().back(), "LoadedView");
    EXPECT_EQ(loaded->GetNode().LocalPosition().z, 0);
    EXPECT_EQ(DepthOf("C"), 5);
}

TEST_F(GameViewManagerTest, ATemplateWithoutAViewIsLoggedAndNeverMadeAndABadNameLoadsNothing) {
    root.OpenView("PlainView");
    Frames(4);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("PlainView has no GameView")));
    // A MakingNote would have written "PlainView made", so the silence shows that the template was
    // examined without being made.
    EXPECT_THAT(Journal(), IsEmpty());
    Frames();
    for (const auto& made : world.CurrentScene().Roots()) EXPECT_NE(made->Name(), "PlainView");

    // Slashes, a space or an empty text are refused as names, by both ways of opening. Two of
    // these contain the name of a bundle that exists, so a wrongly accepted one could bring in
    // "LoadedView".
    for (const std::string_view bad : {"../loadedview", "ui/loadedview", "", "Loaded View"}) {
        root.OpenView(bad);
        root.OpenOrCloseView(bad);
    }
    Frames(4);
    EXPECT_EQ(views.FindView("LoadedView"), nullptr);
}

}  // namespace
}  // namespace game::test
