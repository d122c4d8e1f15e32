#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleWriter.h"
#include "engine/render/Material.h"
#include "engine/support/UiTest.h"
#include "engine/ui/Image.h"
#include "gameCore/ui/UIAreaMask.h"
#include "packer/ui/AreaMaskArt.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace packer {
namespace {

using engine::Color32;
using engine::Vec2;

/// A pale map picture of 400 × 300 in the middle of the screen, with the built-in safe-circle mask over it.
class AreaMaskArtTest : public test::UiTest {
protected:
    AreaMaskArtTest() : library(Write(folder)) {
        Add<engine::Image>(root, "picture", {440, 210, 400, 300}).SetColor({0.8F, 0.8F, 0.8F, 1});
        mask = &Add<game::UIAreaMask>(root, "mask", {440, 210, 400, 300});
    }

    static std::filesystem::path Write(const test::TempFolder& folder) {
        engine::BundleWriter writer{std::string(engine::AssetLibrary::kBuiltInName)};
        ui::WriteAreaMasks(writer);
        const std::filesystem::path path = folder / "builtin.bundle";
        sulo::WriteFile(path, writer.Write());
        return path;
    }

    test::TempFolder folder;
    engine::AssetLibrary library;
    game::UIAreaMask* mask = nullptr;
};

TEST_F(AreaMaskArtTest, TheGroundOutsideTheSafeCirclesTurnsRedAndInsideStaysAsItIs) {
    ASSERT_NE(game::UIAreaMask::TemplateMaterial(), nullptr);
    // Each mask draws with a copy of its own, which has the blur length.
    EXPECT_NE(mask->GetMaterial(), game::UIAreaMask::TemplateMaterial());
    EXPECT_FLOAT_EQ(mask->GetMaterial()->GetFloat(game::UIAreaMask::kShaderParamEdgeBlur), 10);
    mask->Begin();
    mask->Push(100, 150, 60);
    mask->Push(300, 150, 40);
    mask->Finish();
    const engine::Picture picture = Screenshot("minimap-safe-circles");
    const Color32 inside = test::PixelAt(picture, {540, 360});
    const Color32 outside = test::PixelAt(picture, {640, 250});
    EXPECT_THAT(inside, test::IsColor({204, 204, 204, 255}, 3));
    EXPECT_GT(outside.r, outside.g + 60);
    EXPECT_LT(outside.g, 150);
    // Each circle's edge is drawn as a bright line.
    const Color32 rim = test::PixelAt(picture, {540 + 60, 360});
    EXPECT_GT(int{rim.r} + rim.g, int{outside.r} + outside.g);
}

}  // namespace
}  // namespace packer
