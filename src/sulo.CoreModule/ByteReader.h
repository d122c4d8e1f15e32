#pragma once

#include "sulo.CoreModule/IReadableBuffer.h"
#include "sulo.CoreModule/ObjectPool.h"

namespace sulo {

/// Reads bytes that somebody else keeps alive.
class ByteReader final : public IReadableBuffer {
public:
    ByteReader() = default;
    explicit ByteReader(ByteView data) : mData(data) {}
    explicit ByteReader(Bytes&&) = delete;

    static Pooled<ByteReader> Create(ByteView data);

    void Init(ByteView bufferData) { *this = ByteReader(bufferData); }
    void Clear() { Init({}); }

    ByteView GetReadableBuff() const override { return mData.subspan(mPosition); }
    std::size_t Position() const override { return mPosition; }
    void Skip(std::ptrdiff_t n) override { Seek(mPosition + static_cast<std::size_t>(n)); }
    void Seek(std::size_t newPosition) override {
        if (newPosition > mData.size()) FailSeek(newPosition, mData.size());
        mPosition = newPosition;
    }

private:
    friend class ByteBuffer;

    [[noreturn]] static void FailSeek(std::size_t position, std::size_t length);

    ByteView mData;
    std::size_t mPosition = 0;
};

}  // namespace sulo
