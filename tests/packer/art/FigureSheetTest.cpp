#include "engine/anim/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/ScreenTest.h"
#include "packer/art/ArtPlans.h"
#include "packer/art/FigureStates.h"
#include "packer/art/SpriteClips.h"

namespace packer {
namespace {

using engine::Vec2;
using engine::Vec3;

/// A cell of the sheet, in pixels of the art: room for a sword swung at arm's length.
constexpr float kCell = 128;
/// The sheet is drawn larger than the game draws it, to be looked at.
constexpr float kZoom = 1.5F;
constexpr int kDirections = 8;
constexpr int kStates = static_cast<int>(kFigureStates.size());
/// The figure's foot point, up from the bottom of its cell.
constexpr float kFoot = 30;

const engine::Color32 kGround{58, 64, 52, 255};
const engine::Color32 kOtherGround{70, 76, 62, 255};

/// A man in the warrior's plate with a shield, with short hair and a sword: the layers 1002, 1101 and 1301.
class FigureSheetTest : public test::ScreenTest {
protected:
    static constexpr std::array<std::string_view, 3> kLayers{"1002", "1101", "1301"};
    /// The weapon's place among the figure's layers, which the game puts farther away when the figure faces left.
    static constexpr std::size_t kWeapon = 2;
    static constexpr int kLeft = 2;
    static constexpr float kWeaponBehind = 0.01F;

    FigureSheetTest()
        : test::ScreenTest({static_cast<int>(kCell * kZoom) * kDirections, static_cast<int>(kCell * kZoom) * kStates}) {
        const auto plans = PlanArt(DAVO_CONTENT_DIR, DAVO_ART_DIR);
        for (const auto layer : kLayers) {
            const auto& plan = *std::ranges::find(plans, "units/" + std::string(layer), &BundlePlan::name);
            engine::BundleWriter writer(plan.name);
            plan.build(writer);
            bundles.push_back(engine::Bundle::Open(writer.Write()));
        }
    }

    /// The cell's middle at the foot point's height, in world units.
    static Vec2 FootOf(int direction, int state) {
        const Vec2 cell{static_cast<float>(direction), static_cast<float>(kStates - 1 - state)};
        return (cell * kCell + Vec2(kCell / 2, kFoot)) / kArtPixelsPerUnit;
    }

    void AddGround(int direction, int state) {
        auto& tile = AddRoot("ground");
        const Vec2 foot = FootOf(direction, state);
        tile.SetLocalPosition({foot.x, foot.y + (kCell / 2 - kFoot) / kArtPixelsPerUnit, 1});
        tile.SetLocalScale(Vec3(kCell / kArtPixelsPerUnit));
        const bool isOdd = (direction + state) % 2 != 0;
        tile.AddComponent<engine::SpriteRenderer>().SetSprite(
            test::SpriteOf(test::SolidPicture({1, 1}, isOdd ? kOtherGround : kGround)));
    }

    /// One figure as the game puts its layers together, frozen in the state at that point of its length.
    void AddFigure(int direction, int state, float time) {
        auto& figure = AddRoot("figure");
        const Vec2 foot = FootOf(direction, state);
        figure.SetLocalPosition({foot.x, foot.y, 0});
        for (std::size_t layer = 0; layer < kLayers.size(); ++layer) {
            auto& node = bundles[layer]->Load<engine::Template>(kLayers[layer])->Instantiate(&figure);
            if (layer == kWeapon && direction == kLeft) node.SetLocalPosition({0, 0, kWeaponBehind});
            auto& animator = *node.GetComponent<engine::Animator>();
            ASSERT_TRUE(animator.Play(engine::NameHash(FigureStateName(kFigureStates[state], direction)), time));
            animator.ApplyNow();
        }
    }

    engine::AssetLibrary library;
    std::vector<std::unique_ptr<engine::Bundle>> bundles;
};

TEST_F(FigureSheetTest, AnArmedFigureInEveryStateAndDirection) {
    auto& camera = AddPixelCamera();
    const Vec2 middle = Vec2(screen.Size()) / (2 * kZoom * kArtPixelsPerUnit);
    camera.GetNode().SetLocalPosition({middle, -100});
    camera.SetSize(middle.y);

    for (int state = 0; state < kStates; ++state) {
        // Actions at their height, the dead lying down.
        const float time = kFigureStates[state].prefix == "dead_" ? 1 : 0.5F;
        for (int direction = 0; direction < kDirections; ++direction) {
            AddGround(direction, state);
            AddFigure(direction, state, time);
        }
    }
    const engine::Picture sheet = Screenshot("figures");

    // Every figure shows, and none reaches out of its cell, where it would be cut.
    const int cell = static_cast<int>(kCell * kZoom);
    for (int state = 0; state < kStates; ++state) {
        for (int direction = 0; direction < kDirections; ++direction) {
            SCOPED_TRACE(FigureStateName(kFigureStates[state], direction));
            const engine::Color32 ground = (direction + state) % 2 != 0 ? kOtherGround : kGround;
            int drawn = 0;
            int onEdge = 0;
            for (int y = 0; y < cell; ++y) {
                for (int x = 0; x < cell; ++x) {
                    const engine::Color32 pixel = sheet.At(direction * cell + x, state * cell + y);
                    if (pixel == ground) continue;
                    ++drawn;
                    if (x == 0 || y == 0 || x == cell - 1 || y == cell - 1) ++onEdge;
                }
            }
            constexpr int kLeastFigure = 400;
            EXPECT_GT(drawn, kLeastFigure);
            EXPECT_EQ(onEdge, 0);
        }
    }
}

}  // namespace
}  // namespace packer
