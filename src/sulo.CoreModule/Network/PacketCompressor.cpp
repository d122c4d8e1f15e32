/*
 * Looks compressors up by name and passes the buffers on to the one found. Encode and Decode share
 * the table that SetCompressor changes, and answer cantFindCompressor for a name without an entry.
 */
#include "sulo.CoreModule/Network/PacketCompressor.h"

#include <map>

#include "sulo.CoreModule/Network/LZ4Compressor.h"

namespace sulo::PacketCompressor {
namespace {

using Compressors = std::map<std::string, std::shared_ptr<ICompressor>, std::less<>>;

Compressors& CompressorDic() {
    // Built at the first call, so it is ready however early that comes.
    static Compressors compressors{{"lz4", LZ4Compressor::Instance()}};
    return compressors;
}

}  // namespace

void SetCompressor(std::string compression, std::shared_ptr<ICompressor> c) {
    // Replaces an entry of the same name, "lz4" included; a null pointer makes the name count as
    // unknown.
    CompressorDic().insert_or_assign(std::move(compression), std::move(c));
}

std::shared_ptr<ICompressor> TryGetCompressor(std::string_view compression) {
    const auto entry = CompressorDic().find(compression);
    return entry == CompressorDic().end() ? nullptr : entry->second;
}

ResultCode Encode(std::string_view compression, ByteBuffer& src, ByteBuffer& dst) {
    const auto compressor = TryGetCompressor(compression);
    return compressor ? compressor->Encode(src, dst) : ResultCode::cantFindCompressor;
}

ResultCode Decode(std::string_view compression, ByteBuffer& src, ByteBuffer& dst) {
    const auto compressor = TryGetCompressor(compression);
    return compressor ? compressor->Decode(src, dst) : ResultCode::cantFindCompressor;
}

}  // namespace sulo::PacketCompressor
