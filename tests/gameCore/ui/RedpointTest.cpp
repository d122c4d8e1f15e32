/*
 * Checks that a red dot shows when its own key, or a key below it in the dotted hierarchy, is
 * open. Dots register under their keys with the RedpointSystem of the interface root. Opening or
 * closing a key, directly on the root or through the installed world link, changes the set of open
 * keys and refreshes the dots. A dot that changes its key moves its registration and takes on the
 * new state at once. Without a root, dots and link do nothing.
 */
#include "engine/assets/Template.h"
#include "engine/scene/RectNode.h"
#include "engine/support/WorldTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameUIWorldLink.h"
#include "gameCore/ui/Redpoint.h"
#include "gameCore/ui/RedpointSystem.h"

namespace game {
namespace {

TEST(RedpointKeys, AKeyMatchesItselfAndTheKeysBelowItAtADotOnly) {
    struct Case {
        std::string_view node;
        std::string_view key;
        bool matches;
    };
    // A node matches a key if the two are equal, or if the key goes on with a dot right after the
    // node's text. "RoleHead.Role" is a prefix of the third key but is followed by "S", and
    // "RoleHead.RoleSkill.7" is followed by "0" in the key ending in 70, so neither matches. The
    // relation runs one way: a node does not match a key above it.
    for (const Case& row : {Case{"RoleHead", "RoleHead", true}, Case{"RoleHead", "RoleHead.RoleSkill.7", true},
                            Case{"RoleHead.RoleSkill", "RoleHead.RoleSkill.7", true},
                            Case{"RoleHead.Role", "RoleHead.RoleSkill.7", false},
                            Case{"RoleHead.RoleSkill.7", "RoleHead.RoleSkill.70", false},
                            Case{"RoleHead.RoleSkill.7", "RoleHead", false}}) {
        EXPECT_EQ(RedpointSystem::MatchKey(row.node, row.key), row.matches) << row.node << " / " << row.key;
    }
}

/// The interface root over dots of the template keys RoleHead, RoleHead.RoleSkill, RoleHead.RoleSkill.7,
/// RoleHead.RoleSkill.8 and RoleHead.RoleSkill.70, stored shown, and one without a key; the world's interface link
/// is installed.
class RedpointTest : public test::WorldTest {
protected:
    // Each key also serves as the name of the node that carries it, so Dot and Point can look a
    // dot up by key. LitKeys reports in this order, on which the ElementsAre checks depend.
    static constexpr std::array<std::string_view, 5> kKeys{"RoleHead", "RoleHead.RoleSkill", "RoleHead.RoleSkill.7",
                                                           "RoleHead.RoleSkill.8", "RoleHead.RoleSkill.70"};

    RedpointTest() {
        std::string dots;
        for (const std::string_view key : kKeys) {
            // Every entry ends in a comma, and the dot without a key is added last without one,
            // which keeps the list valid JSON.
            dots += R"({"name": ")" + std::string(key) +
                    R"(", "rect": {}, "components": [{"component": "Redpoint", "fields": {"key": ")" +
                    std::string(key) + R"("}}]}, )";
        }
        dots += R"({"name": "plain", "rect": {}, "components": [{"component": "Redpoint"}]})";
        GameUI::CreateInstance(
            engine::Template("gameui", R"({"components": [{"component": "GameUI"}], "children": [)" + dots + "]}"));
        // The link reaches the dots through the root, which has been created just before.
        GameWorldUI::Install(std::make_shared<GameUIWorldLink>());
        // The dots take their state from their keys in the first frame, so the tests begin after
        // it. Errors logged during this set-up are then dropped.
        RunFrames();
        TakeErrors();
    }

    // The link and the root are global and would otherwise stay for the next test. This body runs
    // before the base class is torn down, so the root goes while its world still exists.
    ~RedpointTest() override {
        GameWorldUI::Install(nullptr);
        GameUI::DestoryInstance();
    }

    // Holds only while the root exists, which is from the constructor to the destructor of the
    // fixture.
    static GameUI& Root() { return *GameUI::Instance(); }
    static engine::Node& Dot(std::string_view name) { return *Root().GetNode().Find(name); }
    static bool Lit(std::string_view name) { return Dot(name).IsShown(); }
    static Redpoint& Point(std::string_view name) { return *Dot(name).GetComponent<Redpoint>(); }

    /// The dots that show, in key order.
    static std::vector<std::string_view> LitKeys() {
        std::vector<std::string_view> lit;
        for (const std::string_view key : kKeys) {
            if (Lit(key)) lit.push_back(key);
        }
        return lit;
    }
};

TEST_F(RedpointTest, DotsHideBeforeTheirFirstFrameAndAnOpenedKeyLightsItselfAndItsAncestorsOnly) {
    // The template stores these dots as shown, so finding none lit proves that the first frame hid
    // them.
    EXPECT_THAT(LitKeys(), testing::IsEmpty());
    // A dot without a key keeps the look of its template.
    EXPECT_TRUE(Lit("plain"));
    EXPECT_FALSE(Point("plain").CurrentRegisterKey().has_value());

    GameWorldUI::Installed()->OpenRedpoint("RoleHead.RoleSkill.7");
    EXPECT_THAT(LitKeys(), testing::ElementsAre("RoleHead", "RoleHead.RoleSkill", "RoleHead.RoleSkill.7"));
    // Only the key ending in 7 was opened. An ancestor counts as open for as long as something
    // below it is.
    EXPECT_TRUE(Root().IsRedpointOpen("RoleHead"));
    EXPECT_FALSE(Root().IsRedpointOpen("RoleHead.RoleSkill.70"));
    EXPECT_FALSE(Root().IsRedpointOpen("RoleHead.Role"));
}

