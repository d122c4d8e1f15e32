#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "sulo.CoreModule/Logger.h"

namespace sulo {

/// Keeps up to `size` idle objects, without a lock. Objects come back as they were left.
template <class T>
class SizedObjectPool {
public:
    explicit SizedObjectPool(std::size_t size) : mItems(size) {}

    std::unique_ptr<T> Allocate() {
        for (Element& element : mItems) {
            if (auto object = element.Take()) return object;
        }
        return std::make_unique<T>();
    }

    void Free(std::unique_ptr<T> obj) {
        if (!obj) return Logger::Error("freeing null?");
        for (Element& element : mItems) {
            obj = element.Offer(std::move(obj));
            if (!obj) return;
        }
    }

private:
    /// An atomic owner of at most one object.
    class Element {
    public:
        ~Element() { Take(); }

        std::unique_ptr<T> Take() { return std::unique_ptr<T>(mValue ? mValue.exchange(nullptr) : nullptr); }

        /// Hands the object back when the place is taken.
        std::unique_ptr<T> Offer(std::unique_ptr<T> object) {
            T* vacant = nullptr;
            T* const offered = object.release();
            return std::unique_ptr<T>(mValue.compare_exchange_strong(vacant, offered) ? nullptr : offered);
        }

    private:
        std::atomic<T*> mValue = nullptr;
    };

    std::vector<Element> mItems;
};

}  // namespace sulo
