/*
 * Builds the typed writes on WriteSpace, which is asked once for the full length, so a failure
 * there comes before any byte is stored.
 */
#include "sulo.CoreModule/IWritableBuffer.h"

#include <algorithm>

namespace sulo {
namespace {

template <std::size_t Size>
void WriteLittleEndian(IWritableBuffer& buffer, std::int64_t value) {
    const ByteSpan bytes = buffer.WriteSpace(Size);
    // The cast keeps the lowest byte of each shifted value and so drops higher bits: -2 written as
    // two bytes gives FE FF, and 0x12345 gives 45 23.
    for (std::size_t i = 0; i < Size; ++i) bytes[i] = static_cast<std::uint8_t>(value >> 8 * i);
}

}  // namespace

void IWritableBuffer::WriteByte(std::uint8_t val) {
    WriteLittleEndian<1>(*this, val);
}

void IWritableBuffer::WriteInt16(std::int32_t val) {
    WriteLittleEndian<2>(*this, val);
}

void IWritableBuffer::WriteInt24(std::int32_t val) {
    WriteLittleEndian<3>(*this, val);
}

void IWritableBuffer::WriteInt32(std::int32_t val) {
    WriteLittleEndian<4>(*this, val);
}

void IWritableBuffer::WriteInt64(std::int64_t val) {
    WriteLittleEndian<8>(*this, val);
}

void IWritableBuffer::Write(ByteView bytes) {
    std::ranges::copy(bytes, WriteSpace(bytes.size()).begin());
}

}  // namespace sulo