TEST_F(RedpointTest, ClosingOneSkillKeepsItsAncestorsLitWhileAnotherBelowThemIsOpen) {
    Root().OpenRedpoint("RoleHead.RoleSkill.7");
    Root().OpenRedpoint("RoleHead.RoleSkill.8");
    GameWorldUI::Installed()->CloseRedpoint("RoleHead.RoleSkill.7");
    EXPECT_THAT(LitKeys(), testing::ElementsAre("RoleHead", "RoleHead.RoleSkill", "RoleHead.RoleSkill.8"));

    // Closing an ancestor closes only that exact key, and the key below it stays open.
    Root().OpenRedpoint("RoleHead");
    Root().CloseRedpoint("RoleHead");
    EXPECT_TRUE(Root().IsRedpointOpen("RoleHead.RoleSkill.8"));
    // This was the last open key. Had the Close above not removed "RoleHead" itself, that dot
    // would still be lit now.
    Root().CloseRedpoint("RoleHead.RoleSkill.8");
    EXPECT_THAT(LitKeys(), testing::IsEmpty());
    EXPECT_FALSE(Root().IsRedpointOpen("RoleHead"));
}

TEST_F(RedpointTest, ClosingAKeyThatIsNotOpenRefreshesNothing) {
    // Lit by hand, against the state of its key, so that any refresh would show by turning it off.
    Dot("RoleHead.RoleSkill.70").SetShown(true);
    Root().CloseRedpoint("RoleHead.RoleSkill.70");
    EXPECT_TRUE(Lit("RoleHead.RoleSkill.70"));
    // A real close refreshes every dot by its key's state.
    Root().OpenRedpoint("RoleHead.RoleSkill.8");
    Root().CloseRedpoint("RoleHead.RoleSkill.8");
    EXPECT_FALSE(Lit("RoleHead.RoleSkill.70"));
}

TEST_F(RedpointTest, ADotMovedToAnotherKeyFollowsThatKeysStateAtOnce) {
    Root().OpenRedpoint("RoleHead.RoleSkill.7");
    auto& dot = Point("RoleHead.RoleSkill.7");
    // No dot in the template has this key and nothing has opened it, so the dot goes dark, without
    // a frame in between.
    dot.ChangeKey("RoleHead.RoleSkill.9");
    EXPECT_FALSE(dot.GetNode().IsShown());
    EXPECT_EQ(dot.CurrentRegisterKey(), "RoleHead.RoleSkill.9");
    // The old key keeps its list, now with no dots in it. The pointer would be null for a key that
    // never had a list.
    EXPECT_EQ(Root().redpointSystem.RegisteredAt("RoleHead.RoleSkill.7")->size(), 0U);
    // The key ending in 7 was open all along, so going back lights the dot again.
    dot.ChangeKey("RoleHead.RoleSkill.7");
    EXPECT_TRUE(dot.GetNode().IsShown());

    // Opening a key that no dot has yet: a dot given it later reads its state.
    Root().OpenRedpoint("RoleHead.RoleSkill.12");
    Point("plain").ChangeKey("RoleHead.RoleSkill.12");
    EXPECT_TRUE(Lit("plain"));
}

TEST_F(RedpointTest, ADotIsRegisteredOnceAndLeavesItsKeyWhenDestroyed) {
    RedpointSystem& system = Root().redpointSystem;
    auto& dot = Point("RoleHead.RoleSkill.8");
    // The dot is already registered here by its own set-up, and a repeated call must not add a
    // second entry.
    system.Register("RoleHead.RoleSkill.8", dot);
    EXPECT_EQ(system.RegisteredAt("RoleHead.RoleSkill.8")->size(), 1U);
    EXPECT_FALSE(system.Unregister("", dot));
    // Nothing was ever registered under this key, so there is nothing to remove and the call
    // reports false.
    EXPECT_FALSE(system.Unregister("Nowhere", dot));
    system.Register("", dot);
    EXPECT_EQ(system.RegisteredAt(""), nullptr);

    dot.GetNode().Destroy();
    // The dot is looked for only after a frame has passed, which gives the destruction time to be
    // carried out.
    RunFrames();
    EXPECT_EQ(system.RegisteredAt("RoleHead.RoleSkill.8")->size(), 0U);
    // The list of a key stays once made.
    Root().OpenRedpoint("RoleHead.RoleSkill.8");
    EXPECT_TRUE(Lit("RoleHead"));
}

// The same world, but with no interface root created, so there is no system for a dot to register
// with.
class RedpointWithoutRootTest : public test::WorldTest {};

TEST_F(RedpointWithoutRootTest, ADotKeepsItsKeyButCountsAsGivenOneAndTheLinkReachesNothing) {
    auto& dot = AddRoot<engine::RectNode>("dot").AddComponent<Redpoint>();
    dot.ChangeKey("RoleHead");
    // The two questions differ here: a key has been given, yet the dot is not registered under
    // any.
    EXPECT_TRUE(dot.HadSetRegisterKey());
    EXPECT_FALSE(dot.CurrentRegisterKey().has_value());
    GameUIWorldLink link;
    link.OpenRedpoint("RoleHead");
    link.CloseRedpoint("RoleHead");
    RunFrames();
    // With no root to say whether the key is open, the frame leaves the dot as it was, where a
    // registered one would have been hidden.
    EXPECT_TRUE(dot.GetNode().IsShown());
}

}  // namespace
}  // namespace game
