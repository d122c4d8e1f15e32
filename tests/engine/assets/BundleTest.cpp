/*
 * Writes small bundles in memory or in a temporary folder, opens them, and loads their assets
 * through the bundle or the library. The fixture's three form a chain: views name sprites in
 * "icons", and these name a texture in "atlas", so one load can reach through all of them.
 * References read "bundle:asset", or just "asset" within the same bundle. What is loaded in the
 * background arrives as frames run or in FinishRequests. TakeErrors hands over the logged errors
 * and clears them, so each check sees only those since the last.
 */
#include "engine/anim/AnimationController.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Template.h"
#include "engine/audio/Sound.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/support/SampleComponents.h"
#include "engine/support/WorldTest.h"
#include "sulo.CoreModule/Files.h"
#include "support/Hex.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using sulo::ErrorKind;
using test::Raises;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Refers to another template, which lets a test build chains and circles of them.
class TemplateHolder : public Component {
public:
    std::shared_ptr<Template> next;

    DAVO_FIELDS(TemplateHolder, next)
};
DAVO_COMPONENT(TemplateHolder, Component);

std::string Holding(const std::string& next) {
    return R"({"components": [{"component": "TemplateHolder", "fields": {"next": ")" + next + R"("}}]})";
}

std::string ViewOf(const std::string& sprite) {
    return R"({"components": [{"component": "SampleView", "fields": {"sprite": ")" + sprite + R"("}}]})";
}

// The pointer is copied out before the built node goes away, so the result holds the sprite by
// itself.
std::shared_ptr<Sprite> SpriteOf(const Template& view) {
    return view.Build()->GetComponent<test::SampleView>()->sprite;
}

sulo::Bytes Atlas() {
    return BundleWriter("atlas").AddTexture("page", Picture({8, 4}).EncodePng(), Filter::Nearest).Write();
}

sulo::Bytes Icons() {
    // Added out of order on purpose: LoadAll still gives "1" first.
    return BundleWriter("icons")
        .Add(AssetKind::Sprite, "2", R"({"texture": "atlas:page"})")
        .Add(AssetKind::Sprite, "1", R"({"texture": "atlas:page", "region": [4, 0, 4, 4], "pivot": [1, 0]})")
        .Write();
}

sulo::Bytes Views() {
    return BundleWriter("views")
        .Add(AssetKind::Template, "BagView", ViewOf("icons:1"))
        .Add(AssetKind::Scene, "town", R"({"roots": [)" + ViewOf("icons:2") + R"(, {"name": "second"}]})")
        .Add(AssetKind::Scene, "ruin", R"({"roots": 1})")
        .Write();
}

class BundleTest : public test::WorldTest {
protected:
    // Closes the atlas first, before the bundles that depend on it.
    void UnloadAll() {
        for (auto* bundle : {&atlas, &icons, &views}) bundle->reset();
    }

    test::TempFolder folder;
    // Optional, so that a test can end or replace it. It stands above the bundles because they are
    // opened after it and closed before it.
    std::optional<AssetLibrary> library{std::in_place};
    std::unique_ptr<Bundle> atlas = Bundle::Open(Atlas());
    std::unique_ptr<Bundle> icons = Bundle::Open(Icons());
    std::unique_ptr<Bundle> views = Bundle::Open(Views());
};

