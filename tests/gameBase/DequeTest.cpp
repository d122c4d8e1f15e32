/*
 * Checks a growable double-ended queue through its public calls: how far it grows, how it wraps
 * round its array, how it trims, what it releases and what it refuses. The tests steer the head
 * and tail to chosen slots by mixing calls at both ends, then compare ToArray, which lists the
 * elements from front to back, with the expected order.
 */
#include <memory>

#include <gmock/gmock.h>

#include "gameBase/Deque.h"

namespace gamebase {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Callers pass no more values than the capacity, so the deque comes back with exactly that
// capacity and its head at the first element.
Deque<int> Filled(std::int32_t capacity, std::initializer_list<int> values) {
    Deque<int> deque(capacity);
    for (const int value : values) deque.Enqueue(value);
    return deque;
}

TEST(DequeTest, GrowsWhenFullAndKeepsTheOrder) {
    Deque<int> deque;
    for (int i = 1; i <= 9; ++i) deque.Enqueue(i);
    EXPECT_EQ(deque.Capacity(), 16);
    EXPECT_THAT(deque.ToArray(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));

    // From nothing by the least growth, and with a factor of 1 always by it.
    Deque<int> empty(0);
    std::vector<std::int32_t> capacities;
    for (int i = 0; i < 9; ++i) {
        empty.Enqueue(i);
        capacities.push_back(empty.Capacity());
    }
    // Zero grows to 4, then doubling takes over: the fifth element makes it 8 and the ninth 16.
    EXPECT_THAT(capacities, ElementsAre(4, 4, 4, 4, 8, 8, 8, 8, 16));
    Deque<int> slow(4, 1.0F);
    for (int i = 0; i < 9; ++i) slow.Enqueue(i);
    // Multiplying 4 by 1 gains nothing, so each growth adds 4 instead: 4, 8, 12.
    EXPECT_EQ(slow.Capacity(), 12);
}

TEST(DequeTest, WrapsAroundAtBothEnds) {
    Deque<int> deque = Filled(4, {1, 2, 3});
    // Three elements live in four slots and each pass moves them on by one, so eight passes go
    // twice round the array.
    for (int next = 4; next < 12; ++next) {
        EXPECT_EQ(deque.Dequeue(), next - 3);
        deque.Enqueue(next);
        EXPECT_EQ(deque.PeekLast(), next);
    }
    EXPECT_EQ(deque.Capacity(), 4);
    EXPECT_EQ(deque.Peek(), 9);
    EXPECT_EQ(deque.GetElement(2), 11);
    EXPECT_THAT(deque.ToArray(), ElementsAre(9, 10, 11));

    // The freed tail slot is used again, without growing.
    deque.Enqueue(12);
    EXPECT_EQ(deque.DequeueLast(), 12);
    deque.Enqueue(13);
    EXPECT_EQ(deque.Capacity(), 4);
    EXPECT_THAT(deque.ToArray(), ElementsAre(9, 10, 11, 13));
    EXPECT_TRUE(deque.Contains(13));
    EXPECT_FALSE(deque.Contains(12));
    // Four elements have the indices 0 to 3, so 4 is the first one refused.
    EXPECT_THROW((void)deque.GetElement(4), sulo::Error);
}

TEST(DequeTest, TrimsToItsSizeEvenWhenEmpty) {
    Deque<int> full = Filled(4, {1, 2, 3, 4});
    full.Dequeue();
    full.Enqueue(5);
    full.TrimToSize();
    EXPECT_EQ(full.Capacity(), 4);
    full.Enqueue(6);
    // The 5 went into the slot that 1 had left, in front of 2. Growing must therefore copy from
    // the head on, or the order would break.
    EXPECT_EQ(full.Capacity(), 8);
    EXPECT_THAT(full.ToArray(), ElementsAre(2, 3, 4, 5, 6));

    // Its head may lie anywhere in the old array.
    Deque<int> empty = Filled(8, {1, 2, 3});
    empty.Dequeue();
    empty.Dequeue();
    empty.Dequeue();
    empty.TrimToSize();
    EXPECT_EQ(empty.Capacity(), 0);
    EXPECT_THAT(empty.ToArray(), IsEmpty());
    empty.Enqueue(7);
    EXPECT_THAT(empty.ToArray(), ElementsAre(7));
    // The deque holds the 7, so a capacity of 0 would have to drop it.
    EXPECT_THROW(empty.SetCapacity(0), sulo::Error);
}

TEST(DequeTest, LetsGoOfWhatLeavesIt) {
    Deque<std::shared_ptr<int>> deque(2);
    const auto kept = std::make_shared<int>(1);
    deque.Enqueue(kept);
    deque.Enqueue(kept);
    deque.Enqueue(kept);
    (void)deque.Dequeue();
    (void)deque.DequeueLast();
    // One count is the test's own pointer and one the element still queued. A copy left in a
    // vacated slot, or in the array given up when the third element forced growth, would raise it.
    EXPECT_EQ(kept.use_count(), 2);
    deque.Clear();
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(deque.Count(), 0);
    // Unused slots may hold null pointers too, so the search must cover live elements only.
    EXPECT_FALSE(deque.Contains(nullptr));
    deque.Enqueue(nullptr);
    EXPECT_TRUE(deque.Contains(nullptr));
}

TEST(DequeTest, RefusesWhatCannotBeDone) {
    Deque<int> deque;
    const auto version = deque.Version();
    EXPECT_THROW((void)deque.Dequeue(), std::logic_error);
    EXPECT_THROW((void)deque.DequeueLast(), std::logic_error);
    EXPECT_THROW((void)deque.Peek(), std::logic_error);
    EXPECT_THROW((void)deque.PeekLast(), std::logic_error);
    // A refused call changes nothing, so it must not count as a modification.
    EXPECT_EQ(deque.Version(), version);

    // Returns the first word of the error's message, which names the refused argument, or
    // "accepted" if construction succeeds.
    const auto refusal = [](std::int32_t capacity, float factor) {
        try {
            Deque<int>(capacity, factor);
        } catch (const sulo::Error& error) {
            return std::string(error.what()).substr(0, std::string(error.what()).find(' '));
        }
        return std::string("accepted");
    };
    EXPECT_EQ(refusal(4, 0.5F), "growFactor");
    EXPECT_EQ(refusal(4, 11), "growFactor");
    EXPECT_EQ(refusal(-1, 2), "capacity");
    EXPECT_EQ(refusal(0, 10), "accepted");
}

}  // namespace
}  // namespace gamebase
