#include <algorithm>
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/map/SceneMapTeammatesItem.h"
#include "gameCore/views/map/SceneMapView.h"
#include "gameCore/views/social/TeamMemberItem.h"
#include "gameCore/views/social/TeamView.h"
#include "journeys/support/Social.h"

namespace journey {
namespace {

using engine::Node;

constexpr std::int32_t kWarrior = 1;
constexpr std::int32_t kMage = 2;
constexpr std::int32_t kAssassin = 4;
constexpr std::int32_t kNewRoleLevel = 1;
/// The strollers who have no team of their own, and come into a team at a game master's word.
constexpr std::array<std::string_view, 4> kLoneStrollers{"Isolde", "Maelis", "Torvald", "Wren"};
/// The stroller who comes in last, and so stands alone on the second page.
constexpr std::int32_t kWrensLevel = 5;
/// The cards of one page of the team window.
constexpr std::size_t kCardsAPage = 5;
constexpr std::string_view kAdvert = "Goblin Woods tonight";
/// The other player's steps take real time on a busy machine, with two games running.
constexpr Patience kOtherPlayer{.frames = 64 * 600};

class Team : public SocialJourney {
protected:
    /// The strollers take part in teams: those in none are called into one for the pages of the team window.
    std::vector<std::string> SandboxOptions() const override { return {"--stepped-clock", "--strollers", "8"}; }

    void WaitUntil(const std::function<bool()>& condition, std::string_view what, Patience patience = kOtherPlayer) {
        GetPlayer().WaitUntil(condition, what, patience);
    }

    /// Leaves by the team window's button and its question.
    void LeaveTheTeam() {
        OpenTeamWindow();
        TapInView("TeamView", "Leave team");
        WaitToSee("Leave the team?");
        Tap("OK");
        WaitUntil([] { return !IsViewShown("TeamView"); }, "the team window to close");
        WaitUntil([] { return game::DataCache::Instance().playerTeamId() == 0; }, "the role out of the team");
    }

    /// Answers the team notice: opens its box and accepts the row of that role.
    void AcceptFromNotice(std::string_view caption, std::string_view boxName, std::string_view role) {
        if (IsViewShown("TeamView")) CloseWindowOf("TeamView");
        WaitUntil([&] { return ShowsTeamNotice(caption); }, "the notice \"" + std::string(caption) + '"');
        TapTeamNotice();
        WaitUntil([&] { return IsBoxShown(boxName); }, "the box " + std::string(boxName));
        TapInRow(boxName, role, "Accept");
        // The box stays for the other notices, until the player closes it.
        TapInBox(boxName, "Close");
        WaitUntil([&] { return !IsBoxShown(boxName); }, "the box " + std::string(boxName) + " to close");
    }

    /// Invites the role from that page, "Friends" or "Nearby", of the box that an empty card opens.
    void InviteFrom(std::string_view page, std::string_view role) {
        OpenTeamWindow();
        GetPlayer().TapNodeWithin("TeamView", "invite");
        WaitUntil([] { return IsBoxShown("TeamInvitationView"); }, "the invitation box");
        TapInBox("TeamInvitationView", page);
        TapInRow("TeamInvitationView", role, "Invite");
        TapInBox("TeamInvitationView", "Close");
        WaitUntil([] { return !IsBoxShown("TeamInvitationView"); }, "the invitation box to close");
    }

    static game::TeamView* TeamWindow() {
        game::GameUI* ui = game::GameUI::Instance();
        return ui ? ui->FindView<game::TeamView>("TeamView") : nullptr;
    }

