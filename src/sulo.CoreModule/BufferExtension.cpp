/*
 * Encodes and decodes message fields over an abstract reader or writer. Single values become one
 * integer or byte call on the buffer, with floats passing through integers of their encoded width,
 * while a text is a counted block of bytes. Arrays come in two forms: the counted one puts a
 * 16-bit count first, the fixed one takes its length from the caller's span. Arrays of plain
 * numbers move as one memory block, but texts and half floats go one by one. Nothing in the stream
 * marks a field's type, so both sides must use matching calls in the same order.
 */
#include "sulo.CoreModule/BufferExtension.h"

#include <algorithm>
#include <bit>

#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace sulo::BufferExtension {
namespace {

// On a big-endian machine the block copies below would reverse the bytes of each number, so the
// build stops there instead.
static_assert(std::endian::native == std::endian::little, "arrays of numbers are copied as they lie in memory");

// Views the elements as raw bytes without copying; writing through the result changes the
// elements, and the view lasts no longer than they do.
template <class T>
ByteSpan BytesOf(std::span<T> values) {
    return {reinterpret_cast<std::uint8_t*>(values.data()), values.size_bytes()};
}

// Fills the caller's span, whose size sets how much is read: four 32-bit integers take 16 bytes.
// ReadBytes runs before the copy, so if it throws, the span keeps its old contents.
template <class T>
void ReadBlock(IReadableBuffer& br, std::span<T> values) {
    std::ranges::copy(br.ReadBytes(values.size_bytes()), BytesOf(values).begin());
}

// The cast is made here because BytesOf returns writable bytes, which const elements do not allow.
template <class T>
void WriteBlock(IWritableBuffer& bw, std::span<const T> values) {
    bw.Write({reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()});
}

// The vector is sized from the count before the elements are read. As ReadCount returns at most
// 32767, a bad count can reserve no more than 262136 bytes for 64-bit elements.
template <class T>
std::vector<T> ReadCountedBlock(IReadableBuffer& br) {
    std::vector<T> values(ReadCount(br));
    br.Read(BytesOf(std::span(values)));
    return values;
}

// The count goes first and throws when too large, so a refused array leaves no bytes of its own in
// the buffer.
template <class T>
void WriteCountedBlock(IWritableBuffer& bw, std::span<const T> values) {
    WriteCount(bw, values.size());
    WriteBlock(bw, values);
}

}  // namespace

std::size_t ReadCount(IReadableBuffer& br) {
    const std::int16_t count = br.ReadInt16();
    // This must precede the cast: -1 as a size_t would become a huge element count for the callers
    // that allocate from it.
    if (count < 0) throw Error(ErrorKind::OutOfMemory, Format("The count {0} is negative", count));
    return static_cast<std::size_t>(count);
}

void WriteCount(IWritableBuffer& bw, std::size_t count) {
    // Checked before narrowing, since 32768 would come back as -32768 and be refused by ReadCount.
    if (count > kMaxCount) throw Error(ErrorKind::ArgumentOutOfRange, Format("The count {0} is too large", count));
    bw.WriteInt16(static_cast<std::int32_t>(count));
}

bool ReadBoolean(IReadableBuffer& br) {
    return br.ReadByte() != 0;
}

std::int16_t ReadShort(IReadableBuffer& br) {
    return br.ReadInt16();
}

// The cast restores the upper half of the range: the bits read as -1 become 65535, and -32768
// becomes 32768.
std::uint16_t ReadUnsignedShort(IReadableBuffer& br) {
    return static_cast<std::uint16_t>(br.ReadInt16());
}

std::int32_t ReadInt(IReadableBuffer& br) {
    return br.ReadInt32();
}

std::int64_t ReadLong(IReadableBuffer& br) {
    return br.ReadInt64();
}

// The 32 bits are fetched as an integer and then reinterpreted by the helper; a numeric conversion
// would give a different value.
float ReadFloat(IReadableBuffer& br) {
    return CodingHelper::DecodeFloat32(br.ReadInt32());
}

float ReadFloat16(IReadableBuffer& br) {
    return CodingHelper::DecodeFloat16(br.ReadInt16());
}

// The count is in bytes, not characters. ReadBytes returns a view into the buffer, and decoding
// builds the returned string from it at once.
std::string ReadUTF8(IReadableBuffer& br) {
    const ByteView bytes = br.ReadBytes(ReadCount(br));
    return CodingHelper::DecodeUTF8(bytes, 0, bytes.size());
}

void WriteBoolean(IWritableBuffer& bw, bool value) {
    bw.WriteByte(value ? 1 : 0);
}

void WriteShort(IWritableBuffer& bw, std::int16_t value) {
    bw.WriteInt16(value);
}

void WriteUnsignedShort(IWritableBuffer& bw, std::uint16_t value) {
    bw.WriteInt16(value);
}

void WriteInt(IWritableBuffer& bw, std::int32_t value) {
    bw.WriteInt32(value);
}

void WriteLong(IWritableBuffer& bw, std::int64_t value) {
    bw.WriteInt64(value);
}

void WriteFloat(IWritableBuffer& bw, float value) {
    bw.WriteInt32(CodingHelper::EncodeFloat32(value));
}

void WriteFloat16(IWritableBuffer& bw, float value) {
    bw.WriteInt16(CodingHelper::EncodeFloat16(value));
}

// The text is encoded first so that the count covers encoded bytes: a two-letter text whose
// letters take two bytes each is written with a count of 4.
void WriteUTF8(IWritableBuffer& bw, std::string_view value) {
    WriteByteArray(bw, CodingHelper::EncodeUTF8(value));
}

