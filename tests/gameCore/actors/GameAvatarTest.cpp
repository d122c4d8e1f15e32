/*
 * Drives a figure made of layers through dressing, loading, animation and tinting, against bundles
 * whose states each last a second. A test first records wished layer ids, then has the avatar ask
 * for them with one of its update calls, and runs Arrive before it looks at layer objects, because
 * they load over several frames. Action and direction together pick a state name such as run_2,
 * which Plays compares by hash. The item table, the player setting and the after-image handler are
 * shared beyond one figure, so whatever a test changes there has to be put back.
 */
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "gameBase/ABManager.h"
#include "gameBase/BundleShelf.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/actors/FigureShelf.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/actors/RoleCreateAvatar.h"
#include "gameCore/actors/SpecialBuffShow.h"
#include "gameCore/state/PlayerSetting.h"
#include "sulo.CoreModule/Format.h"

namespace game {
namespace {

using AnimState = GameAvatar::AnimState;
using data::config::ItemTmpl;
using testing::ElementsAre;

// These ids serve as bundle and object names too: 1002 is shipped as units/1002 and shows up under
// the figure as a child named "1002".
constexpr std::int32_t kPlate = 1002;
constexpr std::int32_t kRobe = 1003;
constexpr std::int32_t kSword = 1301;
constexpr std::int32_t kHair = 1101;
constexpr std::int32_t kBuckler = 1401;
constexpr std::int32_t kOutfit = 1501;

/// The item templates that dress the figures: the plate with its simple look, and an outfit.
constexpr std::string_view kItems = R"({"data": [
    {"id": 9000001, "resourceId": 1002, "simpleResourceId": 1003},
    {"id": 9000002, "resourceId": 1301, "simpleResourceId": 1301},
    {"id": 9000003, "resourceId": 1501, "simpleResourceId": 1501},
    {"id": 9000004, "resourceId": 1401, "simpleResourceId": 1401}
]})";

/// Figure layers as the packer makes them, shipped in the package: a node with an animator over a child sprite.
class GameAvatarTest : public gamebase::BundleShelf {
protected:
    GameAvatarTest() {
        // 1001 and 2001 are the plain bodies for sex 1 and sex 0. An id that is wished but not
        // listed here fails to load, which the missing layer test relies on with 4242.
        const std::vector<std::int32_t> layers{1001, 2001, kPlate, kRobe, kSword, kHair, kBuckler, kOutfit};
        std::vector<std::string> names;
        for (const std::int32_t id : layers) {
            names.push_back(sulo::Format("units/{0}", id));
            Define(names.back(), {}, test::FigureShelf::FigureAssets(std::to_string(id)));
        }
        ShipToGame(names);
        GameAvatar::LoadConfig();
        ItemTmpl::AddConfigsByJson(kItems);
    }

    ~GameAvatarTest() override { ItemTmpl::ClearConfigs(); }

    /// Frames until every layer that was asked for has arrived.
    void Arrive() {
        FramesUntilLoaded();
        Frames();
    }

    /// The names of the layer objects that hang under the figure.
    std::vector<std::string> Shown() const { return LiveChildNames(avatar.GetNode()); }

    // The layer must have arrived: a place that is still empty gives a null node, which is
    // dereferenced here.
    static engine::Animator& AnimatorOf(engine::Node* layer) { return *layer->GetComponent<engine::Animator>(); }
    static bool Plays(engine::Node* layer, std::string_view state) {
        return AnimatorOf(layer).IsInState(engine::NameHash(state));
    }

    gamebase::ABManager& bundles = gamebase::ABManager::Instance();
    GameAvatar& avatar = AddRoot("unit").AddComponent<GameAvatar>();
};

