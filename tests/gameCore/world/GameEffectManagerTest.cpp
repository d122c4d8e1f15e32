/*
 * Plays effects through the shared GameEffectManager and checks where their objects sit, when
 * their slots fall free and what becomes of a load that fails or comes too late. The fixture ships
 * small bundles, Step advances the frames and then the manager, and Live finds the slot that holds
 * an effect id. A play takes its slot at once, but the object arrives only some frames later, so
 * tests step before they read effectShow. Time is counted in frames of 1/64 second, and the step
 * counts leave a few frames of slack for loading. The manager's limit comes from GAMECFG, which
 * the fixture puts back afterwards.
 */
#include "engine/anim/AnimationController.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "gameBase/ABManager.h"
#include "gameBase/ABObjectPool.h"
#include "gameBase/BundleShelf.h"
#include "gameConfigs/BuffTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/world/GameEffectManager.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

/// Effects from real bundles: 110 lasts half a second and follows its unit for a quarter, 101 is a projectile, and
/// 120 an aura. Effect 130's bundle lacks its object, and effect 999 has no bundle.
class GameEffectManagerTest : public gamebase::BundleShelf {
protected:
    GameEffectManagerTest() {
        Define("effects/110", {}, {Effect("110", R"("components": [{"component": "EffectTime",
                                                      "fields": {"duration": 0.5, "bindTargetTime": 0.25}}])")});
        // An effect without components has no EffectTime, so how long 101 and 120 live depends on
        // the way they are played.
        Define("effects/101", {}, {Effect("101", "")});
        Define("effects/120", {}, {Effect("120", "")});
        Define("effects/130", {}, {Effect("other", "")});
        ShipToGame({"effects/110", "effects/101", "effects/120", "effects/130"});
        host.GetNode().SetLocalPosition({0, 0, 0});
        host.uid = 7;
        target.GetNode().SetLocalPosition({3, 0, 0});
        target.uid = 8;
        // With no body height the point a projectile hits is the target's own position, (3, 0, 0),
        // which the flight test compares exactly.
        target.bodyHeight = 0;
    }

    // One test sets the slot limit to 0 in the shared config; without this, later tests would play
    // into a manager without slots.
    ~GameEffectManagerTest() override { GAMECFG::Instance() = savedConfig; }

    // Builds the object's JSON by hand. The components are bare members without outer braces,
    // joined on by a comma: Effect("101", "") gives {"name": "101"}, and a non-empty text follows
    // the name after ", ".
    static Asset Effect(const std::string& name, std::string_view components) {
        const std::string body = components.empty() ? "" : ", " + std::string(components);
        return {engine::AssetKind::Template, name, R"({"name": ")" + name + R"(")" + body + "}"};
    }

    GameEffectManager& Manager() { return GameEffectManager::Instance(); }

    /// Frames, each with the scene's update of the effects.
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Frames();
            // The update comes after the frame and exactly once per frame, so a step count can be
            // read as effect time: 64 steps are one second.
            Manager().DoUpdate();
        }
    }

    // Gives the first occupied slot with this id, or null. A slot whose object is still loading
    // counts as occupied, so effectShow may be empty. The pointer is to the slot and not to one
    // play of the effect: once the slot is free it may serve another.
    const GameEffect* Live(std::int32_t effectId) {
        for (std::size_t slot = 0; slot < Manager().SlotCount(); ++slot) {
            const GameEffect& effect = Manager().Slot(slot);
            if (!effect.IsFree() && effect.effectId == effectId) return &effect;
        }
        return nullptr;
    }

    // Copied while the members are initialised, before a test body can change the shared config.
    GAMECFG savedConfig = GAMECFG::Instance();
    CEntity& host = AddRoot("host").AddComponent<CEntity>();
    CEntity& target = AddRoot("target").AddComponent<CEntity>();
};

TEST_F(GameEffectManagerTest, AnActorEffectFollowsItsUnitForItsTimeAndThenStays) {
    Manager().PlayInActor(0, &host, 1);
    EXPECT_EQ(Manager().LiveCount(), 0U) << "id 0 plays nothing";

    Manager().PlayInActor(110, &host, 1);
    Step(2);
    const GameEffect* effect = Live(110);
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->effectShow);
    EXPECT_EQ(effect->effectShow->Parent(), &Manager().GetNode());
    host.GetNode().SetLocalPosition({1, 2, 0});
    Step();
    EXPECT_EQ(effect->effectShow->LocalPosition(), Vec3(1, 2, 0));

    // That makes 19 frames since the play, about 0.3 seconds and past the 16 frames of
    // bindTargetTime, so the host's next move must leave the effect at (1, 2, 0).
    Step(16);
    host.GetNode().SetLocalPosition({5, 5, 0});
    Step();
    EXPECT_EQ(effect->effectShow->LocalPosition(), Vec3(1, 2, 0)) << "let go after a quarter second";
    // 36 frames in all, past the 32 of the half-second duration even if the first ones went into
    // loading.
    Step(16);
    EXPECT_EQ(Live(110), nullptr) << "gone after half a second";
}

