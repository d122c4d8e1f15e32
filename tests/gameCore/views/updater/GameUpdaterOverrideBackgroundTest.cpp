/*
 * Checks that a picture shipped with the package replaces the background of the updater's scene. A
 * component added while the file is absent changes nothing; once the file exists it fills the
 * scene's image or, lacking one, adds an image to its own node.
 */
#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/support/WorldTest.h"
#include "gameCore/views/updater/GameUpdaterOverrideBackground.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace game {
namespace {

class GameUpdaterOverrideBackgroundTest : public test::WorldTest {
protected:
    void ShipPicture(engine::IVec2 size) {
        sulo::WriteFile(device.ShippedFolder() / GameUpdaterOverrideBackground::kPictureName,
                        engine::Picture(size).EncodePng());
    }

    test::TempFolder folder;
    // Declared after folder, which its paths are built from.
    engine::Device device{{.dataFolder = folder / "data", .programFile = folder / "bin/davo"}};
};

TEST_F(GameUpdaterOverrideBackgroundTest, ThePackagesPictureTakesThePlaceOfTheScenesOwn) {
    auto& node = AddRoot("background");
    auto& cover = node.AddComponent<GameUpdaterOverrideBackground>();
    // Has to be checked before ShipPicture, since the component already looks for the file when it
    // is added.
    EXPECT_FALSE(cover.backgroundImage) << "a package without the picture changes nothing";
    EXPECT_EQ(node.GetComponent<engine::Image>(), nullptr);

    ShipPicture({40, 30});
    auto& own = node.AddComponent<engine::Image>();
    cover.backgroundImage = &own;
    cover.TryOverrideBackgroundImage();
    ASSERT_NE(own.GetSprite(), nullptr);
    EXPECT_EQ(own.GetSprite()->Size(), engine::Vec2(40, 30));
    // The pivot is the middle of the picture, half of 40 x 30.
    EXPECT_EQ(own.GetSprite()->Pivot(), engine::Vec2(20, 15));

    // Without an image of the scene's, it brings its own, which keeps the picture's shape.
    auto& bare = AddRoot("bare").AddComponent<GameUpdaterOverrideBackground>();
    ASSERT_TRUE(bare.backgroundImage);
    EXPECT_EQ(&bare.backgroundImage->GetNode(), &bare.GetNode());
    EXPECT_NE(bare.backgroundImage->GetSprite(), nullptr);
}

}  // namespace
}  // namespace game
