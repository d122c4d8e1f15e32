#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/support/WorldTest.h"

namespace engine {

void PrintTo(const Color32& color, std::ostream* stream);

}  // namespace engine

namespace test {

/// A world with a screen. Frames are not drawn, and no window opens, until the test asks for a picture.
class ScreenTest : public WorldTest {
protected:
    explicit ScreenTest(engine::IVec2 size = engine::Screen::kDefaultSize) : screen(size) {}

    /// A camera that looks at the origin, on which a world unit is one pixel.
    engine::Camera& AddPixelCamera();

    /// An offscreen one, opened at the first call.
    engine::Window& GetWindow();
    /// Runs a frame and draws it.
    engine::Picture DrawFrame();
    /// DrawFrame, saved as build/screens/NAME.png.
    engine::Picture Screenshot(std::string_view name);

    engine::Screen screen;

private:
    std::optional<engine::Window> mWindow;
};

/// The pixel at a screen point, which counts from the bottom-left corner.
engine::Color32 PixelAt(const engine::Picture& picture, engine::Vec2 point);
/// EXPECT_THAT(PixelAt(picture, point), IsColor(kWhite)); the tolerance is in 255ths.
testing::Matcher<engine::Color32> IsColor(engine::Color32 expected, int tolerance = 2);

engine::Picture SolidPicture(engine::IVec2 size, engine::Color32 color);
/// All of the picture, at one pixel a unit.
std::shared_ptr<engine::Sprite> SpriteOf(engine::Picture picture, engine::Filter filter = engine::Filter::Linear);

}  // namespace test
