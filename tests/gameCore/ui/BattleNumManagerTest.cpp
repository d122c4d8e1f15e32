/*
 * Checks the floating battle numbers from the entry a hit creates down to the mesh that draws it.
 * The fixture builds a manager whose sprites all come from one sheet, so a test can turn texture
 * rectangles back into digits and tell the configs apart by life time. Adding puts an entry at the
 * back of the draw list at once, while movement, expiry and the mesh advance only when frames run.
 * Entries come from a shared pool, so pool counts are compared with a value taken earlier in the
 * same test rather than with fixed numbers.
 */
#include <climits>

#include "engine/support/UiTest.h"
#include "gameCore/ui/BattleNumManager.h"
#include "gameCore/ui/GameUIWorldLink.h"

namespace game::test {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using BattleNum = GameWorldUI::BattleNum;

// The sheet places digits 12 apart, which equals this width plus the gap; Shown divides by that
// same 12, so a change to the layout has to be made there too.
constexpr float kDigitWidth = 10;
constexpr float kDigitHeight = 20;
constexpr float kDigitSpace = 2;
/// The sheet's sprites: digit d at x = 12 d, then the hint and the experience word.
constexpr float kSheetWidth = 200;
// A hint is cut 40 wide, so it fills 120 to 160 and ends where the experience word begins.
constexpr float kHintX = 120;
constexpr float kExpX = 160;

/// The manager over the whole 1280 × 720 canvas, its configs cut from one sheet. Each look has its own life time, by
/// which a test tells which one an entry took.
class BattleNumManagerTest : public ::test::UiTest {
protected:
    // The node is hidden before the component is added and shown again only once the configs are
    // filled, so the manager does not become visible half set up.
    BattleNumManagerTest() {
        auto& node = AddRect(root, "numbers", {0, 0, 1280, 720});
        node.SetShown(false);
        manager = &node.AddComponent<BattleNumManager>();
        float life = 1;
        // Life times follow the order of this list: enemy damage 1, enemy critical 2, friend
        // damage 3, friend critical 4, healing 5. Hints take 6 and experience 7 below, and the
        // test of the world's hits relies on these numbers.
        for (auto* config :
             {&manager->enemyTakedDamageConfig, &manager->enemyTakedCritDamageConfig, &manager->friendTakedDamageConfig,
              &manager->friendTakedCritDamageConfig, &manager->healNumberConfig}) {
            *config = Numbers(life++);
        }
        for (auto* hints : {&manager->friendHint, &manager->enemyHint}) {
            hints->parry = hints->miss = hints->magicMiss = hints->poisonMiss = hints->absorb = hints->immunity =
                Cut(kHintX, 40, 16);
        }
        manager->hintMotion.lifeTime = 6;
        manager->expNumberConfig.motion.lifeTime = 7;
        manager->expNumberConfig.numSprites = Digits();
        manager->expNumberConfig.numFontSpace = kDigitSpace;
        node.SetShown(true);
    }

    // Each call makes a new sprite, but all of them share the one sheet texture, which is what
    // MainTexture is expected to return.
    std::shared_ptr<engine::Sprite> Cut(float x, float width, float height) {
        return std::make_shared<engine::Sprite>("glyph", sheet, engine::Sprite::Shape{.region = {x, 0, width, height}});
    }
    std::vector<std::shared_ptr<engine::Sprite>> Digits() {
        std::vector<std::shared_ptr<engine::Sprite>> digits;
        for (int digit = 0; digit < 10; ++digit) digits.push_back(Cut(12.0F * digit, kDigitWidth, kDigitHeight));
        return digits;
    }
    BattleNumManager::BattleNumberConfig Numbers(float lifeTime) {
        BattleNumManager::BattleNumberConfig config{.sprites = Digits(), .numFontSpace = kDigitSpace};
        config.motion.lifeTime = lifeTime;
        return config;
    }

