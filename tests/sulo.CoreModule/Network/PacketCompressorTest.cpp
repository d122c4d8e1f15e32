/*
 * Round-trips data through the lz4 packet compressor, found by name or used directly, and checks
 * the result codes for failures. A compressed packet is a 3-byte little-endian plain length
 * followed by an LZ4 block.
 */
#include <gmock/gmock.h>

#include "sulo.CoreModule/Network/LZ4Compressor.h"
#include "support/Hex.h"

namespace sulo::PacketCompressor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(PacketCompressor, Lz4WritesTheLengthAndABlock) {
    const Bytes zeros(1000);
    for (const bool isTight : {false, true}) {
        ByteBuffer plain(zeros, 0, zeros.size());
        ByteBuffer packed;
        ByteBuffer unpacked;
        ASSERT_EQ(isTight ? LZ4Compressor::Instance()->EncodeHC(plain, packed) : Encode("lz4", plain, packed),
                  ResultCode::success);
        // 1000 is 0x0003E8, lowest byte first.
        EXPECT_THAT(packed.GetAllReadBuff().first(3), ElementsAre(0xE8, 0x03, 0x00));
        EXPECT_EQ(Decode("lz4", packed, unpacked), ResultCode::success);
        EXPECT_THAT(unpacked.GetAllReadBuff(), ElementsAreArray(zeros));
    }
}

TEST(PacketCompressor, ReportsWhatItCannotDo) {
    ByteBuffer src;
    ByteBuffer dst;
    src.WriteInt32(0);
    EXPECT_EQ(Encode("zip", src, dst), ResultCode::cantFindCompressor);
    // Four bytes cannot shrink, so the block is not kept and dst holds just the length.
    EXPECT_EQ(Encode("lz4", src, dst), ResultCode::withoutCompression);
    EXPECT_THAT(dst.GetAllReadBuff(), ElementsAre(4, 0, 0));

    // The first two blocks each hold two literals, "ab", against announced lengths of 3 and 1; the
    // third promises a run of literals that never comes.
    for (const char* damaged : {"030000 20 6162", "010000 20 6162", "030000 FF"}) {
        src.Clear();
        src.Write(test::Hex(damaged));
        EXPECT_EQ(Decode("lz4", src, dst), ResultCode::internalError) << damaged;
    }
}

}  // namespace
}  // namespace sulo::PacketCompressor
