/*
 * Checks the tree of nodes: searching it, moving nodes between parents, passing on moves, and
 * laying out rectangles by anchors. Expected places are worked out by hand from the parents'
 * positions, rotations, scales and sizes. Several tests read a placement before changing a parent,
 * so that a remembered placement that was not renewed would show up.
 */
#include "engine/scene/RectNode.h"
#include "engine/support/WorldTest.h"

namespace engine {
namespace {

using Nodes = test::WorldTest;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-4F;
}

struct Shape : Component {};
struct Circle : Shape {};

TEST_F(Nodes, AreFoundByPathAndByBaseClass) {
    Node& root = AddRoot("root");
    // The first of two children with the same name has no mainui, so the search has to go on to
    // the second.
    root.AddChild("Canvas");
    Node& hidden = root.AddChild("Canvas").AddChild("mainui");
    hidden.SetShown(false);
    Shape* inHidden = &hidden.AddComponent<Circle>();
    Node& shown = root.AddChild("shown");
    Shape* inShown = &shown.AddComponent<Shape>();

    EXPECT_EQ(root.Find("Canvas/mainui"), &hidden);
    // A path starts at the direct children; deeper nodes are not searched for its first name.
    EXPECT_EQ(root.Find("mainui"), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Shape>(), inHidden);
    EXPECT_EQ(root.GetComponentInChildren<Shape>(Hidden::Skip), inShown);
    EXPECT_EQ(hidden.AddChild("leaf").GetComponentInParents<Shape>(), inHidden);
    EXPECT_EQ(hidden.GetComponentInParents<Shape>(Hidden::Skip), nullptr);

    std::vector<Shape*> all;
    // Results come in tree order, so moving the shown node to the front puts its component first.
    shown.SetSiblingIndex(0);
    root.GetComponentsInChildren(all);
    EXPECT_THAT(all, testing::ElementsAre(inShown, inHidden));
    shown.MoveToLast();
    EXPECT_EQ(shown.SiblingIndex(), 2U);
}

TEST_F(Nodes, KeepTheirLocalOrTheirWorldPlacementUnderANewParent) {
    Node& parent = AddRoot("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(EulerRotation({0, 0, 90}));
    parent.SetLocalScale({2, 2, 0});
    Node& node = AddRoot("node");
    node.SetLocalPosition({1, 0, 0});
    const Node& tip = node.AddChild("tip");
    EXPECT_THAT(tip.LocalToWorld({1, 0, 0}), IsNear(Vec3(2, 0, 0)));

    node.SetParent(&parent, Keep::World);
    EXPECT_THAT(tip.LocalToWorld({1, 0, 0}), IsNear(Vec3(2, 0, 0)));
    // The node is 9 to the left of the parent. Turned back by 90 degrees that is (0, 9), and
    // halved by the scale of 2 it is (0, 4.5).
    EXPECT_THAT(node.LocalPosition(), IsNear(Vec3(0, 4.5F, 0)));
    EXPECT_THAT(node.LocalScale(), IsNear(Vec3(0.5F, 0.5F, 1))) << "a z scale of 0 cannot be undone";

    node.SetParent(nullptr, Keep::Local);
    // The local numbers now count from the world's origin, so the node jumps there and the tip
    // with it.
    EXPECT_THAT(tip.WorldPosition(), IsNear(Vec3(0, 4.5F, 0)));
}

struct Mover : Component {
    int moves = 0;
    void OnMoved() override { ++moves; }
};

TEST_F(Nodes, TellTheComponentsThatTakeNoteOfMovesThoughNoneBeforeDid) {
    Node& root = AddRoot("root");
    root.AddComponent<Shape>();
    Node& child = root.AddChild("child");
    child.AddComponent<Shape>();
    // A placement that nobody has read since it went stale is not marked again.
    EXPECT_THAT(child.WorldPosition(), IsNear(Vec3(0)));
    root.SetLocalPosition({1, 0, 0});
    // This reading also makes the child's placement fresh again, so that the next move has
    // something to mark.
    EXPECT_THAT(child.WorldPosition(), IsNear(Vec3(1, 0, 0)));

    const Mover& late = child.AddComponent<Mover>();
    // The Mover came after the tree had settled without a listener, and must still be told, during
    // this very call.
    root.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(late.moves, 1);
    EXPECT_THAT(child.WorldPosition(), IsNear(Vec3(2, 0, 0)));
    root.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(late.moves, 2);
}

TEST_F(Nodes, RefuseToMoveUnderThemselves) {
    Node& root = AddRoot("root");
    // The refusal is logged, not thrown, and leaves the root where it was.
    root.SetParent(&root.AddChild("child"));
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(Nodes, RectanglesFollowTheirAnchors) {
    auto& screen = AddRoot<RectNode>("screen");
    screen.SetSize({800, 600});
    auto& bar = screen.AddChild<RectNode>("bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -50}, {-30, 0});
    auto& button = bar.AddChild<RectNode>("button");
    button.SetLayout(RectNode::Layout::At({1, 0}, {-5, 5}, {40, 20}));
    // The screen is centred on the origin, so the bar spans x from -390 to 370 and y from 250 to
    // 300. The button's own lower right corner is held at (-5, 5) from the bar's, at (365, 255),
    // and its 40x20 extend left and up from there.
    EXPECT_EQ(button.WorldBounds(), (Rect{325, 255, 40, 20}));

    screen.SetSize({1000, 400});
    EXPECT_EQ(bar.WorldBounds(), (Rect{-490, 150, 960, 50}));
    button.SetWorldPosition({400, 160, 0});
    // The bar's lower right corner is now at (470, 150), so (400, 160) is (-70, 10) from it.
    EXPECT_EQ(button.AnchoredPosition(), Vec2(-70, 10));

    auto& other = AddRoot<RectNode>("other");
    bar.SetParent(&other, Keep::World);
    EXPECT_EQ(bar.WorldBounds(), (Rect{-490, 150, 960, 50}));
    bar.SetWidth(200);
    EXPECT_EQ(bar.Size(), Vec2(200, 50));
}

}  // namespace
}  // namespace engine
