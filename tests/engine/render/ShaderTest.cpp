/*
 * Draws small scenes with custom shaders and compares single pixels with colours worked out by
 * hand. A test adds figures or quads through the fixture, gives them a material built from shader
 * source, takes a picture and looks pixels up by world position. The sources define Shade for the
 * colour and, after a #vertex line, may define Place to move vertices or pass values on. Colours
 * are premultiplied by alpha, which the expected blends rely on.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/ScreenTest.h"

namespace engine {
namespace {

using test::IsColor;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kGrass{0.4F, 0.6F, 0.2F};
constexpr Color kCloak{0.8F, 0.2F, 0.2F};
constexpr Rect kWholeUv{0, 0, 1, 1};

// Each call builds a new shader, so two renderers share one only if they are handed the same
// material or one made from it.
std::shared_ptr<Material> MaterialOf(std::string source) {
    return std::make_shared<Material>("material", std::make_shared<Shader>("Test/Shader", std::move(source)));
}

// What remains of a colour under a black layer of alpha 1 - share.
Color Dimmed(Color color, float share) {
    return color * Color{share, share, share};
}

/// A cloak with a head on it, standing on its pivot.
std::shared_ptr<Sprite> MakeFigure() {
    Picture picture({60, 100});
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 60; ++x) {
            // The cloak widens downwards in whole pixels, from a half width of 7 in row 24 to 29
            // in row 99. The head is set second, so it wins where both overlap in rows 24 to 29.
            // Row 0 is the top, which puts the head's centre 84 units above the feet.
            if (y >= 24 && std::abs(x - 30) < y * 3 / 10) picture.Set(x, y, kCloak);
            if (glm::distance(Vec2(x, y), Vec2(30, 16)) < 14) picture.Set(x, y, Color{1, 0.8F, 0.6F});
        }
    }
    return std::make_shared<Sprite>("figure", std::make_shared<Texture>("figure", picture),
                                    Sprite::Shape{.pivot = Vec2(30, 0), .pixelsPerUnit = 1});
}

class Shaders : public test::ScreenTest {
protected:
    // The member initializers have already run when this body starts, so the camera exists here.
    Shaders() : ScreenTest({480, 270}) { camera.SetClearColor(kGrass); }

    // The figure's feet stand at the given place. Without a material it is drawn by the default
    // one.
    SpriteRenderer& AddFigure(Vec2 feet, std::shared_ptr<Material> material = nullptr) {
        auto& renderer = AddRoot("figure").AddComponent<SpriteRenderer>();
        renderer.SetSprite(figure);
        renderer.SetSharedMaterial(std::move(material));
        renderer.GetNode().SetLocalPosition({feet, 0});
        return renderer;
    }

    MeshRenderer& AddQuad(const Rect& area, std::shared_ptr<Material> material) {
        auto& renderer = AddRoot("quad").AddComponent<MeshRenderer>();
        renderer.EditMesh().AddQuad(area, kWhite, kWholeUv);
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    // Goes through the main camera's present placement, so the camera must not move between taking
    // the picture and reading it.
    Color32 At(const Picture& picture, Vec2 place) const {
        return test::PixelAt(picture, camera.WorldToScreen({place, 0}));
    }

    std::shared_ptr<Sprite> figure = MakeFigure();
    Camera& camera = AddPixelCamera();
};

TEST(ShaderSource, ParametersAreItsUniformsOutsideComments) {
    // The names refused below each test one trap: a comment inside a declaration, a commented-out
    // line, a word that merely ends in "uniform", and a type name. A uniform after #vertex counts
    // like the others.
    const Shader shader("shader", R"(
        uniform mediump vec4 _Area1, _Area2 /* , _Area3 */;
        // uniform float _Old;
        const float nonuniform = 1.0, _Constant = 2.0;
        #vertex
        uniform mat4 _Projector;)");
    for (const char* name : {"_Area1", "_Area2", "_Projector"}) EXPECT_TRUE(shader.HasParameter(name)) << name;
    for (const char* name : {"_Area3", "_Old", "_Constant", "vec4"}) EXPECT_FALSE(shader.HasParameter(name)) << name;
}

