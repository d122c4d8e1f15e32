#pragma once

#include <cstdint>
#include <typeindex>

#include "sulo.CoreModule/DataCore/DataObject.h"
#include "sulo.CoreModule/NeverDestroyed.h"
#include "sulo.CoreModule/ObjectPool.h"

namespace sulo {

/// Specialise this to give one class's cache another capacity.
template <class T>
struct ObjectCacheConfigAttribute {
    static constexpr std::uint16_t PoolSize = 16;
};

/// One pool for each class, made when it is first needed. A message is cleared on its way back.
class ObjectCache {
public:
    template <class T>
    static Pooled<T> Get() {
        return Cache<T>().Get();
    }

    template <class T>
    static Pooled<T> Get(const std::function<void(T&)>& handler) {
        auto object = Get<T>();
        if (handler) handler(*object);
        return object;
    }

    template <class T>
    static bool Put(std::unique_ptr<T> item) {
        return Cache<T>().Put(std::move(item));
    }

    /// Null while the class has no cache.
    template <class T>
    static Pooled<T> TryGet() {
        return HasCache(typeid(T)) ? Get<T>() : nullptr;
    }

    /// False while the class has no cache.
    template <class T>
    static bool TryPut(std::unique_ptr<T> item) {
        return HasCache(typeid(T)) && Put(std::move(item));
    }

    template <class T>
    static void ChangeCapacity(int newCapacity) {
        Cache<T>().ChangeCapacity(newCapacity);
    }

    template <class T>
    static void Clear() {
        if (HasCache(typeid(T))) Cache<T>().Clear();
    }

    static void Clear();
    /// One line for each cache.
    static std::string GetStateInfo();

private:
    template <class T>
    static ObjectPool<T>& Cache() {
        static ObjectPool<T>& instance = CreateInstance<T>();
        return instance;
    }

    template <class T>
    static ObjectPool<T>& CreateInstance() {
        typename ObjectPool<T>::Hook onRelease;
        if constexpr (DataObject<T>) onRelease = &DataCodec<T>::Clear;
        static NeverDestroyed<ObjectPool<T>> pool([] { return std::make_unique<T>(); }, nullptr, std::move(onRelease),
                                                  int{ObjectCacheConfigAttribute<T>::PoolSize});
        Register(typeid(T), *pool);
        return *pool;
    }

    static void Register(std::type_index type, IObjectPool& pool);
    static bool HasCache(std::type_index type);
};

}  // namespace sulo
