#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/views/social/FriendPage.h"
#include "gameCore/views/social/FriendRecommendItem.h"
#include "gameCore/views/social/FriendRecommendView.h"
#include "gameCore/views/social/SocialViewsFixture.h"

namespace game::test {
namespace {

using nolt::social::sMakeFriendsItem;

class FriendRecommendViewTest : public SocialViewsFixture {
protected:
    /// The roles of the answers have names, so that their slots ask nothing of the server; 32 is left to a test.
    FriendRecommendViewTest() {
        for (const std::int32_t id : {31, 33, 41, 51})
            DataPool::Instance().SetRoleName(id, "Role " + std::to_string(id));
    }

    FriendRecommendView& Box() const { return *root->GetConfirmBox<FriendRecommendView>(); }
    FriendRecommendItem& Slot(std::size_t index) const { return *Box().Items().at(index); }

    /// Opens the box from the friends page, and answers its request with those roles.
    void OpenWith(std::vector<sMakeFriendsItem> roles) {
        Get<FriendPage>("pages/friends").OnAddFriendClick();
        RunFrames();
        ASSERT_TRUE(Read<nolt::social::NET_SIC_recommend_friend>().has_value());
        Answer(std::move(roles));
    }
    /// The answer comes over the socket; the first slot shows its first role once it is there.
    void Answer(std::vector<sMakeFriendsItem> roles) {
        const std::int32_t first = roles.empty() ? 0 : roles.front().dwDestRoleID;
        Deliver(nolt::social::NET_SIS_MakeFriendsMany{.Item = std::move(roles)});
        RunUntil([&] { return Slot(0).dataRoleId == first; });
    }

    std::vector<bool> Marked() const {
        std::vector<bool> marks;
        for (const auto& slot : Box().Items()) marks.push_back(slot->selectShow->IsShown());
        return marks;
    }
};

TEST_F(FriendRecommendViewTest, EachShowingAsksForRolesWhichFillTheSlotsInOrderAndHideTheRest) {
    OpenWith({{.dwDestRoleID = 31, .nLevel = 14, .eClassType = 2, .by_sex = 0},
              {.dwDestRoleID = 32, .nLevel = 9, .eClassType = 4, .by_sex = 1}});
    ASSERT_TRUE(Box().IsShown());
    ASSERT_EQ(Box().Items().size(), kSlots);
    EXPECT_TRUE(Slot(0).GetNode().IsShown());
    EXPECT_EQ(Slot(0).nameText->Text(), "Role 31");
    EXPECT_EQ(Slot(0).levText->Text(), "Lv.14");
    EXPECT_EQ(Slot(0).itemIcon->iconId, 4);
    EXPECT_EQ(Slot(1).itemIcon->iconId, 7);
    EXPECT_EQ(Slot(1).dataRoleId, 32);
    EXPECT_FALSE(Slot(2).GetNode().IsShown());
    EXPECT_EQ(Slot(2).dataRoleId, 0);

    // The second role's name is looked up, and the slot asks the cache again until it is there.
    EXPECT_EQ(Slot(1).nameText->Text(), "");
    RunFrames();
    const auto lookup = Read<nolt::NET_SIC_role_set_some_name>();
    ASSERT_TRUE(lookup.has_value());
    EXPECT_THAT(lookup->dwAllID, testing::ElementsAre(32));
    DataPool::Instance().SetRoleName(32, "Bran");
    RunSeconds(0.25);
    EXPECT_EQ(Slot(1).nameText->Text(), "Bran");

    // Shown again, the box asks again.
    Box().Close();
    root->OpenConfirmBox(FriendRecommendView::kName);
    RunFrames();
    EXPECT_TRUE(Read<nolt::social::NET_SIC_recommend_friend>().has_value());
}

TEST_F(FriendRecommendViewTest, TheMarkFollowsTheChoiceAndANewAnswerClearsIt) {
    OpenWith({{.dwDestRoleID = 31}, {.dwDestRoleID = 51}, {.dwDestRoleID = 33}});
    Slot(1).OnClick(engine::PointerEvent{});
    EXPECT_EQ(Box().SelectRoleId(), 51);
    EXPECT_THAT(Marked(), testing::ElementsAre(false, true, false));
    Slot(2).OnClick(engine::PointerEvent{});
    EXPECT_THAT(Marked(), testing::ElementsAre(false, false, true));

    Box().OnSwitchDataClicked();
    RunFrames();
    ASSERT_TRUE(Read<nolt::social::NET_SIC_recommend_friend>().has_value());
    Answer({{.dwDestRoleID = 41}});
    EXPECT_EQ(Box().SelectRoleId(), 0);
    EXPECT_FALSE(Slot(0).selectShow->IsShown());
    EXPECT_FALSE(Slot(1).GetNode().IsShown());
}

TEST_F(FriendRecommendViewTest, AnErrorKeepsTheSlotsAndTheChoiceAndTellsTheRefusal) {
    OpenWith({{.dwDestRoleID = 31}, {.dwDestRoleID = 33}});
    Slot(0).OnClick(engine::PointerEvent{});
    Box().RequestData();
    RunFrames();
    ASSERT_TRUE(Read<nolt::social::NET_SIC_recommend_friend>().has_value());
    Deliver(nolt::social::NET_SIS_MakeFriendsMany{.dw_error_code = 7, .Item = {{.dwDestRoleID = 51}}});
    RunUntil([&] { return TipText() == "Too many friends"; });
    EXPECT_EQ(Slot(1).dataRoleId, 33);
    EXPECT_EQ(Box().SelectRoleId(), 31);
}

TEST_F(FriendRecommendViewTest, BefriendingWithoutAChoiceAsksForOneAndWithOneSendsTheRequestAndStaysOpen) {
    OpenWith({{.dwDestRoleID = 31}, {.dwDestRoleID = 33}});
    Box().OnMakeFriendClicked();
    EXPECT_TRUE(AsksPlayer());
    EXPECT_EQ(Question(), "请先选择需要添加的好友!");

    Slot(1).OnClick(engine::PointerEvent{});
    Box().OnMakeFriendClicked();
    RunFrames();
    // The first message after the box's own request is the one for the chosen role: the refusal sent nothing.
    const auto request = Read<nolt::social::NET_SIC_role_make_friend>();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->dwDestRoleID, 33);
    EXPECT_TRUE(Box().IsShown());
    EXPECT_EQ(Box().SelectRoleId(), 33);
}

}  // namespace
}  // namespace game::test
