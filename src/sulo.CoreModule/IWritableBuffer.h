#pragma once

#include <cstdint>

#include "sulo.CoreModule/Bytes.h"

namespace sulo {

/// A little-endian sink. A write that fails raises an Error and adds nothing.
class IWritableBuffer {
public:
    virtual ~IWritableBuffer() = default;

    /// Appends `count` bytes, all of which the caller must fill.
    virtual ByteSpan WriteSpace(std::size_t count) = 0;
    /// The free space after the written data.
    virtual ByteSpan GetWritableBuff() = 0;

    void WriteByte(std::uint8_t val);
    /// The low 16 bits.
    void WriteInt16(std::int32_t val);
    /// The low 24 bits.
    void WriteInt24(std::int32_t val);
    void WriteInt32(std::int32_t val);
    void WriteInt64(std::int64_t val);
    void Write(ByteView bytes);
};

}  // namespace sulo
