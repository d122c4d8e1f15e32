#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/support/WorldTest.h"
#include "gameCore/world/HpBarDrawer.h"
#include "gameCore/world/SimpleShadowDrawer.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::FloatNear;

/// The four bars on one sheet of 100 by 40 pixels, each 100 by 10 with a border of 10 pixels left and right, and the
/// blob on its own.
class OverlayDrawersTest : public test::WorldTest {
protected:
    OverlayDrawersTest() {
        const auto sheet = std::make_shared<engine::Texture>("bars", engine::Picture({100, 40}));
        std::vector<std::shared_ptr<engine::Sprite>> sprites;
        for (int bar = 0; bar < 4; ++bar) {
            const engine::Sprite::Shape shape{.region = {0, 10.0F * static_cast<float>(bar), 100, 10},
                                              .border = {10, 0, 10, 0}};
            sprites.push_back(std::make_shared<engine::Sprite>("bar" + std::to_string(bar), sheet, shape));
        }
        bars.SetSprites(std::move(sprites));
        const auto blob = std::make_shared<engine::Texture>("blob", engine::Picture({8, 8}));
        blobs.SetSprite(std::make_shared<engine::Sprite>("blob", blob, engine::Sprite::Shape{}));
    }

    /// The vertices' x along the bar, from its left end, and their u.
    static std::vector<std::pair<float, float>> XAndU(const engine::Mesh& mesh, std::size_t first, Vec3 anchor) {
        std::vector<std::pair<float, float>> result;
        for (std::size_t vertex = first; vertex < first + 4; ++vertex) {
            result.emplace_back(mesh.vertices[vertex].position.x - anchor.x + 0.55F, mesh.vertices[vertex].uv.x);
        }
        return result;
    }

    HpBarDrawer& bars = AddRoot("bars").AddComponent<HpBarDrawer>();
    SimpleShadowDrawer& blobs = AddRoot("blobs").AddComponent<SimpleShadowDrawer>();
};

TEST_F(OverlayDrawersTest, ABarCutsItsFillAtTheHealthShare) {
    const Vec3 anchor{3, 4, 0.04F};
    bars.BegainDraw(engine::kNoRotation);
    bars.DrawBar(anchor, 0.3F, 2);
    bars.EndDraw();

    const engine::Mesh& mesh = bars.GetMesh();
    ASSERT_EQ(mesh.VertexCount(), 8U);
    // The empty part from the cut to the right end shows the right 70 percent of the empty bar's inside.
    const auto near = [](float x, float u) { return testing::Pair(FloatNear(x, 1e-5F), FloatNear(u, 1e-5F)); };
    EXPECT_THAT(XAndU(mesh, 0, anchor),
                ElementsAre(near(0.33F, 0.34F), near(0.33F, 0.34F), near(1.1F, 0.9F), near(1.1F, 0.9F)));
    // The fill from the left end to the cut shows the left 30 percent of its own.
    EXPECT_THAT(XAndU(mesh, 4, anchor),
                ElementsAre(near(0, 0.1F), near(0, 0.1F), near(0.33F, 0.34F), near(0.33F, 0.34F)));
    EXPECT_FLOAT_EQ(mesh.vertices[4].uv.y, 0.5F) << "the fill comes from its own sprite, bar 2";
    EXPECT_NEAR(mesh.vertices[5].position.y - mesh.vertices[4].position.y, 0.12F, 1e-5F);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.z, 0.04F);
    EXPECT_THAT(mesh.indices, ElementsAre(0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4));
}

TEST_F(OverlayDrawersTest, FullAndEmptyBarsAndSharesThatMakeNoSense) {
    const auto fillWidth = [this](float share) {
        bars.BegainDraw(engine::kNoRotation);
        bars.DrawBar({0, 0, 0}, share, 1);
        bars.EndDraw();
        const auto& v = bars.GetMesh().vertices;
        return v.size() == 8 ? v[7].position.x - v[4].position.x : -1;
    };
    EXPECT_FLOAT_EQ(fillWidth(1), 1.1F);
    EXPECT_FLOAT_EQ(fillWidth(0), 0);
    // A maximum of 0 gives no share at all, whatever came of the division.
    EXPECT_FLOAT_EQ(fillWidth(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_FLOAT_EQ(fillWidth(std::numeric_limits<float>::infinity()), 0);
    EXPECT_FLOAT_EQ(fillWidth(1.5F), 1.1F);
}

TEST_F(OverlayDrawersTest, BarsFaceTheCameraAndSkipKindsWithoutASprite) {
    const engine::Quat turned = glm::angleAxis(glm::radians(90.0F), Vec3(0, 0, 1));
    bars.BegainDraw(turned);
    bars.DrawBar({0, 0, 0}, 1, 3);
    bars.DrawBar({0, 0, 0}, 1, 4);
    bars.DrawBar({0, 0, 0}, 1, -1);
    bars.EndDraw();
    const auto& v = bars.GetMesh().vertices;
    ASSERT_EQ(v.size(), 8U);
    EXPECT_NEAR(v[4].position.x, 0.06F, 1e-5F) << "the bottom-left corner, turned a quarter";
    EXPECT_NEAR(v[4].position.y, -0.55F, 1e-5F);
}

TEST_F(OverlayDrawersTest, AFrameHoldsAtMost513BarsAnd2049Blobs) {
    bars.BegainDraw(engine::kNoRotation);
    blobs.BegainDraw();
    for (int unit = 0; unit < 2100; ++unit) {
        bars.DrawBar({static_cast<float>(unit), 0, 0}, 0.5F, 1);
        blobs.Draw({static_cast<float>(unit), 0, 0}, 0.3F);
    }
    bars.EndDraw();
    blobs.EndDraw();
    EXPECT_EQ(bars.GetMesh().VertexCount(), 513U * 8);
    EXPECT_FLOAT_EQ(bars.GetMesh().vertices.back().position.x, 512) << "the half-way cut of the 513th unit's bar";
    EXPECT_EQ(blobs.GetMesh().VertexCount(), 2049U * 4);
    EXPECT_EQ(blobs.GetMesh().indices.size(), 2049U * 6);

    // The next frame starts afresh.
    bars.BegainDraw(engine::kNoRotation);
    bars.EndDraw();
    EXPECT_EQ(bars.GetMesh().VertexCount(), 0U);
}

TEST_F(OverlayDrawersTest, ABlobLiesOnTheGroundAsThisCameraSeesIt) {
    blobs.BegainDraw();
    blobs.Draw({2, 3, 0}, 0.4F);
    blobs.EndDraw();
    const auto& v = blobs.GetMesh().vertices;
    ASSERT_EQ(v.size(), 4U);
    // Across the screen and squeezed upright around the feet, all at one depth just behind them, so that a camera
    // that looks along z sees it whole and under the unit.
    EXPECT_EQ(v[0].position, Vec3(1.6F, 2.8F, 0.01F));
    EXPECT_EQ(v[2].position, Vec3(2.4F, 3.2F, 0.01F));
    EXPECT_EQ(v[1].position.z, v[3].position.z);
    EXPECT_EQ(v[0].uv, Vec2(0, 0));
    EXPECT_EQ(v[2].uv, Vec2(1, 1));
    EXPECT_THAT(blobs.GetMesh().indices, ElementsAre(0, 1, 2, 2, 3, 0));
}

}  // namespace
}  // namespace game
