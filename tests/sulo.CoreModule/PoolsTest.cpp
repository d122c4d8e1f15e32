/*
 * Tests how pools and caches lend objects, take them back and drop what exceeds their size. Token
 * carries a number, so a test can tell which object came back and which hooks ran on it. A loan
 * held in a temporary returns at the end of its statement, so the next statement can borrow the
 * same object.
 */
#include <thread>

#include <gmock/gmock.h>

#include "sulo.CoreModule/ListCache.h"
#include "sulo.CoreModule/MemoryStreamCache.h"
#include "sulo.CoreModule/ObjectCache.h"
#include "sulo.CoreModule/SizedObjectPool.h"
#include "sulo.CoreModule/StringBuilderCache.h"
#include "support/LogCapture.h"

namespace sulo {

struct Token {
    std::string ToString() const { return std::to_string(value); }
    int value = 0;
};
struct RareToken : Token {};
struct UncachedToken : Token {};

template <>
struct ObjectCacheConfigAttribute<RareToken> {
    static constexpr std::uint16_t PoolSize = 3;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::unique_ptr<Token> NewToken() {
    return std::make_unique<Token>();
}

std::unique_ptr<Token> TokenOf(int value) {
    return std::make_unique<Token>(Token{value});
}

TEST(ObjectPool, HoldsOneMoreThanItsCapacityAndHandsOutTheLastFirst) {
    test::LogCapture log;
    // The first hook runs on lending and adds 100, the second on return and adds 10: token 3 is
    // stored as 13 and lent as 113. The final 0 is a new token that no hook touched. The requested
    // capacity of 1 is raised to 2, so three tokens fit.
    ObjectPool<Token> pool(
        NewToken, [](Token& token) { token.value += 100; }, [](Token& token) { token.value += 10; }, 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(pool.Put(TokenOf(i)), i <= 3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("ObjectPool<sulo::Token> is full!! capacity = 2"));
    EXPECT_EQ(pool.ToString(), "ObjectPool<Token>[size = 3]");
    EXPECT_EQ(pool.GetAllObjectInfo(), "13\n12\n11\n");
    for (const int expected : {113, 112, 111, 0}) EXPECT_EQ(pool.Get().Detach()->value, expected);
}

TEST(ObjectPool, ALoanEndsOnceHoweverItEnds) {
    test::LogCapture log;
    ObjectPool<Token> pool(NewToken, nullptr, nullptr, 16);
    {
        auto loan = pool.Get();
        const Token* first = loan.Get();
        // The second Get runs before the assignment gives the first token back, so there are two
        // distinct tokens, as the final size shows.
        loan = pool.Get();
        EXPECT_TRUE(pool.Contains(first));

        auto moved = std::move(loan);
        EXPECT_TRUE(moved.ReleaseToCache());
        // The loan is already empty, so this call logs the one error. The destructors of both
        // loans add none.
        EXPECT_FALSE(moved.ReleaseToCache());
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre("ObjectPool<sulo::Token> put null!"));
    EXPECT_EQ(pool.ToString(), "ObjectPool<Token>[size = 2]");
}

TEST(ObjectPool, ABurstOfLoansOverflowsQuietly) {
    test::LogCapture log;
    ObjectPool<Token> pool(NewToken, nullptr, nullptr, 1000);
    std::vector<Pooled<Token>> loans(600);
    for (auto& loan : loans) loan = pool.Get();
    loans.clear();
    // Of 600 returned tokens 512 plus one stay, and the other 87 are dropped without an error.
    EXPECT_EQ(pool.ToString(), "ObjectPool<Token>[size = 513]");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST(ObjectPool, NoObjectIsLentToTwoThreadsAtOnce) {
    ObjectPool<Token> pool(NewToken, nullptr, nullptr, 2);
    SizedObjectPool<Token> sized(2);
    // Declared after the pools, so the threads are joined before the pools are destroyed.
    std::vector<std::jthread> threads;
    for (int id = 1; id <= 4; ++id) {
        threads.emplace_back([&, id] {
            for (int i = 0; i < 5000; ++i) {
                const auto loan = pool.Get();
                auto token = sized.Allocate();
                // If two threads held the same token, another id could be written between this
                // line and the check.
                loan->value = token->value = id;
                ASSERT_EQ(loan->value, token->value);
                sized.Free(std::move(token));
            }
        });
    }
}

TEST(ObjectCache, KeepsOnePoolForEachExactClass) {
    // The cache is static, so what an earlier test left must go first.
    ObjectCache::Clear();
    ObjectCache::Get<Token>([](Token& token) { token.value = 5; });
    EXPECT_EQ(ObjectCache::TryGet<Token>()->value, 5);
    // UncachedToken has no pool of its own, and the one of its base class does not serve it.
    EXPECT_FALSE(ObjectCache::TryGet<UncachedToken>());
    EXPECT_FALSE(ObjectCache::TryPut(std::make_unique<UncachedToken>()));

    for (int i = 0; i < 10; ++i) ObjectCache::Put(std::make_unique<RareToken>());
    ObjectCache::Clear<Token>();
    EXPECT_THAT(ObjectCache::GetStateInfo(), HasSubstr("ObjectPool<Token>[size = 0]\n"));
    EXPECT_THAT(ObjectCache::GetStateInfo(), HasSubstr("ObjectPool<RareToken>[size = 4]\n"));
}

TEST(SizedObjectPool, KeepsNoMoreThanItsSize) {
    SizedObjectPool<Token> pool(2);
    for (int i = 1; i <= 3; ++i) pool.Free(TokenOf(i));
    // Unlike ObjectPool, this one lends the oldest first. Token 3 was dropped, so the 0 is a new
    // one.
    for (const int expected : {1, 2, 0}) EXPECT_EQ(pool.Allocate()->value, expected);
}

TEST(Caches, LendEmptyContainersThatKeptTheirStorage) {
    ListCache<int>::Get()->resize(100);
    EXPECT_THAT(*ListCache<int>::Get(), IsEmpty());
    EXPECT_GE(ListCache<int>::Get()->capacity(), 100U);

    MemoryStreamCache::Get()->resize(5000);
    EXPECT_THAT(*MemoryStreamCache::Get(), IsEmpty());
    EXPECT_GE(MemoryStreamCache::Get()->capacity(), 5000U);
}

TEST(Caches, ALargeBuilderIsNotKept) {
    EXPECT_FALSE(StringBuilderCache::Release(StringBuilderCache::Acquire(1025)));
    EXPECT_LT(StringBuilderCache::Acquire(0)->capacity(), 1024U);

    auto builder = StringBuilderCache::Acquire(1024);
    *builder += "text";
    EXPECT_EQ(StringBuilderCache::GetAndRelease(std::move(builder)), "text");
    EXPECT_EQ(*StringBuilderCache::Acquire(0), "");
    // Only 0 was asked for, so the 1024 shows that the kept builder is lent again.
    EXPECT_EQ(StringBuilderCache::Acquire(0)->capacity(), 1024U);
}

}  // namespace
}  // namespace sulo
