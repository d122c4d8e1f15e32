/*
 * Checks the boxes through which players ask into a team, are invited, invite others and
 * advertise, all inside the packed in-game interface. Two inboxes come with the interface and are
 * reached through a notice button; the inviting and advertising boxes are made from their own
 * templates and put among the others by Place. The tests fill the boxes with hand-made messages,
 * run frames, and measure the rows by paths that Path derives from live nodes. Role names come
 * from the shared DataPool, which the fixture fills before a test starts and clears after it.
 */
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectComponent.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameConfirmBoxManager.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/social/TeamAcceptView.h"
#include "gameCore/views/social/TeamBroadcastView.h"
#include "gameCore/views/social/TeamInvitationView.h"
#include "gameCore/views/social/TeamInviteView.h"
#include "packer/ui/InterfacePlans.h"
#include "packer/ui/PackedScreen.h"

namespace packer {
namespace {

using engine::RectNode;

/// The in-game interface, packed from the content, with the team's boxes.
class TeamBoxesScreen : public PackedScreen {
protected:
    TeamBoxesScreen() : PackedScreen(engine::Screen::kDefaultSize) {
        // The caches are singletons, so leftovers are dropped before the interface is built over
        // them.
        game::DataCache::ClearInstance();
        game::DataPool::ClearInstance();
        Open(PlanInterface(DAVO_CONTENT_DIR));
        game::GameUI::CreateInstance(*library.Find<engine::Template>("gameui"));
        root = game::GameUI::Instance();
        RunFrames();
        // The classes' marks lie in the icon bundles, which the interface's packing leaves out.
        TakeErrors();
        // The messages used below carry role ids without names, so the names are put in the pool
        // before a box gets its first row.
        for (const auto& [id, name] : kNames) game::DataPool::Instance().SetRoleName(id, std::string(name));
    }

    ~TeamBoxesScreen() override {
        // The interface is ended first, while the data it was built over still exists.
        game::GameUI::DestoryInstance();
        game::DataPool::ClearInstance();
        game::DataCache::ClearInstance();
    }

    const engine::Node& ScreenRoot() const override { return root->GetNode(); }

    game::GameConfirmBoxManager& Boxes() const { return *root->confirmBoxManager; }

    /// Puts a box that the game loads by name among the boxes, as its bundle would.
    template <class T>
    T& Place(std::string_view name) {
        // The name serves twice, as the template's name and as the key of the box, and T has to be
        // the view class that this template carries.
        library.Find<engine::Template>(name)->Instantiate(&Boxes().GetNode());
        // The box was added behind the manager's back. Its list is read anew before GetConfirmBox
        // looks for the name.
        Boxes().RefreshBoxList();
        // The classes' marks lie in the icon bundles, which the interface's packing leaves out.
        TakeErrors();
        return *dynamic_cast<T*>(Boxes().GetConfirmBox(name));
    }

    /// The rows' parts of a shown box read well, and the box lies on the screen.
    void ExpectRowsReadable(const std::string& box, const gamebase::CustomListView& list, bool answers) const {
        ExpectReadable(box);
        // An empty list passes without a single row being looked at, so a test fills the box
        // before it calls this.
        for (int i = 0; i < list.ItemCount(); ++i) {
            const std::string row = Path(*list.GetItemControl(i));
            ExpectReadable(row + "/name");
            ExpectReadable(row + "/level");
            ExpectReadable(row + "/markSlot");
            if (answers) {
                ExpectReadable(row + "/answers/refuse", true);
                ExpectReadable(row + "/answers/accept", true);
                ExpectApart({row + "/name", row + "/level", row + "/answers"});
            } else {
                ExpectReadable(row + "/invite", true);
                ExpectApart({row + "/name", row + "/level", row + "/invite"});
            }
        }
    }

    /// A node's path below the root.
    std::string Path(const engine::Node& node) const {
        std::string path;
        // Climbs from the node towards the root and puts each name in front of what it has:
        // "empty", then "body/empty", then the box's name before both. The root's own name is left
        // out, because Part looks from the root downwards; the root itself gives an empty path.
        for (const engine::Node* at = &node; at && at != &root->GetNode(); at = at->Parent()) {
            path = path.empty() ? at->Name() : at->Name() + "/" + path;
        }
        return path;
    }

    // 501 to 503 apply to the team and 504 sends the invitation.
    static constexpr std::pair<std::int32_t, std::string_view> kNames[] = {
        {501, "Ayla"}, {502, "Brannoc"}, {503, "Isolde"}, {504, "Kestrel"}};

