#include <algorithm>
#include <fstream>
#include <set>

#include "engine/ui/Label.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/social/FriendRecommendItem.h"
#include "gameCore/views/social/FriendRecommendView.h"
#include "gameCore/views/social/SocialView.h"
#include "journeys/support/Social.h"
#include "sulo.CoreModule/Format.h"

namespace journey {
namespace {

using game::SocialView;

/// The town's strollers whom the game master ties to the player; the others are proposed as friends.
constexpr std::string_view kEnemy = "Torvald";
constexpr std::string_view kBrother = "Oswin";
constexpr std::string_view kSpouse = "Isolde";
constexpr std::string_view kMaster = "Brannoc";
/// What the role menus offer: a friend's, a sworn brother's or the spouse's, and a master's.
const std::vector<std::string> kFriendMenu{"查看", "组队", "私聊", "拉黑"};
const std::vector<std::string> kKinMenu{"查看", "组队", "私聊", "踢出"};
const std::vector<std::string> kMentorMenu{"查看", "组队", "私聊"};

class Friends : public SocialJourney {
protected:
    /// Every stroller of the town, for friends to be found among them.
    std::vector<std::string> SandboxOptions() const override { return {"--stepped-clock", "--strollers", "8"}; }

    static game::FriendRecommendView* Recommendations() {
        game::GameUI* ui = game::GameUI::Instance();
        return ui ? ui->GetConfirmBox<game::FriendRecommendView>() : nullptr;
    }

    /// Chooses a role of the recommendation box that is none of those, and befriends it; its name and id.
    std::pair<std::string, std::int32_t> BefriendARecommendedRole(const std::set<std::string, std::less<>>& others) {
        game::FriendRecommendItem* chosen = nullptr;
        WaitUntil(
            [&] {
                chosen = nullptr;
                for (const auto& slot : Recommendations()->Items()) {
                    if (!slot || !slot->GetNode().IsShownInTree() || slot->dataRoleId == 0 || !slot->nameText) continue;
                    const std::string& name = slot->nameText->Text();
                    if (!name.empty() && !others.contains(name) && !IsFriend(slot->dataRoleId)) chosen = slot.Get();
                }
                return chosen != nullptr;
            },
            "a recommended role to befriend");
        const std::string name = chosen->nameText->Text();
        const std::int32_t id = chosen->dataRoleId;
        GetPlayer().TapAt(AreaOnScreen(chosen->GetNode()).Center());
        WaitUntil([&] { return Recommendations()->SelectRoleId() == id; }, name + " chosen");
        TapInBox("FriendRecommendView", "Befriend");
        WaitToSee("You have a new friend.");
        WaitUntil([&] { return IsFriend(id); }, name + " among the friends");
        return {name, id};
    }

    /// Taps the role's row on the social window's page, and waits for its menu.
    void OpenMenuOf(std::string_view role, const std::vector<std::string>& entries) {
        TapInView("SocialView", role);
        WaitUntil([&] { return MenuShown() == entries; }, "the menu of " + std::string(role));
    }

    /// Whether the page shows the role's row in the colours of a role online, or in grey.
    static bool ShowsOnline(std::string_view role) {
        return ColourOf("SocialView", role) == SocialView::DefaultNameColor;
    }
    static bool ShowsOffline(std::string_view role) { return ColourOf("SocialView", role) == SocialView::OfflineColor; }

