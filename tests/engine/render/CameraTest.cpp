/*
 * Checks what a camera gathers into its draw list: which renderers, in what order, in how many
 * batches and with which material. Sprites carry a number in their vertex colour, so the tests
 * read the result straight from the list and need no pixels. A second fixture changes hundreds of
 * sprites at random over many frames and compares two cameras with a plain sort of the same items.
 * The last tests cover the conversion between screen and world and the choice of the main camera.
 */
#include <random>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/ScreenTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// Serves Vec2 and Vec3 alike, as glm::distance takes both.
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
        // The list stores colours as bytes, so a mark from 0 to 255 comes back as the red byte.
        renderer.SetColor({static_cast<float>(mark) / 255, 0, 0});
        renderer.GetNode().SetLocalPosition(position);
        return renderer;
    }

    std::vector<int> CollectMarks() {
        camera.Collect(list);
        std::vector<int> marks;
        // A quad takes six indices, so each step lands on the first corner of the next one. This
        // holds as long as whatever is collected consists of quads.
        for (std::size_t i = 0; i < list.Indices().size(); i += 6) {
            marks.push_back(list.Vertices()[list.Indices()[i]].color.r);
        }
        return marks;
    }

    std::shared_ptr<Sprite> sprite = test::SpriteOf(Picture({20, 20}));
    Camera& camera = AddPixelCamera();
    // Reused from one Collect to the next, which replaces the old content.
    DrawList list;
};

