/*
 * Checks how icons reach the screen: an IconImage passes a type and an id to the shared
 * IconManager, which loads the bundle "global/icons/" plus the type and finds sprites by the
 * number in their name. Until a periodic check finds the set ready, the image keeps what it
 * showed. The fixture puts small bundles in place, but loading works only after StartBundles,
 * which lets tests ask too early on purpose. StateImage, which picks a sprite by state, is tested
 * both as an icon's corner mark and by itself.
 */
#include "engine/anim/AnimationRunner.h"
#include "engine/anim/Animator.h"
#include "engine/render/Picture.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Image.h"
#include "gameBase/ABManager.h"
#include "gameBase/BundleShelf.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/IconManager.h"
#include "gameBase/UIKit/StateImage.h"

namespace gamebase {
namespace {

using Found = IconManager::IconFindResult;

// The name is copied for the texture before the sprite takes it over by move, so these two
// statements cannot change places.
std::shared_ptr<engine::Sprite> LooseSprite(std::string name) {
    auto texture = std::make_shared<engine::Texture>(name, engine::Picture({2, 2}), engine::Filter::Nearest);
    return std::make_shared<engine::Sprite>(std::move(name), texture, engine::Sprite::Shape{});
}

/// The glow: a pose for every trigger, reached from any state.
std::shared_ptr<engine::AnimationController> GlowController() {
    engine::AnimationDefinition definition;
    definition.states.push_back({.name = "off"});
    for (const auto name : IconImage::kGlowTriggersName) {
        definition.states.push_back({.name = std::string(name)});
        // State and trigger share one name, so a test can tell from the state which trigger was
        // set.
        definition.transitions.push_back({.to = std::string(name), .trigger = std::string(name)});
    }
    return std::make_shared<engine::AnimationController>("glow", definition);
}

class IconImageTest : public BundleShelf {
protected:
    /// A texture of four pixels, as a bundle holds it.
    static Asset Sheet() {
        const sulo::Bytes png = engine::Picture({2, 2}).EncodePng();
        // The list of characters keeps the zero byte, at which a plain C string would end.
        std::string content{'\1', '\0'};
        content.append(png.begin(), png.end());
        return {engine::AssetKind::Texture, "sheet", content};
    }

    static Asset SpriteNamed(std::string name) {
        return {engine::AssetKind::Sprite, std::move(name), R"({"texture": "sheet"})"};
    }

    IconImageTest() {
        // The names cover the reading of ids: "0012" stands for 12 and "-3" for a negative id,
        // while "12a" is no number. The set "blank" has a sprite but no id at all.
        Define("global/icons/item", {},
               {Sheet(), SpriteNamed("0012"), SpriteNamed("7"), SpriteNamed("12a"), SpriteNamed("-3")});
        Define("global/icons/blank", {}, {Sheet(), SpriteNamed("none")});
        Ship({"global/icons/item", "global/icons/blank"});
    }

    // Not part of the constructor, because some tests need a time in which no bundle can be loaded
    // yet.
    void StartBundles() {
        ABManager::Instance().TryInitLoader();
        ABManager::Instance().TryUseStreamingAssetsManifest();
    }

    struct Slot {
        engine::Image& image;
        IconImage& icon;
    };

    Slot AddSlot(std::string name) {
        auto& node = AddRoot<engine::RectNode>(std::move(name));
        auto& image = node.AddComponent<engine::Image>();
        // The image has its sprite before the icon is added, so there is a frame for id 0 to bring
        // back.
        image.SetSprite(frame);
        return {image, node.AddComponent<IconImage>()};
    }

    // Turns what an image shows into one word: "nothing" when disabled, "rectangle" when enabled
    // without a sprite, else the sprite's name.
    static std::string Shown(const engine::Image& image) {
        if (!image.IsEnabled()) return "nothing";
        return image.GetSprite() ? image.GetSprite()->Name() : "rectangle";
    }

