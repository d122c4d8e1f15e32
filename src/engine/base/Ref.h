#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "engine/base/Object.h"

namespace engine {

/// A weak handle that reads as null once its object is destroyed or has gone back to a pool.
/// T is the object's class or any interface of it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U* object) {
        if (object) *this = Ref(object, static_cast<const Object*>(object)->mEpochs.use);
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) {
        if (other) *this = Ref(other.mObject, *other.mEpoch);
    }

    /// See the function Lasting. `view` is `object` as a T.
    static Ref Lasting(T* view, const Object& object) { return Ref(view, object.mEpochs.life); }

    T* Get() const { return *this ? mObject : nullptr; }
    explicit operator bool() const { return mEpoch && *mEpoch == mSeenEpoch; }

    /// Throws on a null Ref; the frame loop logs that and goes on.
    T& operator*() const {
        if (!*this) throw std::logic_error("A null Ref was used");
        return *mObject;
    }
    T* operator->() const { return &**this; }

    /// The same handle to the object as a U; null when it is none.
    template <class U>
    Ref<U> As() const {
        U* view = dynamic_cast<U*>(Get());
        return view ? Ref<U>(view, *mEpoch) : nullptr;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class U>
    friend class Ref;

    Ref(T* object, const std::uint32_t& epoch) : mObject(object), mEpoch(&epoch), mSeenEpoch(epoch) {}

    T* mObject = nullptr;
    const std::uint32_t* mEpoch = nullptr;
    std::uint32_t mSeenEpoch = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A Ref that survives pooling and ends only with the object: for the wiring between the parts of one instance, which
/// must still hold when the instance is handed out again. References made by a template are of this kind.
template <std::derived_from<Object> T>
Ref<T> Lasting(T* object) {
    return object ? Ref<T>::Lasting(object, *object) : nullptr;
}

}  // namespace engine