    /// Every page as the game master and the player left it.
    void ExpectThePages(std::string_view friendName, std::string_view blockedName) {
        OpenSocialWindow();
        ShowSocialPage("Friends");
        for (const std::string_view role : {friendName, kBrother, kSpouse}) {
            WaitUntil([&] { return ShowsOnline(role); }, std::string(role) + " online among the friends");
        }
        EXPECT_FALSE(ShowsExactly("SocialView", blockedName));
        WaitToSee("好友人数:3/50");
        ShowSocialPage("Blocked");
        WaitUntil([&] { return ShowsExactly("SocialView", blockedName); }, "the blocked role");
        ShowSocialPage("Enemies");
        WaitUntil([&] { return ShowsExactly("SocialView", kEnemy); }, "the enemy");
        // Kills in green and deaths in red while the enemy is online.
        EXPECT_EQ(ColourOf("SocialView", "2"), SocialView::DefaultKilledTimesColor);
        EXPECT_EQ(ColourOf("SocialView", "3"), SocialView::DefaultBeKilledTimesColor);
        ShowSocialPage("Sworn");
        WaitUntil([&] { return ShowsExactly("SocialView", kBrother); }, "the sworn brother");
        EXPECT_TRUE(ViewSees("SocialView", "结拜人数:2"));
        ShowSocialPage("Spouse");
        WaitUntil([&] { return ShowsExactly("SocialView", kSpouse) && ShowsExactly("SocialView", "老婆"); },
                  "the spouse");
        ShowSocialPage("Mentors");
        WaitUntil([&] { return ShowsExactly("SocialView", kMaster) && ShowsExactly("SocialView", "师傅"); },
                  "the master");
    }
};

TEST_F(Friends, FriendsAndTheBlackListAreMadeInTheSocialWindowAndEveryListIsThereAfterANewSignIn) {
    std::string friendName;
    std::string blockedName;
    EarlierStart([&] {
        EnterTownAs("Brann");
        // The other ties come from the game master, before the social window is first opened.
        Command(sulo::Format("enemy {0} 2 3", kEnemy));
        Command("brother " + std::string(kBrother));
        Command("marry " + std::string(kSpouse));
        Command("master " + std::string(kMaster));
        OpenSocialWindow();
        WaitUntil([&] { return ShowsOnline(kBrother) && ShowsOnline(kSpouse); }, "the sworn brother and the spouse");

        // Three friends from the recommendations, each online.
        TapInView("SocialView", "Add");
        WaitUntil([] { return IsBoxShown("FriendRecommendView"); }, "the recommendations");
        std::set<std::string, std::less<>> taken{std::string(kEnemy), std::string(kBrother), std::string(kSpouse),
                                                 std::string(kMaster)};
        std::vector<std::pair<std::string, std::int32_t>> made;
        for (int i = 0; i < 3; ++i) {
            made.push_back(BefriendARecommendedRole(taken));
            taken.insert(made.back().first);
        }
        TapInBox("FriendRecommendView", "Close");
        WaitUntil([] { return !IsBoxShown("FriendRecommendView"); }, "the recommendations to close");
        const auto& [kept, keptId] = made[0];
        const auto& [blocked, blockedId] = made[1];
        const auto& [unblocked, unblockedId] = made[2];
        for (const auto& [name, id] : made) {
            WaitUntil([&] { return ShowsOnline(name); }, name + " online among the friends");
        }
        WaitToSee("好友人数:5/50");

        // A friend who goes offline turns grey, and back when online again.
        Command(sulo::Format("online {0} 0", kept));
        WaitUntil([&] { return ShowsOffline(kept); }, kept + " grey while offline");
        Command(sulo::Format("online {0} 1", kept));
        WaitUntil([&] { return ShowsOnline(kept); }, kept + " online again");

        // Two are blocked from their menus, and one of them unblocked on the black list's page.
        for (const auto& [name, id] : {made[1], made[2]}) {
            OpenMenuOf(name, kFriendMenu);
            Tap("拉黑");
            WaitToSee("The role is on your black list now.");
            WaitUntil([&] { return IsBlocked(id) && !IsFriend(id); }, name + " blocked");
        }
        EXPECT_FALSE(ShowsExactly("SocialView", blocked));
        ShowSocialPage("Blocked");
        WaitUntil([&] { return ShowsExactly("SocialView", blocked) && ShowsExactly("SocialView", unblocked); },
                  "both on the black list");
        // A blocked role's row has no menu.
        TapInView("SocialView", blocked);
        RunFrames(8);
        EXPECT_TRUE(MenuShown().empty());
        TapInRow("SocialView", unblocked, "Unblock");
        WaitUntil([&] { return !IsBlocked(unblockedId) && !ShowsExactly("SocialView", unblocked); },
                  unblocked + " unblocked");
        EXPECT_TRUE(ShowsExactly("SocialView", blocked));

        // The menus of the other lists.
        ShowSocialPage("Enemies");
        TapInView("SocialView", kEnemy);
        RunFrames(8);
        EXPECT_TRUE(MenuShown().empty()) << "an enemy's row has no menu";
        ShowSocialPage("Sworn");
        OpenMenuOf(kBrother, kKinMenu);
        CloseMenu();
        ShowSocialPage("Spouse");
        OpenMenuOf(kSpouse, kKinMenu);
        CloseMenu();
        ShowSocialPage("Mentors");
        OpenMenuOf(kMaster, kMentorMenu);
        CloseMenu();
        std::ofstream(Folder() / "names") << kept << '\n' << blocked << '\n';
    });
    // The earlier start's process is gone, and with it what it learnt: the names come back from its folder.
    std::ifstream(Folder() / "names") >> friendName >> blockedName;
    ASSERT_FALSE(friendName.empty());

    // The servers start again, and the player signs in anew.
    ComeBackAfterARestart("Brann");
    ExpectThePages(friendName, blockedName);
    ShowSocialPage("Friends");
    LetThePlaceSettle();
    Screenshot("friends");
}

class Marriage : public SocialJourney {
protected:
    /// One woman strolls in the town, so that she is the one whom a proposal finds.
    std::vector<std::string> SandboxOptions() const override { return {"--stepped-clock", "--strollers", "2"}; }

