#include "sulo.CoreModule/StringBuilderCache.h"

#include "sulo.CoreModule/NeverDestroyed.h"

namespace sulo::StringBuilderCache {
namespace {

constexpr int kCapacity = 16;

void Reset(std::string& builder) {
    builder.clear();
    if (builder.capacity() > MAX_BUILDER_SIZE) builder.shrink_to_fit();
}

}  // namespace

Pooled<std::string> Acquire(std::size_t capacity) {
    static NeverDestroyed<ObjectPool<std::string>> pool([] { return std::make_unique<std::string>(); }, nullptr, Reset,
                                                        kCapacity);
    auto builder = (*pool).Get();
    builder->reserve(capacity);
    return builder;
}

bool Release(Pooled<std::string> builder) {
    if (!builder) return builder.ReleaseToCache();
    return builder->capacity() <= MAX_BUILDER_SIZE;
}

std::string GetAndRelease(Pooled<std::string> builder) {
    std::string text = *builder;
    Release(std::move(builder));
    return text;
}

}  // namespace sulo::StringBuilderCache
