/*
 * Packs and unpacks LZMA containers in memory and through files, and compares them with streams
 * from other encoders. A container is a 9-byte header, made of a properties byte, the dictionary
 * size and the plain length (both little-endian), followed by the raw stream. Damaged containers
 * must fail without touching the caller's output.
 */
#include <random>

#include <gmock/gmock.h>
#include <lzma.h>

#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/LZMAHelper.h"
#include "support/Hex.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

namespace sulo::LZMAHelper {
namespace {

using test::Hex;

/// "hello hello hello" from another encoder, with an end marker.
const std::string kHelloStream = "00341949ee8de94f7f35c5a3ffff78a40000";

// The generator keeps its default seed, so equal sizes give equal bytes; the file round trip
// compares two separate calls.
Bytes Noise(std::size_t size) {
    std::minstd_rand random;
    Bytes bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random() >> 8);
    return bytes;
}

TEST(LZMAHelper, UnpacksAContainerAmongOtherBytes) {
    Bytes output{'>'};
    // Output is appended after the '>' already there, and the result counts the new bytes alone:
    // 0x11 = 17. The trailing AABB is ignored.
    EXPECT_EQ(Decompress(Hex("5D 00008000 11000000" + kHelloStream + "AABB"), output), 17U);
    EXPECT_EQ(AsText(output), ">hello hello hello");
    EXPECT_EQ(Decompress(Hex("5D 00004000 00000000")), Bytes());
}

TEST(LZMAHelper, PacksWhatItUnpacks) {
    Bytes large = Noise(3000);
    large.resize(0x110000);
    for (const auto& [plain, header] : {std::pair{Bytes(), "5D 00004000 00000000"}, {large, "5D 00004000 00001100"}}) {
        const Bytes packed = Compress(plain);
        EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 9), Hex(header));
        EXPECT_TRUE(Decompress(packed) == plain);
    }

    const test::TempFolder folder;
    WriteFile(folder / "plain", Noise(100));
    Compress(folder / "plain", folder / "packed");
    EXPECT_EQ(Decompress(folder / "packed", folder / "unpacked"), 100U);
    EXPECT_EQ(ReadFile(folder / "unpacked"), Noise(100));
}

// The echo lies 5 MiB behind its source, out of reach of the 4 MiB dictionary that Compress writes
// in its header. The decoder must therefore take the 8 MiB from this header. The length field
// E8035000 is 0x5003E8, which is 5 MiB + 1000.
TEST(LZMAHelper, AStreamThatNeedsALargeDictionaryGetsIt) {
    const Bytes echo = Noise(1000);
    Bytes plain = echo;
    plain.resize(5 << 20);
    plain.insert(plain.end(), echo.begin(), echo.end());

    lzma_options_lzma options{};
    lzma_lzma_preset(&options, 1);
    options.dict_size = 8 << 20;
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    Bytes packed = Hex("5D 00008000 E8035000");
    std::size_t size = packed.size();
    packed.resize(10000);
    ASSERT_EQ(lzma_raw_buffer_encode(filters, nullptr, plain.data(), plain.size(), packed.data(), &size, packed.size()),
              LZMA_OK);
    ASSERT_LT(size, 2500U) << "the echo must be a match";
    EXPECT_TRUE(Decompress(packed) == plain);
}

// The cases include a header one byte short, a stream cut after 7 of its 18 bytes, and a length of
// 18 for 17 bytes of text. Where the header claims about 2 GiB, the capacity check shows that the
// claim is not reserved in advance.
TEST(LZMAHelper, ADamagedContainerIsADataErrorAndCostsLittleMemory) {
    const std::string cases[] = {
        "",
        "5D 00004000 000000",
        "5D 00004000 FFFFFFFF" + kHelloStream,
        "5D 00004000 11000000" + kHelloStream.substr(0, 14),
        "5D 00004000 12000000" + kHelloStream,
        "5D FFFFFFFF FFFFFF7F" + kHelloStream,
        "FF 00004000 11000000" + kHelloStream,
    };
    for (const std::string& hex : cases) {
        Bytes output{'>'};
        EXPECT_THAT([&] { Decompress(Hex(hex), output); }, test::Raises(ErrorKind::Data)) << hex;
        EXPECT_EQ(AsText(output), ">");
        EXPECT_LT(output.capacity(), 1U << 20);
    }
}

}  // namespace
}  // namespace sulo::LZMAHelper
