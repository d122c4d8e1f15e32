/*
 * Packs the unread bytes of one buffer into another with LZ4, and unpacks them again. Encode and
 * EncodeHC differ just in the function that they hand to EncodeWith. Both directions let LZ4 write
 * straight into the target's spare room and count those bytes with WriteSpace after success, so a
 * failed block is not appended.
 */
#include "sulo.CoreModule/Network/LZ4Compressor.h"

#include <lz4.h>
#include <lz4hc.h>

namespace sulo {
namespace {

using PacketCompressor::ResultCode;

constexpr int kLengthSize = 3;

char* FreeSpace(ByteBuffer& buffer, int size) {
    buffer.EnsureSpace(size);
    return reinterpret_cast<char*>(buffer.GetWritableBuff().data());
}

int CompressTightly(const char* source, char* target, int size, int capacity) {
    return LZ4_compress_HC(source, target, size, capacity, LZ4HC_CLEVEL_DEFAULT);
}

ResultCode EncodeWith(int (*compress)(const char*, char*, int, int), const ByteBuffer& src, ByteBuffer& dst) {
    const std::string_view plain = AsText(src.GetReadableBuff());
    const int size = static_cast<int>(plain.size());
    dst.WriteInt24(size);

    const int capacity = LZ4_compressBound(size);
    const int packedSize = compress(plain.data(), FreeSpace(dst, capacity), size, capacity);
    if (packedSize <= 0) return ResultCode::internalError;
    // The three length bytes count too: for 100 plain bytes, a block of 96 is kept and one of 97
    // is not.
    if (packedSize >= size - kLengthSize) return ResultCode::withoutCompression;
    dst.WriteSpace(packedSize);
    return ResultCode::success;
}

}  // namespace

const std::shared_ptr<LZ4Compressor>& LZ4Compressor::Instance() {
    static const auto instance = std::make_shared<LZ4Compressor>();
    return instance;
}

ResultCode LZ4Compressor::Encode(ByteBuffer& src, ByteBuffer& dst) {
    return EncodeWith(LZ4_compress_default, src, dst);
}

ResultCode LZ4Compressor::EncodeHC(ByteBuffer& src, ByteBuffer& dst) {
    return EncodeWith(CompressTightly, src, dst);
}

ResultCode LZ4Compressor::Decode(ByteBuffer& src, ByteBuffer& dst) {
    const int size = src.ReadInt24();
    const std::string_view block = AsText(src.GetReadableBuff());
    // The announced size is also the output limit, so a block that unpacks to more gives a
    // negative result; one that unpacks to less fails the comparison below.
    const int decoded = LZ4_decompress_safe(block.data(), FreeSpace(dst, size), static_cast<int>(block.size()), size);
    if (decoded <= 0 || decoded != size) return ResultCode::internalError;
    dst.WriteSpace(size);
    return ResultCode::success;
}

}  // namespace sulo