TEST_F(BundleTest, LoadsEveryKindByName) {
    const sulo::Bytes wav = test::Hex(
        "52494646 28000000 57415645 666d7420 10000000 0100 0200 44ac0000 10b10200 0400 1000 64617461 04000000 0100 "
        "0200");
    const auto bundle = Bundle::Open(
        BundleWriter("mixed")
            .Add(AssetKind::Text, "same", std::string_view("a\0b", 3))
            .Add(AssetKind::Sound, "same", wav)
            .Add(AssetKind::Shader, "gray", "uniform float _Amount; vec4 Shade() { return color * _Amount; }")
            .Add(AssetKind::Material, "gray", R"({"shader": "gray", "blend": "Additive", "texture": "atlas:page",
                "parameters": [{"name": "_Amount", "number": 0.5}, {"name": "_Tint", "color": "#FF0000"}]})")
            .Add(AssetKind::AnimationController, "blink",
                 R"({"states": [{"name": "idle", "length": 1, "sprites": [{"frames": ["icons:1", null]}]}]})")
            .Write());

    EXPECT_EQ(bundle->Load<DataFile>("same")->Text(), std::string_view("a\0b", 3));
    EXPECT_THAT(bundle->Load<Sound>("same")->Samples(), ElementsAre(1, 2));
    // Names count per kind: a text and a sound are called "same", but no texture is, and that
    // gives null.
    EXPECT_EQ(bundle->Load<Texture>("same"), nullptr);

    const auto material = bundle->Load<Material>("gray");
    // The very same object, not an equal one: both ways lead to one shared shader.
    EXPECT_EQ(material->GetShader(), library->Find<Shader>("gray"));
    EXPECT_EQ(material->GetBlend(), Blend::Additive);
    EXPECT_EQ(material->MainTexture()->Size(), IVec2(8, 4));
    EXPECT_EQ(material->GetFloat("_Amount"), 0.5F);
    EXPECT_EQ(material->GetVector("_Tint"), Vec4(1, 0, 0, 1));

    const auto sprites = icons->LoadAll<Sprite>();
    ASSERT_EQ(sprites.size(), 2);
    // The region starts at 4 of 8 pixels and is 4 wide, which makes 0.5 and 0.5. It takes the full
    // height.
    EXPECT_EQ(sprites[0]->OuterUv(), (Rect{0.5F, 0, 0.5F, 1}));
    EXPECT_EQ(sprites[0]->Pivot(), Vec2(1, 0));
    // An empty frame keeps its place in the list instead of being dropped.
    EXPECT_THAT(bundle->Load<AnimationController>("blink")->FirstState().sprites.at(0).sprites,
                ElementsAre(sprites[0], nullptr));
    // Case does not matter in the search, and the asset keeps the name it was written with.
    EXPECT_EQ(views->Load<Template>("bagview")->Name(), "BagView");
}

TEST_F(BundleTest, AssetsAreSharedWhileInUseAndOutliveTheirBundle) {
    auto view = views->Load<Template>("BagView");
    // Weak, so that the test does not keep the texture alive: only the view does, through its
    // sprite.
    const std::weak_ptr texture = atlas->Load<Texture>("page");
    UnloadAll();
    EXPECT_EQ(SpriteOf(*view)->GetTexture(), texture.lock());
    // The texture still lives, but the library searches only bundles that are open.
    EXPECT_EQ(library->Find<Texture>("page"), nullptr);

    atlas = Bundle::Open(Atlas());
    // Opening the bundle again finds the living texture instead of making a second one.
    EXPECT_EQ(atlas->Load<Texture>("page"), texture.lock());
    // Another bundle of the same name with a smaller page. While both are open, the newest one
    // answers.
    const auto newer = Bundle::Open(BundleWriter("atlas").AddTexture("page", Picture({1, 1}).EncodePng()).Write());
    EXPECT_EQ(library->Find<Texture>("page")->Size(), IVec2(1));

    view.reset();
    // Neither the library nor the open bundle holds on to it.
    EXPECT_TRUE(texture.expired());
}

TEST_F(BundleTest, ReleasingUnusedAssetsForgetsOnlyThoseThatNobodyHolds) {
    auto view = views->Load<Template>("BagView");
    atlas->Load<Texture>("page").reset();
    // The view holds its sprite and that sprite's texture.
    EXPECT_EQ(library->ReleaseUnused(), 0U);

    const std::weak_ptr sprite = SpriteOf(*view);
    view.reset();
    EXPECT_TRUE(sprite.expired());
    // The template, its sprite and the texture. They have died already; what goes now is the
    // library's note of each.
    EXPECT_EQ(library->ReleaseUnused(), 3U);
    EXPECT_EQ(library->ReleaseUnused(), 0U);
    EXPECT_NE(views->Load<Template>("BagView"), nullptr);
}