TEST_F(GameAvatarTest, DressesFromTheEquipmentWithThePlainBodyForWhatTheTablesDoNotKnow) {
    GameAvatarData data;
    nolt::tagAvatarEquipBase equipment;
    equipment.AvatarEquip[0] = {.dw_data_id = 9000001, .byDisplayPos = 0};
    equipment.AvatarEquip[1] = {.dw_data_id = 9000002, .byDisplayPos = 2};
    // The other entries are zeros, as the server leaves them: they do not strip the body again.
    data.InitSex(1);
    data.Setup(equipment);
    // Item 9000001 at display position 0 gives 1002 here and 1003 in the simple list; item 9000002
    // at position 2 gives 1301 in both, as its two looks are the same.
    EXPECT_THAT(data.replacements, ElementsAre(kPlate, 0, kSword, 0, 0, 0, 0, 0));
    EXPECT_THAT(data.simpleReplacements, ElementsAre(kRobe, 0, kSword, 0, 0, 0, 0, 0));
    EXPECT_EQ(data.GetDisplayReplacement(0), kPlate);
    // Without a second argument the lookup follows this global setting. It is switched back right
    // after the check, since later lookups and other tests would otherwise get the simple looks.
    PlayerSetting::Instance().isShowSimpleAvatar = true;
    EXPECT_EQ(data.GetDisplayReplacement(0), kRobe);
    PlayerSetting::Instance().isShowSimpleAvatar = false;

    // An unknown template is no item: the plain body of the role's sex at the body's place, nothing elsewhere.
    for (const auto& [sex, body] : {std::pair{1, 1001}, std::pair{0, 2001}}) {
        data.InitSex(static_cast<std::uint8_t>(sex));
        data.Set(0, ItemTmpl::Find(12345));
        data.Set(2, nullptr);
        EXPECT_EQ(data.replacements[0], body);
        EXPECT_EQ(data.simpleReplacements[0], body);
        EXPECT_EQ(data.replacements[2], 0);
    }

    // Positions run from 0 to 7, so 8 and -1 lie just outside at either end. Both calls report an
    // error instead of writing, and taking the errors here keeps them from being left over.
    data.Set(8, nullptr);
    avatar.SetReplacement(-1, kPlate);
    EXPECT_THAT(TakeErrors(), ElementsAre("GameAvatar setup error! pos = 8", "GameAvatar setup error! pos = -1"));
}

TEST_F(GameAvatarTest, AFashionOutfitShowsOnlyItselfAndTheWeapon) {
    GameAvatarData data;
    // The small numbers are fillers that differ from each other, so a value shown at the wrong
    // position would be noticed. Position 6, the outfit's, is 0 at first, and therefore the hair
    // at position 3 still shows.
    data.replacements = {kPlate, 1, kSword, kHair, 4, 5, 0, 7};
    EXPECT_EQ(data.GetDisplayReplacement(3, false), kHair);

    // With 1501 at position 6, the lookup gives 0 for everything but the weapon at 2 and the
    // outfit itself, though the stored replacements stay as they are.
    data.replacements[GameAvatarData::kFashionPos] = kOutfit;
    std::vector<std::int32_t> shown;
    for (int pos = 0; pos < GameAvatarData::kPositions; ++pos) shown.push_back(data.GetDisplayReplacement(pos, false));
    EXPECT_THAT(shown, ElementsAre(0, 0, kSword, 0, 0, 0, kOutfit, 0));
}

