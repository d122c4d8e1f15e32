/*
 * Runs the tap mark, the target ring and the skill aim against a small resource bundle that the
 * fixture writes to a temporary folder. The bundle has to exist before the asset library opens it,
 * and the markers are then fetched through their Instance() calls, which give null when their
 * templates are absent. Tests act through the player or on a marker directly, run frames where a
 * change needs one, and read back the nodes' position, scale, colour and visibility.
 */
#include <cmath>

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationRunner.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleWriter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/support/WorldTest.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/SkillCastSelectShow.h"
#include "gameCore/world/TargetPoint.h"
#include "gameCore/world/TargetSelectShow.h"
#include "gameProtocal/combat/PKMode.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using data::config::SkillTmpl;
using engine::Vec2;
using engine::Vec3;

// The controller is given by name, so "tap" has to match the entry that WriteBuiltIn adds.
constexpr std::string_view kTapMark = R"({"name": "targetPoint",
    "components": [{"component": "TargetPoint"}, {"component": "Animator", "fields": {"controller": "tap"}}],
    "children": [{"name": "sprite", "components": [{"component": "SpriteRenderer"}]}]})";
// The sprite sits on a child, while position, scale and visibility are checked on the root node.
constexpr std::string_view kRing = R"({"name": "targetSelectShow", "components": [{"component": "TargetSelectShow"}],
    "children": [{"name": "ring", "components": [{"component": "SpriteRenderer"}]}]})";
constexpr std::string_view kAim = R"({"name": "skillCastSelectShow",
    "components": [{"component": "SkillCastSelectShow"}],
    "children": [{"name": "castArea"}, {"name": "area"}, {"name": "direction"}]})";

// Gives a controller with a single state, whose name must be the one TargetPoint::kShowState
// holds, as the tap test asks for that state. A length of 0.5 is written as 0.500000.
std::string Controller(float seconds) {
    return R"({"states": [{"name": "targetPointShow", "length": )" + std::to_string(seconds) + "}]}";
}

/// The markers as the built-in resources give them, over a map with the player at (2, 1).
class BuiltInMarkerTest : public test::WorldTest {
protected:
    // The members are built before this body runs, so the bundle is written and opened, and the
    // scene and player exist, by the time the player is placed. The uid 1 keeps the player apart
    // from the other role, which the tests add as 7.
    explicit BuiltInMarkerTest(bool withMarkers = true) : library(WriteBuiltIn(folder, withMarkers)) {
        player.uid = 1;
        player.Trans().SetLocalPosition({2, 1, 0});
        scene.SetPlayerActor(&player);
    }

    // Turns each leftover logged error into a test failure, so every test here also checks that
    // nothing unexpected was reported.
    ~BuiltInMarkerTest() override {
        // No figure is shipped here.
        for (const std::string& error : TakeErrors()) {
            // Only errors that begin with "load units/" are let through; a missing marker resource
            // that logged an error would fail the test.
            if (!error.starts_with("load units/")) ADD_FAILURE() << error;
        }
        // The pool is a singleton and would otherwise carry its state into the next test of the
        // same process.
        DataPool::ClearInstance();
    }

    // Static, because it is called while the library member is still being constructed; it may use
    // only what it is handed, and the folder must already exist.
    static std::filesystem::path WriteBuiltIn(const test::TempFolder& folder, bool withMarkers) {
        engine::BundleWriter writer{std::string(engine::AssetLibrary::kBuiltInName)};
        // This entry goes in either way, so without the markers the library still opens a real
        // bundle with something in it.
        writer.Add(engine::AssetKind::Text, "configs/other", "not a marker");
        if (withMarkers) {
            // The names come from the marker classes themselves, so the test follows along if a
            // resource is renamed.
            writer.Add(engine::AssetKind::AnimationController, "tap", Controller(0.5F))
                .Add(engine::AssetKind::AnimationController, "long", Controller(3))
                .Add(engine::AssetKind::Template, std::string(TargetPoint::kResourceName), kTapMark)
                .Add(engine::AssetKind::Template, std::string(TargetSelectShow::kResourceName), kRing)
                .Add(engine::AssetKind::Template, std::string(SkillCastSelectShow::kResourceName), kAim);
        }
        const std::filesystem::path path = folder / "builtin.bundle";
        sulo::WriteFile(path, writer.Write());
        return path;
    }

