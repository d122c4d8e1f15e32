/*
 * Checks three kinds of on-screen notice: a stacked log, a scrolling announcement band and rising
 * tips. Each test queues texts with Show and then passes time by calling UpdateByGameUI with
 * chosen seconds, so no real clock takes part and the order and size of the steps matter. What the
 * player would see is read back from the nodes and labels under the fixture's root.
 */
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameCore/ui/GameFloatingTips.h"
#include "gameCore/ui/GameScrollerTip.h"
#include "gameCore/ui/GameTextRecord.h"
#include "gameCore/ui/GameTextRecords.h"
#include "gameCore/ui/GameUIFixture.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameTextRecordsTest : public GameUIFixture {
protected:
    // The base fixture has built the root by the time this member is bound, so the reference is
    // ready before a test body starts.
    GameTextRecords& log = *root.textRecords;

    /// The showing lines, oldest first, each with its repeat label when that shows something.
    std::vector<std::string> Shown() const {
        // Reads the labels, not stored texts, so a count left over from an earlier use of a line
        // would show up here. A line "Gold +5" with the repeat label "x3" becomes "Gold +5 x3";
        // hidden lines are skipped.
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) {
            if (!line->IsShowing()) continue;
            std::string text = line->GetNode().Find("text")->GetComponent<engine::Label>()->Text();
            const std::string& repeat = line->GetNode().Find("repeat")->GetComponent<engine::Label>()->Text();
            lines.push_back(repeat.empty() ? text : text + " " + repeat);
        }
        return lines;
    }
};