TEST_F(GameEffectManagerTest, AProjectileFliesToItsTargetAndLingersThere) {
    host.bodyHeight = 0;
    // Two projectiles with the same path and speed that differ in their last argument, the time
    // they linger at the hit point: 0 and half a second.
    Manager().PlayBallistic(101, 10, 0, &host, &target, 0);
    Manager().PlayBallistic(120, 10, 0, &host, &target, 0.5F);
    Step(2);
    ASSERT_TRUE(Live(101) && Live(101)->effectShow);
    const engine::Node& flying = *Live(101)->effectShow;
    // 3 units at 10 a second take 19.2 frames of 1/64 second; it arrives in the frame that has at most 10 / 64 left.
    int frames = 0;
    float before = 0;
    // Stops in the frame in which 101 goes, with its last x before arrival left in before. The
    // limit of 40 frames, about twice the flight, turns a projectile that never arrives into a
    // failure instead of an endless loop.
    while (Live(101) && frames < 40) {
        before = flying.LocalPosition().x;
        Step();
        ++frames;
    }
    EXPECT_LT(frames, 40);
    EXPECT_LT(before, 3);
    EXPECT_GE(before, 3 - 10.0F / 64);
    EXPECT_EQ(Live(101), nullptr) << "without lingering it goes as it arrives";
    ASSERT_NE(Live(120), nullptr);
    EXPECT_EQ(Live(120)->effectShow->LocalPosition(), Vec3(3, 0, 0));
    // 120 arrived in the frame that ended the loop. Half a second is 32 frames, so it is still
    // there after 31 and gone after 33.
    Step(31);
    EXPECT_NE(Live(120), nullptr);
    Step(2);
    EXPECT_EQ(Live(120), nullptr) << "after half a second at the hit point";
}

TEST_F(GameEffectManagerTest, AProjectileWithoutTargetFliesAlongItsHostsFacing) {
    host.SetDirection(CDirection::Right);
    Manager().PlayBallistic(101, 2, 0, &host, nullptr, 0);
    Step(64);
    ASSERT_NE(Live(101), nullptr);
    // One second at speed 2, less one frame's travel of 0.03. The tolerance of 0.05 allows for
    // about one and a half frames more or less.
    EXPECT_NEAR(Live(101)->effectShow->LocalPosition().x, 2 - 2.0F / 64, 0.05F);
    // 322 frames in all, two more than five seconds.
    Step(64 * 4 + 2);
    EXPECT_EQ(Live(101), nullptr) << "it lives five seconds";
}

TEST_F(GameEffectManagerTest, ABuffEffectLastsWithItsBuffAndItsUnit) {
    data::config::BuffTmpl aura;
    aura.id = 50;
    aura.effectId = 120;
    Manager().PlayBuffEffect(&aura, -1, &host);
    Manager().PlayBuffEffect(&aura, -1, &target);
    Step(2);
    // A time of -1 sets no end that three seconds would reach, neither in the play nor in the
    // update.
    Manager().UpdateBuff(50, -1, &host);
    Step(64 * 3);
    EXPECT_EQ(Manager().LiveCount(), 2U);

    // Stopping goes by buff id and unit together: the target's effect of the same buff 50 stays.
    // It also takes hold at once, while the changed uid below is noticed only by the next update.
    Manager().StopPlayBuffEffect(50, &host);
    EXPECT_EQ(Manager().LiveCount(), 1U);
    // A unit whose node goes on to stand for another unit takes its buff effects with it.
    target.uid = 9;
    Step();
    EXPECT_EQ(Manager().LiveCount(), 0U);
}

TEST_F(GameEffectManagerTest, AnEffectStoppedWhileItLoadsNeverShows) {
    data::config::BuffTmpl aura;
    aura.id = 50;
    aura.effectId = 120;
    Manager().PlayBuffEffect(&aura, -1, &host);
    ASSERT_EQ(Manager().LiveCount(), 1U);
    // The slot is free at once although the load is still under way; the four frames below let the
    // object arrive with no effect waiting for it.
    Manager().StopPlayBuffEffect(50, &host);
    EXPECT_EQ(Manager().LiveCount(), 0U);
    Step(4);
    EXPECT_EQ(Manager().GetNode().ChildCount(), 0U) << "the late object went back to the pool";

    // The slot may meanwhile serve another effect, which the late object must not fill either.
    Manager().PlayLocation(110, {1, 1, 0}, {0, 1});
    Manager().ClearAll();
    // Both plays use the same id, so only the place tells them apart: (2, 2, 0) and a single child
    // show that the first load did not fill the second play's slot. Four frames are far short of
    // the half second that 110 lasts.
    Manager().PlayLocation(110, {2, 2, 0}, {0, 1});
    Step(4);
    ASSERT_NE(Live(110), nullptr);
    EXPECT_EQ(Live(110)->effectShow->LocalPosition(), Vec3(2, 2, 0));
    EXPECT_EQ(Manager().GetNode().ChildCount(), 1U);
}

