#include "engine/base/Random.h"
#include "gameCore/world/Tilemap/TNOpenList.h"

namespace game {
namespace {

TEST(TNOpenListTest, KeepsTheOrderOfAPlainVectorThroughInsertionsMovesAndTakesWithEachItemsCost) {
    engine::Random::Seed(5);
    TNOpenList list(4);
    std::vector<std::int32_t> plain;
    std::vector<float> costs;
    std::int32_t next = 0;
    for (int round = 0; round < 3; ++round) {
        list.Clear();
        plain.clear();
        costs.clear();
        // Growing well past the first storage, then shrinking and growing again from either end.
        for (int step = 0; step < 4000; ++step) {
            const int action = engine::Random::Range(0, 10);
            const auto size = static_cast<int>(plain.size());
            if (action < 5 || size == 0) {
                const auto at = static_cast<std::size_t>(engine::Random::Range(0, size + 1));
                const auto cost = static_cast<float>(next) / 2;
                list.Insert(at, next, cost);
                plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), next++);
                costs.insert(costs.begin() + static_cast<std::ptrdiff_t>(at), cost);
            } else if (action < 8) {
                const auto from = static_cast<std::size_t>(engine::Random::Range(0, size));
                const auto to = static_cast<std::size_t>(engine::Random::Range(0, size));
                ASSERT_EQ(list.Find(plain[from], static_cast<std::size_t>(engine::Random::Range(0, size + 1))), from);
                const auto cost = static_cast<float>(-step);
                list.Move(from, to, cost);
                const std::int32_t value = plain[from];
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(from));
                plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(to), value);
                costs.erase(costs.begin() + static_cast<std::ptrdiff_t>(from));
                costs.insert(costs.begin() + static_cast<std::ptrdiff_t>(to), cost);
            } else {
                ASSERT_EQ(list.PopBack(), plain.back());
                plain.pop_back();
                costs.pop_back();
            }
            ASSERT_EQ(list.Size(), plain.size());
        }
        for (std::size_t at = 0; at < plain.size(); ++at) {
            ASSERT_EQ(list[at], plain[at]) << at;
            ASSERT_EQ(list.CostAt(at), costs[at]) << at;
        }
        EXPECT_EQ(list.Find(-1, 0), list.Size());
    }
}

}  // namespace
}  // namespace game
