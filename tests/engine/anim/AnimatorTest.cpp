/*
 * Plays clips on a small tree and checks what arrives at the other end. The animator sits on the
 * root and writes to the child "body", whose probe keeps the last values and counts the writes.
 * Each picture's name tells both the clip and the frame it came from, so one string shows state
 * and time together. Time moves only through RunSeconds and RunFrames, while ApplyNow writes the
 * present state without a frame.
 */
#include "engine/anim/AnimationRunner.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/support/WorldTest.h"
#include "support/Raises.h"

namespace engine {
namespace {

using Easing = PropertyTrack::Easing;

/// Counts what an animation writes to it.
class AnimatedProbe : public Component {
public:
    // Counts before it calls the hook, since the hook may replace the animation and so cause
    // further writes from inside this call. Most tests leave the hook empty.
    void OnFieldsChanged() override {
        ++writes;
        onWrite();
    }

    std::shared_ptr<Sprite> sprite;
    Color color;
    int level = 0;

    int writes = 0;
    Callback<void()> onWrite;

    // Tracks look fields up by these names. The counter and the hook stay out of the list and so
    // out of an animation's reach.
    DAVO_FIELDS(AnimatedProbe, sprite, color, level)
};

DAVO_COMPONENT(AnimatedProbe, Component);

/// A second long, with the pictures NAME0 to NAME3 on the child "body".
AnimationState Clip(const std::string& name, bool loops = false) {
    // Four frames share the one second, so each lasts 0.25: time 0.5 shows frame 0.5 * 4 = 2, and
    // the end holds frame 3.
    SpriteTrack track{"body"};
    for (int i = 0; i < 4; ++i) {
        track.frames.push_back(std::make_shared<Sprite>(name + std::to_string(i), Texture::White(), Sprite::Shape{}));
    }
    return {name, 1, loops, {track}};
}

std::shared_ptr<AnimationController> Controller(const AnimationDefinition& definition) {
    return std::make_shared<AnimationController>("test", definition);
}

// One state of one second that does not loop, so normalized time equals the seconds run.
std::shared_ptr<AnimationController> Driving(std::vector<PropertyTrack> tracks) {
    return Controller({{{.name = "only", .length = 1, .properties = std::move(tracks)}}});
}

class AnimatorTest : public test::WorldTest {
protected:
    // The first state, "idle", is where the animator starts, and it is the only one that loops.
    AnimatorTest() { animator.SetController(Controller({{Clip("idle", true), Clip("cast"), Clip("dead")}})); }

    std::string Picture() const { return probe.sprite ? probe.sprite->Name() : ""; }

