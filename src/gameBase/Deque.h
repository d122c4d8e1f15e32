#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "sulo.CoreModule/Error.h"

namespace gamebase {

/// A growable ring buffer, read and shortened at both ends and grown at the tail: a unit's queue of pending behaviours.
/// Emptied slots are reset to T(), so it keeps nothing alive that has left it.
template <class T>
class Deque {
public:
    Deque() : Deque(kDefaultCapacity) {}
    explicit Deque(std::int32_t capacity) : Deque(capacity, kDefaultGrowFactor) {}
    Deque(std::int32_t capacity, float growFactor) {
        if (capacity < 0) {
            throw sulo::Error(sulo::ErrorKind::ArgumentOutOfRange, "capacity must not be negative");
        }
        if (!(growFactor >= kLeastGrowFactor && growFactor <= kMostGrowFactor)) {
            throw sulo::Error(sulo::ErrorKind::ArgumentOutOfRange, "growFactor must lie within 1.0 and 10.0");
        }
        mArray.resize(static_cast<std::size_t>(capacity));
        mGrowFactor = static_cast<std::int32_t>(growFactor * kHundredths);
    }

    std::int32_t Count() const { return mSize; }
    std::int32_t Capacity() const { return static_cast<std::int32_t>(mArray.size()); }
    /// Counts every change, so that a walk can tell that the deque has changed under it.
    std::int32_t Version() const { return mVersion; }

    void Enqueue(T obj) {
        if (mSize == Capacity()) {
            const std::int64_t grown = std::int64_t{Capacity()} * mGrowFactor / kHundredths;
            SetCapacity(static_cast<std::int32_t>(std::max<std::int64_t>(grown, Capacity() + kMinimumGrow)));
        }
        mArray[Index(mTail)] = std::move(obj);
        mTail = (mTail + 1) % Capacity();
        ++mSize;
        ++mVersion;
    }

    T Dequeue() {
        RequireElements();
        T taken = std::exchange(mArray[Index(mHead)], T());
        mHead = (mHead + 1) % Capacity();
        --mSize;
        ++mVersion;
        return taken;
    }

    T DequeueLast() {
        RequireElements();
        const std::int32_t last = LastIndex();
        T taken = std::exchange(mArray[Index(last)], T());
        mTail = last;
        --mSize;
        ++mVersion;
        return taken;
    }

    const T& Peek() const {
        RequireElements();
        return mArray[Index(mHead)];
    }

    const T& PeekLast() const {
        RequireElements();
        return mArray[Index(LastIndex())];
    }

    /// From the head.
    bool Contains(const T& obj) const {
        for (std::int32_t i = 0; i < mSize; ++i) {
            if (mArray[Index((mHead + i) % Capacity())] == obj) return true;
        }
        return false;
    }

    /// 0 is the head.
    const T& GetElement(std::int32_t i) const {
        if (i < 0 || i >= mSize) throw sulo::Error(sulo::ErrorKind::IndexOutOfRange, "No such element in the deque");
        return mArray[Index((mHead + i) % Capacity())];
    }

    /// From head to tail.
    std::vector<T> ToArray() const {
        std::vector<T> elements;
        elements.reserve(static_cast<std::size_t>(mSize));
        ForEachPiece([&](std::int32_t from, std::int32_t count) {
            elements.insert(elements.end(), mArray.begin() + from, mArray.begin() + from + count);
        });
        return elements;
    }

    /// Keeps the capacity.
    void Clear() {
        ForEachPiece([&](std::int32_t from, std::int32_t count) { std::fill_n(mArray.begin() + from, count, T()); });
        mHead = mTail = mSize = 0;
        ++mVersion;
    }

    void SetCapacity(std::int32_t capacity) {
        if (capacity < mSize) {
            throw sulo::Error(sulo::ErrorKind::ArgumentOutOfRange, "capacity is less than the number of elements");
        }
        std::vector<T> array(static_cast<std::size_t>(capacity));
        auto next = array.begin();
        ForEachPiece([&](std::int32_t from, std::int32_t count) {
            next = std::move(mArray.begin() + from, mArray.begin() + from + count, next);
        });
        mArray = std::move(array);
        mHead = 0;
        mTail = mSize == capacity ? 0 : mSize;
        ++mVersion;
    }

    void TrimToSize() { SetCapacity(mSize); }

private:
    static constexpr std::int32_t kDefaultCapacity = 8;
    static constexpr float kDefaultGrowFactor = 2.0F;
    static constexpr float kLeastGrowFactor = 1.0F;
    static constexpr float kMostGrowFactor = 10.0F;
    static constexpr std::int32_t kHundredths = 100;
    static constexpr std::int32_t kMinimumGrow = 4;

    static std::size_t Index(std::int32_t index) { return static_cast<std::size_t>(index); }

    void RequireElements() const {
        if (mSize == 0) throw std::logic_error("The deque is empty");
    }

    std::int32_t LastIndex() const { return (mHead + mSize - 1) % Capacity(); }

    /// The elements lie in at most two runs: from the head towards the end of the array, and then from its start.
    /// An empty deque has none, whatever its head and tail say.
    template <class Visit>
    void ForEachPiece(Visit visit) const {
        if (mSize == 0) return;
        const std::int32_t firstRun = std::min(mSize, Capacity() - mHead);
        visit(mHead, firstRun);
        if (firstRun < mSize) visit(0, mSize - firstRun);
    }

    std::vector<T> mArray;
    std::int32_t mHead = 0;
    std::int32_t mTail = 0;
    std::int32_t mSize = 0;
    std::int32_t mGrowFactor = 0;
    std::int32_t mVersion = 0;
};

}  // namespace gamebase