    // The newest entry is at the back. The list must not be empty, so this may be called only
    // after an addition that was accepted.
    const BattleNumDraw& Last() const { return *manager->drawList().back(); }
    /// The digits that an entry shows, read back from its texture rectangles; 'E' for the experience word.
    static std::string Shown(const BattleNumDraw& entry) {
        std::string text;
        for (std::size_t glyph = 0; glyph < entry.drawCount(); ++glyph) {
            // The left edge comes back as a fraction of the sheet: digit 3 starts at 36, is stored
            // as 0.18, and 0.18 × 200 / 12 gives 3 again. Rounding absorbs the float error. Hint
            // sprites have no reading here.
            const float x = entry.UvOf(glyph).x * kSheetWidth;
            text += x >= kExpX ? 'E' : static_cast<char>('0' + static_cast<int>(std::round(x / 12)));
        }
        return text;
    }

    // Member initialisers run before the constructor's body, so the sheet exists by the time Cut
    // is first called. It is as high as a digit, which makes a digit's texture rectangle span the
    // full height.
    std::shared_ptr<engine::Texture> sheet =
        std::make_shared<engine::Texture>("sheet", engine::Picture({static_cast<int>(kSheetWidth), 20}));
    BattleNumManager* manager = nullptr;
};

TEST_F(BattleNumManagerTest, ANumberShowsItsSizeInAtMostEightDigitsCentredOnItsPoint) {
    const struct {
        std::int32_t number;
        std::string shown;
    } cases[] = {
        {12345678, "12345678"}, {-305, "305"}, {7, "7"}, {0, ""}, {123456789, "99999999"}, {INT_MIN, "99999999"},
    };
    // No frame runs in this loop, so nothing expires and the list ends with one entry for each
    // case. INT_MIN is included because its size does not fit in an int32.
    for (const auto& [number, shown] : cases) {
        manager->AddNumber(manager->enemyTakedDamageConfig, number, {5, 6});
        EXPECT_EQ(Shown(Last()), shown) << number;
    }
    EXPECT_EQ(manager->drawList().size(), std::size(cases)) << "0 still makes an entry, without glyphs";

    // Three digits ten wide with gaps of two: 34 in all, from -17 to 17, and as high as the glyphs, about the middle.
    manager->AddNumber(manager->enemyTakedDamageConfig, 305, {5, 6});
    const BattleNumDraw& row = Last();
    // Glyph i starts at -17 + 12 i, so the third one runs from 7 to 17. The quads are relative to
    // the anchor, which position() holds separately.
    EXPECT_EQ(row.QuadOf(0), Vec4(-17, -10, -7, 10));
    EXPECT_EQ(row.QuadOf(2), Vec4(7, -10, 17, 10));
    EXPECT_EQ(row.position(), Vec2(5, 6));
    // The middle glyph of 305 is the 0, the first sprite of the sheet, so its rectangle runs from
    // 0 to 10 / 200.
    EXPECT_EQ(row.UvOf(1), Vec4(0, 0, 10 / kSheetWidth, 1));
}

TEST_F(BattleNumManagerTest, ExperienceKeepsItsWordAndShowsWhatTheRestOfTheRowHolds) {
    manager->AddExpNumber(42, {0, 0});
    EXPECT_EQ(Shown(Last()), "42");
    manager->AddExpNumber(12345678, {0, 0});
    EXPECT_EQ(Shown(Last()), "12345678");

    // Until now the config had no word and all eight places went to digits. With the word set, it
    // takes one of the eight.
    manager->expNumberConfig.expSprite = Cut(kExpX, 30, 20);
    manager->AddExpNumber(42, {0, 0});
    EXPECT_EQ(Shown(Last()), "E42");
    // Seven places are left after the word: a larger number shows the largest that they hold.
    manager->AddExpNumber(12345678, {0, 0});
    EXPECT_EQ(Shown(Last()), "E9999999");
    // The addresses are compared: an entry refers to its config's own motion and keeps no copy, so
    // the config has to stay alive as long as the entry.
    EXPECT_EQ(Last().motion(), &manager->expNumberConfig.motion);
}

TEST_F(BattleNumManagerTest, AnEntryRisesAndGrowsAlongItsMotionAndGoesBackToThePoolAtItsEndTime) {
    BattleNumMotion& motion = manager->enemyTakedDamageConfig.motion;
    // Four frames of life put the check after two frames exactly halfway.
    motion.lifeTime = static_cast<float>(4 * kFrame);
    motion.fromPosition = {0, 0};
    motion.toPosition = {40, 80};
    motion.fromScale = 1;
    motion.toScale = 3;
    motion.color.keys = {{0, engine::kWhite}, {1, engine::kTransparent}};
    manager->AddNumber(manager->enemyTakedDamageConfig, 5, {100, 50});
    EXPECT_EQ(Last().scale(), 1);
    // Counted while the entry is in use, so its return shows as one more free entry.
    const std::size_t pooled = BattleNumDraw::Pool::FreeCount();

    RunFrames(2);
    ASSERT_EQ(manager->drawList().size(), 1);
    // Half of (40, 80) is (20, 40), the scale is midway between 1 and 3, and alpha midway between
    // 1 and 0.
    EXPECT_EQ(Last().motionOffset(), Vec2(20, 40));
    EXPECT_EQ(Last().scale(), 2);
    EXPECT_FLOAT_EQ(Last().color().a, 0.5F);
    // The glyph, 10 by 20 about the anchor, at twice its size, where the motion has taken the anchor.
    const engine::Mesh& mesh = manager->GetMesh();
    ASSERT_EQ(mesh.vertices.size(), 4);
    // The anchor has moved from (100, 50) to (120, 90). Half the glyph, 5 by 10, doubles to 10 by
    // 20, which gives the opposite corners (110, 70) and (130, 110).
    EXPECT_EQ(Vec2(mesh.vertices[0].position), Vec2(110, 70));
    EXPECT_EQ(Vec2(mesh.vertices[2].position), Vec2(130, 110));

    // The third frame is still within the life; the fourth lands exactly on its end.
    RunFrames(1);
    EXPECT_EQ(manager->drawList().size(), 1);
    RunFrames(1);
    EXPECT_TRUE(manager->drawList().empty()) << "an entry at exactly its end time has expired";
    EXPECT_EQ(BattleNumDraw::Pool::FreeCount(), pooled + 1);
    EXPECT_TRUE(manager->GetMesh().vertices.empty());

    motion.lifeTime = 0;
    manager->AddNumber(manager->enemyTakedDamageConfig, 5, {0, 0});
    RunFrames(1);
    EXPECT_TRUE(manager->drawList().empty()) << "a life of 0 ends at the first update";
}

TEST_F(BattleNumManagerTest, ClearedEntriesGoBackToThePoolAndTheNextOnesReuseThem) {
    for (int entry = 0; entry < 3; ++entry) manager->AddNumber(manager->healNumberConfig, 12, {0, 0});
    RunFrames(1);
    // The three entries are already out of the pool here, so clearing has to raise the count by
    // three.
    const std::size_t pooled = BattleNumDraw::Pool::FreeCount();
    manager->Clear();
    EXPECT_EQ(BattleNumDraw::Pool::FreeCount(), pooled + 3);
    // The mesh is looked at after another frame, since clearing the list and rebuilding the mesh
    // are separate steps.
    RunFrames(1);
    EXPECT_TRUE(manager->GetMesh().vertices.empty());

    // One of the three returned entries is taken out again, which leaves two more than before the
    // clearing.
    manager->AddHint(manager->enemyHint.miss, {0, 0});
    EXPECT_EQ(BattleNumDraw::Pool::FreeCount(), pooled + 2);
    // The entries showed 12, two glyphs each; leftovers would make the count 3.
    EXPECT_EQ(Last().drawCount(), 1) << "a reused entry starts without the glyphs of its last life";
}

TEST_F(BattleNumManagerTest, MoreThanTheLimitOfLiveEntriesIsRefusedUntilSomeExpire) {
    // The loop adds one entry more than the constant, so with a limit of 1024 it makes 1025. That
    // last one is still accepted, as only a count above the limit refuses more.
    for (std::size_t entry = 0; entry <= BattleNumManager::kMaxLiveEntries; ++entry) {
        manager->AddHint(manager->friendHint.parry, {0, 0});
    }
    EXPECT_EQ(manager->drawList().size(), 1025);
    // Numbers, experience and hints share the one limit, so each kind is tried once against the
    // full list.
    manager->AddNumber(manager->friendTakedDamageConfig, 3, {0, 0});
    manager->AddExpNumber(3, {0, 0});
    manager->AddHint(manager->friendHint.parry, {0, 0});
    EXPECT_EQ(manager->drawList().size(), 1025);
}

TEST_F(BattleNumManagerTest, AConfigWithoutItsTenDigitsIsLoggedAndAMissingHintShowsNothing) {
    // Nine digits are refused just as an empty list is: any digit of a number could be the one
    // without a sprite.
    manager->healNumberConfig.sprites.pop_back();
    manager->AddNumber(manager->healNumberConfig, 3, {0, 0});
    manager->expNumberConfig.numSprites.clear();
    manager->AddExpNumber(3, {0, 0});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("BattleNumberConfig 没有正确设置"),
                                                   testing::HasSubstr("exNumberConfig 没有正确设置")));
    manager->friendHint.absorb = nullptr;
    manager->ShowFriendAbsorbHint({640, 360, 0});
    // This covers all three calls above: the two refused configs left no entry behind either.
    EXPECT_TRUE(manager->drawList().empty());
}