    AnimationRunner runner;
    Node& root = AddRoot("unit");
    RectNode& body = root.AddChild<RectNode>("body");
    AnimatedProbe& probe = body.AddComponent<AnimatedProbe>();
    Animator& animator = root.AddComponent<Animator>();
};

TEST_F(AnimatorTest, TimePassesOneWhileALoopGoesRoundAndAnyOtherClipHoldsItsEnd) {
    // 1.25 rounds are counted in full, but the picture follows the fraction: 0.25 * 4 is frame 1.
    RunSeconds(1.25);
    EXPECT_TRUE(animator.IsInState("idle") && animator.IsLooping());
    EXPECT_EQ(animator.NormalizedTime(), 1.25F);
    EXPECT_EQ(Picture(), "idle1");

    animator.Play("cast");
    // At double speed half a second covers one whole length. The time goes on counting past the
    // end, while the picture stays on the last frame.
    animator.SetSpeed(2);
    EXPECT_TRUE(animator.IsInState("cast") && !animator.IsLooping());
    EXPECT_EQ(animator.NormalizedTime(), 0);
    RunSeconds(0.5);
    EXPECT_EQ(animator.NormalizedTime(), 1);
    RunSeconds(0.5);
    EXPECT_EQ(animator.NormalizedTime(), 2);
    EXPECT_EQ(Picture(), "cast3");

    // None of these may move the time: a negative speed does not play backwards, and NaN or
    // infinity must not get into the sum.
    for (const float speed : {0.0F, -1.0F, NAN, INFINITY}) {
        animator.SetSpeed(speed);
        RunFrames();
        EXPECT_EQ(animator.NormalizedTime(), 2);
    }
}

TEST_F(AnimatorTest, PlayRestartsFromAnyTimeAndKeepPlayingDoesNot) {
    EXPECT_TRUE(animator.Play("dead", 1));
    animator.ApplyNow();
    EXPECT_EQ(Picture(), "dead3");

    // An unknown state is refused, and the one that is playing goes on undisturbed, as the next
    // checks show.
    EXPECT_FALSE(animator.HasState("relax") || animator.Play("relax"));
    EXPECT_TRUE(animator.HasState("dead") && animator.KeepPlaying("dead"));
    EXPECT_EQ(animator.NormalizedTime(), 1);
    // A start time that is not a number counts as 0.
    animator.Play("dead", NAN);
    RunFrames();
    EXPECT_EQ(Picture(), "dead0");
}

TEST_F(AnimatorTest, HidingStartsItAfreshButWhatItIsToldWhileHiddenHolds) {
    // Does what a pool does with a node: hides it, expires the references to it, and shows it
    // again later. `meanwhile` runs while it is hidden.
    const auto poolAndReuse = [&](const std::function<void()>& meanwhile) {
        root.SetShown(false);
        root.ExpireSubtreeRefs();
        meanwhile();
        root.SetShown(true);
    };
    animator.Play("cast", 5);
    poolAndReuse([] {});
    // No frame has run since it was shown, so showing alone must write the first picture.
    EXPECT_EQ(Picture(), "idle0");
    RunSeconds(0.5);
    EXPECT_EQ(animator.NormalizedTime(), 0.5F);

    // The state set while hidden survives the showing, but the hidden second does not count: still
    // 0.5, so frame 2.
    poolAndReuse([&] {
        animator.Play("dead", 0.5F);
        RunSeconds(1);
    });
    EXPECT_EQ(Picture(), "dead2");

    // Now hiding keeps the state as well. It stays at 0.5 through the hidden second, and 0.25 in
    // view makes 0.75, frame 3.
    animator.SetKeepsState(true);
    poolAndReuse([&] { RunSeconds(1); });
    RunSeconds(0.25);
    EXPECT_EQ(Picture(), "dead3");
    EXPECT_EQ(animator.NormalizedTime(), 0.75F);
}

TEST_F(AnimatorTest, ALayerFromDataCanBePlayedBeforeItIsFirstShown) {
    auto layer = std::make_unique<Node>("layer");
    auto& fresh = layer->AddComponent<Animator>();
    const auto& renderer = layer->AddChild("body").AddComponent<SpriteRenderer>();
    EXPECT_FALSE(fresh.Play("idle") || fresh.IsInState("idle"));

    // Writes the field directly, without SetController, so the animator has to notice the
    // controller by itself when it is next asked.
    const Field& field = *ComponentType::Of(fresh)->FindField("controller");
    field.type->As<ValueType>().Set(field.address(static_cast<Component*>(&fresh)), animator.Controller());
    EXPECT_TRUE(fresh.IsInState("idle"));
    fresh.Play("dead", 1);
    // Entering the tree shows the layer for the first time. That must not reset it to "idle".
    root.Adopt(std::move(layer));
    EXPECT_EQ(renderer.GetSprite()->Name(), "dead3");
}

TEST_F(AnimatorTest, ANewControllerGoesOnInTheStateOfTheSameName) {
    // Only the state is renamed; its pictures are still called sword0 to sword3. Seeing "sword2"
    // proves that the frames are new and that the time, 0.5, was kept.
    AnimationState sword = Clip("sword");
    sword.name = "cast";
    animator.Play("cast", 0.5F);
    animator.SetController(Controller({{Clip("rest"), sword}}));
    RunFrames();
    EXPECT_EQ(Picture(), "sword2");

    // There is no "cast" here, so it falls back to the first state, from its beginning.
    animator.SetController(Controller({{Clip("bow")}}));
    RunFrames();
    EXPECT_EQ(Picture(), "bow0");

    animator.SetController(nullptr);
    RunFrames();
    EXPECT_FALSE(animator.IsInState("bow"));
}

TEST_F(AnimatorTest, IntegersAndClipEndsLeadThroughTheTransitions) {
    // "open" has neither frames nor a length and counts as finished at once. The first transition
    // names no `from`, so it may start in any state.
    animator.SetController(Controller({{{.name = "open"}, Clip("fold"), Clip("unfold")},
                                       {{.to = "fold", .integer = "st", .equals = 1},
                                        {.from = "fold", .to = "unfold", .integer = "st", .equals = 0},
                                        {.from = "unfold", .to = "open", .atEnd = true}}}));
    // No transition asks for "dir", so the value is dropped and reads as 0.
    animator.SetInteger("dir", 3);
    RunFrames();
    EXPECT_TRUE(animator.IsInState("open"));
    EXPECT_GE(animator.NormalizedTime(), 1);
    EXPECT_EQ(animator.GetInteger("dir"), 0);

    // The condition still holds while "fold" plays, yet must not restart it, or the clip would
    // never reach frame 3. Unlike a trigger, the integer keeps its value.
    animator.SetInteger("st", 1);
    RunSeconds(2);
    EXPECT_EQ(Picture(), "fold3");
    EXPECT_EQ(animator.GetInteger("st"), 1);

    animator.SetInteger("st", 0);
    RunSeconds(1);
    EXPECT_TRUE(animator.IsInState("unfold"));
    // The end is reached exactly here, and the transition out of it is taken by the next frame.
    EXPECT_EQ(animator.NormalizedTime(), 1);
    RunFrames();
    EXPECT_TRUE(animator.IsInState("open"));
    // "open" has no frames of its own, so the last picture stays.
    EXPECT_EQ(Picture(), "unfold3");

    animator.SetInteger("st", 1);
    root.SetShown(false);
    EXPECT_EQ(animator.GetInteger("st"), 0);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedUp) {
    animator.SetController(Controller({{Clip("dull"), Clip("glow", true), Clip("flash")},
                                       {{.to = "glow", .trigger = "st1"},
                                        {.from = "glow", .to = "flash", .trigger = "flash"},
                                        {.from = "flash", .to = "dull", .atEnd = true}}}));
    // Neither a withdrawn trigger nor an unknown one may start anything.
    animator.SetTrigger("st1");
    animator.ResetTrigger("st1");
    animator.SetTrigger("unknown");
    RunFrames();
    animator.SetTrigger("st1");
    animator.ResetAllTriggers();
    // No transition leaves "dull" by this trigger, so nothing happens yet, but it stays set.
    animator.SetTrigger("flash");
    RunFrames();
    EXPECT_TRUE(animator.IsInState("dull"));

    // Leads to "glow", where the trigger that has been waiting leads straight on to "flash".
    animator.SetTrigger("st1");
    RunFrames(2);
    EXPECT_TRUE(animator.IsInState("flash"));

    animator.Play("glow", 0.5F);
    // The transition leads to the state that is already playing. It must not restart it: frame 2
    // stays, not frame 0.
    animator.SetTrigger("st1");
    RunFrames();
    EXPECT_EQ(Picture(), "glow2");
    // The trigger must be gone by now, or it would lead from "dull" back to "glow".
    animator.Play("dull");
    RunFrames();
    EXPECT_TRUE(animator.IsInState("dull"));
}

TEST_F(AnimatorTest, TracksDriveNodesAndFieldsAndLeaveOtherChannelsAlone) {
    root.SetLocalPosition({7, 0, 9});
    probe.color = {1, 0, 0, 1};
    animator.SetController(Driving({
        {"", "", "position.y", Easing::Linear, {{0, {0}}, {1, {8}}}},
        {"", "", "scale", Easing::Smooth, {{0, {0, 0}}, {1, {32, 64}}}},
        {"", "", "rotation", Easing::Linear, {{0, {0}}, {1, {360}}}},
        {"body", "", "anchoredPosition", Easing::Step, {{0, {1, 2}}, {0.5F, {3, 4}}}},
        {"body", "", "sizeDelta.x", Easing::Linear, {{0.5F, {40}}, {0.75F, {60}}}},
        {"body", "", "shown", Easing::Linear, {{0, {1}}, {0.3F, {0}}}},
        {"body", "AnimatedProbe", "color.a", Easing::Linear, {{0, {1}}, {0.5F, {0}}}},
        {"body", "AnimatedProbe", "level", Easing::Linear, {{0, {1}}, {0.5F, {9}}}},
    }));

    // At 0.25, y is 8 * 0.25 = 2. Smooth easing gives 3 * 0.25² - 2 * 0.25³ = 0.15625, which makes
    // 32 and 64 into 5 and 10. Before its first key a track holds that key's value, hence the
    // width of 40.
    RunSeconds(0.25);
    EXPECT_EQ(root.LocalPosition(), Vec3(7, 2, 9));
    EXPECT_EQ(root.LocalScale(), Vec3(5, 10, 1));
    EXPECT_EQ(root.LocalRotation(), EulerRotation({0, 0, 90}));
    EXPECT_EQ(body.AnchoredPosition(), Vec2(1, 2));
    EXPECT_EQ(body.Size(), Vec2(40, 100));
    EXPECT_TRUE(body.IsShown());
    EXPECT_EQ(probe.color, (Color{1, 0, 0, 0.5F}));
    // An integer steps even when the easing is linear: it keeps 1 until the key at 0.5, where
    // blending would give 5 by now.
    EXPECT_EQ(probe.level, 1);

    // Past its last key each track holds that value. The body was hidden at 0.3, yet it is still
    // written to: the level turns 9 only at 0.5.
    RunSeconds(1);
    EXPECT_EQ(body.AnchoredPosition(), Vec2(3, 4));
    EXPECT_EQ(body.Size(), Vec2(60, 100));
    EXPECT_FALSE(body.IsShown());
    EXPECT_EQ(probe.level, 9);
}

TEST_F(AnimatorTest, ItWritesOnlyChangesAndAgainAfterEachPlay) {
    AnimationState clip = Clip("cast");
    clip.properties = {{"body", "AnimatedProbe", "level", Easing::Linear, {{0, {5}}}}};
    animator.SetController(Controller({{clip}}));
    RunSeconds(3);
    // Four pictures and one level, however many frames the three seconds take.
    EXPECT_EQ(probe.writes, 4 + 1);

    // Changed behind the animator's back. Playing makes it forget what it wrote last, so equal
    // values are written again.
    probe.level = 0;
    probe.sprite = nullptr;
    animator.Play("cast", 1);
    RunFrames();
    EXPECT_EQ(probe.level, 5);
    EXPECT_EQ(Picture(), "cast3");
}

TEST_F(AnimatorTest, MissingTargetsAreLoggedOnceAndVanishedOnesAreSkipped) {
    const std::vector<PropertyTrack::Key> keys{{0, {0, 0}}, {1, {4, 4}}};
    animator.SetController(Driving({
        {"arm", "", "scale", {}, keys},
        {"", "", "sizeDelta", {}, keys},
        {"", "", "rotation", {}, keys},
        {"", "AnimatedProbe", "color", {}, keys},
        {"body", "NoSuchClass", "color", {}, keys},
        {"body", "AnimatedProbe", "level", {}, keys},
        {"body", "AnimatedProbe", "color", {}, keys},
        {"body", "", "scale", {}, keys},
        {"", "", "position", {}, keys},
    }));
    // Two frames, but only six errors: a track without a usable target is reported once, not in
    // each frame. For example, there is no "arm", and the probe sits on the body, not on the root.
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(6), testing::Contains(testing::HasSubstr("unit/arm"))));

