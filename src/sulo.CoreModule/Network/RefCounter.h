#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace sulo {

/// Counts the holders of an object that passes between threads. Hold one through a RefPtr.
class RefCounter {
public:
    RefCounter() = default;
    virtual ~RefCounter() = default;

    void Retain() { mRefCount.fetch_add(1, std::memory_order_relaxed); }
    /// A release too many is logged and ignored.
    void Release();
    /// Makes the caller the only holder.
    void Normalize() { mRefCount.store(1, std::memory_order_relaxed); }

protected:
    /// The last holder has let go.
    virtual void OnReleased() = 0;

private:
    std::atomic<std::int32_t> mRefCount = 1;
};

/// One reference to a RefCounter.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(const RefPtr& other) : mObject(other.mObject) {
        if (mObject) mObject->Retain();
    }
    RefPtr(RefPtr&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}
    ~RefPtr() {
        if (mObject) mObject->Release();
    }

    /// Takes over the reference that a new object starts with.
    static RefPtr Adopt(T* object) {
        RefPtr adopted;
        adopted.mObject = object;
        return adopted;
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(mObject, other.mObject);
        return *this;
    }

    T* Get() const { return mObject; }
    T& operator*() const { return *mObject; }
    T* operator->() const { return mObject; }
    explicit operator bool() const { return mObject != nullptr; }

private:
    T* mObject = nullptr;
};

}  // namespace sulo