// Converting each byte to bool makes any nonzero value true, the same rule as in ReadBoolean.
std::vector<bool> ReadBooleanArray(IReadableBuffer& br) {
    const Bytes bytes = ReadByteArray(br);
    return {bytes.begin(), bytes.end()};
}

Bytes ReadByteArray(IReadableBuffer& br) {
    return ReadCountedBlock<std::uint8_t>(br);
}

std::vector<std::int16_t> ReadShortArray(IReadableBuffer& br) {
    return ReadCountedBlock<std::int16_t>(br);
}

std::vector<std::int32_t> ReadIntArray(IReadableBuffer& br) {
    return ReadCountedBlock<std::int32_t>(br);
}

std::vector<std::int64_t> ReadLongArray(IReadableBuffer& br) {
    return ReadCountedBlock<std::int64_t>(br);
}

std::vector<float> ReadFloatArray(IReadableBuffer& br) {
    return ReadCountedBlock<float>(br);
}

std::vector<std::string> ReadUTF8Array(IReadableBuffer& br) {
    std::vector<std::string> values(ReadCount(br));
    ReadUTF8FixedArray(br, values);
    return values;
}

// std::vector<bool> does not store its elements as an array of bool, so there is no block to copy
// and the values go out one at a time.
void WriteBooleanArray(IWritableBuffer& bw, const std::vector<bool>& values) {
    WriteCount(bw, values.size());
    for (const bool value : values) WriteBoolean(bw, value);
}

void WriteByteArray(IWritableBuffer& bw, ByteView values) {
    WriteCountedBlock(bw, values);
}

void WriteShortArray(IWritableBuffer& bw, std::span<const std::int16_t> values) {
    WriteCountedBlock(bw, values);
}

void WriteIntArray(IWritableBuffer& bw, std::span<const std::int32_t> values) {
    WriteCountedBlock(bw, values);
}

void WriteLongArray(IWritableBuffer& bw, std::span<const std::int64_t> values) {
    WriteCountedBlock(bw, values);
}

void WriteFloatArray(IWritableBuffer& bw, std::span<const float> values) {
    WriteCountedBlock(bw, values);
}

// Half floats take two bytes in the stream but four in memory, which rules out the block copy used
// for WriteFloatArray.
void WriteFloat16Array(IWritableBuffer& bw, std::span<const float> values) {
    WriteCount(bw, values.size());
    WriteFloat16FixedArray(bw, values);
}

void WriteUTF8Array(IWritableBuffer& bw, std::span<const std::string> values) {
    WriteCount(bw, values.size());
    WriteUTF8FixedArray(bw, values);
}

// Compares instead of copying the bytes, because a bool whose memory holds something other than 0
// or 1 is undefined behaviour; a byte of 2 arrives as true.
void ReadBooleanFixedArray(IReadableBuffer& br, std::span<bool> values) {
    std::ranges::transform(br.ReadBytes(values.size()), values.begin(), [](std::uint8_t byte) { return byte != 0; });
}

void ReadByteFixedArray(IReadableBuffer& br, ByteSpan values) {
    br.Read(values);
}

void ReadShortFixedArray(IReadableBuffer& br, std::span<std::int16_t> values) {
    ReadBlock(br, values);
}

void ReadIntFixedArray(IReadableBuffer& br, std::span<std::int32_t> values) {
    ReadBlock(br, values);
}

void ReadLongFixedArray(IReadableBuffer& br, std::span<std::int64_t> values) {
    ReadBlock(br, values);
}

void ReadFloatFixedArray(IReadableBuffer& br, std::span<float> values) {
    ReadBlock(br, values);
}

void ReadFloat16FixedArray(IReadableBuffer& br, std::span<float> values) {
    for (float& value : values) value = ReadFloat16(br);
}

// Elements before a failing one are already overwritten when the Error leaves this loop.
void ReadUTF8FixedArray(IReadableBuffer& br, std::span<std::string> values) {
    for (std::string& value : values) value = ReadUTF8(br);
}

// Unlike the read, this can copy the block, as a bool already lies in memory as 0 or 1.
void WriteBooleanFixedArray(IWritableBuffer& bw, std::span<const bool> values) {
    WriteBlock(bw, values);
}

void WriteByteFixedArray(IWritableBuffer& bw, ByteView values) {
    bw.Write(values);
}

void WriteShortFixedArray(IWritableBuffer& bw, std::span<const std::int16_t> values) {
    WriteBlock(bw, values);
}

void WriteIntFixedArray(IWritableBuffer& bw, std::span<const std::int32_t> values) {
    WriteBlock(bw, values);
}

void WriteLongFixedArray(IWritableBuffer& bw, std::span<const std::int64_t> values) {
    WriteBlock(bw, values);
}

void WriteFloatFixedArray(IWritableBuffer& bw, std::span<const float> values) {
    WriteBlock(bw, values);
}

void WriteFloat16FixedArray(IWritableBuffer& bw, std::span<const float> values) {
    for (const float value : values) WriteFloat16(bw, value);
}

void WriteUTF8FixedArray(IWritableBuffer& bw, std::span<const std::string> values) {
    for (const std::string& value : values) WriteUTF8(bw, value);
}

// The copy is needed where the bytes must outlive the buffer's storage or a later change to it.
Bytes ReadBytes(IReadableBuffer& br, std::size_t count) {
    const ByteView bytes = br.ReadBytes(count);
    return {bytes.begin(), bytes.end()};
}

Bytes ReadAllBytes(IReadableBuffer& br) {
    return ReadBytes(br, br.Available());
}

}  // namespace sulo::BufferExtension