    // Takes away a target that was already found. The other tracks must go on, and two values
    // leave the root's z alone.
    body.Destroy();
    RunSeconds(1);
    EXPECT_EQ(root.LocalPosition(), Vec3(4, 4, 0));
}

TEST_F(AnimatorTest, AHookMayPullTheAnimationAwayInMidWrite) {
    AnimationState clip = Clip("cast");
    clip.properties = {{"", "", "position.x", {}, {{0, {5}}}}};
    animator.SetController(Controller({{clip}}));
    probe.onWrite = Bind(&animator, [this] {
        // ApplyNow below writes to the probe and so comes back here; without this check it would
        // never end.
        if (animator.IsInState("next")) return;
        animator.SetController(Controller({{Clip("next")}}));
        animator.ApplyNow();
    });

    RunFrames();
    EXPECT_EQ(Picture(), "next0");
    // The old clip still had this track to write when the hook replaced it. A 5 here would mean
    // that the animator went on with a clip it had let go.
    EXPECT_EQ(root.LocalPosition().x, 0);
}

TEST(AnimationController, AWrongDefinitionSaysWhatIsWrong) {
    const auto with = [](std::string field, std::vector<PropertyTrack::Key> keys) {
        return AnimationDefinition{{{.properties = {{.field = std::move(field), .keys = std::move(keys)}}}}};
    };
    // Each key is a part of the message that its definition must raise.
    const std::map<std::string, AnimationDefinition> definitions{
        {"no state", {}},
        {"two states named a", {{Clip("a"), Clip("b"), Clip("a")}}},
        {"no usable length", {{{.length = -1}}}},
        {"without frames", {{{.sprites = {SpriteTrack{}}}}}},
        {"unknown state b", {{Clip("a")}, {{.to = "b", .atEnd = true}}}},
        {"no condition", {{Clip("a")}, {{.to = "a"}}}},
        {"no keys", with("scale", {})},
        {"names no channel", with("scale.q", {{0, {1}}})},
        {"cannot take 2", with("color.a", {{0, {1, 1}}})},
        {"differ in size", with("scale", {{0, {1, 1}}, {1, {1}}})},
        {"not a number", with("scale", {{0, {NAN}}})},
        {"out of order", with("scale", {{1, {1}}, {0, {1}}})},
    };
    for (const auto& wrong : definitions) {
        EXPECT_THAT([&] { Controller(wrong.second); }, test::Raises(sulo::ErrorKind::Data, wrong.first));
    }
}

}  // namespace
}  // namespace engine