    /// The members that the team window's cards show now, in their order.
    static std::vector<std::int32_t> CardsShown() {
        std::vector<std::int32_t> shown;
        for (const auto& card : TeamWindow()->teamMembers) {
            if (card && card->MemberRoleId() != 0) shown.push_back(card->MemberRoleId());
        }
        return shown;
    }
};

TEST_F(Team, TwoPlayersFoundATeamInviteApplyAdvertiseHandOverKickLeaveAndPageThroughAFullTeam) {
    StartSecondPlayer([this] {
        EnterTownAs("Cora", "Mage", "Female");
        WaitUntil([] { return UnitNamed("Brann") != nullptr; }, "Brann in view");
        const std::int32_t brann = UnitNamed("Brann")->uid;
        Signal("cora in the town");

        // Brann's invitation, told by the notice.
        AcceptFromNotice("Invitation", "TeamInviteView", "Brann");
        WaitUntil([&] { return IsInMyTeam(brann); }, "Cora in Brann's team");
        OpenTeamWindow();
        WaitUntil([&] { return CardShowsInFull(brann, "Brann", kNewRoleLevel, kWarrior); }, "Brann's card");
        EXPECT_EQ(CardsShown().front(), brann) << "the leader's card comes first";
        WaitUntil([] { return UnitNamed("Brann")->GetShowTypeInSmallMap() == game::CEntity::kSmallMapTeammate; },
                  "Brann marked as a teammate on the minimap");
        EXPECT_NE(UnitNamed("Brann")->GetHeadNameText().find("<sprite=0>"), std::string::npos);
        CloseWindowOf("TeamView");

        // The lead comes to Cora, who kicks Brann out and invites him back.
        WaitForSignal("brann saw a member's menu", kOtherPlayer);
        WaitUntil([] { return MyTeamLeader() == game::DataCache::Instance().playerRoleId(); }, "the lead");
        OpenTeamWindow();
        // Before he goes, she makes him a friend, to invite him back from her friends.
        ChooseOnCard("Brann", "加为好友");
        WaitUntil([&] { return IsFriend(brann); }, "Brann among Cora's friends");
        ChooseOnCard("Brann", "踢出队伍");
        WaitUntil([&] { return !IsInMyTeam(brann); }, "Brann kicked out");
        InviteFrom("Friends", "Brann");
        WaitForSignal("brann is back", kOtherPlayer);
        WaitUntil([&] { return IsInMyTeam(brann); }, "Brann back in the team");
        Signal("cora saw brann back");

        // He leaves, and asks from the team list to come back.
        WaitForSignal("brann applied", kOtherPlayer);
        WaitUntil([&] { return !IsInMyTeam(brann); }, "Brann gone from the team");
        AcceptFromNotice("Team request", "TeamAcceptView", "Brann");
        WaitUntil([&] { return IsInMyTeam(brann); }, "Brann admitted");
        Signal("cora admitted brann");

        // He leaves again, and applies by the link of the team's advert in world chat.
        WaitForSignal("brann left again", kOtherPlayer);
        OpenTeamWindow();
        TapInView("TeamView", "Recruit");
        WaitUntil([] { return IsBoxShown("TeamBroadcastView"); }, "the advert box");
        TypeInto("words", kAdvert);
        TapInBox("TeamBroadcastView", "Send");
        // A line to the whole world costs silver, which the player agrees to.
        Tap("OK");
        WaitUntil([] { return !IsBoxShown("TeamBroadcastView"); }, "the advert sent");
        AcceptFromNotice("Team request", "TeamAcceptView", "Brann");
        WaitUntil([&] { return IsInMyTeam(brann); }, "Brann admitted by the advert");
        Signal("cora took brann back");
        WaitForSignal("brann is done", kOtherPlayer);
    });

    EnterTownAs("Brann");
    WaitForSignal("cora in the town", kOtherPlayer);
    WaitUntil([] { return UnitNamed("Cora") != nullptr; }, "Cora in view");
    const std::int32_t cora = UnitNamed("Cora")->uid;
    const std::int32_t me = game::DataCache::Instance().playerRoleId();

    // Out of a team, the team button lists the teams that take members; the player founds a new one.
    TapTeamButton();
    WaitUntil([] { return IsViewShown("TeamListView") && ViewSees("TeamListView", "的队伍("); }, "the team list");
    LetThePlaceSettle();
    Screenshot("team-list");
    TapInView("TeamListView", "Create team");
    WaitUntil([] { return IsViewShown("TeamView") && !IsViewShown("TeamListView"); }, "the new team's window");
    WaitToSee("You have formed a team.");
    WaitUntil([&] { return CardsShown() == std::vector{me}; }, "Brann alone in his team");

    // Cora, from the players nearby.
    InviteFrom("Nearby", "Cora");
    WaitUntil([&] { return IsInMyTeam(cora); }, "Cora in the team");
    WaitUntil([&] { return CardShowsInFull(cora, "Cora", kNewRoleLevel, kMage); }, "Cora's card");
    EXPECT_TRUE(CardShowsInFull(me, "Brann", kNewRoleLevel, kWarrior));
    EXPECT_EQ(CardsShown(), (std::vector{me, cora}));
    LetThePlaceSettle();
    Screenshot("team");
    CloseWindowOf("TeamView");

    // Marked in the world: on the minimap, in her name line, and on the world map.
    WaitUntil([] { return UnitNamed("Cora")->GetShowTypeInSmallMap() == game::CEntity::kSmallMapTeammate; },
              "Cora marked as a teammate on the minimap");
    EXPECT_NE(UnitNamed("Cora")->GetHeadNameText().find("<sprite=0>"), std::string::npos);
    // A step aside, so that her label stands clear of his own.
    WalkTo(OpenGroundNear(MyPosition() + engine::Vec2(1.5F, 0)));
    LetThePlaceSettle();
    Screenshot("teammate");
    GetPlayer().TapNodeWithin("smallMap", "window");
    WaitUntil(
        [&] {
            const auto* map = game::GameUI::Instance()->FindView<game::SceneMapView>(game::SceneMapView::kViewName);
            return map && IsViewShown(game::SceneMapView::kViewName) &&
                   std::ranges::any_of(map->teammatesItem, [&](const auto& mark) {
                       return mark && mark->shownRoleId() == cora && mark->GetNode().IsShownInTree() && mark->mText &&
                              PlainText(mark->mText->Text()) == "Cora";
                   });
        },
        "Cora's mark with her name on the world map");
    CloseWindowOf(game::SceneMapView::kViewName);

    // The lead goes to Cora from her card's menu; she kicks Brann out and invites him back.
    OpenTeamWindow();
    TapInView("TeamView", "Cora");
    WaitUntil([] { return MenuShown().size() == 5; }, "the leader's menu");
    Tap("转移队长");
    WaitToSee("Cora leads the team now.");
    WaitUntil([&] { return MyTeamLeader() == cora; }, "Cora leading");
    WaitUntil([&] { return CardsShown().front() == cora; }, "Cora's card first");
    // A member's menu has no lead to give nor anybody to kick.
    TapInView("TeamView", "Cora");
    WaitUntil([] { return MenuShown().size() == 3; }, "a member's menu");
    CloseMenu();
    Signal("brann saw a member's menu");
    WaitUntil([] { return game::DataCache::Instance().playerTeamId() == 0; }, "Brann kicked out");
    EXPECT_EQ(game::DataCache::Instance().TeamMemberCount(), 0);
    AcceptFromNotice("Invitation", "TeamInviteView", "Cora");
    WaitUntil([&] { return IsInMyTeam(cora) && MyTeamLeader() == cora; }, "Brann back in Cora's team");
    Signal("brann is back");
    WaitForSignal("cora saw brann back", kOtherPlayer);

    // Brann leaves, and asks to come back from the team list.
    LeaveTheTeam();
    TapTeamButton();
    WaitUntil([] { return IsViewShown("TeamListView"); }, "the team list");
    TapInRow("TeamListView", "Cora的队伍(1/10)", "Join");
    WaitToSee("Your request to join has gone to the leader.");
    CloseWindowOf("TeamListView");
    Signal("brann applied");
    WaitForSignal("cora admitted brann", kOtherPlayer);
    WaitUntil([&] { return IsInMyTeam(cora); }, "Brann admitted to Cora's team");

    // He leaves again and finds Cora's advert in the chat, whose link asks to join.
    LeaveTheTeam();
    Signal("brann left again");
    WaitUntil([] { return StripSees(kAdvert); }, "Cora's advert on the chat strip");
    TapLink({}, "team");
    WaitToSee("你确定要申请加入Cora的队伍吗?");
    Tap("OK");
    WaitForSignal("cora took brann back", kOtherPlayer);
    WaitUntil([&] { return IsInMyTeam(cora); }, "Brann admitted by the advert's link");

    // A team of more than a page: the strollers come in at the game master's word.
    for (const std::string_view stroller : kLoneStrollers) Servers().Command("Cora", "team " + std::string(stroller));
    WaitUntil([] { return game::DataCache::Instance().TeamMemberCount() == 2 + kLoneStrollers.size(); },
              "six in the team");
    OpenTeamWindow();
    WaitUntil([] { return CardsShown().size() == kCardsAPage; }, "a full first page");
    Node* previous = &TeamWindow()->btnPageUp->GetNode();
    Node* next = &TeamWindow()->btnPageDown->GetNode();
    EXPECT_FALSE(previous->IsShownInTree());
    ASSERT_TRUE(next->IsShownInTree());
    TapInView("TeamView", "Next");
    WaitUntil([] { return CardsShown().size() == 1; }, "the last member on the second page");
    const std::int32_t last = CardsShown().front();
    WaitUntil([&] { return CardShowsInFull(last, "Wren", kWrensLevel, kAssassin); }, "Wren's card on the second page");
    EXPECT_TRUE(previous->IsShownInTree());
    EXPECT_FALSE(next->IsShownInTree());
    EXPECT_TRUE(ViewSees("TeamView", "队伍人数(6/10)"));
    TapInView("TeamView", "Previous");
    WaitUntil([] { return CardsShown().size() == kCardsAPage; }, "the first page again");
    EXPECT_EQ(CardsShown().front(), cora);
    Signal("brann is done");
    WaitForSecondPlayer();
}

}  // namespace
}  // namespace journey