    /// Another role in view, standing at the point.
    CEntity& Role(std::int32_t id, Vec2 at) {
        // fPos0 and fPos2 carry the map's x and y. The destination equals the position, so the
        // unit has nowhere to walk and stays where the test expects it. The scene holds the unit,
        // so the returned reference must not be used after RemoveUnit.
        nolt::NET_SIS_get_remote_role_state data{};
        data.RoleData.dwID = id;
        data.RoleData.fPos0 = at.x;
        data.RoleData.fPos2 = at.y;
        data.RoleData.destfPos0 = at.x;
        data.RoleData.destfPos2 = at.y;
        scene.AddUnit(data);
        return *scene.GetUnit(id);
    }

    // Fields not set here are zero or their defaults. The radius matters for area skills only, so
    // direction skills leave it at 0.
    static SkillTmpl Skill(std::int32_t target, float range, float radius = 0) {
        SkillTmpl skill{};
        skill.skillTarget = target;
        skill.attackRange = range;
        skill.OperationRaduis = radius;
        return skill;
    }

    // Directions come out of a normalisation, so they are compared with a small tolerance. Both
    // components are printed whichever of them is off.
    static void ExpectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5F) << actual.x << ", " << actual.y;
        EXPECT_NEAR(actual.y, expected.y, 1e-5F) << actual.x << ", " << actual.y;
    }

    engine::AnimationRunner animations;
    // Must stay above the library: members are built in order of declaration, and the library's
    // initialiser writes into this folder. On the way out the library goes first.
    test::TempFolder folder;
    engine::AssetLibrary library;
    // Scene and player are references to components that live on nodes. The player's node hangs
    // below the scene's, so the scene has to be declared first.
    GameScene& scene = AddRoot("map").AddComponent<GameScene>();
    CPlayerEntity& player = scene.GetNode().AddChild("player").AddComponent<CPlayerEntity>();
};

// Passes false, so the bundle holds the text entry and no marker templates or controllers.
class MissingMarkerTest : public BuiltInMarkerTest {
protected:
    MissingMarkerTest() : BuiltInMarkerTest(false) {}
};

// Absence is a quiet null: the fixture's destructor would also report an error logged on the way.
TEST_F(MissingMarkerTest, WithoutTheirResourcesThereAreNoMarkers) {
    EXPECT_EQ(TargetPoint::Instance(), nullptr);
    EXPECT_EQ(TargetSelectShow::Instance(), nullptr);
    EXPECT_EQ(SkillCastSelectShow::Instance(), nullptr);
}

