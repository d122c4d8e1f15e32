#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

/// The path finder's ordered list of node indexes. Its storage has room at both ends, so that an insertion moves the
/// shorter of the two parts of the list; a move shifts only the items between the two places, and taking the last
/// item moves nothing.
class TNOpenList {
public:
    explicit TNOpenList(std::size_t capacity);

    void Clear();
    bool Empty() const { return mSize == 0; }
    std::size_t Size() const { return mSize; }
    std::int32_t operator[](std::size_t at) const { return mStorage[mHead + at]; }
    std::int32_t PopBack() { return mStorage[mHead + --mSize]; }
    void Insert(std::size_t at, std::int32_t value);
    /// Takes the item out and puts it back at `to` of the list without it.
    void Move(std::size_t from, std::size_t to);
    /// The place of the value, looked for from `from` to the end and then before it; Size() when it is absent.
    std::size_t Find(std::int32_t value, std::size_t from) const;

private:
    /// Puts the items in the middle of a storage that has room for at least as many again.
    void Recentre();

    std::vector<std::int32_t> mStorage;
    std::size_t mHead = 0;
    std::size_t mSize = 0;
};

}  // namespace game