TEST_F(BundleTest, AMissingDependencyLeavesAGapThatIsNotRemembered) {
    atlas.reset();
    const auto early = views->Load<Template>("BagView");
    // The view itself loads, with an empty place for the sprite.
    EXPECT_EQ(SpriteOf(*early), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("The sprite icons:1 lacks the texture atlas:page: that bundle is not open"));
    // Both sprites name the missing page, yet only one more error is logged.
    EXPECT_TRUE(icons->LoadAll<Sprite>().empty());
    EXPECT_EQ(TakeErrors().size(), 1);

    // `early` is still held here. Because it is incomplete, it must not be handed out again.
    atlas = Bundle::Open(Atlas());
    EXPECT_NE(SpriteOf(*views->Load<Template>("BagView")), nullptr);
}

TEST_F(BundleTest, LoadsInTheBackgroundAcrossAnUnload) {
    sulo::WriteFile(folder / "views", Views());
    BundleRequest fromFile = Bundle::OpenAsync(folder / "views");
    BundleRequest fromMemory = Bundle::OpenAsync(Icons());
    BundleRequest absent = Bundle::OpenAsync(folder / "absent");
    // Nothing arrives before a frame runs. Asking too early gives null and does not spoil the
    // request.
    EXPECT_EQ(fromFile.TakeBundle(), nullptr);
    // Waiting for the last request is enough, as the two before it are finished by then.
    RunUntil([&] { return absent.IsDone(); });
    views = fromFile.TakeBundle();
    icons = fromMemory.TakeBundle();
    EXPECT_EQ(absent.TakeBundle(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Cannot open"), HasSubstr("absent"))));

    const AssetRequest one = views->LoadAsync(AssetKind::Template, "BagView");
    const AssetRequest none = views->LoadAsync(AssetKind::Template, "nothing");
    const AssetRequest all = icons->LoadAllAsync(AssetKind::Sprite);
    // Loads at once what is also on its way in the background. Both must end in the same sprite.
    const auto atOnce = icons->Load<Sprite>("1");
    // The requests have to finish although all three bundles are closed, the atlas they need
    // included.
    UnloadAll();
    EXPECT_FALSE(one.IsDone());

    library->FinishRequests();
    EXPECT_TRUE(none.IsDone());
    EXPECT_EQ(none.Get<Template>(), nullptr);
    EXPECT_EQ(SpriteOf(*one.Get<Template>()), atOnce);
    EXPECT_THAT(all.GetAll<Sprite>(), ElementsAre(atOnce, testing::NotNull()));
}

TEST_F(BundleTest, TheLibraryMayEndWithRequestsOnTheirWay) {
    // Nobody keeps these requests, and some should still be under way when the library ends. The
    // frame afterwards would run anything they left behind.
    for (int i = 0; i < 50; ++i) icons->LoadAllAsync(AssetKind::Sprite);
    library.reset();
    RunFrames();
}

TEST_F(BundleTest, LoadsASceneInPlaceOfTheCurrentOne) {
    const Ref old(&AddRoot("old"));
    std::vector<Scene*> loaded;
    // Notes each call, and a failed load calls with null.
    const auto note = Unowned([&](Scene* scene) { loaded.push_back(scene); });
    // A name that is not found raises at once and never calls `note`, which is why the count below
    // starts with "ruin".
    EXPECT_THAT([&] { library->LoadScene("nowhere", note); }, Raises(ErrorKind::InvalidArgument, "nowhere"));

    library->LoadScene("ruin", note);
    RunUntil([&] { return loaded.size() == 1; });
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot load the scene views:ruin: /roots: expected a list"));
    // A scene that fails to load leaves the current one standing.
    EXPECT_TRUE(old);

    library->LoadScene("town", note);
    // The load is still on its way and must finish without the bundles, with the sprite in its
    // place.
    UnloadAll();
    RunUntil([&] { return loaded.size() == 2; });
    Scene& town = world.CurrentScene();
    EXPECT_THAT(loaded, ElementsAre(nullptr, &town));
    EXPECT_FALSE(old);
    EXPECT_EQ(town.Name(), "town");
    ASSERT_EQ(town.Roots().size(), 2);
    EXPECT_NE(town.Roots()[0]->GetComponent<test::SampleView>()->sprite, nullptr);
}

TEST_F(BundleTest, BuiltInResourcesAndScenesComeFromTheShippedBundle) {
    // A library made without a shipped bundle gives null here and does not raise.
    EXPECT_EQ(library->BuiltIn<DataFile>("configs/GAMECFG"), nullptr);
    sulo::WriteFile(folder / "shipped", BundleWriter(std::string(AssetLibrary::kBuiltInName))
                                            .Add(AssetKind::Text, "configs/GAMECFG", "{}")
                                            .Add(AssetKind::Scene, "first", "{}")
                                            .Write());
    // emplace ends the old library before it makes the new one, so the failure leaves none. The
    // next line has to make it again.
    EXPECT_THAT([&] { library.emplace(folder / "absent"); }, Raises(ErrorKind::FileSystem, "absent"));
    library.emplace(folder / "shipped");

    EXPECT_EQ(library->BuiltIn<DataFile>("configs/GAMECFG")->Text(), "{}");
    library->LoadScene("first");
    RunUntil([&] { return world.CurrentScene().Name() == "first"; });
}

TEST_F(BundleTest, ADamagedFileIsRefused) {
    const sulo::Bytes sound = Icons();
    // Changes one bit in each byte in turn, and also cuts the file off there, from empty up to one
    // byte short. No position may go unnoticed, be it in the signature, the contents or the hash.
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sulo::Bytes changed = sound;
        changed[i] ^= 1;
        EXPECT_THAT([&] { Bundle::Open(changed); }, Raises(ErrorKind::Data, "damaged")) << i;
        changed.resize(i);
        EXPECT_THAT([&] { Bundle::Open(changed); }, Raises(ErrorKind::Data, "damaged")) << i;
    }

    // Puts a correct signature and hash around any body, so that a bad one gets past the hash
    // check and reaches the reader.
    const auto sealed = [](std::string_view hexBody) {
        std::string file = std::string(BundleFile::kSignature) + std::string(sulo::AsText(test::Hex(hexBody)));
        file += Manifest::HashOf(sulo::AsBytes(file));
        return sulo::Bytes(file.begin(), file.end());
    };
    // A good body first: it shows that the sealing is right, so the failures below come from the
    // bodies themselves.
    EXPECT_EQ(Bundle::Open(sealed("0161 08 0162 01000000 21"))->Load<DataFile>("b")->Text(), "!");
    const std::pair<const char*, const char*> cases[] = {
        {"0161 08 0162 ffffffff 21", "ends inside"},
        {"0161 63 0162 00000000", "unknown kind"},
        {"0161 08 00 00000000", "bad name"},
        {"0161 08 0162 00000000 08 0142 00000000", "out of order"},
    };
    for (const auto& damaged : cases) {
        EXPECT_THAT([&] { Bundle::Open(sealed(damaged.first)); }, Raises(ErrorKind::Data, damaged.second));
    }
}

TEST_F(BundleTest, ADamagedAssetFailsAlone) {
    const auto bundle = Bundle::Open(BundleWriter("b")
                                         .AddTexture("torn", sulo::AsBytes("no picture"))
                                         .Add(AssetKind::Sprite, "torn", R"({"texture": "torn"})")
                                         .Add(AssetKind::Template, "view", ViewOf("torn"))
                                         .Add(AssetKind::Template, "unknown", R"({"components": [{"component": "X"}]})")
                                         .Write());
    // "unknown" fails and is left out, while "view" loads without its sprite.
    const auto templates = bundle->LoadAll<Template>();
    ASSERT_EQ(templates.size(), 1);
    EXPECT_EQ(SpriteOf(*templates[0]), nullptr);
    // The sprite fails only because of its texture and adds no third error.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Cannot load the template b:unknown: /components/0/component: unknown component 'X'",
                            HasSubstr("Cannot load the texture b:torn: ")));
}

