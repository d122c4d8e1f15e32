/*
 * Checks the death notice in three stages: the text built for a killer, the revive buttons that an
 * opened notice offers, and the request that each choice sends to the server. The text tests need
 * no interface, as BuildContent is static. The others build a small interface root from a template
 * over a loopback channel, open the notice through its static Open and read the requests at the
 * server's end.
 */
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/DeadNotifyView.h"
#include "gameCore/ui/GameUI.h"
#include "gameProtocal/combat/Death.h"

namespace game {
namespace {

using Killer = DeadNotifyView::Killer;

// The smallest tree in which the notice can be found. A "$" value refers to the node with that id,
// and the notice itself starts hidden, so that only Open can show it.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "viewManager": "$views" } }],
  "children": [
    { "id": "views", "name": "views", "rect": {}, "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "DeadNotifyView", "shown": false, "rect": {},
          "components": [{ "component": "DeadNotifyView", "fields": { "contentText": "$text", "goHomeBtn": "$home",
                           "qrSafeBtn": "$safe", "qrBtn": "$here" } }],
          "children": [
            { "id": "text", "name": "text", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "home", "name": "home", "rect": {}, "components": [{ "component": "Button" }] },
            { "id": "safe", "name": "safe", "rect": {}, "components": [{ "component": "Button" }] },
            { "id": "here", "name": "here", "rect": {}, "components": [{ "component": "Button" }] }
          ] }
      ] }
  ]
})";

// The wolf has a level, a class and a uid too, but none of them may appear, because a monster is
// told by name alone. The second argument is appended as it stands.
TEST(DeadNotifyViewText, TellsAMonsterByNameAPlayerWithLevelClassAndLinkAndNobodyAsDeath) {
    const Killer wolf{.actorName = "Wolf", .uid = 9, .level = 12, .prof = 1, .isMonster = true};
    const Killer ayla{.actorName = "Ayla", .uid = 4321, .level = 35, .prof = 2, .isMonster = false};
    EXPECT_EQ(DeadNotifyView::BuildContent(&wolf, std::nullopt),
              "你被<color=red>[Wolf]</color>杀死了\n请回到安全区复活!");
    EXPECT_EQ(DeadNotifyView::BuildContent(&ayla, std::nullopt),
              "你被<color=red>[Ayla](35级法师)</color>杀死了\n"
              "<link=ShowOtherRoleView-4321><color=green><u>点击查看</u></color></link>\n请回到安全区复活!");
    EXPECT_EQ(DeadNotifyView::BuildContent(nullptr, " (3)"), "你已死亡\n请回到安全区复活! (3)");

    // A player's name is what they typed, never markup.
    const Killer trick{.actorName = "</color><link=x>", .uid = 5, .level = 1, .prof = 1, .isMonster = false};
    // Each angle bracket of the name becomes a <lt> or <gt> mark, so the name can neither close
    // the red colour nor start a link.
    EXPECT_TRUE(DeadNotifyView::BuildContent(&trick, std::nullopt)
                    .starts_with("你被<color=red>[<lt>/color<gt><lt>link=x<gt>]"));
}

/// The interface root with the death notice under its views, over the game channel.
class DeadNotifyViewTest : public test::GameChannelTest {
protected:
    DeadNotifyViewTest() {
        ConnectChannel();
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        RunFrames();
        // Building the root logs this one error. Taking it here keeps it out of what a test
        // collects later.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre("HotFix.Current is null!"));
        view = GameUI::Instance()->FindView<DeadNotifyView>(DeadNotifyView::kViewName);
    }

    // The root is shared by the whole process, and the last test of this file requires that none
    // is left.
    ~DeadNotifyViewTest() override { GameUI::DestoryInstance(); }

    // The part must exist in the template, as the result of Find is used without a check.
    bool Shows(std::string_view part) const { return view->GetNode().Find(part)->IsShown(); }

    DeadNotifyView* view = nullptr;
};

TEST_F(DeadNotifyViewTest, OpensWithTheRevivesThatApplyAndOpeningAgainRefreshesIt) {
    ASSERT_NE(view, nullptr);
    // The cast gives the null pointer a type, so that it selects the overload that takes a Killer.
    DeadNotifyView::Open(static_cast<const Killer*>(nullptr), false, std::nullopt);
    EXPECT_TRUE(view->IsOpened());
    EXPECT_FALSE(Shows("home"));
    EXPECT_TRUE(Shows("safe"));
    EXPECT_TRUE(Shows("here"));

    const Killer wolf{.actorName = "Wolf", .isMonster = true};
    // The notice is still open from the first call. The flag swaps the choices: false offers the
    // two revives by item, true only the way home.
    DeadNotifyView::Open(&wolf, true, std::nullopt);
    EXPECT_TRUE(Shows("home"));
    EXPECT_FALSE(Shows("safe"));
    EXPECT_FALSE(Shows("here"));
    EXPECT_TRUE(view->contentText->Text().starts_with("你被<color=red>[Wolf]"));
}

TEST_F(DeadNotifyViewTest, EachChoiceAsksOnceForItsReviveAndCloses) {
    ASSERT_NE(view, nullptr);
    using Choice = void (DeadNotifyView::*)();
    const struct {
        Choice choose;
        std::int32_t kind;
    } choices[] = {{&DeadNotifyView::OnGoHomeReliveClicked, 0},
                   {&DeadNotifyView::OnQRSafeReliveClicked, 12},
                   {&DeadNotifyView::OnQRReliveClicked, 11}};
    DeadNotifyView& notice = *view;
    for (const auto& choice : choices) {
        // A choice closes the notice, so each round opens it anew. The handlers are called
        // directly, whether or not their button is shown.
        DeadNotifyView::Open(static_cast<const Killer*>(nullptr), true, std::nullopt);
        (notice.*choice.choose)();
        EXPECT_FALSE(notice.IsOpened());
        RunFrames(2);
        // Messages arrive in the order sent, so a request sent twice would be read by the next
        // round and fail its kind.
        const auto sent = Read<nolt::NET_SIC_role_revive>();
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->eType, choice.kind);
    }
}

// There is nothing to look at afterwards: the test passes if Open returns without using the absent
// root.
TEST(DeadNotifyViewAbsent, WithoutTheRootTheNoticeIsSkipped) {
    ASSERT_EQ(GameUI::Instance(), nullptr);
    DeadNotifyView::Open(static_cast<const Killer*>(nullptr), true, std::nullopt);
}

}  // namespace
}  // namespace game
