#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "sulo.CoreModule/ByteBuffer.h"

/// Compressors by name; "lz4" is there from the start. For the main thread only.
namespace sulo::PacketCompressor {

enum class ResultCode : std::int32_t {
    success = 0,
    cantFindCompressor = 1,
    internalError = 2,
    withoutCompression = 4,
    outBuffSizeNotEnough = 5,
};

/// Both calls append what they make of the unread bytes of `src` to `dst`.
class ICompressor {
public:
    virtual ~ICompressor() = default;

    virtual ResultCode Encode(ByteBuffer& src, ByteBuffer& dst) = 0;
    virtual ResultCode Decode(ByteBuffer& src, ByteBuffer& dst) = 0;
};

void SetCompressor(std::string compression, std::shared_ptr<ICompressor> c);
/// Null for an unknown name.
std::shared_ptr<ICompressor> TryGetCompressor(std::string_view compression);

ResultCode Encode(std::string_view compression, ByteBuffer& src, ByteBuffer& dst);
ResultCode Decode(std::string_view compression, ByteBuffer& src, ByteBuffer& dst);

}  // namespace sulo::PacketCompressor
