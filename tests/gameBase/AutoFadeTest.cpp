/*
 * Checks that walls in a camera's view fade and recover, that an effect's play speed reaches its
 * animators, that a curve meets its end points, and that a helper object is started once. The wall
 * tests place colliders in front of a camera at z -10, run frames, then read the opacity from the
 * wall's material and the number of fading walls from the camera's component. The other tests
 * mostly call the tested code directly. GoogleTest builds a new fixture for each test, so nodes
 * and settings are not carried over through it.
 */
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/WorldTest.h"
#include "gameBase/AutoFade.h"
#include "gameBase/AutoFadeCamera.h"
#include "gameBase/Bezier.h"
#include "gameBase/EffectTime.h"
#include "gameBase/StandaloneOptimization.h"

namespace gamebase {
namespace {

using engine::Vec3;

constexpr engine::NameHash kOpacity = "_Opacity";
// Half and a quarter of a second are whole frame counts here, 32 and 16.
constexpr int kFramesASecond = 64;

class AutoFadeTest : public test::WorldTest {
protected:
    // The body runs after the members below are built, so eye already exists. With all layers
    // accepted, the walls need no layer of their own.
    AutoFadeTest() { eye.testFadeLayer = engine::LayerMask::All(); }

    AutoFade& AddFader(Vec3 position) {
        engine::Node& node = AddRoot("wall");
        node.SetLocalPosition(position);
        node.AddComponent<engine::SpriteRenderer>();
        node.AddComponent<engine::BoxCollider>();
        return node.AddComponent<AutoFade>();
    }

    /// 1 while the material draws with its own shader.
    static float OpacityOf(AutoFade& fader) {
        const auto& material = fader.GetMaterial();
        // Opacity is read only from the fade shader. With another shader the result is exactly 1,
        // so a recovered wall can be compared with EXPECT_EQ.
        return material->GetShader() == fader.fadeShader ? material->GetFloat(kOpacity) : 1;
    }