TEST_F(Shaders, MaterialsOfOneShaderKeepTheirOwnValues) {
    const auto gray = MaterialOf(R"(
        uniform float _Fade;
        vec4 Shade() {
            vec4 shade = texture(mainTexture, uv) * color * (1.0 - _Fade);
            return vec4(vec3(dot(shade.rgb, vec3(0.25, 0.5, 0.25))), shade.a);
        })");
    AddFigure({-120, -50});
    // The value goes to this renderer's own material, so the right figure, which also started from
    // gray, stays unfaded.
    AddFigure({0, -50}, gray).OwnMaterial()->SetFloat("_Fade", 0.5F);
    AddFigure({120, -50}, gray);

    const Picture picture = Screenshot("shader-gray");
    EXPECT_THAT(At(picture, {-120, -30}), IsColor(kCloak));
    // The cloak's gray is 0.25 * 0.8 + 0.5 * 0.2 + 0.25 * 0.2 = 0.35. A fade of 0.5 halves colour
    // and alpha together, which gives an even mix with the grass.
    EXPECT_THAT(At(picture, {0, -30}), IsColor(Lerp(kGrass, {0.35F, 0.35F, 0.35F}, 0.5F)));
    EXPECT_THAT(At(picture, {120, -30}), IsColor(Color{0.35F, 0.35F, 0.35F}));
}

TEST_F(Shaders, CircleMaskStaysWithTheWorldWhenItsNodeAndTheCameraMove) {
    const auto mask = MaterialOf(R"(
        uniform vec4 _Area1, _Area2;
        uniform float _EdgeBlurLength;
        float Outside(vec4 area) {
            return smoothstep(area.w - _EdgeBlurLength, area.w, distance(worldPosition.xy, area.xy));
        }
        vec4 Shade() { return vec4(0, 0, 0, 0.5) * Outside(_Area1) * Outside(_Area2); })");
    // x and y are the centre and w is the radius. With a blur of 10 the first circle is clear up
    // to 80 from its centre and fully dark from 90 on. The two factors are multiplied, so a pixel
    // is darkened only where it lies outside both circles.
    mask->SetVector("_Area1", {1000, 500, 0, 90});
    mask->SetVector("_Area2", {1130, 560, 0, 50});
    mask->SetFloat("_EdgeBlurLength", 10);
    AddFigure({1000, 450});
    AddQuad({-400, -400, 800, 800}, mask).GetNode().SetLocalPosition({900, 400, -1});
    camera.GetNode().SetLocalPosition({1040, 510, -100});

    const Picture picture = Screenshot("shader-circle-mask");
    // 75 from the first centre, hence clear. Measured in the quad's own coordinates the point
    // would be (25, 100), far outside both circles, and come out dark.
    EXPECT_THAT(At(picture, {925, 500}), IsColor(kGrass));
    EXPECT_THAT(At(picture, {1130, 595}), IsColor(kGrass));
    // 95 from the first centre and farther still from the second, so the full half-black applies.
    EXPECT_THAT(At(picture, {905, 500}), IsColor(Dimmed(kGrass, 0.5F)));
}

TEST_F(Shaders, TextureScrollsWithGameTime) {
    Picture stripes = test::SolidPicture({4, 1}, kWhite);
    stripes.Set(0, 0, kCloak);
    const auto flow = MaterialOf(R"(
        uniform vec2 _Speed;
        vec4 Shade() { return texture(mainTexture, uv - _Speed * time); })");
    // The coordinates go negative as time passes, so the texture has to repeat.
    flow->SetMainTexture(std::make_shared<Texture>("stripes", stripes, Filter::Nearest, Wrap::Repeat));
    flow->SetVector("_Speed", {0.5F, 0, 0, 0});
    AddQuad({-200, -20, 400, 40}, flow);
    // Each of the four texels covers 100 units. x = -150 is at u = 50 / 400 = 0.125, the middle of
    // the cloak-coloured texel, which leaves a quarter of a second of leeway at this speed.
    EXPECT_THAT(At(DrawFrame(), {-150, 0}), IsColor(kCloak));

    RunSeconds(3);
    const Picture picture = Screenshot("shader-scroll");
    // Three seconds shift u by 1.5: 0.125 becomes -1.375, which repeats to 0.625, a white texel.
    // At x = 50 u goes from 0.625 to -0.875, which repeats to 0.125.
    EXPECT_THAT(At(picture, {-150, 0}), IsColor(kWhite));
    EXPECT_THAT(At(picture, {50, 0}), IsColor(kCloak));
}

