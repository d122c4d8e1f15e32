/*
 * Builds the persistent overlay root from a template and checks that it is a singleton which
 * clears itself between maps. CreateInstance places the root in the persistent scene, and the
 * overlay components in its children then become reachable through their own static accessors.
 */
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/support/WorldTest.h"
#include "gameCore/world/GameStatic.h"
#include "gameCore/world/HeadText.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameCore/world/HpBarDrawer.h"
#include "gameCore/world/SimpleShadowDrawer.h"
#include "gameCore/world/SpriteShadowPool.h"

namespace game {
namespace {

using testing::ElementsAre;

// Component names are looked up when the template is built. GameStatic has to sit on the root
// itself, while each overlay has a child of its own.
constexpr std::string_view kRoot = R"({
    "components": [{"component": "GameStatic"}],
    "children": [
        {"name": "headTexts", "components": [{"component": "HeadTextPool"}]},
        {"name": "hpBars", "components": [{"component": "HpBarDrawer"}]},
        {"name": "blobShadows", "components": [{"component": "SimpleShadowDrawer"}]},
        {"name": "afterImages", "components": [{"component": "SpriteShadowPool"}]}
    ]
})";

class GameStaticTest : public test::WorldTest {};

TEST_F(GameStaticTest, TheRootIsMadeOnceAndOutlivesTheMaps) {
    GameStatic::CreateInstance(engine::Template("gamestatic", kRoot));
    ASSERT_NE(GameStatic::Instance(), nullptr);
    EXPECT_EQ(GameStatic::Instance()->GetNode().GetScene(), &world.PersistentScene());
    EXPECT_NE(HeadTextPool::Instance(), nullptr);
    EXPECT_NE(HpBarDrawer::Current(), nullptr);
    EXPECT_NE(SimpleShadowDrawer::Current(), nullptr);
    EXPECT_NE(SpriteShadowPool::Instance(), nullptr);

    // A second call logs an error and adds no second root, so the persistent scene still has one.
    GameStatic::CreateInstance(engine::Template("gamestatic", kRoot));
    EXPECT_THAT(TakeErrors(), ElementsAre("GameStatic CreateInstance failed! Instance Existed!"));
    EXPECT_EQ(world.PersistentScene().Roots().size(), 1U);

    // A new map hides every label of the last.
    HeadText& label = *HeadTextPool::Instance()->Aquire();
    label.Show("Ayla");
    GameStatic::RefreshAll();
    EXPECT_FALSE(label.GetNode().IsShown());
}

TEST_F(GameStaticTest, ATemplateWithoutTheRootComponentMakesNone) {
    // The template has a node but no GameStatic, so the attempt must leave neither an instance nor
    // a stray root behind.
    GameStatic::CreateInstance(engine::Template("gamestatic", R"({"name": "other"})"));
    EXPECT_EQ(GameStatic::Instance(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("The template gamestatic has no GameStatic"));
    EXPECT_TRUE(world.PersistentScene().Roots().empty());
}

}  // namespace
}  // namespace game