TEST_F(GameTextRecordsTest, TheOldestOfSevenNoticesGoesAndTheRestLeaveOneByOneAfterTheQuietTime) {
    EXPECT_EQ(log.Lines().size(), 6U);
    for (const char* notice : {"1", "2", "3", "4", "5", "6", "7"}) log.Show(notice, false);
    EXPECT_THAT(Shown(), ElementsAre("2", "3", "4", "5", "6", "7"));

    // Exactly 1.5 seconds of quiet still keeps all six lines; the next 0.01 takes the oldest. The
    // following 1.01 seconds are too short for another to go.
    log.UpdateByGameUI(1.5F);
    EXPECT_EQ(Shown().size(), 6U);
    log.UpdateByGameUI(0.01F);
    EXPECT_THAT(Shown(), ElementsAre("3", "4", "5", "6", "7"));
    log.UpdateByGameUI(1.0F);
    log.UpdateByGameUI(0.01F);
    EXPECT_EQ(Shown().size(), 5U);

    // A notice while lines are going restarts the quiet time.
    log.Show("8", false);
    // Without the restart, 1.01 + 1.41 = 2.42 seconds would have passed since the last line left
    // and "3" would be gone.
    log.UpdateByGameUI(1.4F);
    log.UpdateByGameUI(0.01F);
    EXPECT_THAT(Shown(), ElementsAre("3", "4", "5", "6", "7", "8"));
    for (int step = 0; step < 12; ++step) log.UpdateByGameUI(1.5F);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(GameTextRecordsTest, LinesStackDownFromTheTopOldestFirst) {
    log.Show("first", false);
    log.Show("second", false);
    const auto& lines = log.Lines();
    const auto positionOf = [](const auto& line) {
        return engine::RectNode::From(&line->GetNode())->AnchoredPosition();
    };
    EXPECT_EQ(positionOf(lines[0]), engine::Vec2(0, 0));
    // Y grows upwards and the lines hang from the top edge, so the second lies one line height
    // below zero, hence the minus sign.
    EXPECT_EQ(positionOf(lines[1]), engine::Vec2(0, -lines[0]->PreferredHeight()));
    EXPECT_GT(lines[0]->PreferredHeight(), 0);
}

TEST_F(GameTextRecordsTest, ARepeatOfTheNewestLineFoldsIntoItsCountWhenAsked) {
    log.Show("Gold +5", true);
    log.Show("Gold +5", true);
    log.Show("Gold +5", true);
    EXPECT_THAT(Shown(), ElementsAre("Gold +5 x3"));
    // Passing false starts a new line even for an equal text. The later "Gold +5" also gets its
    // own line, because by then "Silver +1" is the newest and just the newest is compared.
    log.Show("Gold +5", false);
    log.Show("Silver +1", true);
    log.Show("Gold +5", true);
    EXPECT_THAT(Shown(), ElementsAre("Gold +5 x3", "Gold +5", "Silver +1", "Gold +5"));

    // A line taken again for a new text shows no count of the old one.
    for (int notice = 0; notice < 6; ++notice) log.Show("Team joined", false);
    EXPECT_THAT(Shown(), testing::Each("Team joined"));
}

TEST_F(GameTextRecordsTest, AnnouncementsScrollOneAfterTheOtherForTheirWholeWidthAndTheBandHides) {
    GameScrollerTip& band = *root.scrollerTip;
    auto& text = Get<engine::Label>("Canvas/mainui/scroller/scrollText");
    band.Show("The gate opens at dusk");
    band.Show("Second");
    EXPECT_TRUE(Shows("Canvas/mainui/scroller"));

    band.UpdateByGameUI(0.1F);
    EXPECT_EQ(text.Text(), "The gate opens at dusk");
    const float width = text.PreferredWidth();
    EXPECT_EQ(text.GetRect().width, width);
    // The text starts just outside the right edge of the 500 wide band and moves 100 a second, so
    // it must travel its own width plus 500. A text 200 wide would need (200 + 500) / 100 = 7
    // seconds.
    const float crossing = (width + 500) / 100;
    // One second gives exactly -100, so the 0.1 seconds of the update that put the text up did not
    // move it.
    band.UpdateByGameUI(1.0F);
    EXPECT_FLOAT_EQ(text.GetRectNode().AnchoredPosition().x, -100);
    // These two steps bring the travel time to crossing - 0.05 and then crossing + 0.05. The first
    // text is still up after the second step; the update after that brings the next one, back at x
    // = 0.
    band.UpdateByGameUI(crossing - 1.05F);
    band.UpdateByGameUI(0.1F);
    EXPECT_EQ(text.Text(), "The gate opens at dusk");
    band.UpdateByGameUI(0.1F);
    EXPECT_EQ(text.Text(), "Second");
    EXPECT_EQ(text.GetRectNode().AnchoredPosition().x, 0);

    for (int step = 0; step < 40; ++step) band.UpdateByGameUI(0.5F);
    EXPECT_FALSE(Shows("Canvas/mainui/scroller"));
}

TEST_F(GameTextRecordsTest, FloatingTipsStartAnIntervalApartRiseAlongTheCurveAndAreReused) {
    GameFloatingTips& tips = *root.floatingTips;
    tips.Show("one");
    tips.Show(7, "two");
    tips.Show("three");
    EXPECT_TRUE(Shows("Canvas/mainui/floating"));

    // The first tip starts in this update and uses the template's own "tip" node. It was given no
    // icon, so its icon stays hidden.
    tips.UpdateByGameUI(0.25F);
    ASSERT_EQ(tips.Showing().size(), 1U);
    EXPECT_FALSE(Shows("Canvas/mainui/floating/tip/tipIcon"));
    // After 0.5 seconds more the second tip still waits; it starts at 0.75. With both up there are
    // two children, so the original node counts as one of them.
    tips.UpdateByGameUI(0.25F);
    tips.UpdateByGameUI(0.25F);
    EXPECT_EQ(tips.Showing().size(), 1U);
    tips.UpdateByGameUI(0.25F);
    ASSERT_EQ(tips.Showing().size(), 2U);
    EXPECT_EQ(Find("Canvas/mainui/floating").ChildCount(), 2U);
    EXPECT_TRUE(tips.Showing()[1]->GetNode().Find("tipIcon")->IsShown());

    // The first has lived 0.75 seconds of 3 when its place is worked out: a quarter of its rise.
    const auto first = engine::RectNode::From(&tips.Showing()[0]->GetNode())->AnchoredPosition();
    EXPECT_FLOAT_EQ(first.y, 50);

    // Five more seconds cover the third tip's start and its 3 second life. Ended tips are hidden
    // but kept as children, which is why three nodes remain when none is showing.
    for (int step = 0; step < 20; ++step) tips.UpdateByGameUI(0.25F);
    EXPECT_THAT(tips.Showing(), IsEmpty());
    EXPECT_FALSE(Shows("Canvas/mainui/floating"));
    EXPECT_EQ(Find("Canvas/mainui/floating").ChildCount(), 3U);
}

}  // namespace
}  // namespace game::test