TEST_F(BundleTest, CirclesAndEndlessChainsOfReferencesAreCut) {
    // Counts the templates from `link` on, until one holds nothing.
    const auto lengthOf = [](std::shared_ptr<Template> link) {
        int length = 0;
        for (; link; ++length) link = link->Build()->GetComponent<TemplateHolder>()->next;
        return length;
    };

    BundleWriter writer("b");
    writer.Add(AssetKind::Template, "hen", Holding("egg")).Add(AssetKind::Template, "egg", Holding("hen"));
    // The end of a chain of 101. All names have four digits, so their order by name is also the
    // order of the links.
    writer.Add(AssetKind::Template, "1000", R"({"components": [{"component": "TemplateHolder"}]})");
    for (int i = 1001; i <= 1100; ++i) {
        writer.Add(AssetKind::Template, std::to_string(i), Holding(std::to_string(i - 1)));
    }
    const auto bundle = Bundle::Open(writer.Write());

    // The hen loads the egg, and the egg's way back to the hen is cut: two links.
    EXPECT_EQ(lengthOf(bundle->Load<Template>("hen")), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("circle")));
    EXPECT_LT(lengthOf(bundle->Load<Template>("1100")), 20);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too deep")));

    // In this order each link finds the one before it ready made.
    for (const auto& link : bundle->LoadAll<Template>()) EXPECT_LT(lengthOf(link), 20);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("too deep")));
}

