#pragma once

#include <cstdint>

#include "sulo.CoreModule/Bytes.h"

namespace sulo {

/// A little-endian read cursor. A read that fails raises an Error and moves nothing.
class IReadableBuffer {
public:
    virtual ~IReadableBuffer() = default;

    /// The unread bytes, valid until the buffer is next written, discarded or cleared.
    virtual ByteView GetReadableBuff() const = 0;
    virtual std::size_t Position() const = 0;
    virtual void Seek(std::size_t newPosition) = 0;
    virtual void Skip(std::ptrdiff_t n) = 0;

    std::size_t Available() const { return GetReadableBuff().size(); }

    std::uint8_t ReadByte();
    std::int16_t ReadInt16();
    /// Three bytes, not sign-extended.
    std::int32_t ReadInt24();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    void Read(ByteSpan buffer);
    /// A view of the buffer's own storage.
    ByteView ReadBytes(std::size_t count);
};

}  // namespace sulo