TEST_F(Cameras, OrderIsLayerThenOrderThenDepthThenEnabling) {
    AddMarked(9, {0, 0, 500}).SetSortingLayer(SortingLayer::Define("labels", 1));
    AddMarked(8, {0, 0, 500}).SetOrderInLayer(1);
    AddMarked(7, {0, 0, -3});
    // Negative zero has to tie with the zero depth of 5 and 6, so that enabling decides among the
    // three.
    SpriteRenderer& first = AddMarked(4, {0, 0, -0.0F});
    AddMarked(5);
    AddMarked(6);
    // However small, a greater depth is farther away and is drawn earlier; depths are not rounded
    // together.
    AddMarked(3, {0, 0, 1e-6F});
    AddMarked(2, {0, 0, -500}).SetOrderInLayer(-1);
    SpriteRenderer& ground = AddMarked(1, {0, 0, -500});
    ground.SetSortingLayer(SortingLayer::Define("ground", -1));
    // The layer outranks the order within it, so even 100 leaves this one first.
    ground.SetOrderInLayer(100);
    EXPECT_THAT(CollectMarks(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    // The marks differ in vertex colour alone, which does not split a batch.
    EXPECT_EQ(list.Batches().size(), 1U);

    first.SetEnabled(false);
    ground.GetNode().Destroy();
    RunFrames();
    EXPECT_THAT(CollectMarks(), ElementsAre(2, 3, 5, 6, 7, 8, 9));
    // Enabling again counts as new, so 4 now follows 5 and 6, its equals in depth, but still
    // precedes the nearer 7.
    first.SetEnabled(true);
    EXPECT_THAT(CollectMarks(), ElementsAre(2, 3, 5, 6, 4, 7, 8, 9));
}

TEST_F(Cameras, OnlyWhatReachesIntoTheViewIsCollected) {
    // The view reaches 640 to either side and a sprite 10 around its node: 649 - 10 = 639 is
    // inside, 651 - 10 = 641 is not.
    AddMarked(1, {649, 0, 0}).SetMirrored(true);
    AddMarked(0, {651, 0, 0});
    // Turned by 45 degrees the sprite reaches about 14.1 up, to -357.9, and so past the view's
    // edge at -360. Unturned it would end at -362.
    AddMarked(2, {0, -372, 0}).GetNode().SetLocalRotation(EulerRotation({0, 0, 45}));
    // The sprite becomes 140 wide and reaches from -770 to -630. The negative scale must not turn
    // its bounds inside out.
    AddMarked(3, {-700, 0, 0}).GetNode().SetLocalScale({-7, 1, 0});
    AddMarked(0, {NAN, 0, 0});
    EXPECT_THAT(CollectMarks(), ElementsAre(1, 2, 3));
}

TEST_F(Cameras, ChosenRenderersAreDrawnOnceWithTheReplacementAndTheirOwnTexture) {
    const auto silhouette = std::make_shared<Material>("silhouette");
    camera.SetReplacementMaterial(silhouette);
    // With no layers, choosing is the one way into this camera's list, so the unchosen first
    // sprite stays out.
    camera.SetLayers({});
    AddMarked(0);
    SpriteRenderer& chosen = AddMarked(1);
    SpriteRenderer& hidden = AddMarked(0);
    SpriteRenderer& destroyed = AddMarked(0);
    // `chosen` is passed twice and still has to come out once.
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
    // The first call gives the renderer a material of its own that starts with the shared values;
    // later calls return that same one. Hence 1 / 2 is written without touching `shared`.
    fading.OwnMaterial()->SetFloat("_Opacity", fading.OwnMaterial()->GetFloat("_Opacity") / 2);

    camera.Collect(list);
    ASSERT_EQ(list.Batches().size(), 2U);
    EXPECT_EQ(list.Batches()[0].state.material->GetFloat("_Opacity"), 1);
    EXPECT_EQ(list.Batches()[1].state.material->GetFloat("_Opacity"), 0.5F);

    // Setting a shared material drops the own one, and both sprites fit one batch again.
    fading.SetSharedMaterial(shared);
    camera.Collect(list);
    EXPECT_EQ(list.Batches().size(), 1U);
}

TEST_F(Cameras, MapSizedMeshCostsLittleMoreThanWhatIsInView) {
    constexpr float kTile = 80;
    auto& ground = AddRoot("ground").AddComponent<MeshRenderer>();
    for (float y = -100; y < 100; ++y) {
        // Puts 40000 quads into a single mesh, so leaving out whole renderers would not help: the
        // mesh itself has to be culled in parts.
        for (float x = -100; x < 100; ++x) ground.EditMesh().AddQuad({x * kTile, y * kTile, kTile, kTile}, kWhite, {});
    }
    camera.Collect(list);

    const auto isSeenTile = [&](std::size_t quad) {
        // Corners 0 and 2 of a quad's six indices lie opposite each other and so span its
        // rectangle.
        const auto corner = [&](std::size_t i) { return list.Vertices()[list.Indices()[quad * 6 + i]].position; };
        return camera.VisibleArea()->Overlaps(Rect::FromCorners(corner(0), corner(2)));
    };
    int seen = 0;
    for (std::size_t quad = 0; quad < list.Indices().size() / 6; ++quad) seen += isSeenTile(quad);
    // The view is 1280 / 80 = 16 tiles wide and 720 / 80 = 9 high. Tile edges lie at multiples of
    // 80 and the view ends at -360 and 360, halfway through a tile, so ten rows are touched.
    EXPECT_EQ(seen, 16 * 10);
    // Allows three times the four vertices of each visible tile: 1920, against 160000 in the whole
    // mesh.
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
    // Bounds kept from the quad at 5000 would still hide the mesh here.
    EXPECT_THAT(CollectMarks(), ElementsAre(1, 2));

    // The mesh has vertices 0 to 3, so 4 is out of range. The whole mesh is then left out, its
    // sound quad included, while the sprite is still collected.
    bars.EditMesh().AddTriangle(0, 1, 4);
    EXPECT_THAT(CollectMarks(), ElementsAre(2));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bars: A mesh has a triangle that lacks a vertex")));
}

/// Renderers that move, come and go between frames, under two cameras that start each frame from their last order.
class KeptOrders : public Cameras {
protected:
    // Far outside the view. Other positions stay within 400 sideways and 250 up or down, so
    // comparing x with this exact value tells whether an item can be seen.
    static constexpr float kAway = 5000;

    struct Item {
        Ref<SpriteRenderer> renderer;
        int mark = 0;
        /// When it last became active, counted over all items as the renderers' serials count: -1 while it is not.
        int enabling = 0;
        bool isChosen = false;
    };

    void Add() {
        const int mark = ++lastMark;
        auto& node = AddRoot("item");
        node.SetLayer(Pick(2) ? Layer::kDefault : Layer::kTransparentFX);
        auto& renderer = node.AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprite);
        // Marks grow beyond 255, so they are split over two bytes: 300 becomes red 44 and green 1,
        // and Collected puts 44 + 1 * 256 together again.
        renderer.SetColor({static_cast<float>(mark % 256) / 255, static_cast<float>(mark / 256) / 255, 0});
        renderer.SetOrderInLayer(Pick(2));
        if (Pick(4) == 0) renderer.SetSortingLayer(SortingLayer::Define("labels", 1));
        // Whole depths from -5 to 5 give many ties, which enabling then has to settle.
        node.SetLocalPosition(Vec3(Pick(800) - 400, Pick(500) - 250, Pick(11) - 5));
        // Stir expires the references to a node it hides but goes on using the item, hence a
        // lasting one.
        items.push_back({Lasting(&renderer), mark, ++enablings});
        if (Pick(8) == 0) Choose(items.back());
    }

    void Choose(Item& item) {
        second.Choose(*item.renderer);
        item.isChosen = true;
    }

    /// What a full sort of what each camera sees gives.
    std::vector<int> Expected(const Camera& camera) const {
        std::vector<const Item*> seen;
        for (const Item& item : items) {
            if (!item.renderer->IsActive() || item.renderer->GetNode().LocalPosition().x == kAway) continue;
            // Being chosen counts for `second` alone, and there it overrides the layers.
            const bool isChosen = &camera == &second && item.isChosen;
            if (camera.Layers().Contains(item.renderer->GetNode().GetLayer()) || isChosen) seen.push_back(&item);
        }
        // Depth is negated because the farthest comes first. Active items have distinct `enabling`
        // numbers, so no two keys are equal and the sort need not be stable.
        const auto key = [](const Item* item) {
            const SpriteRenderer& renderer = *item->renderer;
            return std::tuple(renderer.GetSortingLayer().Rank(), renderer.OrderInLayer(),
                              -renderer.GetNode().LocalPosition().z, item->enabling);
        };
        std::ranges::sort(seen, {}, key);
        std::vector<int> marks;
        for (const Item* item : seen) marks.push_back(item->mark);
        return marks;
    }

    std::vector<int> Collected(Camera& camera) {
        camera.Collect(list);
        std::vector<int> marks;
        for (std::size_t i = 0; i < list.Indices().size(); i += 6) {
            const Color32 color = list.Vertices()[list.Indices()[i]].color;
            marks.push_back(color.r + color.g * 256);
        }
        return marks;
    }

    /// Changes of one frame, most of them small; most of what leaves the view comes back soon.
    void Stir(Item& item) {
        SpriteRenderer& renderer = *item.renderer;
        Node& node = renderer.GetNode();
        Vec3 position = node.LocalPosition();
        if (!renderer.IsEnabled() || !node.IsShown() || position.x == kAway) {
            // An item that is out returns with a chance of one in four per frame, whichever way it
            // left.
            if (Pick(4) == 0) {
                renderer.SetEnabled(true);
                node.SetShown(true);
                position.x = static_cast<float>(Pick(800) - 400);
            }
        } else {
            switch (Pick(50)) {
                // The item stays listed until the frame has run and its reference is empty, when
                // the test erases it.
                case 0: node.Destroy(); return;
                case 1: renderer.SetEnabled(false); break;
                case 2:
                    // Back to a pool, and maybe out again at once, which a chosen one does not survive.
                    node.SetShown(false);
                    node.ExpireSubtreeRefs();
                    item.isChosen = false;
                    // Forgotten even if the node is shown again at once, so that the last line of
                    // Stir hands out a new number, as hiding and showing makes the renderer active
                    // anew.
                    item.enabling = -1;
                    node.SetShown(Pick(2) == 0);
                    break;
                case 3: node.SetShown(false); break;
                case 4: position.x = kAway; break;
                case 5: renderer.SetOrderInLayer(1 - renderer.OrderInLayer()); break;
                case 6: position.z = static_cast<float>(Pick(11) - 5); break;
                case 7:
                    if (!item.isChosen) Choose(item);
                    break;
                default:
                    // Steps of one depth mostly swap near neighbours, the small disorder that an
                    // order kept from the last frame should cope with.
                    if (Pick(3) == 0) position.z += Pick(2) ? 1.0F : -1.0F;
            }
        }
        node.SetLocalPosition(position);
        if (!renderer.IsActive()) item.enabling = -1;
        // Numbers are handed out while the items are stirred one by one, so they follow the order
        // in which the renderers become active.
        if (item.enabling < 0 && renderer.IsActive()) item.enabling = ++enablings;
    }

    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }

    Camera& second = AddPixelCamera();
    std::vector<Item> items;
    int lastMark = 0;
    int enablings = 0;
    // A fixed seed, so that a failing frame can be reached again with the same standard library.
    std::mt19937 random{5};
};