    game::GameUI* root = nullptr;
};

// An application with the three fields that differ between the rows here; the rest keep their
// defaults. The levels used below have one and two digits, and the classes 1, 2 and 4 together
// with the invitation's 3 make four different ones.
nolt::team::NET_SIS_apply_data Application(std::int32_t roleId, std::int16_t level, std::uint8_t prof) {
    nolt::team::NET_SIS_apply_data data;
    data.st_ApplyRoleData.dw_role_id = roleId;
    data.st_ApplyRoleData.nLevel = level;
    data.st_ApplyRoleData.eClassEx = prof;
    return data;
}

TEST_F(TeamBoxesScreen, TheInboxesLieAmongTheBoxesByNameAndTheNoticeOpensThem) {
    ASSERT_NE(root, nullptr);
    auto* applications = root->GetConfirmBox<game::TeamAcceptView>();
    auto* invitations = root->GetConfirmBox<game::TeamInviteView>();
    ASSERT_NE(applications, nullptr);
    ASSERT_NE(invitations, nullptr);
    // Opened by name, they are the very boxes that the notices reach.
    EXPECT_EQ(Boxes().GetConfirmBox("TeamAcceptView"), applications);
    EXPECT_EQ(Boxes().GetConfirmBox("TeamInviteView"), invitations);
    // Taken from the live node, so the test holds no fixed path that would break when the button
    // is moved to another parent.
    const std::string notice = Path(root->btnNotifyTeamAccept->GetNode());
    EXPECT_FALSE(Part(notice).IsShown());

    applications->OnNewAcceptData(Application(501, 12, 1));
    applications->OnNewAcceptData(Application(502, 38, 2));
    applications->OnNewAcceptData(Application(503, 7, 4));
    // True announces applications and false, further down, invitations. The flag decides which of
    // the two boxes the next tap on the same button opens.
    root->ShowTeamAcceptNotify(true);
    RunFrames(2);
    ExpectReadable(notice, true);
    // The notice appears over the running game, so it must not cover the parts of the HUD around
    // it.
    ExpectApart({notice, "Canvas/mainui/playerHead/panel", "Canvas/mainui/smallMap", "Canvas/mainui/social",
                 "Canvas/mainui/scroller", "Canvas/mainui/fight"});
    Screenshot("team-notice");

    // A tap at the button's place on the screen, not a call of its handler, so a part lying over
    // the button would show up as a failure.
    Tap(ScreenRectOf(Part(notice)).Center());
    RunFrames(2);
    ASSERT_TRUE(applications->IsShown());
    const std::string box = Path(applications->GetNode());
    ExpectRowsReadable(box, *applications->acceptList, true);
    EXPECT_FALSE(Part(box + "/body/empty").IsShown());
    Screenshot("team-requests");

    // Emptied, the box says so.
    applications->OnClearClicked();
    RunFrames(2);
    EXPECT_TRUE(Part(box + "/body/empty").IsShown());
    ExpectReadable(box + "/body/empty");
    // Clearing the last application also takes the notice away, so the button does not lead to an
    // empty box.
    EXPECT_FALSE(Part(notice).IsShown());
    // Closed before the invitations are announced, so that this box is not in the way of the next
    // tap.
    applications->Close();

    // The leader and the inviting member are the same role, 504, so the leader invites in person.
    invitations->OnNewAcceptData({.dwLeaderID = 504, .dwTeamMenRoleID = 504, .level = 21, .roleType = 3});
    root->ShowTeamAcceptNotify(false);
    RunFrames(2);
    ExpectReadable(notice, true);
    Tap(ScreenRectOf(Part(notice)).Center());
    RunFrames(2);
    ASSERT_TRUE(invitations->IsShown());
    ExpectRowsReadable(Path(invitations->GetNode()), *invitations->acceptList, true);
    Screenshot("team-invitations");
}

TEST_F(TeamBoxesScreen, TheInvitingAndTheAdvertisingBoxesReadWell) {
    ASSERT_NE(root, nullptr);
    // Unlike the two inboxes, this box is not looked up in the interface but made from its own
    // template first.
    auto& inviting = Place<game::TeamInvitationView>("TeamInvitationView");
    inviting.Open();
    RunFrames(2);
    // Without a friend list or a map, neither page has anybody.
    const std::string box = Path(inviting.GetNode());
    EXPECT_TRUE(Part(box + "/body/empty").IsShown());
    ExpectReadable(box + "/body/empty");
    ExpectReadable(box + "/body/tab-bar");
    Screenshot("team-inviting");
    // The next box goes to the same place on the screen, so this one is closed to keep it out of
    // that picture.
    inviting.Close();

    auto& broadcast = Place<game::TeamBroadcastView>("TeamBroadcastView");
    broadcast.Open();
    RunFrames(2);
    const std::string advert = Path(broadcast.GetNode());
    ExpectReadable(advert);
    ExpectReadable(advert + "/body/words", true);
    ExpectReadable(advert + "/body/channels/world", true);
    ExpectReadable(advert + "/body/channels/guild", true);
    ExpectReadable(advert + "/body/answers/ok", true);
    ExpectReadable(advert + "/body/answers/cancel", true);
    // Compares the three groups as wholes; the buttons inside a group were looked at one by one
    // above.
    ExpectApart({advert + "/body/words", advert + "/body/channels", advert + "/body/answers"});
    Screenshot("team-advert");
}

}  // namespace
}  // namespace packer
