/*
 * Declares free functions that read and write typed fields on any IReadableBuffer or
 * IWritableBuffer, keeping no state of their own. Each call continues where the last one left the
 * buffer, so a reader has to mirror the writer's calls in order. Counted arrays and texts describe
 * their own length, while fixed arrays rely on both sides agreeing on it beforehand.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sulo.CoreModule/IReadableBuffer.h"
#include "sulo.CoreModule/IWritableBuffer.h"

/// The field encodings of messages and local data. A failure raises an Error; what was read or written before it stays.
namespace sulo::BufferExtension {

// The largest signed 16-bit value, so a valid count never sets the sign bit.
inline constexpr std::size_t kMaxCount = 32767;

/// The 16-bit count before a variable array or a text. A negative one, or one above kMaxCount, is refused.
std::size_t ReadCount(IReadableBuffer& br);
// Counts elements for arrays but encoded bytes for a text.
void WriteCount(IWritableBuffer& bw, std::size_t count);

// Takes one byte; zero is false and anything else true.
bool ReadBoolean(IReadableBuffer& br);
std::int16_t ReadShort(IReadableBuffer& br);
std::uint16_t ReadUnsignedShort(IReadableBuffer& br);
std::int32_t ReadInt(IReadableBuffer& br);
std::int64_t ReadLong(IReadableBuffer& br);
float ReadFloat(IReadableBuffer& br);
// Widens a two-byte half float to float.
float ReadFloat16(IReadableBuffer& br);
std::string ReadUTF8(IReadableBuffer& br);

// Writes exactly 1 or 0.
void WriteBoolean(IWritableBuffer& bw, bool value);
void WriteShort(IWritableBuffer& bw, std::int16_t value);
void WriteUnsignedShort(IWritableBuffer& bw, std::uint16_t value);
void WriteInt(IWritableBuffer& bw, std::int32_t value);
void WriteLong(IWritableBuffer& bw, std::int64_t value);
void WriteFloat(IWritableBuffer& bw, float value);
// Rounds to half precision, so the value read back may differ from the one written.
void WriteFloat16(IWritableBuffer& bw, float value);
// Fails for a text whose UTF-8 form is longer than kMaxCount bytes, even if it has fewer
// characters.
void WriteUTF8(IWritableBuffer& bw, std::string_view value);

// Variable arrays: a count, then the elements.
std::vector<bool> ReadBooleanArray(IReadableBuffer& br);
Bytes ReadByteArray(IReadableBuffer& br);
std::vector<std::int16_t> ReadShortArray(IReadableBuffer& br);
std::vector<std::int32_t> ReadIntArray(IReadableBuffer& br);
std::vector<std::int64_t> ReadLongArray(IReadableBuffer& br);
std::vector<float> ReadFloatArray(IReadableBuffer& br);
// One count for the array, then a separate byte count before each text.
std::vector<std::string> ReadUTF8Array(IReadableBuffer& br);

void WriteBooleanArray(IWritableBuffer& bw, const std::vector<bool>& values);
void WriteByteArray(IWritableBuffer& bw, ByteView values);
void WriteShortArray(IWritableBuffer& bw, std::span<const std::int16_t> values);
void WriteIntArray(IWritableBuffer& bw, std::span<const std::int32_t> values);
void WriteLongArray(IWritableBuffer& bw, std::span<const std::int64_t> values);
void WriteFloatArray(IWritableBuffer& bw, std::span<const float> values);
// Ten values take 22 bytes: two for the count and two for each value.
void WriteFloat16Array(IWritableBuffer& bw, std::span<const float> values);
void WriteUTF8Array(IWritableBuffer& bw, std::span<const std::string> values);

// Fixed arrays: the elements alone.
void ReadBooleanFixedArray(IReadableBuffer& br, std::span<bool> values);
// The span must already have the agreed length; it is filled, never resized.
void ReadByteFixedArray(IReadableBuffer& br, ByteSpan values);
void ReadShortFixedArray(IReadableBuffer& br, std::span<std::int16_t> values);
void ReadIntFixedArray(IReadableBuffer& br, std::span<std::int32_t> values);
void ReadLongFixedArray(IReadableBuffer& br, std::span<std::int64_t> values);
void ReadFloatFixedArray(IReadableBuffer& br, std::span<float> values);
void ReadFloat16FixedArray(IReadableBuffer& br, std::span<float> values);
void ReadUTF8FixedArray(IReadableBuffer& br, std::span<std::string> values);

void WriteBooleanFixedArray(IWritableBuffer& bw, std::span<const bool> values);
void WriteByteFixedArray(IWritableBuffer& bw, ByteView values);
void WriteShortFixedArray(IWritableBuffer& bw, std::span<const std::int16_t> values);
void WriteIntFixedArray(IWritableBuffer& bw, std::span<const std::int32_t> values);
void WriteLongFixedArray(IWritableBuffer& bw, std::span<const std::int64_t> values);
void WriteFloatFixedArray(IWritableBuffer& bw, std::span<const float> values);
void WriteFloat16FixedArray(IWritableBuffer& bw, std::span<const float> values);
// Just the array's own count is left out; the texts keep theirs.
void WriteUTF8FixedArray(IWritableBuffer& bw, std::span<const std::string> values);

/// Copies, unlike the buffer's own ReadBytes.
Bytes ReadBytes(IReadableBuffer& br, std::size_t count);
// Takes as many bytes as Available reports at the time of the call.
Bytes ReadAllBytes(IReadableBuffer& br);

}  // namespace sulo::BufferExtension