    engine::AnimationRunner animations;
    std::shared_ptr<engine::Sprite> frame = LooseSprite("frame");
};

TEST_F(IconImageTest, IconsOfASetAppearAtTheChecksAfterOneLoad) {
    StartBundles();
    Slot first = AddSlot("first");
    Slot second = AddSlot("second");
    first.icon.SetIcon("item", 12);
    second.icon.SetIcon("item", 7);
    EXPECT_EQ(ABManager::Instance().LoadingTaskCount(), 1) << "the second joins the first's load";

    // The first check comes a second after the request.
    constexpr int kSecond = 64;
    // After 63 frames the check is still one frame away, so the old sprite must be there whatever
    // the load has done.
    Frames(kSecond - 1);
    EXPECT_EQ(Shown(first.image), "frame");
    Frames(1);
    EXPECT_EQ(Shown(first.image), "0012");
    EXPECT_EQ(Shown(second.image), "7");

    auto& icons = IconManager::Instance();
    std::shared_ptr<engine::Sprite> sprite;
    EXPECT_EQ(icons.TryFindIcon("item", 12, sprite), Found::success);
    EXPECT_EQ(icons.TryFindIcon("item", -3, sprite), Found::success);
    // The set is loaded but has no 5. The sprite found by the call before must be cleared, not
    // left in the output.
    EXPECT_EQ(icons.TryFindIcon("item", 5, sprite), Found::notExistedIconId);
    EXPECT_EQ(sprite, nullptr);
    // A set nobody asked for is told apart from a loaded one that lacks the id.
    EXPECT_EQ(icons.TryFindIcon("skill", 5, sprite), Found::notLoadedIconSet);
    EXPECT_EQ(icons.GetIcon("item", 7)->Name(), "7");
    EXPECT_EQ(icons.GetIcon("skill", 7), nullptr);

    // Once loaded, an icon shows at once.
    first.icon.SetIconId(7);
    EXPECT_EQ(Shown(first.image), "7");
    first.icon.SetIconId(5);
    // With its set loaded, an unknown id is final, so the image is hidden at once instead of
    // waiting.
    EXPECT_EQ(Shown(first.image), "nothing");
}

TEST_F(IconImageTest, IdZeroAndMinusOneNeedNoManager) {
    Slot slot = AddSlot("slot");
    slot.icon.SetIconId(0);
    EXPECT_EQ(Shown(slot.image), "frame");
    slot.icon.iconType = "item";
    slot.icon.SetIconId(-1);
    EXPECT_EQ(Shown(slot.image), "nothing");
    slot.icon.SetIconId(0);
    EXPECT_EQ(Shown(slot.image), "frame");
    // Ids 0 and -1 are settled by the icon itself, even with a type set, so no manager is created
    // for them.
    EXPECT_FALSE(IconManager::HadInstance());

    slot.icon.SetIcon("", 12);
    EXPECT_EQ(Shown(slot.image), "nothing") << "without a type";
}

TEST_F(IconImageTest, TheRetryLoadsWhatWasAskedForTooEarly) {
    Slot slot = AddSlot("slot");
    slot.icon.SetIcon("item", 12);
    Seconds(2);
    // The checks so far found no set, and that is not taken as a failure: the frame stays.
    EXPECT_EQ(Shown(slot.image), "frame");

    StartBundles();
    // This is less than the second before a first check, so it is a repeated check that loads and
    // shows the icon.
    Seconds(0.6);
    EXPECT_EQ(Shown(slot.image), "0012");
}

TEST_F(IconImageTest, AMissingSetShowsNothingAndANamelessOneKeepsWaiting) {
    StartBundles();
    Slot missing = AddSlot("missing");
    missing.icon.SetIcon("nosuch", 3);
    Slot blank = AddSlot("blank");
    blank.icon.SetIcon("blank", 3);
    Seconds(1.1);
    // A failed load hides the image. The set "blank" did load, but without a single id it does not
    // count as ready, so its icon keeps the frame.
    EXPECT_EQ(Shown(missing.image), "nothing");
    EXPECT_EQ(Shown(blank.image), "frame");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("load global/icons/nosuch failed!"));
}

TEST_F(IconImageTest, ASetWhoseFileCameLateLoadsAtTheNextRequest) {
    Define("global/icons/late", {}, {Sheet(), SpriteNamed("5")});
    // Listed, but not yet downloaded.
    SaveManifest({"global/icons/item", "global/icons/blank", "global/icons/late"});
    ABManager::Instance().TryInitLoader();
    Slot first = AddSlot("first");
    first.icon.SetIcon("late", 5);
    Seconds(1.1);
    EXPECT_EQ(Shown(first.image), "nothing");
    // The manifest knows the bundle, so the load goes as far as opening the file, and both the
    // opening and the load report an error.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::StartsWith("Cannot open"), "Load [global/icons/late] failed!"));

    // With the file in place, a new request must start a new load; the earlier failure may not be
    // remembered as the set's final state.
    Save({"global/icons/late"});
    Slot later = AddSlot("later");
    later.icon.SetIcon("late", 5);
    Seconds(1.1);
    EXPECT_EQ(Shown(later.image), "5");
    EXPECT_NE(IconManager::Instance().GetIcon("late", 5), nullptr);
}

TEST_F(IconImageTest, MarksAndGlowFollowTheIcon) {
    Slot slot = AddSlot("slot");
    auto& cornerNode = slot.icon.GetNode().AddChild<engine::RectNode>("corner");
    auto& cornerImage = cornerNode.AddComponent<engine::Image>();
    auto& corner = cornerNode.AddComponent<StateImage>();
    // State 2 is listed twice on purpose, to settle which entry counts.
    corner.configs = {{1, LooseSprite("new")}, {2, LooseSprite("bound")}, {2, LooseSprite("locked")}};
    auto& glow = slot.icon.GetNode().AddChild("glow").AddComponent<engine::Animator>();
    glow.SetController(GlowController());
    slot.icon.cornerShow = &corner;
    slot.icon.glowShow = &glow;

    // The second argument is the corner's state and the third the glow, here the one whose trigger
    // is "st3".
    slot.icon.SetIcon4(0, 2, 3, 0);
    RunFrames();
    EXPECT_EQ(Shown(cornerImage), "locked") << "the last of a state wins";
    EXPECT_TRUE(glow.IsInState("st3"));

    // Hidden, the animator forgets; shown again, the glow comes back.
    slot.icon.GetNode().SetShown(false);
    RunFrames();
    slot.icon.GetNode().SetShown(true);
    RunFrames();
    EXPECT_TRUE(glow.IsInState("st3"));

    // No entry has the state 5, so the corner is hidden. Neither 17 nor -1 names a trigger, so the
    // glow stays as it was.
    slot.icon.SetIcon4(0, 5, 17, 0);
    slot.icon.SetIconIdGlow(0, -1);
    RunFrames();
    EXPECT_EQ(Shown(cornerImage), "nothing");
    EXPECT_TRUE(glow.IsInState("st3")) << "a glow out of range sets no trigger";
}

TEST_F(IconImageTest, AnImageFoundOnItsNodeOutlastsThePool) {
    Slot slot = AddSlot("slot");
    // Hiding the image proves that the icon has already found it before its references expire.
    slot.icon.SetIcon("item", -1);
    EXPECT_EQ(Shown(slot.image), "nothing");

    // Taken back by a pool and handed out again.
    slot.icon.GetNode().ExpireSubtreeRefs();
    slot.icon.SetIconId(0);
    // An icon relying on the expired reference would leave the image disabled.
    EXPECT_EQ(Shown(slot.image), "frame");
}

TEST_F(IconImageTest, ASecondManagerGoes) {
    IconManager::Instance();
    auto& other = AddRoot("other").AddComponent<IconManager>();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("gamebase::IconManager is Singleton!"));
    // Either the component or its whole node may be the one marked for destruction.
    EXPECT_TRUE(other.IsAboutToBeDestroyed() || other.GetNode().IsAboutToBeDestroyed());
}

