/*
 * Checks the five social lists of the data cache: friends, foes, blacklist, mentors and sworn
 * brothers. Each can be loaded as a whole, and the tests follow how single messages add to, change
 * or shrink a list and which of these steps are told. One diary listens to all five, so its lines
 * also show the order across lists. A list is null until something creates it and null again after
 * clearing, which is different from being empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gameCore/state/ModelFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the social lists' listeners hear.
class SocialDiary final : public engine::Object,
                          public DataCache::FriendListener,
                          public DataCache::FoeListener,
                          public DataCache::BlackListener,
                          public DataCache::MentorListener,
                          public DataCache::BrotherListener {
public:
    // The wording separates the kinds of event: the plural for a loaded list, "... list" for a
    // changed one, and a name with an id for a single record.
    void OnFriendListDataInited() override { lines.emplace_back("friends"); }
    void OnFriendListUpdated() override { lines.emplace_back("friend list"); }
    void OnFriendUpdated(std::int32_t friendId) override { lines.push_back(sulo::Format("friend {0}", friendId)); }
    void OnFoeListDataInited() override { lines.emplace_back("foes"); }
    void OnFoeListUpdated() override { lines.emplace_back("foe list"); }
    void OnBlackListDataInited() override { lines.emplace_back("blacks"); }
    void OnBlackListUpdated() override { lines.emplace_back("black list"); }
    void OnMentorListDataInited() override { lines.emplace_back("mentors"); }
    void OnMentorListUpdated() override { lines.emplace_back("mentor list"); }
    void OnBrotherListDataInited() override { lines.emplace_back("brothers"); }
    void OnBrotherListUpdated() override { lines.emplace_back("brother list"); }
    void OnBrotherUpdated(std::int32_t brotherId) override { lines.push_back(sulo::Format("brother {0}", brotherId)); }

    // Empties the diary while returning it, so every check starts from the previous one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

class DataCacheSocialTest : public test::ModelTest {
protected:
    // Listening starts before a test loads anything, so the first load of a list is recorded as
    // well.
    DataCacheSocialTest() {
        DataCache& model = cache();
        model.AddFriendListener(&social);
        model.AddFoeListener(&social);
        model.AddBlackListener(&social);
        model.AddMentorListener(&social);
        model.AddBrotherListener(&social);
    }

    // Dereferences the list, so it may only be called once one exists.
    static std::vector<std::int32_t> FriendIds() {
        std::vector<std::int32_t> ids;
        for (const auto& record : *cache().PlayerFriendList()) ids.push_back(record->dwFriendID);
        return ids;
    }

    SocialDiary social;
};

TEST_F(DataCacheSocialTest, FriendsComeAsAListAndChangeOneByOne) {
    DataCache& model = cache();
    // Without a list the lookup by id answers -1 and does not fail.
    EXPECT_EQ(model.PlayerFriendList(), nullptr);
    EXPECT_EQ(model.FindFirendIndex(1), -1);

    model.InitPlayerFriendList({.FriendInfo = {{.dwFriendID = 1}, {.dwFriendID = 2}, {.dwFriendID = 3}}});
    // The message and the record are different types, so each field has to be carried over on its
    // own; the checks below would catch one that was forgotten.
    model.UpdateFriends(nolt::social::NET_SIS_role_make_friend{
        .dwDestRoleID = 4, .nLevel = 30, .eClassType = 2, .by_sex = 1, .bOnline = 1, .n32Rating = 900});
    EXPECT_THAT(FriendIds(), ElementsAre(1, 2, 3, 4));
    const auto made = model.FindFirendData(4);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->nLevel, 30);
    EXPECT_EQ(made->eClassType, 2);
    EXPECT_EQ(made->bySex, 1);
    EXPECT_EQ(made->n32Rating, 900);
    EXPECT_TRUE(model.IsOnlineFriend(4));

    // A second addition and the removal of a stranger change nothing and tell nobody.
    model.UpdateFriends(nolt::social::NET_SIS_role_make_friend{.dwDestRoleID = 4});
    model.UpdateFriends(nolt::social::NET_SIS_role_cancel_friend{.dwDestRoleID = 9});
    model.TrySetFriendOnline(9, true);
    model.UpdateFriends(nolt::social::NET_SIS_role_cancel_friend{.dwDestRoleID = 2});
    EXPECT_THAT(FriendIds(), ElementsAre(1, 3, 4));
    model.TrySetFriendOnline(4, false);
    EXPECT_FALSE(model.IsOnlineFriend(4));
    // Four lines for the loading, the new friend 4, the removal of 2 and friend 4 going offline.
    // An online change names the friend and is not told as a changed list.
    EXPECT_THAT(social.Take(), ElementsAre("friends", "friend list", "friend list", "friend 4"));
}

TEST_F(DataCacheSocialTest, TheIdsThatNameNobodyFindNoFriend) {
    cache().InitPlayerFriendList({.FriendInfo = {{.dwFriendID = -1}, {.dwFriendID = 0}}});
    EXPECT_EQ(cache().FindFirendData(-1), nullptr);
    EXPECT_EQ(cache().FindFirendData(0), nullptr);
    // The index lookup has no such exception and finds the record at position 0. An index of 0 or
    // more therefore does not promise that the data lookup returns a record.
    EXPECT_EQ(cache().FindFirendIndex(-1), 0);
}

TEST_F(DataCacheSocialTest, AnAdditionBeforeTheListMakesOneThatTheListReplaces) {
    DataCache& model = cache();
    model.UpdateFoes(nolt::social::NET_SIS_add_enemy{.info = {.dwEnemyID = 7, .killNum = 2, .beKillNum = 3}});
    model.UpdateFoes(nolt::social::NET_SIS_add_enemy{.info = {.dwEnemyID = 7, .killNum = 9}});
    ASSERT_NE(model.PlayerFoeList(), nullptr);
    ASSERT_EQ(model.PlayerFoeList()->size(), 1U);
    // The second message for foe 7 is ignored as a whole; its 9 kills do not overwrite the 2.
    EXPECT_EQ(model.PlayerFoeList()->front()->killNum, 2);
    EXPECT_EQ(model.PlayerFoeList()->front()->beKillNum, 3);
    model.UpdateBlacks(nolt::social::NET_SIS_move_to_black_list{.dwDestRoleID = 8, .nLevel = 12});
    EXPECT_EQ(model.FindBlackIndex(8), 0);

    // An empty block still replaces the list, so foe 7 is gone and the pointer stays valid.
    model.InitPlayerFoes({});
    model.InitPlayerBlacks({.BlackInfo = {{.dwBlackID = 5}}});
    EXPECT_THAT(*model.PlayerFoeList(), IsEmpty());
    EXPECT_EQ(model.FindBlackIndex(8), -1);
    model.UpdateBlacks(nolt::social::NET_SIS_delete_black_list{.dwDestRoleID = 5});
    // Removing the last entry leaves an empty list, not null.
    EXPECT_THAT(*model.PlayerBlackList(), IsEmpty());
    // The repeated foe left no line, and a list created by an addition is told as changed, not as
    // loaded.
    EXPECT_THAT(social.Take(), ElementsAre("foe list", "black list", "foes", "blacks", "black list"));
}

TEST_F(DataCacheSocialTest, MentorsMayRepeatAndLeaveByBreakOrGraduation) {
    DataCache& model = cache();
    using nolt::master::tagMPMember;
    model.UpdateMentors(nolt::master::NET_SIS_new_prentice{.stMember = {.dw_role_id = 3}});
    model.UpdateMentors(nolt::master::NET_SIS_new_prentice{.stMember = {.dw_role_id = 3}});
    model.UpdateMentors(nolt::master::NET_SIS_new_prentice{.stMember = {.dw_role_id = 4}});
    ASSERT_EQ(model.PlayerMentorList()->size(), 3U);
    // Of two entries with the same id the lookup finds the last one: 3, 3, 4 gives index 1.
    EXPECT_EQ(model.FindMentorIndex(3), 1);
    model.TrySetMentorOnline(4, true);
    EXPECT_EQ(model.PlayerMentorList()->back()->bOnline, 1);
    model.UpdateMentors(nolt::master::NET_SIS_master_prentice_break{.dw_role_id = 3});
    model.UpdateMentors(nolt::master::NET_SIS_prentice_graduate{.dwPrentice = 4});
    model.UpdateMentors(nolt::master::NET_SIS_prentice_graduate{.dwPrentice = 4});
    // The break removes one of the two entries for 3, the first graduation removes 4, and the
    // second finds nobody.
    ASSERT_EQ(model.PlayerMentorList()->size(), 1U);
    EXPECT_EQ(model.PlayerMentorList()->front()->dw_role_id, 3);
    // Six lines fit the three additions, the online change, the break and the first graduation.
    EXPECT_EQ(social.Take().size(), 6U);
}

TEST_F(DataCacheSocialTest, SwornBrothersAreAddressedByTheirRankAgainstTheOwn) {
    DataCache& model = cache();
    EXPECT_EQ(model.GetOtherBrotherDesc(1, 1), "");
    // The role comes before the brothers, because loading them writes the own rank into the role's
    // attributes.
    model.InitPlayerRoleAttData({.Avatar = {.bySex = 1}});
    model.InitPlayerBrotherList({.byBrotherPos = 2, .sInfo = {{.dwRoleId = 11, .byPos = 0}}});
    EXPECT_EQ(model.PlayerRoleAttData()->byBrotherPos, 2);
    EXPECT_EQ(model.FindBrotherIndex(11), 0);

    // Ranks count from 0, so the number spoken is the rank plus 1. With the own rank 2, lower
    // ranks are elder brothers or sisters, higher ones younger, and the own rank is addressed with
    // 老. Rank 10 becomes 十一, 254 becomes 二百五十五, and 255 gets no text.
    const struct {
        std::uint8_t pos;
        std::uint8_t sex;
        std::string_view desc;
    } cases[] = {
        {0, 1, "大哥"}, {0, 0, "大姐"}, {1, 1, "二哥"},    {1, 0, "二姐"},           {2, 1, "老三"},
        {3, 1, "四弟"}, {3, 0, "四妹"}, {10, 1, "十一弟"}, {254, 0, "二百五十五妹"}, {255, 1, ""},
    };
    // The cast makes a failure print the rank as a number; a std::uint8_t would be printed as a
    // character.
    for (const auto& c : cases) EXPECT_EQ(model.GetOtherBrotherDesc(c.pos, c.sex), c.desc) << int(c.pos);
    // The role window names the role's own rank.
    EXPECT_EQ(model.GetValue("brotherDesc"), "老三");
}

TEST_F(DataCacheSocialTest, AHopForgetsEveryListAndTellsNobody) {
    DataCache& model = cache();
    model.InitPlayerFriendList({});
    model.InitPlayerFoes({});
    model.InitPlayerBlacks({});
    model.InitPlayerMentorList({});
    model.InitPlayerBrotherList({});
    // Drops the five loading lines, so that anything told by the clearing would stand out.
    social.Take();
    model.ClearData();
    EXPECT_EQ(model.PlayerFriendList(), nullptr);
    EXPECT_EQ(model.PlayerFoeList(), nullptr);
    EXPECT_EQ(model.PlayerBlackList(), nullptr);
    EXPECT_EQ(model.PlayerMentorList(), nullptr);
    EXPECT_EQ(model.PlayerBrotherList(), nullptr);
    EXPECT_THAT(social.Take(), IsEmpty());
}

}  // namespace
}  // namespace game
