#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace gamebase {

/// One data item of a ScrollItemsView: a shared handle to any object of the caller's, compared by identity.
///
/// A view holds items of many types, and finds and deletes them by the very object it was given: two equal values are
/// two items. A shared_ptr gives that identity and keeps the object alive while a control shows it, and the type it
/// was made from lets As<T> refuse a wrong cast where a bare shared_ptr<void> would hand back garbage.
class DataItem {
public:
    DataItem() = default;
    DataItem(std::nullptr_t) {}

    template <class T>
    DataItem(std::shared_ptr<T> object) : mObject(std::move(object)) {
        if (mObject) mType = &typeid(T);
    }

    /// A new object holding the value: an item of its own, which no other DataItem equals.
    template <class T>
    static DataItem Box(T value) {
        return DataItem(std::make_shared<T>(std::move(value)));
    }

    /// The element as it is when it is already an item or a shared object; boxed when it is a plain value.
    template <class T>
    static DataItem From(T&& element) {
        if constexpr (std::convertible_to<T, DataItem>) {
            return DataItem(std::forward<T>(element));
        } else {
            return Box(std::forward<T>(element));
        }
    }

    /// The object, if it was made as a T; null for any other type.
    template <class T>
    std::shared_ptr<T> As() const {
        return Is<T>() ? std::static_pointer_cast<T>(mObject) : nullptr;
    }
    template <class T>
    T* Get() const {
        return Is<T>() ? static_cast<T*>(mObject.get()) : nullptr;
    }
    template <class T>
    bool Is() const {
        return mType && *mType == typeid(T);
    }

    const void* Address() const { return mObject.get(); }
    explicit operator bool() const { return mObject != nullptr; }
    bool operator==(const DataItem& other) const { return mObject == other.mObject; }

private:
    std::shared_ptr<void> mObject;
    const std::type_info* mType = nullptr;
};

}  // namespace gamebase