TEST_F(Shaders, SilhouettesFromASecondCameraAreLaidOnTheGround) {
    const auto shadows = std::make_shared<RenderTarget>("shadows", IVec2(512), PixelFormat::Alpha);
    Camera& light = AddPixelCamera();
    light.SetSize(256);
    // The low order draws this camera before the main one, so the shadows are ready when the
    // ground looks them up.
    light.SetOrder(-100);
    // With no layers the camera sees just the renderers chosen for it below.
    light.SetLayers({});
    light.SetTarget(shadows);
    light.SetReplacementMaterial(MaterialOf("vec4 Shade() { return vec4(texture(mainTexture, uv).a); }"));
    light.Choose(AddFigure({-140, -60}));
    light.Choose(AddFigure({-100, -60}));
    AddFigure({100, -60});

    // The ground looks its shadow up where a figure that stands at y = -60 would come between it and the sun.
    const auto projector = MaterialOf(R"(
        uniform sampler2D _ShadowTex;
        in vec2 shadowUv;
        vec4 Shade() { return vec4(0, 0, 0, 0.5 * texture(_ShadowTex, shadowUv).a); }
        #vertex
        uniform mat4 _WorldToLight;
        out vec2 shadowUv;
        void Place() {
            float height = (worldPosition.y + 60.0) * 2.0;
            shadowUv = (_WorldToLight * vec4(worldPosition.x - height, height - 60.0, 0, 1)).xy * 0.5 + 0.5;
        })");
    projector->SetTexture("_ShadowTex", shadows);
    projector->SetMatrix("_WorldToLight", light.WorldToView());
    // Below the figures, so that shadows darken the ground and not the cloaks.
    AddQuad({-240, -135, 480, 270}, projector).SetOrderInLayer(-1);

    const Picture picture = Screenshot("shader-shadow");
    EXPECT_THAT(At(picture, {-16, -18}), IsColor(Dimmed(kGrass, 0.5F))) << "a head";
    // This spot also lies in shadow, and would be dimmed if the quad were drawn over the figures.
    EXPECT_THAT(At(picture, {-120, -58}), IsColor(kCloak));
    EXPECT_THAT(At(picture, {-60, -45}), IsColor(Dimmed(kGrass, 0.5F)));
    EXPECT_THAT(At(picture, {184, -18}), IsColor(kGrass)) << "the figure that was not chosen";

    light.ClearChosen();
    EXPECT_THAT(At(DrawFrame(), {-16, -18}), IsColor(kGrass));
}

TEST_F(Shaders, VertexSectionMovesWhatIsDrawn) {
    // Splitting the source at the #vertex in the comment would put Shade into the wrong section.
    // Shade ignores the texture, so the whole sprite rectangle turns white, now from x = 70 to
    // 130.
    AddFigure({0, 0}, MaterialOf(R"(
        // Not yet the #vertex section.
        vec4 Shade() { return color; }
        #vertex
        void Place() { worldPosition.x += 100.0; })"));
    const Picture picture = DrawFrame();
    EXPECT_THAT(At(picture, {0, 20}), IsColor(kGrass));
    EXPECT_THAT(At(picture, {100, 20}), IsColor(kWhite));
}

TEST_F(Shaders, EffectReworksThePictureButNotWhatLaterCamerasAdd) {
    AddFigure({-100, -110});
    AddFigure({100, -110});
    AddFigure({170, 10}).GetNode().SetLayer(Layer::kUI);
    camera.SetLayers(Layer::kDefault);
    camera.SetEffect(MaterialOf(R"(
        vec4 Shade() {
            vec4 shade = texture(mainTexture, uv);
            return worldPosition.x > 0.0 ? shade.bgra : shade;
        })"));
    Camera& overlay = AddPixelCamera();
    overlay.SetLayers(Layer::kUI);
    // Without a clear colour the overlay keeps the picture that the first camera and its effect
    // have left.
    overlay.SetClearColor(std::nullopt);

    const Picture picture = Screenshot("shader-effect");
    EXPECT_THAT(At(picture, {-100, -90}), IsColor(kCloak));
    EXPECT_THAT(At(picture, {100, -90}), IsColor(Color{kCloak.b, kCloak.g, kCloak.r}));
    // On the half where red and blue are swapped, but drawn after the effect, so it keeps its
    // colours.
    EXPECT_THAT(At(picture, {170, 30}), IsColor(kCloak));
}

TEST_F(Shaders, BrokenShaderLogsOnceAndDrawsLikeTheDefault) {
    SpriteRenderer& renderer = AddFigure({0, 0});
    const std::pair<const char*, const char*> cases[] = {
        {"vec4 Shade() {\n return colour; }", ":2("},
        {"vec4 Shade() { return color; }\n#vertex\nvoid Place() { wind; }", ":3("},
        {"", "Shade"},
    };
    for (const auto& [source, hint] : cases) {
        renderer.SetSharedMaterial(MaterialOf(source));
        DrawFrame();
        // A second frame with the same shader must add no second error.
        EXPECT_THAT(At(DrawFrame(), {0, 20}), IsColor(kCloak));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Test/Shader does not compile"), HasSubstr(hint))));
    }
}

}  // namespace
}  // namespace engine