TEST_F(GameAvatarTest, LoadsEachWishedLayerUnderTheFigureButNeverTheShield) {
    // The preset has nine entries for eight positions, and the surplus 99 must not be loaded. The
    // buckler, 1401, is dropped when the data is taken in, so its wish already reads 0 before any
    // loading.
    RoleCreateAvatar preset{.prof = 1, .sex = 1, .replacements = {kPlate, 0, kSword, kHair, 0, kBuckler, 0, 0, 99}};
    avatar.InitAvatarData(1, &preset);
    EXPECT_EQ(avatar.RemoteReplacement(GameAvatar::kAvatarReplacementPos_Shield), 0);
    // Taking in the data only records wishes; layers are requested by the update call below.
    EXPECT_TRUE(Shown().empty());

    avatar.UpdateAllReplacement();
    Arrive();
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre("1002", "1301", "1101"));
    // False means that no position differs from its wish any more. After the weapon's wish changes
    // to 0 below, the same call returns true.
    EXPECT_FALSE(avatar.UpdateOnceReplacement());
    ASSERT_NE(avatar.BodyRenderer(), nullptr);
    EXPECT_TRUE(Plays(avatar.ReplacementObject(0), "idle_0"));

    // Facing left the weapon lies behind the body; every layer turns with one replay.
    avatar.PlayAnim(AnimState::Run);
    avatar.SetAnimDirection(CDirection::Left);
    EXPECT_FLOAT_EQ(avatar.ReplacementObject(2)->LocalPosition().z, 0.01F);
    EXPECT_FLOAT_EQ(avatar.ReplacementObject(0)->LocalPosition().z, 0);
    // Left is direction 2, so the run goes on as run_2 on body, weapon and hair without another
    // PlayAnim.
    for (const int pos : {0, 2, 3}) EXPECT_TRUE(Plays(avatar.ReplacementObject(pos), "run_2"));
    avatar.SetAnimDirection(CDirection::Down);
    EXPECT_FLOAT_EQ(avatar.ReplacementObject(2)->LocalPosition().z, 0);

    // Taking the equipment off releases only what changed.
    engine::Node* body = avatar.ReplacementObject(0);
    // The body's wish is untouched, so its node must stay the very same object, which the pointer
    // comparison shows; a reload could put another one in its place.
    avatar.SetReplacement(2, 0);
    EXPECT_TRUE(avatar.UpdateOnceReplacement());
    EXPECT_EQ(avatar.ReplacementObject(0), body);
    EXPECT_EQ(avatar.ReplacementObject(2), nullptr);
    avatar.ReleaseAllModels();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(GameAvatarTest, OnlyTheLatestWishOfAPositionShowsWhenObjectsArriveLate) {
    // Each case wishes ids one after the other while nothing has arrived yet; no case uses a layer loaded before, which
    // would come at once.
    const std::vector<std::vector<std::int32_t>> cases{{kPlate, kRobe}, {kSword, kHair, kSword}, {kOutfit, 0, kOutfit}};
    // The first case simply replaces one wish by another. The other two come back to their first
    // id, after a different layer or after none, so two requests for the same id may be under way
    // and still just one child may appear.
    for (const auto& wishes : cases) {
        SCOPED_TRACE(testing::PrintToString(wishes));
        for (const std::int32_t wish : wishes) {
            avatar.SetReplacement(0, wish);
            avatar.TryUpdateReplacement(0);
        }
        Arrive();
        EXPECT_THAT(Shown(), ElementsAre(std::to_string(wishes.back())));
        EXPECT_EQ(avatar.CurrentReplacement(0), wishes.back());
        // Removes the shown layer and then the wish, so that the next case starts with neither at
        // position 0.
        avatar.ReleaseAllModels();
        avatar.ClearRemoteData();
        Frames();
    }
}

TEST_F(GameAvatarTest, AMissingLayerLeavesItsPlaceEmptyUntilTheWishChanges) {
    avatar.SetReplacement(4, 4242);
    EXPECT_TRUE(avatar.TryUpdateReplacement(4));
    Arrive();
    EXPECT_FALSE(TakeErrors().empty());
    // The failed id counts as current although there is no object. That makes the next
    // TryUpdateReplacement return false instead of asking for the missing bundle again and again.
    EXPECT_EQ(avatar.CurrentReplacement(4), 4242);
    EXPECT_EQ(avatar.ReplacementObject(4), nullptr);
    EXPECT_FALSE(avatar.TryUpdateReplacement(4));
    EXPECT_FALSE(avatar.TryUpdateReplacement(8));
}