TEST_F(BattleNumManagerTest, TheWorldsHitsReachTheLookOfTheirKindAndSideAtTheirScreenPoint) {
    // The link is not handed the manager, so these calls also check that it finds the living one
    // by itself.
    GameUIWorldLink link;
    const struct {
        BattleNum kind;
        bool isFriend;
        float lifeTime;
    } cases[] = {
        {BattleNum::Damage, false, 1},    {BattleNum::CritDamage, false, 2}, {BattleNum::Damage, true, 3},
        {BattleNum::CritDamage, true, 4}, {BattleNum::Heal, false, 5},       {BattleNum::Heal, true, 5},
        {BattleNum::Miss, true, 6},       {BattleNum::Immunity, false, 6},   {BattleNum::PoisonMiss, false, 6},
    };
    for (const auto& [kind, isFriend, lifeTime] : cases) {
        // The number is negative as for a loss, and the kinds that show a hint ignore it. Healing
        // uses one config for both sides, and all hints share one motion.
        link.ShowBattleNum(kind, isFriend, -250, {700, 400});
        EXPECT_EQ(Last().motion()->lifeTime, lifeTime) << static_cast<int>(kind) << " " << isFriend;
        // From the middle of the layer.
        EXPECT_NEAR(Last().position().x, 60, 1e-3F);
        // The canvas is 1280 × 720 with its middle at (640, 360), so the screen point (700, 400)
        // becomes (60, 40).
        EXPECT_NEAR(Last().position().y, 40, 1e-3F);
    }
    link.ShowExpNumber(90, {640, 360});
    EXPECT_EQ(Last().motion()->lifeTime, 7);

    // Numbers must not outlive their scene, so its end clears the list without waiting for life
    // times.
    link.OnGameSceneDestroyed();
    EXPECT_TRUE(manager->drawList().empty());
}

TEST_F(BattleNumManagerTest, ASecondManagerIsLoggedAndGoesWhileTheFirstStays) {
    AddRect(root, "second", {0, 0, 10, 10}).AddComponent<BattleNumManager>();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("BattleNumManager is SingleInstance!")));
    // The second manager's whole node goes, not just the component, and the test gives it a frame
    // to do so before looking.
    RunFrames(1);
    EXPECT_EQ(root.Find("second"), nullptr);
    EXPECT_EQ(BattleNumManager::Instance(), manager);
    // The first manager still has its sprites, so the refused one has not disturbed it.
    EXPECT_EQ(manager->MainTexture(), sheet.get());
}

}  // namespace
}  // namespace game::test
