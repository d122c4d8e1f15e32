#pragma once

#include <optional>

#include "sulo.CoreModule/IReadableBuffer.h"
#include "sulo.CoreModule/IWritableBuffer.h"
#include "sulo.CoreModule/ObjectPool.h"

namespace sulo {

/// A growing buffer that is written at its end and read from its front. Nothing that the client sends or stores comes
/// near 64 KiB, so from there on it warns, and it refuses to reach 1 MiB.
class ByteBuffer final : public IReadableBuffer, public IWritableBuffer {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 16;

    explicit ByteBuffer(std::size_t initCapacity = DEFAULT_CAPACITY) : mData(initCapacity) {}
    /// Reads somebody else's bytes from `offset` up to the index `count`, and cannot be written.
    ByteBuffer(ByteView readData, std::size_t offset, std::size_t count);

    /// Lends empty buffers of at least 1024 bytes.
    static ObjectPool<ByteBuffer>& Pool();

    std::size_t Capacity() const { return Storage().size(); }
    std::size_t Length() const { return mLength; }
    /// Everything written, read or not.
    ByteView GetAllReadBuff() const { return Storage().first(mLength); }

    ByteView GetReadableBuff() const override { return GetAllReadBuff().subspan(mPosition); }
    std::size_t Position() const override { return mPosition; }
    void Seek(std::size_t newPosition) override;
    void Skip(std::ptrdiff_t n) override { Seek(mPosition + static_cast<std::size_t>(n)); }

    ByteSpan WriteSpace(std::size_t count) override;
    ByteSpan GetWritableBuff() override;

    void EnsureCapacity(std::size_t minCapacity);
    /// Returns the free space, which is at least `needSpace`.
    std::size_t EnsureSpace(std::size_t needSpace);

    /// Moves the unread bytes to the front.
    void DiscardReadBytes();
    /// Keeps the capacity.
    void Clear() { mLength = mPosition = 0; }
    /// Empties it, and when it has grown past `mostKept` bytes, gives its memory back down to `initCapacity`.
    void ClearDownTo(std::size_t mostKept, std::size_t initCapacity = DEFAULT_CAPACITY);

private:
    ByteView Storage() const { return mReadData.value_or(ByteView(mData)); }

    Bytes mData;
    std::optional<ByteView> mReadData;
    std::size_t mLength = 0;
    std::size_t mPosition = 0;
};

}  // namespace sulo