TEST_F(GameEffectManagerTest, AFailedLoadFreesItsSlot) {
    // A missing bundle is known at once, so the slot is free before a frame has passed. A missing
    // object is found only when the bundle has loaded, hence the steps for 130. The single error
    // names 130, so 999 logged none.
    Manager().PlayLocation(999, {0, 0, 0}, {0, 1});
    EXPECT_EQ(Manager().LiveCount(), 0U) << "no bundle";

    // A bundle without its object.
    Manager().PlayLocation(130, {0, 0, 0}, {0, 1});
    EXPECT_EQ(Manager().LiveCount(), 1U) << "loading";
    Step(4);
    EXPECT_EQ(Manager().LiveCount(), 0U);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("130")));
}

TEST_F(GameEffectManagerTest, EffectsThatExpireTogetherLeaveTheOthersMoving) {
    host.SetDirection(CDirection::Up);
    Manager().PlayLocation(120, {0, 0, 0}, {0, 1});
    // Played between the two markers, so that effects before and after it expire in the same
    // update.
    Manager().PlayBallistic(101, 8, 0, &host, nullptr, 0);
    Manager().PlayLocation(110, {0, 0, 0}, {0, 1});
    Step(2);
    float y = 0;
    // Ends with the frame in which the count drops from 3, y holding the projectile's height
    // before it. The projectile must have moved its 8 / 64 = 0.125 in that very frame, neither
    // skipped nor updated twice.
    for (int frame = 0; frame < 200 && Manager().LiveCount() == 3; ++frame) {
        y = Live(101)->effectShow->LocalPosition().y;
        Step();
    }
    ASSERT_EQ(Manager().LiveCount(), 1U) << "both markers went in one frame";
    EXPECT_FLOAT_EQ(Live(101)->effectShow->LocalPosition().y, y + 8.0F / 64);
}

TEST_F(GameEffectManagerTest, WithoutSlotsEveryPlayOverflows) {
    // Set before the first play. Both ways of playing then log an error of their own and take no
    // slot.
    GAMECFG::Instance().gameEffectMaxNum = 0;
    Manager().PlayLocation(110, {0, 0, 0}, {0, 1});
    Manager().PlayInActor(110, &host, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("effect num overflows!", "effect num overflows!"));
    EXPECT_EQ(Manager().SlotCount(), 0U);
}

TEST_F(GameEffectManagerTest, AProjectileSheetWithoutLeftHandStatesMirrorsTheRightHandOnes) {
    // Makes a projectile whose controller has just the states idle_N of the given directions. The
    // animator and the child sprite are in place before the BallisticEffectAnim is added, and the
    // sprite is child 0, where shows looks for it.
    const auto sheetOf = [this](std::vector<int> directions) -> BallisticEffectAnim& {
        engine::AnimationDefinition definition;
        for (const int direction : directions)
            definition.states.push_back({"idle_" + std::to_string(direction), 1, true});
        auto& node = AddRoot("projectile");
        node.AddComponent<engine::Animator>().SetController(
            std::make_shared<engine::AnimationController>("flight", definition));
        node.AddChild("sprite").AddComponent<engine::SpriteRenderer>();
        return node.AddComponent<BallisticEffectAnim>();
    };
    const auto shows = [](BallisticEffectAnim& anim, CDirection dir, int state, bool mirrored) {
        anim.SetAnimDirection(dir);
        const auto& node = anim.GetNode();
        EXPECT_TRUE(node.GetComponent<engine::Animator>()->IsInState(engine::NameHash("idle_" + std::to_string(state))))
            << static_cast<int>(dir);
        EXPECT_EQ(node.Child(0).GetComponent<engine::SpriteRenderer>()->IsMirrored(), mirrored)
            << static_cast<int>(dir);
    };

    // Without idle_1, idle_2 and idle_3 the left-hand directions borrow the state across the
    // vertical axis: Left shows idle_6 mirrored, while the full sheet below has idle_2 for it and
    // mirrors nothing.
    BallisticEffectAnim& rightOnly = sheetOf({0, 4, 5, 6, 7});
    shows(rightOnly, CDirection::Left, 6, true);
    shows(rightOnly, CDirection::UpLeft, 7, true);
    shows(rightOnly, CDirection::DownLeft, 5, true);
    shows(rightOnly, CDirection::Right, 6, false);
    shows(rightOnly, CDirection::Down, 4, false);

    BallisticEffectAnim& full = sheetOf({0, 1, 2, 3, 4, 5, 6, 7});
    shows(full, CDirection::Left, 2, false);
}

}  // namespace
}  // namespace game