TEST_F(GameAvatarTest, ADeadFigureShowsLateLayersLyingAndIdlesAfterActionsInTheFightStance) {
    avatar.SetAnimDirection(CDirection::Down);
    // Played before any layer exists, with the last argument placing the state at its end. The
    // body that arrives later takes over both, so it is in dead_4 at a time of 1 or more and does
    // not fall a second time.
    avatar.PlayAnim(AnimState::Dead, 0, 1);
    avatar.SetReplacement(0, kPlate);
    avatar.UpdateAllReplacement();
    Arrive();
    engine::Animator& body = AnimatorOf(avatar.ReplacementObject(0));
    EXPECT_TRUE(body.IsInState(engine::NameHash("dead_4")));
    EXPECT_GE(body.NormalizedTime(), 1);
    // Starting at -1 shows that the call writes the time itself: 1 or more for the state being
    // played, and 0 for one that is not.
    float time = -1;
    EXPECT_EQ(avatar.GetPlayingState(AnimState::Dead, 0, time), GameAvatar::PlayingState::inState);
    EXPECT_GE(time, 1);
    EXPECT_EQ(avatar.GetPlayingState(AnimState::Walk, 0, time), GameAvatar::PlayingState::outState);
    EXPECT_EQ(time, 0);

    struct Case {
        AnimState before;
        bool isTryPlayFightIdle;
        AnimState after;
    };
    // The fight stance needs both an action before it and the flag: Cast with true gives
    // FightIdle, while Walk with true and Attack2 with false end in the plain Idle.
    for (const Case& step :
         {Case{AnimState::Walk, true, AnimState::Idle}, Case{AnimState::Cast, true, AnimState::FightIdle},
          Case{AnimState::Attack2, false, AnimState::Idle}}) {
        avatar.PlayAnim(step.before);
        avatar.PlayIdleAnim(step.isTryPlayFightIdle);
        EXPECT_EQ(avatar.GetCurrentAnimState(), step.after);
    }
    EXPECT_TRUE(body.IsInState(engine::NameHash("idle_4")));

    // A replay of the current state does not restart it.
    RunFrames(10);
    // The ten frames before this move the time off the start, so a restart would show up as a
    // different value.
    const float played = body.NormalizedTime();
    avatar.PlayAnim(AnimState::Idle);
    avatar.SetAnimDirection(CDirection::Down);
    EXPECT_EQ(body.NormalizedTime(), played);

    // No state and no direction name nothing to play: the layers go on as they were.
    avatar.PlayAnim(AnimState::Relax);
    avatar.PlayAnim(AnimState::None, 0, 0);
    EXPECT_TRUE(body.IsInState(engine::NameHash("idle_4")));
    avatar.PlayAnim(AnimState::Run);
    avatar.SetAnimDirection(CDirection::None);
    EXPECT_TRUE(body.IsInState(engine::NameHash("run_4")));
    // The body still plays run_4, but without a direction the figure has no state name to match it
    // against, so the answer is outState.
    EXPECT_EQ(avatar.GetPlayingState(AnimState::Run, 0, time), GameAvatar::PlayingState::outState);
    avatar.SetReplacement(2, kSword);
    avatar.UpdateAllReplacement();
    Arrive();
    EXPECT_FLOAT_EQ(avatar.ReplacementObject(2)->LocalPosition().z, 0);
}

