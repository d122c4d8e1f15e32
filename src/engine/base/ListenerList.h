#pragma once

#include <algorithm>
#include <list>
#include <type_traits>

#include "engine/base/Callback.h"

namespace engine {

/// Listeners, called last registered first. T is a listener interface, or a function signature for callbacks.
/// A listener may change the list while it is called: one added misses this walk, one removed is not called again.
/// One whose object is gone drops out by itself.
template <class T>
class ListenerList {
public:
    static constexpr bool kHoldsCallbacks = std::is_function_v<T>;
    using Listener = std::conditional_t<kHoldsCallbacks, Callback<T>, Ref<T>>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    /// An object that is listed already keeps its place.
    void Add(Listener listener) {
        Sweep();
        if constexpr (!kHoldsCallbacks) {
            const auto isSame = [&](const Entry& entry) { return entry.IsLive() && entry.listener == listener; };
            if (std::ranges::any_of(mEntries, isSame)) return;
        }
        mEntries.push_front({std::move(listener)});
    }

    /// Removes that listener, or every callback of that owner.
    void Remove(const std::conditional_t<kHoldsCallbacks, Object, T>* whom) {
        for (Entry& entry : mEntries) {
            if constexpr (kHoldsCallbacks) {
                entry.isRemoved |= entry.listener.Owner() && entry.listener.Owner()->Get() == whom;
            } else {
                entry.isRemoved |= entry.listener.Get() == whom;
            }
        }
        Sweep();
    }

    void Clear() {
        for (Entry& entry : mEntries) entry.isRemoved = true;
        Sweep();
    }

    bool IsEmpty() const { return std::ranges::none_of(mEntries, &Entry::IsLive); }

    /// Offers something to the listeners until `takes(listener)` says true.
    template <class Takes>
    bool Offer(Takes&& takes) {
        const Walk walk(*this);
        for (const Entry& entry : mEntries) {
            if (entry.IsLive() && takes(entry.Target())) return true;
        }
        return false;
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        Offer([&](auto& listener) {
            visit(listener);
            return false;
        });
    }

private:
    struct Entry {
        bool IsLive() const { return !isRemoved && listener; }

        auto& Target() const {
            if constexpr (kHoldsCallbacks) {
                return listener;
            } else {
                return *listener;
            }
        }

        Listener listener;
        bool isRemoved = false;
    };

    struct Walk {
        explicit Walk(ListenerList& walked) : list(walked) { ++list.mWalks; }
        ~Walk() {
            --list.mWalks;
            list.Sweep();
        }

        ListenerList& list;
    };

    void Sweep() {
        if (mWalks == 0) mEntries.remove_if([](const Entry& entry) { return !entry.IsLive(); });
    }

    std::list<Entry> mEntries;
    int mWalks = 0;
};

}  // namespace engine