    engine::Physics physics;
    // Must stay declared before eye: members are built in declaration order, and eye is a
    // component of this node.
    engine::Node& camera = [this]() -> engine::Node& {
        engine::Node& node = AddRoot("camera");
        node.SetLocalPosition({0, 0, -10});
        return node;
    }();
    AutoFadeCamera& eye = camera.AddComponent<AutoFadeCamera>();
};

TEST_F(AutoFadeTest, ABlockerFadesDownAndHolds) {
    AutoFade& wall = AddFader({0, 0, 0});
    const auto ownShader = wall.GetMaterial()->GetShader();
    EXPECT_NE(wall.fadeShader, ownShader);

    RunFrames(kFramesASecond / 2);
    // The expected values fit a linear fade from 1 to 0.2 in one second: halfway is 1 - 0.5 * 0.8
    // = 0.6. One frame changes 0.8 / 64 = 0.0125, so the tolerance allows for a frame more or
    // less.
    EXPECT_NEAR(OpacityOf(wall), 0.6F, 0.02F);
    RunFrames(kFramesASecond / 2);
    EXPECT_NEAR(OpacityOf(wall), wall.fadeLevel, 0.02F);
    RunFrames(2 * kFramesASecond);
    EXPECT_NEAR(OpacityOf(wall), wall.fadeLevel, 0.02F);
    // A wall held at its lowest opacity still counts as fading, because it has yet to recover.
    EXPECT_EQ(eye.FadingCount(), 1);

    // Out of the way it recovers, and gets its own shader back.
    wall.GetNode().SetLocalPosition({5, 0, 0});
    RunFrames(kFramesASecond / 2);
    EXPECT_NEAR(OpacityOf(wall), 0.6F, 0.02F);
    // The frame beyond the full second leaves room for the finished wall to be dropped from the
    // count and given its shader.
    RunFrames(kFramesASecond / 2 + 1);
    EXPECT_EQ(eye.FadingCount(), 0);
    EXPECT_EQ(wall.GetMaterial()->GetShader(), ownShader);
}

TEST_F(AutoFadeTest, ABlockerMissedHalfwayRecoversFromWhereItWas) {
    AutoFade& wall = AddFader({0, 0, 0});
    RunFrames(kFramesASecond / 4);
    const float reached = OpacityOf(wall);
    EXPECT_NEAR(reached, 0.8F, 0.02F);

    wall.GetNode().SetLocalPosition({5, 0, 0});
    RunFrames();
    // One frame after the wall moves away, its opacity may not be lower than before, so the fade
    // has to turn around at once.
    EXPECT_GE(OpacityOf(wall), reached);
    // Sixteen frames down need about sixteen back. A recovery that started from the lowest level
    // would need a whole second and still be counted here.
    RunFrames(kFramesASecond / 4);
    EXPECT_EQ(eye.FadingCount(), 0);
    EXPECT_EQ(OpacityOf(wall), 1);
}

TEST_F(AutoFadeTest, ABlockerTakenBackByAPoolRecoversAllTheSame) {
    AutoFade& wall = AddFader({0, 0, 0});
    const auto ownShader = wall.GetMaterial()->GetShader();
    RunFrames(kFramesASecond / 2);
    EXPECT_LT(OpacityOf(wall), 1);

    // A pool hides what it takes back; handed out again, it must not come back faded.
    wall.GetNode().SetShown(false);
    wall.GetNode().ExpireSubtreeRefs();
    RunFrames(kFramesASecond + 1);
    EXPECT_EQ(eye.FadingCount(), 0);
    EXPECT_EQ(wall.GetMaterial()->GetShader(), ownShader);
}

TEST_F(AutoFadeTest, OnlyTheFirstEightHitsFade) {
    std::vector<AutoFade*> walls;
    // The walls stand at z 0, 0.5 and so on up to 4.5, so a higher index is farther from the
    // camera. With eight hits allowed, index 7 at z 3.5 is the last to fade and index 8 at z 4
    // stays opaque.
    for (int i = 0; i < 10; ++i) walls.push_back(&AddFader({0, 0, static_cast<float>(i) / 2}));
    RunFrames(kFramesASecond / 2);
    EXPECT_EQ(eye.FadingCount(), AutoFadeCamera::kMostHits);
    EXPECT_LT(OpacityOf(*walls[7]), 1);
    EXPECT_EQ(OpacityOf(*walls[8]), 1);
}

TEST_F(AutoFadeTest, FadeOutRestoresAtOnceAndAnOwnOpacityIsUsedInPlace) {
    // Set off to the side and tested without running a frame, so only the direct calls below
    // change the fade.
    AutoFade& wall = AddFader({5, 0, 0});
    const auto ownShader = wall.GetMaterial()->GetShader();
    wall.FadeIn();
    wall.SetFadeTime(wall.fadeDuration);
    EXPECT_NEAR(OpacityOf(wall), wall.fadeLevel, 1e-5F);
    wall.FadeOut();
    EXPECT_EQ(wall.GetMaterial()->GetShader(), ownShader);

    engine::Node& glass = AddRoot("glass");
    auto& renderer = glass.AddComponent<engine::SpriteRenderer>();
    // This shader declares _Opacity itself, so the pane keeps it as its fade shader. The material
    // is set before AutoFade is added.
    renderer.SetSharedMaterial(std::make_shared<engine::Material>(
        "glass", std::make_shared<engine::Shader>(
                     "glass", "uniform float _Opacity;\nvec4 Shade() { return color * _Opacity; }\n")));
    auto& pane = glass.AddComponent<AutoFade>();
    EXPECT_EQ(pane.fadeShader, pane.GetMaterial()->GetShader());
    pane.SetFadeTime(pane.fadeDuration);
    EXPECT_NEAR(pane.GetMaterial()->GetFloat(kOpacity), pane.fadeLevel, 1e-5F);
    // No shader is swapped in this case, so being restored shows as an opacity of 1.
    pane.FadeOut();
    EXPECT_EQ(pane.GetMaterial()->GetFloat(kOpacity), 1);
}

TEST_F(AutoFadeTest, WithoutARendererItStaysInert) {
    engine::Node& bare = AddRoot("bare");
    bare.AddComponent<engine::BoxCollider>();
    auto& fader = bare.AddComponent<AutoFade>();
    RunFrames(kFramesASecond);
    fader.FadeIn();
    fader.ChangeOpacity(0.5F);
    // OpacityOf can't be used here, since it dereferences the material.
    EXPECT_EQ(fader.GetMaterial(), nullptr);
    EXPECT_EQ(fader.fadeShader, nullptr);
}

class EffectTimeTest : public test::WorldTest {};

TEST_F(EffectTimeTest, PlaySpeedDrivesTheShownAnimators) {
    engine::Node& effect = AddRoot("effect");
    auto& timing = effect.AddComponent<EffectTime>();
    auto& flame = effect.AddChild("flame").AddComponent<engine::Animator>();
    engine::Node& hidden = effect.AddChild("smoke");
    auto& smoke = hidden.AddComponent<engine::Animator>();
    hidden.SetShown(false);

    // A speed other than 1 shows whether the next call touches the animator.
    flame.SetSpeed(3);
    timing.SetPlaySpeed(1);
    EXPECT_EQ(flame.Speed(), 3) << "a speed of 1 at first leaves them alone";

    timing.SetPlaySpeed(2);
    EXPECT_EQ(flame.Speed(), 2);
    EXPECT_EQ(smoke.Speed(), 1);
    // Once another speed has been set, 1 is applied like the rest: flame goes to 1, not back to
    // its earlier 3.
    timing.SetPlaySpeed(1);
    EXPECT_EQ(flame.Speed(), 1);

    // A pooled effect handed out again keeps its animators.
    effect.ExpireSubtreeRefs();
    timing.SetPlaySpeed(2);
    EXPECT_EQ(flame.Speed(), 2);
}

TEST(BezierTest, PassesThroughItsEnds) {
    const Vec3 p0(0, 0, 0);
    const Vec3 p1(1, 2, 0);
    const Vec3 p2(2, 0, 4);
    EXPECT_EQ(Bezier::CalculatePoint(p0, p1, p2, 0), p0);
    EXPECT_EQ(Bezier::CalculatePoint(p0, p1, p2, 1), p2);
    // Values outside 0 to 1 are clamped to the nearer end.
    EXPECT_EQ(Bezier::CalculatePoint(p0, p1, p2, -3), p0);
    EXPECT_EQ(Bezier::CalculatePoint(p0, p1, p2, 7), p2);
    // At one half the weights are 0.25, 0.5 and 0.25, so x = 0.5 * 1 + 0.25 * 2, y = 0.5 * 2 and z
    // = 0.25 * 4, each 1.
    EXPECT_EQ(Bezier::CalculatePoint(p0, p1, p2, 0.5F), Vec3(1, 1, 1));
}

class StandaloneOptimizationTest : public test::WorldTest {};

TEST_F(StandaloneOptimizationTest, StartsOnePersistentObject) {
    StandaloneOptimization::Start();
    // The second call must not add another object, which the count by name below confirms.
    StandaloneOptimization::Start();
    RunFrames();
    const auto roots = world.PersistentScene().Roots();
    EXPECT_EQ(std::ranges::count_if(roots, [](const auto& root) { return root->Name() == "_StandaloneOptimization"; }),
              1);
    EXPECT_TRUE(StandaloneOptimization::HadInstance());
}

}  // namespace
}  // namespace gamebase
