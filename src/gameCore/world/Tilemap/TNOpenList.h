#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

/// The path finder's ordered list of node indexes, each with a copy of its cost beside it, so that a search through
/// the list reads the costs in a row rather than the nodes wherever they lie. Its storage has room at both ends, so
/// that an insertion moves the shorter of the two parts of the list; a move shifts only the items between the two
/// places, and taking the last item moves nothing.
class TNOpenList {
public:
    explicit TNOpenList(std::size_t capacity);

    void Clear();
    bool Empty() const { return mSize == 0; }
    std::size_t Size() const { return mSize; }
    std::int32_t operator[](std::size_t at) const { return mStorage[mHead + at].value; }
    float CostAt(std::size_t at) const { return mStorage[mHead + at].cost; }
    std::int32_t PopBack() { return mStorage[mHead + --mSize].value; }
    void Insert(std::size_t at, std::int32_t value, float cost);
    /// Takes the item out and puts it back at `to` of the list without it, with its new cost.
    void Move(std::size_t from, std::size_t to, float cost);
    /// The place of the value, looked for from `from` to the end and then before it; Size() when it is absent.
    std::size_t Find(std::int32_t value, std::size_t from) const;

private:
    struct Item {
        std::int32_t value;
        float cost;
    };

    /// Puts the items in the middle of a storage that has room for at least as many again.
    void Recentre();

    std::vector<Item> mStorage;
    std::size_t mHead = 0;
    std::size_t mSize = 0;
};

}  // namespace game
