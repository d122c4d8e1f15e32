/*
 * Lends byte buffers from one shared pool that is built on first use. Buffers are emptied on their
 * way back, so a borrower starts with no content.
 */
#include "sulo.CoreModule/MemoryStreamCache.h"

#include "sulo.CoreModule/NeverDestroyed.h"

namespace sulo::MemoryStreamCache {
namespace {

constexpr int kCapacity = 4;
constexpr std::size_t kInitialStreamSize = 256;

std::unique_ptr<Bytes> CreatMemoryStream() {
    auto stream = std::make_unique<Bytes>();
    stream->reserve(kInitialStreamSize);
    return stream;
}

void OnMemoryStreamReleased(Bytes& stream) {
    // Clearing keeps the capacity, so a buffer that has grown spares its next borrower the
    // allocation.
    stream.clear();
}

ObjectPool<Bytes>& Pool() {
    static NeverDestroyed<ObjectPool<Bytes>> pool(CreatMemoryStream, nullptr, OnMemoryStreamReleased, kCapacity);
    return *pool;
}

}  // namespace

Pooled<Bytes> Get() {
    return Pool().Get();
}

bool Release(Pooled<Bytes> cache) {
    return cache.ReleaseToCache();
}

void Clear() {
    Pool().Clear();
}

}  // namespace sulo::MemoryStreamCache
