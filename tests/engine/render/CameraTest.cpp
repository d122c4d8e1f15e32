#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/ScreenTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, expected) < 0.01F;
}

/// No window opens here.
class Cameras : public test::ScreenTest {
protected:
    /// The mark comes back from CollectMarks.
    SpriteRenderer& AddMarked(int mark, Vec3 position = Vec3(0)) {
        auto& renderer = AddRoot("marked").AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetColor({static_cast<float>(mark) / 255, 0, 0});
        renderer.GetNode().SetLocalPosition(position);
        return renderer;
    }

    std::vector<int> CollectMarks() {
        camera.Collect(list);
        std::vector<int> marks;
        for (std::size_t i = 0; i < list.Indices().size(); i += 6) {
            marks.push_back(list.Vertices()[list.Indices()[i]].color.r);
        }
        return marks;
    }

    std::shared_ptr<Sprite> sprite = test::SpriteOf(Picture({20, 20}));
    Camera& camera = AddPixelCamera();
    DrawList list;
};

TEST_F(Cameras, OrderIsLayerThenOrderThenDepthThenEnabling) {
    AddMarked(9, {0, 0, 500}).SetSortingLayer(SortingLayer::Define("labels", 1));
    AddMarked(8, {0, 0, 500}).SetOrderInLayer(1);
    AddMarked(7, {0, 0, -3});
    SpriteRenderer& first = AddMarked(4, {0, 0, -0.0F});
    AddMarked(5);
    AddMarked(6);
    AddMarked(3, {0, 0, 1e-6F});
    AddMarked(2, {0, 0, -500}).SetOrderInLayer(-1);
    SpriteRenderer& ground = AddMarked(1, {0, 0, -500});
    ground.SetSortingLayer(SortingLayer::Define("ground", -1));
    ground.SetOrderInLayer(100);
    EXPECT_THAT(CollectMarks(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(list.Batches().size(), 1U);

    first.SetEnabled(false);
    ground.GetNode().Destroy();
    RunFrames();
    EXPECT_THAT(CollectMarks(), ElementsAre(2, 3, 5, 6, 7, 8, 9));
    first.SetEnabled(true);
    EXPECT_THAT(CollectMarks(), ElementsAre(2, 3, 5, 6, 4, 7, 8, 9));
}

TEST_F(Cameras, OnlyWhatReachesIntoTheViewIsCollected) {
    AddMarked(1, {649, 0, 0}).SetMirrored(true);
    AddMarked(0, {651, 0, 0});
    AddMarked(2, {0, -372, 0}).GetNode().SetLocalRotation(EulerRotation({0, 0, 45}));
    AddMarked(3, {-700, 0, 0}).GetNode().SetLocalScale({-7, 1, 0});
    AddMarked(0, {NAN, 0, 0});
    EXPECT_THAT(CollectMarks(), ElementsAre(1, 2, 3));
}

TEST_F(Cameras, ChosenRenderersAreDrawnOnceWithTheReplacementAndTheirOwnTexture) {
    const auto silhouette = std::make_shared<Material>("silhouette");
    camera.SetReplacementMaterial(silhouette);
    camera.SetLayers({});
    AddMarked(0);
    SpriteRenderer& chosen = AddMarked(1);
    SpriteRenderer& hidden = AddMarked(0);
    SpriteRenderer& destroyed = AddMarked(0);
    for (Renderer* renderer : {&chosen, &hidden, &destroyed, &chosen}) camera.Choose(*renderer);
    hidden.GetNode().SetShown(false);
    destroyed.GetNode().Destroy();
    RunFrames();

    ASSERT_THAT(CollectMarks(), ElementsAre(1));
    EXPECT_EQ(list.Batches().front().state, (DrawState{silhouette.get(), sprite->GetTexture().get()}));
    camera.ClearChosen();
    EXPECT_THAT(CollectMarks(), IsEmpty());
}

TEST_F(Cameras, OwnMaterialLeavesTheSharedOneAloneUntilItIsDropped) {
    const auto shared = std::make_shared<Material>("shared");
    shared->SetFloat("_Opacity", 1);
    AddMarked(1).SetSharedMaterial(shared);
    SpriteRenderer& fading = AddMarked(2);
    fading.SetSharedMaterial(shared);
    fading.OwnMaterial()->SetFloat("_Opacity", fading.OwnMaterial()->GetFloat("_Opacity") / 2);

    camera.Collect(list);
    ASSERT_EQ(list.Batches().size(), 2U);
    EXPECT_EQ(list.Batches()[0].state.material->GetFloat("_Opacity"), 1);
    EXPECT_EQ(list.Batches()[1].state.material->GetFloat("_Opacity"), 0.5F);

    fading.SetSharedMaterial(shared);
    camera.Collect(list);
    EXPECT_EQ(list.Batches().size(), 1U);
}

TEST_F(Cameras, MapSizedMeshCostsLittleMoreThanWhatIsInView) {
    constexpr float kTile = 80;
    auto& ground = AddRoot("ground").AddComponent<MeshRenderer>();
    for (float y = -100; y < 100; ++y) {
        for (float x = -100; x < 100; ++x) ground.EditMesh().AddQuad({x * kTile, y * kTile, kTile, kTile}, kWhite, {});
    }
    camera.Collect(list);

    const auto isSeenTile = [&](std::size_t quad) {
        const auto corner = [&](std::size_t i) { return list.Vertices()[list.Indices()[quad * 6 + i]].position; };
        return camera.VisibleArea()->Overlaps(Rect::FromCorners(corner(0), corner(2)));
    };
    int seen = 0;
    for (std::size_t quad = 0; quad < list.Indices().size() / 6; ++quad) seen += isSeenTile(quad);
    EXPECT_EQ(seen, 16 * 10);
    EXPECT_LE(list.Vertices().size(), 4U * 3 * seen);
    EXPECT_EQ(list.Batches().size(), 1U);
}

TEST_F(Cameras, RefilledMeshIsMeasuredAgainAndABrokenOneSpoilsNothingElse) {
    auto& bars = AddRoot("bars").AddComponent<MeshRenderer>();
    AddMarked(2);
    bars.EditMesh().AddQuad({5000, 0, 10, 10}, {1, 0, 0, 255}, {});
    EXPECT_THAT(CollectMarks(), ElementsAre(2));

    bars.EditMesh().Clear();
    bars.EditMesh().AddQuad({0, 0, 10, 10}, {1, 0, 0, 255}, {});
    EXPECT_THAT(CollectMarks(), ElementsAre(1, 2));

    bars.EditMesh().AddTriangle(0, 1, 4);
    EXPECT_THAT(CollectMarks(), ElementsAre(2));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bars: A mesh has a triangle that lacks a vertex")));
}

TEST_F(Cameras, ScreenAndWorldPointsAgree) {
    camera.SetSize(4.5F);
    camera.GetNode().SetLocalPosition({10, 20, -100});
    EXPECT_THAT(camera.WorldToScreen({2, 15.5F, 7}), IsAt(Vec2(0, 0)));
    EXPECT_THAT(camera.ScreenRay({1280, 360}).origin, IsAt(Vec3(18, 20, -100)));
    EXPECT_THAT(camera.ScreenRay({1280, 360}).direction, IsAt(Vec3(0, 0, 1)));

    camera.GetNode().SetLocalRotation(EulerRotation({45, -30, 10}));
    const Ray ray = camera.ScreenRay({960, 90});
    const Vec3 point = ray.origin + ray.direction * 15.0F;
    EXPECT_THAT(camera.WorldToScreen(point), IsAt(Vec2(960, 90)));
    EXPECT_THAT(TransformPoint(camera.WorldToView(), point), IsAt(Vec3(0.5F, -0.75F, 0)));
    AddMarked(1, point);
    EXPECT_THAT(CollectMarks(), ElementsAre(1));
}

TEST_F(Cameras, MainCameraIsTheActiveOneWithTheTag) {
    Camera& tagged = AddPixelCamera();
    tagged.GetNode().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.GetNode().SetShown(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
