#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "sulo.CoreModule/Logger.h"
#include "sulo.CoreModule/TypeUtil.h"

namespace sulo {

/// What can be asked of a pool without knowing its class.
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    /// Drops the idle objects, without running a hook.
    virtual void Clear() = 0;
    virtual std::string ToString() const = 0;
};

template <class T>
class ObjectPool;

/// An object on loan from a pool, which must outlive it. The object goes back when the handle is dropped, or is freed
/// without complaint if the pool is full by then.
template <class T>
class Pooled {
public:
    Pooled() = default;
    Pooled(std::nullptr_t) {}
    Pooled(std::unique_ptr<T> object, ObjectPool<T>& pool) : mObject(std::move(object)), mPool(&pool) {}
    Pooled(Pooled&&) noexcept = default;
    ~Pooled() {
        if (mObject) mPool->TryPut(std::move(mObject));
    }

    Pooled& operator=(Pooled other) noexcept {
        std::swap(mObject, other.mObject);
        std::swap(mPool, other.mPool);
        return *this;
    }

    T* Get() const { return mObject.get(); }
    T& operator*() const { return *mObject; }
    T* operator->() const { return mObject.get(); }
    explicit operator bool() const { return mObject != nullptr; }

    /// Gives the object back now. False, with an error in the log, if the pool is full or the object is already gone.
    bool ReleaseToCache() { return mPool ? mPool->Put(std::move(mObject)) : ObjectPool<T>::RefuseNull(); }

    /// Ends the loan: the object is the caller's.
    std::unique_ptr<T> Detach() { return std::move(mObject); }

private:
    std::unique_ptr<T> mObject;
    ObjectPool<T>* mPool = nullptr;
};

/// A bounded stack of idle objects, for any thread. It holds one object more than its capacity.
template <class T>
class ObjectPool final : public IObjectPool {
public:
    using Factory = std::function<std::unique_ptr<T>()>;
    using Hook = std::function<void(T&)>;

    static constexpr int kMinCapacity = 2;
    static constexpr int kMaxCapacity = 512;

    /// `objectOnGet` runs on reused objects only. Each of the three may be empty.
    ObjectPool(Factory objectConstructor, Hook objectOnGet, Hook objectOnRelease, int capacity)
        : mObjectConstructor(std::move(objectConstructor)),
          mObjectOnGet(std::move(objectOnGet)),
          mObjectOnRelease(std::move(objectOnRelease)) {
        ChangeCapacity(capacity);
    }

    /// Objects that are already idle stay.
    void ChangeCapacity(int newCapacity) {
        const std::lock_guard lock(mMutex);
        mCapacity = std::clamp(newCapacity, kMinCapacity, kMaxCapacity);
    }

    /// The object returned last, else a new one. Null only without a factory.
    Pooled<T> Get() {
        auto item = Pop();
        if (!item) return {mObjectConstructor ? mObjectConstructor() : nullptr, *this};
        if (mObjectOnGet) mObjectOnGet(*item);
        return {std::move(item), *this};
    }

    /// Logs an error when it refuses the item.
    bool Put(std::unique_ptr<T> item) {
        if (!item) return RefuseNull();
        if (TryPut(std::move(item))) return true;
        Logger::Error("ObjectPool<{0}> is full!! capacity = {1}", TypeUtil::FullName(typeid(T)), Capacity());
        return false;
    }

    /// Frees the item when the pool is full.
    bool TryPut(std::unique_ptr<T> item) {
        if (!item) return false;
        // Outside the lock, since resetting an object may return others to this pool.
        if (mObjectOnRelease) mObjectOnRelease(*item);
        const std::lock_guard lock(mMutex);
        if (std::ssize(mObjectStack) > mCapacity) return false;
        mObjectStack.push_back(std::move(item));
        return true;
    }

    bool Contains(const T* item) const {
        const std::lock_guard lock(mMutex);
        return std::ranges::any_of(mObjectStack, [item](const auto& idle) { return idle.get() == item; });
    }

    void Clear() override {
        std::vector<std::unique_ptr<T>> dropped;
        const std::lock_guard lock(mMutex);
        dropped.swap(mObjectStack);
    }

    std::string ToString() const override {
        const std::lock_guard lock(mMutex);
        return Format("ObjectPool<{0}>[size = {1}]", TypeUtil::ShortName(typeid(T)), mObjectStack.size());
    }

    /// One line for each idle object.
    std::string GetAllObjectInfo() const {
        const std::lock_guard lock(mMutex);
        std::string text;
        for (auto idle = mObjectStack.rbegin(); idle != mObjectStack.rend(); ++idle) {
            AppendFormat(text, "{0}\n", **idle);
        }
        return text;
    }

private:
    friend Pooled<T>;

    static bool RefuseNull() {
        Logger::Error("ObjectPool<{0}> put null!", TypeUtil::FullName(typeid(T)));
        return false;
    }

    int Capacity() const {
        const std::lock_guard lock(mMutex);
        return mCapacity;
    }

    std::unique_ptr<T> Pop() {
        const std::lock_guard lock(mMutex);
        if (mObjectStack.empty()) return nullptr;
        auto item = std::move(mObjectStack.back());
        mObjectStack.pop_back();
        return item;
    }

    const Factory mObjectConstructor;
    const Hook mObjectOnGet;
    const Hook mObjectOnRelease;
    mutable std::mutex mMutex;
    std::vector<std::unique_ptr<T>> mObjectStack;
    int mCapacity = kMinCapacity;
};

}  // namespace sulo
