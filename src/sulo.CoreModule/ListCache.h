#pragma once

#include <vector>

#include "sulo.CoreModule/NeverDestroyed.h"
#include "sulo.CoreModule/ObjectPool.h"

namespace sulo {

/// Lends empty lists that keep their storage from one use to the next.
template <class T>
class ListCache {
public:
    using List = std::vector<T>;

    static Pooled<List> Get() { return Pool().Get(); }
    static bool Put(Pooled<List> toRelease) { return toRelease.ReleaseToCache(); }

private:
    static ObjectPool<List>& Pool() {
        constexpr int kCapacity = 16;
        static NeverDestroyed<ObjectPool<List>> pool([] { return std::make_unique<List>(); }, nullptr,
                                                     [](List& list) { list.clear(); }, kCapacity);
        return *pool;
    }
};

}  // namespace sulo
