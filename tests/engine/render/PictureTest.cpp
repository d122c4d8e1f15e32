/*
 * Checks that pictures survive encoding, and that damaged files, misplaced patches and senseless
 * sprite shapes are refused with the right kind of error. The PNG comes from the encoder itself
 * and the JPEG is assembled by hand. The damage cases cut or overwrite copies of these two files
 * and look for a phrase in the message.
 */
#include "engine/support/ScreenTest.h"
#include "support/Hex.h"
#include "support/Raises.h"

namespace engine {
namespace {

using sulo::ErrorKind;
using test::Raises;

/// One block of 8x8 pixels in the gray 200.
sulo::Bytes MakeJpeg() {
    const std::string quantization = "FFDB0043 00" + std::string(128, '1');
    const std::string frame = "FFC0000B 08 0008 0008 01 011100";
    const std::string dcCodes = "FFC40014 00 01" + std::string(30, '0') + "06";
    const std::string acCodes = "FFC40014 10 01" + std::string(30, '0') + "00";
    const std::string scan = "FFDA0008 01 0100 003F00 44";
    return test::Hex("FFD8" + quantization + frame + dcCodes + acCodes + scan + "FFD9");
}

Picture MakeRamp() {
    Picture picture({5, 3});
    // The factors keep each channel within a byte: i = 14 lands at (4, 2) with blue 98 and alpha
    // 238. Pixel 0 has alpha 0 but green 255, so losing the colour of transparent pixels would
    // show.
    for (std::uint8_t i = 0; i < 15; ++i) picture.Set(i % 5, i / 5, Color32(i, 255 - i, 7 * i, 17 * i));
    return picture;
}

sulo::Bytes Overwritten(sulo::Bytes file, std::size_t offset, std::string_view hex) {
    std::ranges::copy(test::Hex(hex), file.begin() + static_cast<std::ptrdiff_t>(offset));
    return file;
}

TEST(Pictures, PngKeepsEveryByteAndJpegIsOpaque) {
    const Picture ramp = MakeRamp();
    const Picture decoded = Picture::Decode(ramp.EncodePng());
    EXPECT_EQ(decoded.Size(), ramp.Size());
    EXPECT_TRUE(std::ranges::equal(decoded.Pixels(), ramp.Pixels()));

    EXPECT_THAT(Picture::Decode(MakeJpeg()).At(7, 7), test::IsColor({200, 200, 200, 255}));
}

TEST(Pictures, DamagedFileSaysWhatIsWrong) {
    const sulo::Bytes png = MakeRamp().EncodePng();
    const sulo::Bytes jpeg = MakeJpeg();
    // The height starts 5 bytes into the frame segment, after marker, length and precision. The
    // component count comes 4 bytes later, behind height and width.
    const std::size_t jpegSize = sulo::AsText(jpeg).find("\xFF\xC0") + 5;
    // In a PNG the width starts at byte 16, after the signature, a chunk length and a chunk type.
    // 0x2000 is 8192.
    const std::pair<sulo::Bytes, const char*> cases[] = {
        {{}, "neither PNG nor JPEG"},
        {{png.begin(), png.begin() + 20}, "cut short"},
        {{png.begin(), png.end() - 30}, "data is damaged"},
        {Overwritten(png, 50, "FFFFFFFF"), "data is damaged"},
        {Overwritten(png, 16, "FFFFFFFF"), "4294967295x3 pixels"},
        {Overwritten(png, 16, "00002000 00002000"), "too short for 8192x8192"},
        {{jpeg.begin(), jpeg.end() - 4}, "cut short"},
        {Overwritten(jpeg, 2, "0000"), "header is damaged"},
        {Overwritten(jpeg, jpegSize, "2000 2000"), "too short for 8192x8192"},
        {Overwritten(jpeg, jpegSize + 4, "09"), "data is damaged"},
    };
    for (const auto& damaged : cases) {
        EXPECT_THAT([&] { Picture::Decode(damaged.first); }, Raises(ErrorKind::Data, damaged.second));
    }
}

TEST(Textures, PatchThatDoesNotFitIsRefused) {
    Texture texture("page", Picture({4, 4}));
    // On a 4x4 texture the 2x2 patch at x = 3 would end at 5. With INT_MAX, a check that adds the
    // height to the place would overflow.
    for (const IVec2 place : {IVec2(-1, 0), IVec2(3, 0), IVec2(0, INT_MAX)}) {
        EXPECT_THAT([&] { texture.Write(place, Picture({2, 2})); }, Raises(ErrorKind::InvalidArgument));
    }
    EXPECT_THAT([&] { texture.Write({0, 0}, Picture({5, 1})); }, Raises(ErrorKind::InvalidArgument));
    EXPECT_THAT(
        [&] {
            texture.Write({0, 0}, Picture({1, 1}, PixelFormat::Alpha));
        },
        Raises(ErrorKind::InvalidArgument));
}

TEST(Sprites, TrimmedSpriteKeepsItsUntrimmedMeasures) {
    const auto texture = std::make_shared<Texture>("sheet", Picture({128, 64}));
    const Sprite sprite("panel", texture,
                        {.region = {32, 16, 32, 32}, .border = {10, 8, 1, 8}, .padding = {2, 0, 6, 4}});
    EXPECT_EQ(sprite.Size(), Vec2(40, 36));
    EXPECT_EQ(sprite.DrawnArea(), (Rect{-18, -18, 32, 32}));
    EXPECT_EQ(sprite.OuterUv(), (Rect{0.25F, 0.25F, 0.25F, 0.5F}));
    // Borders count from the untrimmed edge, so padding comes off them first: left 32 + 10 - 2 =
    // 40, top 48 - (8 - 4) = 44. On the right the border of 1 lies within the padding of 6, so the
    // edge stays at 64 / 128.
    EXPECT_EQ(sprite.InnerUv(), Rect::FromCorners({40.0F / 128, 24.0F / 64}, {0.5F, 44.0F / 64}));

    const Sprite::Shape senseless[] = {
        {.region = {100, 0, 29, 1}}, {.pivot = Vec2(NAN)}, {.padding = {0, -1, 0, 0}}, {.pixelsPerUnit = 0}};
    for (const Sprite::Shape& shape : senseless) {
        EXPECT_THAT([&] { return Sprite("bad", texture, shape); }, Raises(ErrorKind::Data, "The sprite bad"));
    }
}

}  // namespace
}  // namespace engine