// The mark hides when its animation ends, or after one second if the animation is longer: "tap"
// lasts 0.5 s and is shown for 0.5 s, "long" lasts 3 s and is cut at 1 s.
TEST_F(BuiltInMarkerTest, TheTapMarkPlaysFromItsFirstShowingForAtMostASecond) {
    struct Case {
        std::string_view controller;
        double shownFor;
    };
    // "tap" has to come first, as it is the controller the template names and only then is the
    // mark still unshown. The second round gets the same mark back and swaps its controller.
    for (const Case c : {Case{"tap", 0.5}, Case{"long", 1}}) {
        TargetPoint* mark = TargetPoint::Instance();
        ASSERT_NE(mark, nullptr);
        auto* animator = mark->GetNode().GetComponent<engine::Animator>();
        if (c.controller != "tap") {
            animator->SetController(library.BuiltIn<engine::AnimationController>(c.controller));
        } else {
            EXPECT_FALSE(mark->GetNode().IsShown()) << "made hidden";
        }
        // The first use makes the mark and shows it in one go.
        mark->Show({3, 4, 0});
        EXPECT_TRUE(mark->GetNode().IsShown());
        EXPECT_EQ(mark->GetNode().LocalPosition(), Vec3(3, 4, 0));
        EXPECT_TRUE(animator->IsInState(engine::NameHash(TargetPoint::kShowState)));
        // Brackets the moment of hiding: two frames before the expected end the mark must still be
        // there, and three frames later, one past the end, it must be gone.
        RunSeconds(c.shownFor - kFrame * 2);
        EXPECT_TRUE(mark->GetNode().IsShown()) << c.controller;
        RunFrames(3);
        EXPECT_FALSE(mark->GetNode().IsShown()) << c.controller;
        EXPECT_EQ(TargetPoint::Instance(), mark) << "one for the whole run";
    }
    // The same mark reached through the player's tap handling; the tapped (7, 2) becomes (7, 2,
    // 0).
    player.OnGroundPointDownByScreenTouch({7, 2});
    EXPECT_TRUE(TargetPoint::Instance()->GetNode().IsShown());
    EXPECT_EQ(TargetPoint::Instance()->GetNode().LocalPosition(), Vec3(7, 2, 0)) << "where the ground was tapped";
}

TEST_F(BuiltInMarkerTest, TheRingTakesTheColourOfTheTargetsStanding) {
    TargetSelectShow* ring = TargetSelectShow::Instance();
    ASSERT_NE(ring, nullptr);
    CEntity& other = Role(7, {5, 5});
    // The ring's scale is radius times body scale: 0.4 * 1.5 = 0.6.
    other.bodyRadius = 0.4F;
    other.bodyScale = 1.5F;
    // In peace mode another role counts as a friend, which gives the first colour. Position, scale
    // and colour are all checked before any frame has run.
    player.pkMode = Constants::ERolePK_Peace;
    player.SetCurrentTarget(&other, false);
    EXPECT_EQ(ring->showActor(), &other);
    EXPECT_TRUE(ring->GetNode().IsShown());
    EXPECT_EQ(ring->GetNode().LocalPosition(), Vec3(5, 5, 0));
    EXPECT_NEAR(ring->GetNode().LocalScale().x, 0.6F, 1e-6F);
    EXPECT_EQ(ring->SpriteRenderer()->GetColor(), ring->FriendColor);

    player.OnChangePKState({.dw_role_id = player.uid, .ePKState = Constants::ERolePK_All});
    EXPECT_EQ(ring->SpriteRenderer()->GetColor(), ring->EnemyColor) << "at once when the fight mode changes";
    // The flag is written straight into the state, so the test asks for the new colour itself. The
    // mode is still All, which shows that dead wins over enemy.
    other.dwState |= Constants::ES_Dead;
    ring->RefreshColor();
    EXPECT_EQ(ring->SpriteRenderer()->GetColor(), ring->DeadColor);

    other.Trans().SetLocalPosition({6, 5, 0});
    RunFrames();
    EXPECT_EQ(ring->GetNode().LocalPosition(), Vec3(6, 5, 0)) << "it follows its unit";
    // The ring is still on this unit when it is removed, and a frame is run before the ring is
    // expected to hide.
    scene.RemoveUnit(7);
    RunFrames();
    EXPECT_FALSE(ring->GetNode().IsShown()) << "the unit has gone";
    player.SetCurrentTarget(&player, false);
    EXPECT_FALSE(ring->GetNode().IsShown()) << "never under the player";
}

