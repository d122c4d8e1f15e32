/*
 * Tests the quest detail view and the quest panel on top of NpcViewsFixture's tables. A test first
 * sets the quest state with SetQuests, then opens the detail or reads the panel, and compares what
 * shows with the state that the level, the kills and the completed quests lead to. The detail
 * takes its state when it opens, so a change shows after closing and opening it again; the panel's
 * list is laid out anew at each reading. The last test covers the panel's fold state, which is
 * kept in the preferences.
 */
#include "engine/anim/AnimationController.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/views/items/ItemTmplImage.h"
#include "gameCore/views/items/NpcViewsFixture.h"
#include "gameCore/views/items/QuestPanelListView.h"
#include "gameCore/views/items/QuestPanelListViewItem.h"
#include "gameCore/world/GameScene.h"

namespace game {
namespace {

using testing::ElementsAre;

class QuestViewsTest : public test::NpcViewsFixture {
protected:
    // Views are opened by a "name:argument" string. The frames that follow let the opening take
    // effect before a test looks at the view.
    void OpenDetail(std::int32_t quest) {
        root->OpenView("NpcQuestDetailView:" + std::to_string(quest));
        RunFrames();
    }
    /// The items of the reward icons that show, in order.
    std::vector<std::int32_t> Rewards() const {
        std::vector<std::int32_t> shown;
        for (const auto& icon : Detail().itemAwards) {
            // An icon that shows without an item is listed as 0, so it spoils the comparison
            // instead of going unnoticed.
            if (icon->GetNode().IsShown()) shown.push_back(icon->ItemTmpl() ? icon->ItemTmpl()->id : 0);
        }
        return shown;
    }
    bool Accepts() const { return Detail().acceptButton->IsShown(); }
    bool HandsIn() const { return Detail().completeButton->IsShown(); }
    std::string Story() const { return Detail().questText->Text(); }
    /// The quest panel's rows.
    std::vector<std::int32_t> PanelQuests() const {
        // Laying out first brings the rows up to date with the last SetQuests without running a
        // frame.
        QuestPanelListView& list = *Panel().questList;
        list.LayOutNow();
        std::vector<std::int32_t> ids;
        for (int i = 0; i < list.ItemCount(); ++i)
            ids.push_back((*list.GetItemSource(i).Get<const data::config::QuestTmpl*>())->id);
        return ids;
    }
};

TEST_F(QuestViewsTest, TheDetailShowsTheButtonsAndTheTextOfTheQuestsStateAndNeverThoseOfTheLastQuest) {
    SetQuests({}, {{.u16QuestID = kLetter}});
    OpenDetail(kWolves);
    EXPECT_EQ(Detail().title->Text(), "Wolves at the gate");
    EXPECT_EQ(Detail().awardDesc->Text(), "Silver and steel");
    EXPECT_EQ(Story(), "Wolves!");
    EXPECT_TRUE(Accepts());
    EXPECT_FALSE(HandsIn());

    struct Case {
        std::int16_t quest;
        std::vector<nolt::quest::tagIncompleteQuestMsgInfo> running;
        std::vector<std::int16_t> completed;
        bool accepts, handsIn;
        const char* story;
    };
    // Quest 101 asks for five kills, so 4 leaves it running and 5 makes it ready to hand in. The
    // order counts too: the states without buttons follow one that shows the complete button, so a
    // button or text left from the previous opening would be caught.
    const Case cases[] = {
        {kWolves, {{.u16QuestID = kWolves, .n16CreatureNum = {4}}}, {}, false, false, "Still wolves."},
        {kWolves, {{.u16QuestID = kWolves, .n16CreatureNum = {5}}}, {}, false, true, "Well done."},
        // Coming close, and done: no button, and no text of another state.
        {kCave, {}, {}, false, false, "Not yet."},
        {kLetter, {}, {kLetter}, false, false, "Thank you."},
        {kGhost, {}, {}, false, false, ""},
    };
    for (const Case& c : cases) {
        Detail().Close();
        SetQuests(c.completed, c.running);
        OpenDetail(c.quest);
        EXPECT_EQ(Accepts(), c.accepts) << c.quest;
        EXPECT_EQ(HandsIn(), c.handsIn) << c.quest;
        EXPECT_EQ(Story(), c.story) << c.quest;
    }
    // The last case was a quest without a row, so the title must have been emptied rather than
    // still name the letter.
    EXPECT_EQ(Detail().title->Text(), "");

    // No 16-bit quest id, no detail.
    Detail().Close();
    // 70000 is above 32767, the largest 16-bit id. Cut down to 16 bits it would become 4464, a
    // different quest, so the range has to be checked before the number is narrowed.
    root->OpenView("NpcQuestDetailView:70000");
    RunFrames();
    EXPECT_FALSE(Detail().IsOpened());
}

TEST_F(QuestViewsTest, RewardsForTheRolesClassAndSexArePackedFromTheFirstIcon) {
    OpenDetail(kWolves);
    // The staff is for mages and the charm comes in none: the sword and the ring, then two hidden icons.
    EXPECT_THAT(Rewards(), ElementsAre(2001, 2003));
    // The arguments are the icon's index, then the class, sex, item and count of the reward. Icons
    // 0 and 1 are taken, so 2 is the next free one; with a count of 1 the charm now shows.
    EXPECT_TRUE(Detail().TryAddShowItemAward(2, 0, 7, 2004, 1));
    EXPECT_THAT(Rewards(), ElementsAre(2001, 2003, 2004));
    EXPECT_FALSE(Detail().TryAddShowItemAward(3, 0, 0, 2004, 1));  // for women
    // Item 0 means no reward, even though class, sex and count would fit.
    EXPECT_FALSE(Detail().TryAddShowItemAward(3, 0, 7, 0, 1));
    // There is no fifth icon.
    EXPECT_FALSE(Detail().TryAddShowItemAward(4, 0, 7, 2004, 1));
}

TEST_F(QuestViewsTest, HandingInAsksForTheStateOfTheOpeningAndClosesOnlyWhenSent) {
    // Two of five kills: the button's handler is called although the quest is not ready, so the
    // refusal must come from the handler itself.
    SetQuests({}, {{.u16QuestID = kWolves, .n16CreatureNum = {2}}});
    OpenDetail(kWolves);
    Detail().OnCompleteClicked();
    RunFrames();
    EXPECT_EQ(TipText(), "Not finished.");
    EXPECT_TRUE(Detail().IsOpened());
    EXPECT_TRUE(NothingSent());

    // The view keeps the state it opened with; opened again it sees the kills.
    SetQuests({}, {{.u16QuestID = kWolves, .n16CreatureNum = {5}}});
    Detail().Close();
    OpenDetail(kWolves);
    Detail().OnCompleteClicked();
    const auto request = Read<nolt::quest::NET_SIC_complete_quest>();
    ASSERT_TRUE(request);
    // The request names the NPC who takes the quest back, 501, and not the elder, 500, who gave
    // it.
    EXPECT_EQ(request->dwNPCID, kGuard);
    EXPECT_EQ(request->u16QuestID, kWolves);
    EXPECT_FALSE(Detail().IsOpened());
}

TEST_F(QuestViewsTest, ThePanelListsRunningThenOfferedQuestsAndSizesRowsByTheirText) {
    EXPECT_TRUE(PanelQuests().empty());
    SetQuests({}, {{.u16QuestID = kLetter}});
    // The letter leads because it is running, although its id is higher. The wolves can be
    // accepted now, while the cave needs level 12 and the hermit's quest needs the letter
    // completed, so neither is listed.
    EXPECT_THAT(PanelQuests(), ElementsAre(kLetter, kWolves));
    QuestPanelListView& list = *Panel().questList;
    auto& row = *list.GetItemControl(0)->GetComponent<QuestPanelListViewItem>();
    EXPECT_EQ(row.questDesc->Text(), DataCache::Instance().GetQuestSummary(*data::config::QuestTmpl::Find(kLetter)));

    // A row is at least the template's height, and a long text makes it taller.
    EXPECT_GE(list.GetItemSpace(list.GetItemSource(0)), 40);
    // Works on a copy, so the long title does not reach the shared table.
    data::config::QuestTmpl tall = *data::config::QuestTmpl::Find(kWolves);
    tall.id = 150;
    for (int word = 0; word < 120; ++word) tall.questTitle += "wolves ";
    // The list unboxes its rows as const QuestTmpl pointers, as PanelQuests does, so the cast
    // gives the box that same type.
    EXPECT_GT(list.GetItemSpace(gamebase::DataItem::Box(static_cast<const data::config::QuestTmpl*>(&tall))), 40);

    // Outside a world a tap does nothing.
    SetQuests({}, {{.u16QuestID = kWolves}});
    QuestPanelListViewItem::RunQuest(*data::config::QuestTmpl::Find(kWolves));
    RunFrames();
    EXPECT_FALSE(root->IsViewOpened("QuestBookView"));

    // A quest under way with a view of its own is followed there; those that cannot be started say why.
    AddRoot("map").AddComponent<GameScene>();
    SetQuests({}, {{.u16QuestID = kWolves}});
    QuestPanelListViewItem::RunQuest(*data::config::QuestTmpl::Find(kWolves));
    RunFrames();
    EXPECT_TRUE(root->IsViewOpened("QuestBookView"));
    // Each quest fails for a different reason: level 10 is below 12, the letter that must come
    // first is not completed, and the letter itself is already done.
    for (const auto& [quest, completed, tip] :
         {std::tuple{kCave, std::vector<std::int16_t>{}, "Not yet."},
          std::tuple{kHermits, std::vector<std::int16_t>{}, "Another quest first."},
          std::tuple{kLetter, std::vector<std::int16_t>{kLetter}, "Done already."}}) {
        SetQuests(completed, {});
        QuestPanelListViewItem::RunQuest(*data::config::QuestTmpl::Find(quest));
        RunFrames();
        EXPECT_EQ(TipText(), tip) << quest;
    }
}

TEST_F(QuestViewsTest, TheFoldStateIsKeptAndShownAtOnceWhenThePanelComesBack) {
    engine::AnimationDefinition definition;
    definition.states = {{"mainui_player_guide", 1}, {"mainui_player_guide_fold", 1}};
    // The integer "st" picks the state: 1 leads to the folded one, 0 back to the open one.
    definition.transitions = {{.to = "mainui_player_guide_fold", .integer = "st", .equals = 1},
                              {.to = "mainui_player_guide", .integer = "st", .equals = 0}};
    auto& animator = *Panel().GetNode().GetComponent<engine::Animator>();
    animator.SetController(std::make_shared<engine::AnimationController>("fold", definition));
    // The animator holds its state while the panel is hidden, so without the panel's own restoring
    // it would come back open.
    animator.SetKeepsState(true);

    Panel().Fold();
    EXPECT_EQ(preferences.GetInteger(QuestPanel::SaveKey), 1);
    // Coming back in another game: the stored fold shows at its end, without the transition.
    animator.SetInteger(engine::NameHash("st"), 0);
    animator.Play(QuestPanel::stHash()[0]);
    root->DisableQuestPanel();
    root->EnableQuestPanel();
    // No frame runs before this check, so the panel must have jumped to the folded state.
    EXPECT_TRUE(animator.IsInState(QuestPanel::stHash()[1]));
    // The integer has to follow as well; left at 0 it would start the transition back to the open
    // state.
    EXPECT_EQ(animator.GetInteger(engine::NameHash("st")), 1);

    Panel().Expand();
    EXPECT_EQ(preferences.GetInteger(QuestPanel::SaveKey), 0);
}

}  // namespace
}  // namespace game