class StateImageTest : public test::WorldTest {
protected:
    std::shared_ptr<engine::Sprite> first = LooseSprite("first");
    engine::RectNode& node = AddRoot<engine::RectNode>("state");
    // Members are initialised in the order they are declared, so the image holds its first sprite
    // before the StateImage below is added.
    engine::Image& image = [this]() -> engine::Image& {
        auto& added = node.AddComponent<engine::Image>();
        added.SetSprite(first);
        return added;
    }();
    StateImage& state = node.AddComponent<StateImage>();
};

TEST_F(StateImageTest, StatesChooseTheSpriteAndMinusOneBringsTheFirstBack) {
    state.configs = {{0, LooseSprite("gold")}, {1, LooseSprite("silver")}};
    state.SetState(-1);
    EXPECT_EQ(image.GetSprite(), first);
    state.SetState(1);
    EXPECT_EQ(image.GetSprite()->Name(), "silver");
    state.SetState(4);
    // No entry has the state 4, so the image is disabled; going back to -1 must enable it as well
    // as restore the sprite.
    EXPECT_FALSE(image.IsEnabled());
    state.SetState(-1);
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_EQ(image.GetSprite(), first);

    // The current state changes nothing, even when the image was changed behind its back.
    image.SetSprite(nullptr);
    // The state is already -1, so the call returns without touching the image, and the sprite
    // stays null.
    state.SetState(-1);
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_EQ(state.GetStateSprite(0)->Name(), "gold");

    // Taken back by a pool and handed out again, it still finds its image.
    node.ExpireSubtreeRefs();
    // The state differs from the current one, so the image really has to be reached after its
    // references expired.
    state.SetState(0);
    EXPECT_EQ(image.GetSprite(), state.GetStateSprite(0));
}

}  // namespace
}  // namespace gamebase
