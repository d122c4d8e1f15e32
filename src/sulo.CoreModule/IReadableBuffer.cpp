/*
 * Builds the typed little-endian reads on the virtual GetReadableBuff and Skip. They go through
 * Take, which checks the length before it moves the cursor. What differs is the error kind for a
 * short buffer: ReadByte, ReadBytes and the remaining reads each report their own.
 */
#include "sulo.CoreModule/IReadableBuffer.h"

#include <algorithm>

#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace sulo {
namespace {

[[noreturn]] void FailShort(ErrorKind kind, std::size_t count, std::size_t available) {
    throw Error(kind, Format("Cannot read {0} bytes: {1} are left", count, available));
}

ByteView Take(IReadableBuffer& buffer, std::size_t count, ErrorKind whenShort) {
    // The view is fetched before Skip, since afterwards these bytes no longer count as unread.
    const ByteView unread = buffer.GetReadableBuff();
    if (count > unread.size()) FailShort(whenShort, count, unread.size());
    buffer.Skip(static_cast<std::ptrdiff_t>(count));
    return unread.first(count);
}

template <std::size_t Size>
std::uint64_t ReadLittleEndian(IReadableBuffer& buffer) {
    const ByteView bytes = Take(buffer, Size, ErrorKind::EndOfData);
    std::uint64_t value = 0;
    // The bytes 34 12 (hex) give 0x34 | 0x12 << 8 = 0x1234. Each byte is widened to 64 bits first,
    // because the eighth is shifted by 56.
    for (std::size_t i = 0; i < Size; ++i) value |= std::uint64_t{bytes[i]} << 8 * i;
    return value;
}

}  // namespace

std::uint8_t IReadableBuffer::ReadByte() {
    return Take(*this, 1, ErrorKind::IndexOutOfRange)[0];
}

std::int16_t IReadableBuffer::ReadInt16() {
    return static_cast<std::int16_t>(ReadLittleEndian<2>(*this));
}

std::int32_t IReadableBuffer::ReadInt24() {
    // FF FF FF gives 16,777,215, not -1.
    return static_cast<std::int32_t>(ReadLittleEndian<3>(*this));
}

std::int32_t IReadableBuffer::ReadInt32() {
    return static_cast<std::int32_t>(ReadLittleEndian<4>(*this));
}

std::int64_t IReadableBuffer::ReadInt64() {
    return static_cast<std::int64_t>(ReadLittleEndian<8>(*this));
}

void IReadableBuffer::Read(ByteSpan buffer) {
    std::ranges::copy(Take(*this, buffer.size(), ErrorKind::EndOfData), buffer.begin());
}

ByteView IReadableBuffer::ReadBytes(std::size_t count) {
    return Take(*this, count, ErrorKind::ArgumentOutOfRange);
}

}  // namespace sulo
