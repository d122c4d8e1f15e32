/*
 * Draws a scene into an offscreen window and compares pixels of the resulting picture.
 * AddPixelCamera and SpriteOf both make one unit a pixel, so tests can state positions in pixels.
 */
#include "engine/support/ScreenTest.h"

#include "sulo.CoreModule/Files.h"

// GoogleTest finds this by the argument's namespace, so it must be in `engine`. The unary plus
// prints the channels as numbers instead of characters.
void engine::PrintTo(const Color32& color, std::ostream* stream) {
    *stream << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

namespace test {

using namespace engine;

namespace {

// The channel that is furthest off decides: with a tolerance of 3, a difference of 3 passes and 4
// fails.
MATCHER_P2(IsNear, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

}  // namespace

Camera& ScreenTest::AddPixelCamera() {
    auto& camera = AddRoot("camera").AddComponent<Camera>();
    camera.GetNode().SetLocalPosition({0, 0, -100});
    camera.SetSize(static_cast<float>(screen.Size().y) / 2);
    return camera;
}

Window& ScreenTest::GetWindow() {
    // Created at first use and kept for later calls.
    if (!mWindow) mWindow.emplace("test", Window::Mode::Offscreen).SetDrawsFrames(false);
    return *mWindow;
}

Picture ScreenTest::DrawFrame() {
    RunFrames();
    return GetWindow().Screenshot();
}

Picture ScreenTest::Screenshot(std::string_view name) {
    Picture picture = DrawFrame();
    sulo::WriteFile(std::filesystem::path(DAVO_SCREENS_DIR) / (std::string(name) + ".png"), picture.EncodePng());
    return picture;
}

Color32 PixelAt(const Picture& picture, Vec2 point) {
    const IVec2 pixel = glm::floor(point);
    // Points count upwards from the bottom, rows downwards from the top: at height 100, y = 0.5 is
    // row 99.
    return picture.At(pixel.x, picture.Size().y - 1 - pixel.y);
}

testing::Matcher<Color32> IsColor(Color32 expected, int tolerance) {
    return IsNear(expected, tolerance);
}

Picture SolidPicture(IVec2 size, Color32 color) {
    Picture picture(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.Set(x, y, color);
    }
    return picture;
}

std::shared_ptr<Sprite> SpriteOf(Picture picture, Filter filter) {
    return std::make_shared<Sprite>("sprite", std::make_shared<Texture>("texture", std::move(picture), filter),
                                    Sprite::Shape{.pixelsPerUnit = 1});
}

}  // namespace test
