/*
 * Keeps bytes with a read position and an end, in one of two modes. With mReadData set, the buffer
 * is a read-only view of borrowed bytes; otherwise it writes into mData, where mLength marks the
 * end of the content and the rest is spare room. Writes reserve that room through EnsureSpace and
 * EnsureCapacity, which grow the storage and refuse huge sizes.
 */
#include "sulo.CoreModule/ByteBuffer.h"

#include <algorithm>
#include <limits>

#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/NeverDestroyed.h"
#include "sulo.CoreModule/Utils.h"

namespace sulo {
namespace {

constexpr std::size_t kSuspiciousCapacity = 0xFFFF;
constexpr std::size_t kRefusedCapacity = 0xFFFFF;

// The level is tested first so that no stack trace is gathered for a message nobody logs.
void ReportCapacity(Logger::Level level, std::size_t capacity) {
    if (!Logger::IsEnabled(level)) return;
    Logger::Write(level, "ByteBuffer EnsureCapacity = {0},stackTrace: \r\n{1} ", capacity,
                  Utils::GetCurrentStackTrace());
}

}  // namespace

// The count is checked before Seek, which compares the offset with mLength and not with the real
// size of the data.
ByteBuffer::ByteBuffer(ByteView readData, std::size_t offset, std::size_t count) : mReadData(readData), mLength(count) {
    if (count > readData.size()) ByteReader::FailSeek(count, readData.size());
    Seek(offset);
}

ObjectPool<ByteBuffer>& ByteBuffer::Pool() {
    constexpr int kPoolCapacity = 16;
    static constexpr std::size_t kPooledSize = 1024;
    static NeverDestroyed<ObjectPool<ByteBuffer>> pool([] { return std::make_unique<ByteBuffer>(kPooledSize); },
                                                       nullptr, &ByteBuffer::Clear, kPoolCapacity);
    return *pool;
}

void ByteBuffer::Seek(std::size_t newPosition) {
    if (newPosition > mLength) ByteReader::FailSeek(newPosition, mLength);
    mPosition = newPosition;
}

// The length advances before the caller fills the span, so it must be filled at once; later growth
// may move the storage. A count of zero returns early, even on a read-only buffer.
ByteSpan ByteBuffer::WriteSpace(std::size_t count) {
    if (count == 0) return {};
    EnsureSpace(count);
    mLength += count;
    return ByteSpan(mData).subspan(mLength - count, count);
}

ByteSpan ByteBuffer::GetWritableBuff() {
    return mReadData ? ByteSpan() : ByteSpan(mData).subspan(mLength);
}

void ByteBuffer::EnsureCapacity(std::size_t minCapacity) {
    if (mReadData) throw Error(ErrorKind::NotSupported, "Write");
    if (minCapacity >= kRefusedCapacity) {
        ReportCapacity(Logger::Level::Error, minCapacity);
        throw Error(ErrorKind::OutOfMemory, Format("A ByteBuffer cannot hold {0} bytes", minCapacity));
    }
    if (minCapacity >= kSuspiciousCapacity) ReportCapacity(Logger::Level::Warn, minCapacity);
    if (mData.size() >= minCapacity) return;
    // Grows by half or by DEFAULT_CAPACITY, whichever is more, so that many small writes do not
    // reallocate each time.
    mData.resize(std::max(mData.size() + std::max(mData.size() / 2, DEFAULT_CAPACITY), minCapacity));
}

std::size_t ByteBuffer::EnsureSpace(std::size_t needSpace) {
    // A negative count that was cast to a size must not wrap the sum around.
    EnsureCapacity(mLength + std::min(needSpace, std::numeric_limits<std::size_t>::max() - mLength));
    return mData.size() - mLength;
}

void ByteBuffer::ClearDownTo(std::size_t mostKept, std::size_t initCapacity) {
    Clear();
    if (!mReadData && mData.size() > mostKept) mData = Bytes(initCapacity);
}

void ByteBuffer::DiscardReadBytes() {
    if (mPosition == 0) return;
    if (mReadData) {
        mReadData = mReadData->subspan(mPosition);
    } else {
        // With position 4 and length 10, six unread bytes move to the front and the length becomes
        // 6.
        std::ranges::copy(GetReadableBuff(), mData.begin());
    }
    mLength -= mPosition;
    mPosition = 0;
}

}  // namespace sulo
