/*
 * Runs a TNOpenList and a plain vector through the same seeded random inserts, moves and takes
 * from the back. The sizes must agree after each step, and the contents after each round.
 */
#include "engine/base/Random.h"
#include "gameCore/world/Tilemap/TNOpenList.h"

namespace game {
namespace {

TEST(TNOpenListTest, KeepsTheOrderOfAPlainVectorThroughInsertionsMovesAndTakes) {
    engine::Random::Seed(5);
    TNOpenList list(4);
    std::vector<std::int32_t> plain;
    std::int32_t next = 0;
    // Later rounds reuse the list, so Clear must leave it ready to grow from empty again.
    for (int round = 0; round < 3; ++round) {
        list.Clear();
        plain.clear();
        // Growing well past the first storage, then shrinking and growing again from either end.
        for (int step = 0; step < 4000; ++step) {
            const int action = engine::Random::Range(0, 10);
            const auto size = static_cast<int>(plain.size());
            if (action < 5 || size == 0) {
                const auto at = static_cast<std::size_t>(engine::Random::Range(0, size + 1));
                list.Insert(at, next);
                plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), next++);
            } else if (action < 8) {
                const auto from = static_cast<std::size_t>(engine::Random::Range(0, size));
                const auto to = static_cast<std::size_t>(engine::Random::Range(0, size));
                // The values all differ, so one index is right, and the random hint, which may
                // equal the size, must not change it.
                ASSERT_EQ(list.Find(plain[from], static_cast<std::size_t>(engine::Random::Range(0, size + 1))), from);
                // The target counts positions after the removal, as the erase and insert below do.
                list.Move(from, to);
                const std::int32_t value = plain[from];
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(from));
                plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(to), value);
            } else {
                ASSERT_EQ(list.PopBack(), plain.back());
                plain.pop_back();
            }
            ASSERT_EQ(list.Size(), plain.size());
        }
        for (std::size_t at = 0; at < plain.size(); ++at) ASSERT_EQ(list[at], plain[at]) << at;
        // -1 is never inserted; a missing value gives the size.
        EXPECT_EQ(list.Find(-1, 0), list.Size());
    }
}

}  // namespace
}  // namespace game
