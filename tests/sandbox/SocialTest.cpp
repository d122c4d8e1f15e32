/*
 * Checks the book of friends, enemies, blocks, marriages, masters and sworn brotherhoods. Each
 * test opens a SocialBook on the fixture's store, ties roles together with Put and Swear, and
 * compares the lists and ranks that come back. The store outlives the books, which lets one test
 * open it again with other simulated players.
 */
#include <gmock/gmock.h>

#include "sandbox/Social.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using sandbox::Oath;
using sandbox::SocialBook;
using sandbox::SocialEntry;
using sandbox::SocialRefusal;
using sandbox::Tie;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::vector<std::int32_t> Others(const std::vector<SocialEntry>& entries) {
    std::vector<std::int32_t> ids;
    for (const SocialEntry& entry : entries) ids.push_back(entry.otherId);
    return ids;
}

std::vector<std::pair<std::int32_t, std::int32_t>> Ranks(const std::vector<Oath>& oaths) {
    std::vector<std::pair<std::int32_t, std::int32_t>> ranks;
    for (const Oath& oath : oaths) ranks.emplace_back(oath.roleId, oath.rank);
    return ranks;
}

class SocialTest : public testing::Test {
protected:
    // Declared before the store, so the folder exists when the database opens and goes only after
    // it has closed.
    TempFolder mFolder;
    sandbox::Store mStore{mFolder / "sandbox.db"};
};

TEST_F(SocialTest, AnAdditionIsRefusedForItsReason) {
    SocialBook book(mStore, {});
    book.Put({1, Tie::friendOf, 2});
    book.Put({1, Tie::blocked, 3});
    book.Put({1, Tie::enemy, 4});
    book.Put({5, Tie::blocked, 1});
    // Fills role 6's friend list to exactly kMostFriends, so that role 7 would be one too many.
    for (std::int32_t id = 100; id < 100 + static_cast<std::int32_t>(SocialBook::kMostFriends); ++id) {
        book.Put({6, Tie::friendOf, id});
    }
    // A refusal of 0 means that the tie may be added. Role 1 has blocked 3 and may still befriend
    // it, but not 5, which has blocked role 1.
    const struct {
        std::int32_t roleId;
        Tie tie;
        std::int32_t otherId;
        std::int32_t refusal;
    } cases[] = {
        {1, Tie::friendOf, 1, SocialRefusal::kYourself},
        {1, Tie::friendOf, 2, SocialRefusal::kAlreadyFriend},
        {1, Tie::blocked, 3, SocialRefusal::kAlreadyBlocked},
        {1, Tie::enemy, 4, SocialRefusal::kAlreadyEnemy},
        {1, Tie::friendOf, 5, SocialRefusal::kBlockedByThem},
        {6, Tie::friendOf, 7, SocialRefusal::kFriendListFull},
        // Blocking is one-sided: the blocked one may still block back, and anyone may list an enemy.
        {5, Tie::blocked, 1, SocialRefusal::kAlreadyBlocked},
        {1, Tie::blocked, 5, 0},
        {1, Tie::friendOf, 3, 0},
        {6, Tie::enemy, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roleId << " " << static_cast<int>(c.tie) << " " << c.otherId);
        EXPECT_EQ(book.CanAdd(c.roleId, c.tie, c.otherId), c.refusal);
    }
}

TEST_F(SocialTest, TheListsOutliveAReopenAndFindASimulatedPlayerByItsName) {
    {
        // The simulated players come as pairs of id and name. The inner scope ends this book
        // before the next one opens the store.
        SocialBook book(mStore, {{1'000, "Brannoc"}, {1'001, "Isolde"}});
        book.Put({5, Tie::friendOf, 1'000});
        book.Put({5, Tie::friendOf, 1'001});
        book.Put({5, Tie::enemy, 7, 2, 3});
        book.Put({1'000, Tie::friendOf, 5});
        book.Put({5, Tie::spouse, 1'001});
        EXPECT_TRUE(book.Swear(5, 1'000));
        EXPECT_TRUE(book.Swear(5, 7));
    }
    // The world numbers its units otherwise now, and Isolde has gone.
    for (int reopen = 0; reopen < 2; ++reopen) {
        // The second round reads what the first one left, so the renumbered ties must hold through
        // another opening.
        SCOPED_TRACE(reopen);
        SocialBook book(mStore, {{2'000, "Brannoc"}});
        // Brannoc's ties move from 1000 to 2000 by name. Isolde is no longer in the list, so the
        // friendship and the marriage with her are gone.
        EXPECT_THAT(Others(book.List(5, Tie::friendOf)), ElementsAre(2'000));
        EXPECT_THAT(Others(book.List(2'000, Tie::friendOf)), ElementsAre(5));
        // Role 7 is no simulated player and keeps its id, and the entry keeps its last two values.
        EXPECT_EQ(book.Find(5, Tie::enemy, 7), (SocialEntry{5, Tie::enemy, 7, 2, 3}));
        EXPECT_EQ(book.SpouseOf(5), std::nullopt);
        EXPECT_THAT(Ranks(book.BrotherhoodOf(7)), ElementsAre(std::pair{5, 0}, std::pair{2'000, 1}, std::pair{7, 2}));
    }
}

TEST_F(SocialTest, ABrotherhoodKeepsItsRanksCloseAndEndsWithItsSecondMember) {
    SocialBook book(mStore, {});
    EXPECT_TRUE(book.Swear(1, 2));
    EXPECT_TRUE(book.Swear(1, 3));
    // Refused because 3 and 2 are already in the same brotherhood; the next line refuses an oath
    // with oneself.
    EXPECT_FALSE(book.Swear(3, 2));
    EXPECT_FALSE(book.Swear(4, 4));
    // The second leaves for a brotherhood of its own with the fourth.
    EXPECT_TRUE(book.Swear(4, 2));
    // With 2 gone, role 3 moves up from rank 2 to rank 1. In the new brotherhood the one who
    // swears first, 4, has rank 0.
    EXPECT_THAT(Ranks(book.BrotherhoodOf(1)), ElementsAre(std::pair{1, 0}, std::pair{3, 1}));
    EXPECT_THAT(Ranks(book.BrotherhoodOf(2)), ElementsAre(std::pair{4, 0}, std::pair{2, 1}));
    // Only 3 would remain, so the brotherhood ends, and 3 then has nothing left to forswear.
    EXPECT_TRUE(book.Forswear(1));
    EXPECT_THAT(book.BrotherhoodOf(3), IsEmpty());
    EXPECT_FALSE(book.Forswear(3));
}

TEST_F(SocialTest, WhoeverListsARoleOrLearnsWithItWatchesIt) {
    SocialBook book(mStore, {});
    book.Put({2, Tie::friendOf, 1});
    book.Put({3, Tie::blocked, 1});
    book.Put({4, Tie::enemy, 1});
    book.Put({1, Tie::friendOf, 9});  // whom it lists does not watch it
    // The last id is the master: 1 and 6 learn from 5, and 7 learns from 1. Role 1 is therefore
    // watched by its master 5, its fellow apprentice 6 and its own apprentice 7.
    book.Put({1, Tie::master, 5});
    book.Put({6, Tie::master, 5});
    book.Put({7, Tie::master, 1});
    EXPECT_THAT(book.WatchersOf(1), UnorderedElementsAre(2, 3, 4, 5, 6, 7));
    EXPECT_THAT(book.ApprenticesOf(5), ElementsAre(1, 6));
}

}  // namespace
}  // namespace test