TEST_F(KeptOrders, AreThoseOfAFullSortWhileRenderersMoveComeAndGo) {
    second.SetLayers(Layer::kDefault);
    for (int i = 0; i < 300; ++i) Add();
    for (int frame = 0; frame < 200; ++frame) {
        SCOPED_TRACE(frame);
        if (frame % 50 == 25) {
            // Everything turns round at once, far beyond what an insertion sort should take on.
            for (Item& item : items) {
                Node& node = item.renderer->GetNode();
                // A depth of 0 turns into negative zero here, which still has to tie with 0.
                node.SetLocalPosition(node.LocalPosition() * Vec3(1, 1, -1));
            }
        } else {
            for (Item& item : items) Stir(item);
            for (int i = Pick(6); i > 0; --i) Add();
        }
        RunFrames();
        // Must follow RunFrames, which clears the references to destroyed renderers, and precede
        // Expected, which follows them.
        std::erase_if(items, [](const Item& item) { return !item.renderer; });

        ASSERT_THAT(Collected(camera), ElementsAreArray(Expected(camera)));
        ASSERT_THAT(Collected(second), ElementsAreArray(Expected(second)));
    }
}

TEST_F(Cameras, ScreenAndWorldPointsAgree) {
    camera.SetSize(4.5F);
    camera.GetNode().SetLocalPosition({10, 20, -100});
    // Size is half the view's height, so 9 units fill 720 pixels, 80 to a unit. The lower left
    // corner is at 10 - 8 = 2 and 20 - 4.5 = 15.5, whatever the depth.
    EXPECT_THAT(camera.WorldToScreen({2, 15.5F, 7}), IsAt(Vec2(0, 0)));
    EXPECT_THAT(camera.ScreenRay({1280, 360}).origin, IsAt(Vec3(18, 20, -100)));
    EXPECT_THAT(camera.ScreenRay({1280, 360}).direction, IsAt(Vec3(0, 0, 1)));

    camera.GetNode().SetLocalRotation(EulerRotation({45, -30, 10}));
    const Ray ray = camera.ScreenRay({960, 90});
    const Vec3 point = ray.origin + ray.direction * 15.0F;
    EXPECT_THAT(camera.WorldToScreen(point), IsAt(Vec2(960, 90)));
    // View coordinates run from -1 to 1: (960 - 640) / 640 = 0.5 and (90 - 360) / 360 = -0.75.
    EXPECT_THAT(TransformPoint(camera.WorldToView(), point), IsAt(Vec3(0.5F, -0.75F, 0)));
    AddMarked(1, point);
    EXPECT_THAT(CollectMarks(), ElementsAre(1));
}

TEST_F(Cameras, MainCameraIsTheActiveOneWithTheTag) {
    Camera& tagged = AddPixelCamera();
    tagged.GetNode().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.GetNode().SetShown(false);
    // The other camera is active but lacks the tag, and it does not step in.
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
