#pragma once

#include "sulo.CoreModule/Network/PacketCompressor.h"

namespace sulo {

/// Writes the plain length in three bytes, and then one LZ4 block. When that would save nothing, the length stands
/// alone and the result is withoutCompression.
class LZ4Compressor final : public PacketCompressor::ICompressor {
public:
    using ResultCode = PacketCompressor::ResultCode;

    static const std::shared_ptr<LZ4Compressor>& Instance();

    ResultCode Encode(ByteBuffer& src, ByteBuffer& dst) override;
    /// Slower and tighter, in the same format.
    ResultCode EncodeHC(ByteBuffer& src, ByteBuffer& dst);
    ResultCode Decode(ByteBuffer& src, ByteBuffer& dst) override;
};

}  // namespace sulo
