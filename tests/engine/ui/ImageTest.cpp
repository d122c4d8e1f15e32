/*
 * Draws one image of 200 by 80 units in simple, sliced and filled mode and reads single pixels
 * back as letters, so that a whole case fits in one short string. The framed sprite has a red rim
 * and a green middle, which show how it was stretched or cut. Each sampling draws a new frame and
 * so sees the settings made just before.
 */
#include "engine/support/UiTest.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using test::PixelAt;

class ImageTest : public test::UiTest {
protected:
    /// Eight pixels square: a red rim two pixels wide around green.
    static std::shared_ptr<Sprite> Framed(const Sprite::Shape& shape) {
        Picture picture = test::SolidPicture({8, 8}, {255, 0, 0, 255});
        for (int i = 0; i < 16; ++i) picture.Set(2 + i % 4, 2 + i / 4, {0, 255, 0, 255});
        return std::make_shared<Sprite>("framed", std::make_shared<Texture>("framed", picture, Filter::Nearest), shape);
    }

    /// A letter for the pixel at each point: r, g, w or '.' for none.
    std::string Sample(std::initializer_list<Vec2> points) {
        const Picture picture = DrawFrame();
        std::string letters;
        for (const Vec2 point : points) {
            const Color32 color = PixelAt(picture, point);
            letters += ".rgw"[(color.r > 128 ? 1 : 0) + (color.g > 128 ? 2 : 0)];
        }
        return letters;
    }

    Image& image = Add<Image>(root, "image", {0, 0, 200, 80});
};

TEST_F(ImageTest, ASimpleOneStretchesUnlessItKeepsItsAspect) {
    const std::initializer_list<Vec2> across{{10, 40}, {55, 40}, {70, 40}, {100, 40}, {145, 40}};
    image.SetSprite(Framed({}));
    EXPECT_EQ(Sample(across), "rgggg");
    image.SetKeepsAspect(true);
    // With its aspect kept the square sprite is 80 wide and centred, from 60 to 140, so 10, 55 and
    // 145 fall outside.
    EXPECT_EQ(Sample(across), "..rg.");

    image.SetKeepsAspect(false);
    image.SetSprite(Framed({.padding = {8, 0, 0, 0}}));
    EXPECT_EQ(Sample(across), "...rg");
}

TEST_F(ImageTest, ASlicedOneKeepsItsBorderUntilItNoLongerFits) {
    image.SetSprite(Framed({.border = Vec4(2), .pixelsPerUnit = 20}));
    image.SetMode(Image::Mode::Sliced);
    EXPECT_EQ(Sample({{9, 40}, {10, 40}, {189, 40}, {190, 40}, {100, 69}, {100, 70}}), "rggrgr");

    image.GetRectNode().SetWidth(12);
    // Two borders of 10 need 20 units but have 12, so they shrink to 6 each and no green is left.
    EXPECT_EQ(Sample({{93, 40}, {94, 40}, {100, 40}, {105, 40}, {106, 40}}), ".rrr.");
}

TEST_F(ImageTest, AFilledOneShowsThePartThatIsReached) {
    using enum Image::Fill;
    const struct {
        Image::Fill fill;
        float amount;
        std::string_view corners;
    } cases[] = {
        {FromLeft, 0.3F, "..ww"},  {FromRight, 0.3F, "ww.."},  {FromBottom, 0.3F, ".ww."},
        {FromTop, 0.3F, "w..w"},   {Clockwise, 0.2F, "w..."},  {Clockwise, 0.7F, "www."},
        {Clockwise, 7.0F, "wwww"}, {Clockwise, -1.0F, "...."}, {CounterClockwise, 0.45F, "..ww"},
    };
    image.SetMode(Image::Mode::Filled);
    // The corners go clockwise from the top right, at about 70, 110, 250 and 290 degrees from the
    // top; 0.7 of a turn is 252 degrees and misses just the last.
    for (const auto& [fill, amount, corners] : cases) {
        image.SetFill(fill);
        image.SetFillAmount(amount);
        EXPECT_EQ(Sample({{195, 75}, {195, 5}, {5, 5}, {5, 75}}), corners) << static_cast<int>(fill) << ' ' << amount;
    }

    // The sprite is cut, not squeezed.
    image.SetSprite(Framed({}));
    image.SetFill(FromLeft);
    image.SetFillAmount(0.5F);
    // Squeezed into 100 units, the sprite would be green at 45 and red at 99.
    EXPECT_EQ(Sample({{45, 40}, {55, 40}, {99, 40}, {100, 40}}), "rgg.");
}

}  // namespace
}  // namespace engine