TEST(BundleWriter, GivesTheSameBytesInAnyOrderAndRefusesBadNames) {
    const auto write = [](const char* first, const char* second) {
        return BundleWriter("b").Add(AssetKind::Text, first, first).Add(AssetKind::Text, second, second).Write();
    };
    EXPECT_EQ(write("a", "B"), write("B", "a"));
    // Case does not tell names apart, so these two would be the same asset.
    EXPECT_THAT([&] { write("a", "A"); }, Raises(ErrorKind::InvalidArgument, "Two assets"));
    // The colon divides bundle from asset in a reference and cannot be part of a name.
    EXPECT_THAT([&] { write("a", "b:c"); }, Raises(ErrorKind::InvalidArgument, "b:c"));
}

TEST_F(BundleTest, AManifestGivesHashesAndAllDependencies) {
    // Any well-formed hash will do, as none is compared with a file here.
    const std::string hash = Manifest::HashOf(Views());
    const Manifest written({{"views", hash, {"icons", "frames"}},
                            {"icons", hash, {"atlas"}},
                            {"frames", hash, {"atlas"}},
                            {"atlas", hash}});
    const auto manifest = Bundle::Open(BundleWriter("m").AddManifest(written).Write())->Load<Manifest>(Manifest::kName);

    EXPECT_EQ(manifest->Bundles().size(), 4);
    EXPECT_EQ(manifest->Find("views")->hash, hash);
    // Each bundle comes after those it needs. The atlas appears once although two need it, and
    // "views" itself is not listed.
    EXPECT_THAT(manifest->AllDependencies("views"), ElementsAre("atlas", "icons", "frames"));
    EXPECT_EQ(manifest->Find("view"), nullptr);
}

TEST(Manifest, RefusesWhatCouldNotBeLoaded) {
    const std::string hash(32, 'a');
    const std::pair<std::vector<Manifest::Entry>, const char*> cases[] = {
        {{{"a", "../" + hash.substr(3)}}, "bad hash"},
        {{{"a", hash + "a"}}, "bad hash"},
        {{{"", hash}}, "bad name"},
        {{{"a", hash}, {"a", hash}}, "twice"},
        {{{"a", hash, {"b"}}}, "needs 'b'"},
        {{{"a", hash, {"b"}}, {"b", hash, {"a"}}}, "circle"},
    };
    for (const auto& bad : cases) EXPECT_THAT([&] { Manifest{bad.first}; }, Raises(ErrorKind::Data, bad.second));
}

}  // namespace
}  // namespace engine