// Each cast goes through StartShow, an optional UpdateOpration and then EndShow, which fills the
// parameter and hides the aim.
TEST_F(BuiltInMarkerTest, ADirectionSkillPointsWhereItIsDraggedOrElseAtItsTarget) {
    SkillCastSelectShow* aim = SkillCastSelectShow::Instance();
    ASSERT_NE(aim, nullptr);
    const SkillTmpl skill = Skill(SkillCastSelectShow::kTargetDirection, 5);
    SkillCastParam param;
    // Only the drag's direction counts, not its length: (0, 0.5) gives (0, 1), and (-0.3, -0.3)
    // gives about (-0.707, -0.707).
    for (const auto& [drag, wanted] : {std::pair{Vec2(1, 0), Vec2(1, 0)}, std::pair{Vec2(0, 0.5F), Vec2(0, 1)},
                                       std::pair{Vec2(-0.3F, -0.3F), glm::normalize(Vec2(-1, -1))}}) {
        aim->StartShow(skill);
        EXPECT_TRUE(aim->GetNode().IsShown());
        EXPECT_TRUE(aim->skillDirectionShow()->IsShown());
        EXPECT_FALSE(aim->skillAreaShow()->IsShown());
        // The attack range of 5 becomes the scale of the cast area on all three axes.
        EXPECT_EQ(aim->skillCastAreaShow()->LocalScale(), Vec3(5));
        aim->UpdateOpration(drag);
        RunFrames();
        ASSERT_TRUE(aim->EndShow(param));
        ExpectNear(param.targetDirection, wanted);
        EXPECT_EQ(param.targetPoint, Vec2(0));
        EXPECT_FALSE(aim->GetNode().IsShown());
    }
    // The parameter still holds the last direction here, so this also shows that a refused EndShow
    // resets it to Empty.
    EXPECT_FALSE(aim->EndShow(param)) << "the skill is forgotten";
    EXPECT_EQ(param, SkillCastParam::Empty);

    // Let go without a drag, the skill goes towards its target, which may have moved meanwhile.
    CEntity& other = Role(7, {2, 4});
    player.SetCurrentTarget(&other, false);
    aim->StartShow(skill);
    RunFrames();
    // From the player at (2, 1) the target first lies straight up. Moved to (5, 1) it is off by
    // (3, 0), which gives (1, 0), so the direction is not frozen at StartShow.
    other.Trans().SetLocalPosition({5, 1, 0});
    RunFrames();
    ASSERT_TRUE(aim->EndShow(param));
    ExpectNear(param.targetDirection, Vec2(1, 0));
}

// Here the result is a point on the map and the direction stays zero, the reverse of a direction
// skill.
TEST_F(BuiltInMarkerTest, AnAreaSkillFallsWhereItIsDraggedOrElseOnItsTarget) {
    SkillCastSelectShow* aim = SkillCastSelectShow::Instance();
    ASSERT_NE(aim, nullptr);
    const SkillTmpl skill = Skill(SkillCastSelectShow::kTargetArea, 4, 1.5F);
    SkillCastParam param;

    // Let go at once, before any frame: on the player, without a target.
    aim->StartShow(skill);
    EXPECT_EQ(aim->skillAreaShow()->LocalScale(), Vec3(1.5F));
    EXPECT_FALSE(aim->skillDirectionShow()->IsShown());
    ASSERT_TRUE(aim->EndShow(param));
    EXPECT_EQ(param.targetPoint, Vec2(2, 1));
    EXPECT_EQ(param.targetDirection, Vec2(0));

    // The target is about 2.24 away from the player at (2, 1), well within the range of 4, so the
    // skill falls right on it.
    CEntity& other = Role(7, {3, 3});
    player.SetCurrentTarget(&other, false);
    aim->StartShow(skill);
    RunFrames();
    ASSERT_TRUE(aim->EndShow(param));
    ExpectNear(param.targetPoint, Vec2(3, 3));

    // The drag is a share of the range: (0.5, -0.25) * 4 = (2, -1). Added to the player's new
    // place (1, 1) it gives (3, 0); from the old place it would be (4, 0). The target at (3, 3) is
    // still selected, so the drag wins over it.
    aim->StartShow(skill);
    aim->UpdateOpration({0.5F, -0.25F});
    player.Trans().SetLocalPosition({1, 1, 0});
    RunFrames();
    ASSERT_TRUE(aim->EndShow(param));
    // The drag counts from the player, wherever the player went.
    ExpectNear(param.targetPoint, Vec2(3, 0));
}

}  // namespace
}  // namespace game
