/*
 * Keeps the items as one contiguous run of mSize values inside a larger buffer, starting at mHead.
 * Insert opens a gap by shifting the shorter side and calls Recentre first when that side has
 * reached its end of the buffer. Insert and Move test no bounds, so a caller must pass positions
 * within the list, with mSize itself allowed for Insert.
 */
#include "gameCore/world/Tilemap/TNOpenList.h"

#include <algorithm>
#include <cstring>

namespace game {

TNOpenList::TNOpenList(std::size_t capacity) : mStorage(std::max<std::size_t>(capacity, 2) * 2) {
    Clear();
}

void TNOpenList::Clear() {
    mHead = mStorage.size() / 2;
    mSize = 0;
}

void TNOpenList::Recentre() {
    constexpr std::size_t kLeastRoom = 64;
    std::vector<std::int32_t> storage(std::max(mStorage.size(), (mSize + kLeastRoom) * 2));
    const std::size_t head = (storage.size() - mSize) / 2;
    std::copy_n(mStorage.begin() + static_cast<std::ptrdiff_t>(mHead), mSize,
                storage.begin() + static_cast<std::ptrdiff_t>(head));
    mStorage.swap(storage);
    mHead = head;
}

void TNOpenList::Insert(std::size_t at, std::int32_t value) {
    const bool isFrontShorter = at < mSize - at;
    if (isFrontShorter ? mHead == 0 : mHead + mSize == mStorage.size()) Recentre();
    // Taken only now, because Recentre swaps the storage and changes mHead.
    std::int32_t* items = mStorage.data() + mHead;
    if (isFrontShorter) {
        std::memmove(items - 1, items, at * sizeof(std::int32_t));
        --mHead;
        --items;
    } else {
        std::memmove(items + at + 1, items + at, (mSize - at) * sizeof(std::int32_t));
    }
    items[at] = value;
    ++mSize;
}

// With {5, 7, 9, 11}, Move(0, 2) shifts 7 and 9 down and gives {7, 9, 5, 11}.
void TNOpenList::Move(std::size_t from, std::size_t to) {
    std::int32_t* items = mStorage.data() + mHead;
    const std::int32_t value = items[from];
    if (to > from) {
        std::memmove(items + from, items + from + 1, (to - from) * sizeof(std::int32_t));
    } else if (to < from) {
        std::memmove(items + to + 1, items + to, (from - to) * sizeof(std::int32_t));
    }
    items[to] = value;
}

std::size_t TNOpenList::Find(std::int32_t value, std::size_t from) const {
    const std::int32_t* items = mStorage.data() + mHead;
    const std::int32_t* start = items + std::min(from, mSize);
    const std::int32_t* end = items + mSize;
    const std::int32_t* found = std::find(start, end, value);
    if (found != end) return static_cast<std::size_t>(found - items);
    // Second pass over the part skipped so far; here `start` marks a miss.
    found = std::find(items, start, value);
    return found != start ? static_cast<std::size_t>(found - items) : mSize;
}

}  // namespace game