    static std::int32_t Spouse() { return game::DataCache::Instance().SpouseId(); }
};

TEST_F(Marriage, AProposalAtTheInnIsAnsweredTheSpouseShowsAndTheMarriageEndsThereToo) {
    EnterTownAs("Brann");
    Command("level 20");
    WaitUntil([] { return game::DataCache::Instance().playerRoleLevel() == 20; }, "level 20");
    WaitUntil([] { return UnitNamed(kSpouse) != nullptr; }, "Isolde in view");
    const std::int32_t isolde = UnitNamed(kSpouse)->uid;

    // The innkeeper's toast proposes to the nearest woman, who says yes.
    TalkTo("Innkeeper Bryn");
    TapInView("NpcDialogView", "A toast to a wedding");
    WaitToSee("Your proposal is on its way.");
    WaitUntil([&] { return Spouse() == isolde; }, "the wedding");
    WaitUntil([] { return Me()->GetHeadNameText().find("Isolde的丈夫") != std::string::npos; },
              "the spouse in the name line");
    if (IsViewShown("NpcDialogView")) CloseWindowOf("NpcDialogView");

    // The spouse's page shows her, with the menu of kin.
    OpenSocialWindow();
    ShowSocialPage("Spouse");
    WaitUntil([] { return ShowsExactly("SocialView", kSpouse) && ShowsExactly("SocialView", "老婆"); }, "the wife");
    TapInView("SocialView", kSpouse);
    WaitUntil([] { return MenuShown() == kKinMenu; }, "the spouse's menu");
    CloseMenu();
    CloseWindowOf("SocialView");

    // The innkeeper ends it, once the player has said so twice.
    TalkTo("Innkeeper Bryn");
    TapInView("NpcDialogView", "End my marriage");
    WaitToSee("Do you really want to end your marriage?");
    Tap("OK");
    WaitUntil([] { return Spouse() == 0; }, "the divorce");
    WaitToSee("You are no longer married to Isolde.");
    Tap("OK");
    WaitUntil([] { return Me()->GetHeadNameText().find("的丈夫") == std::string::npos; }, "the name line alone");
    if (IsViewShown("NpcDialogView")) CloseWindowOf("NpcDialogView");

    // Her proposal comes as a question, which the player answers yes.
    Command("propose " + std::string(kSpouse));
    WaitToSee("Isolde asks for your hand in marriage. Do you accept?");
    Tap("OK");
    WaitUntil([&] { return Spouse() == isolde; }, "the second wedding");
}

}  // namespace
}  // namespace journey