TEST_F(GameAvatarTest, BuffFlagsTintTheBodyAndSwapInTheGrayMaterial) {
    avatar.SetReplacement(0, kPlate);
    avatar.UpdateAllReplacement();
    Arrive();
    engine::SpriteRenderer& body = *avatar.BodyRenderer();
    // Kept for comparison: a tint has to leave this material in place, and clearing the gray look
    // has to bring back the same one.
    const auto raw = body.SharedMaterial();

    struct Case {
        std::int32_t flag;
        engine::Color color;
    };
    const Case cases[] = {
        {GameAvatar::kShowEffectFlagSpecialR, {1, 0, 0, 1}},
        {GameAvatar::kShowEffectFlagSpecialG, {0, 1, 0, 1}},
        {GameAvatar::kShowEffectFlagSpecialR | GameAvatar::kShowEffectFlagSpecialG, {1, 1, 0, 1}},
        {GameAvatar::kShowEffectFlagAlpha, {1, 1, 1, 0.75F}},
    };
    // There is no clearing between the cases, so each call must replace the look before it: after
    // red with green gives {1, 1, 0, 1}, the alpha flag alone returns to white at 0.75.
    for (const Case& look : cases) {
        avatar.ShowBuffEffect(look.flag);
        EXPECT_EQ(body.GetColor(), look.color) << look.flag;
        EXPECT_EQ(body.SharedMaterial(), raw);
    }

    // kGrayMaterial is a bit number and has to be shifted into a flag, unlike the kShowEffectFlag
    // constants, which are used as they are.
    avatar.ShowBuffEffect(1 << SpecialBuffShow::kGrayMaterial);
    EXPECT_EQ(body.SharedMaterial(), SpecialBuffShow::GrayMaterial());
    EXPECT_EQ(body.GetColor(), engine::kWhite);
    avatar.ClearBuffEffectShow();
    EXPECT_EQ(body.SharedMaterial(), raw);

    // A body that goes back to the pool in its gray look comes out plain for the next figure, which takes it gray.
    avatar.ShowBuffEffect(1 << SpecialBuffShow::kGrayMaterial | GameAvatar::kShowEffectFlagSpecialR);
    avatar.SetReplacement(0, 0);
    avatar.TryUpdateReplacement(0);
    Frames();
    auto& other = AddRoot("other").AddComponent<GameAvatar>();
    other.SetReplacement(0, kPlate);
    other.UpdateAllReplacement();
    Arrive();
    // Getting the same renderer proves that the body was reused; with a fresh one the two checks
    // below would pass without testing the reset.
    EXPECT_EQ(other.BodyRenderer(), &body);
    EXPECT_EQ(body.SharedMaterial(), raw);
    EXPECT_EQ(body.GetColor(), engine::kWhite);

    // The first figure kept its buff flags while it had no body, so the robe turns gray on arrival
    // without another ShowBuffEffect.
    avatar.SetReplacement(0, kRobe);
    avatar.UpdateAllReplacement();
    Arrive();
    EXPECT_EQ(avatar.BodyRenderer()->SharedMaterial(), SpecialBuffShow::GrayMaterial());
}

TEST_F(GameAvatarTest, LeavesAnAfterImageEverySecondFrameOfACast) {
    std::vector<engine::Vec3> images;
    auto& overlay = AddRoot("overlay");
    GameAvatar::SetAfterImageHandler(
        engine::Bind(&overlay, [&](const engine::SpriteRenderer&, engine::Vec3 at) { images.push_back(at); }));
    // There is no body to copy yet, so the handler is not called.
    avatar.GenerateShadow();
    EXPECT_TRUE(images.empty());

    avatar.GetNode().SetLocalPosition({3, 4, 0});
    avatar.SetReplacement(0, kPlate);
    avatar.UpdateAllReplacement();
    Arrive();
    // Ten calls at one image for every second call make 5, each handed over with the position of
    // the figure, here (3, 4, 0).
    for (int frame = 0; frame < 10; ++frame) avatar.GenerateShadow();
    EXPECT_EQ(images.size(), 5U);
    EXPECT_EQ(images.front(), engine::Vec3(3, 4, 0));
    // The handler is static and captures the local list by reference, so it must be gone before
    // this test returns.
    GameAvatar::SetAfterImageHandler({});
}

}  // namespace
}  // namespace game
