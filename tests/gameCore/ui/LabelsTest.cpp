/*
 * Tests small components that write into a label on their own node: a countdown, a count-up, a
 * name looked up by id and an amount of money. Timers advance with the frames that are run, names
 * arrive through the data pool and money through the data cache. The label's text is the result
 * that is checked, and marker texts reveal whether a component wrote at all.
 */
#include "engine/support/WorldTest.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/CoinLabel.h"
#include "gameCore/ui/PooledNameLabel.h"
#include "gameCore/ui/TimerLabel.h"

namespace game {
namespace {

class LabelsTest : public test::WorldTest {
protected:
    // Pool and cache are process-wide, so names and money from an earlier test would otherwise
    // appear here.
    LabelsTest() {
        DataPool::ClearInstance();
        DataCache::ClearInstance();
    }
    ~LabelsTest() override {
        DataPool::ClearInstance();
        DataCache::ClearInstance();
    }

    // The label is added and filled before the tested component, so it is already on the node when
    // that component is created. Each call points the label member at the newest one.
    template <class T>
    T& Make(std::string_view text = "") {
        engine::Node& node = AddRoot<engine::RectNode>("label");
        label = &node.AddComponent<engine::Label>();
        label->SetText(text);
        return node.AddComponent<T>();
    }

    engine::Label* label = nullptr;
};

TEST(TimerLabelText, HoursMinutesAndSecondsOfTwoDigitsAtLeast) {
    for (const auto& [seconds, text] :
         {std::pair{0, "00:00:00"}, std::pair{3599, "00:59:59"}, std::pair{3600, "01:00:00"},
          std::pair{86399, "23:59:59"}, std::pair{360000, "100:00:00"}}) {
        EXPECT_EQ(TimerLabel::GetShowTimeText(seconds), text) << seconds;
    }
}

TEST_F(LabelsTest, ACountdownCutsTowardZeroAndStopsAtZero) {
    auto& countdown = Make<Countdown>("--");
    // One frame takes a little off the 10 seconds, and cutting the rest gives 9. After 9.5 more,
    // under half a second is left, shown as zero; the further 5 take the time below zero while the
    // text stays.
    countdown.SetLastTime(10);
    RunFrames();
    EXPECT_EQ(label->Text(), "00:00:09");
    RunSeconds(9.5);
    EXPECT_EQ(label->Text(), "00:00:00");
    RunSeconds(5);
    EXPECT_EQ(label->Text(), "00:00:00");
    EXPECT_LT(countdown.lastTime(), 0);
}

TEST_F(LabelsTest, ACountUpKeepsTheTemplatesTextForItsFirstSecond) {
    auto& timer = Make<CountTimer>("ready");
    timer.SetPassTime(0);
    RunFrames();
    EXPECT_EQ(label->Text(), "ready");
    RunSeconds(1);
    EXPECT_EQ(label->Text(), "00:00:01");
}

TEST_F(LabelsTest, ANameLabelWaitsForItsNameAndShowsNothingForIdZero) {
    auto& name = Make<PooledNameLabel>("old");
    RunFrames();
    name.ShowName(PooledNameLabel::NameType::roleName, 0);
    EXPECT_EQ(label->Text(), "");

    name.ShowName(42);
    EXPECT_EQ(label->Text(), "");
    DataPool::Instance().SetRoleName(42, "Ayla");
    // The margin of 0.05 seconds past the retry interval makes sure that a retry falls within the
    // wait.
    RunSeconds(PooledNameLabel::kRetrySeconds + 0.05);
    EXPECT_EQ(label->Text(), "Ayla");

    // Plain text ends the wait for a name.
    name.ShowName(43);
    // The name for 43 arrives only after this, so a lookup still waiting would overwrite the plain
    // text within the second that follows.
    name.ShowNormalText("Nobody");
    DataPool::Instance().SetRoleName(43, "Bren");
    RunSeconds(1);
    EXPECT_EQ(label->Text(), "Nobody");

    // A name's tags are the player's writing, not the label's: they show as written.
    DataPool::Instance().SetRoleName(44, "<color=red>Cora");
    name.ShowName(PooledNameLabel::NameType::roleName, 44);
    EXPECT_EQ(label->Text(), engine::LiteralMarkup("<color=red>Cora"));
    EXPECT_NE(label->Text(), "<color=red>Cora");
}

TEST_F(LabelsTest, AMoneyLabelShowsItsKindAfterTheRecordAndAfterAChangeOfAnyKind) {
    auto& coins = Make<CoinLabel>();
    coins.coinNumText = label;
    coins.ChangeCoinType(2);
    RunFrames();
    EXPECT_EQ(label->Text(), "0");

    nolt::NET_SIS_get_role_init_state_money money;
    money.nBagDiamond = 40;
    DataCache::Instance().InitMoney(money);
    EXPECT_EQ(label->Text(), "40");
    label->SetText("stale");
    nolt::NET_SIS_bag_silver silver;
    silver.n64CurSilver = 900;
    silver.n64ChangeSilver = 900;
    // A silver message leaves the diamonds at 40, yet the marker text must be replaced: the label
    // is rewritten on a change to another kind of money too.
    DataCache::Instance().UpdateMoney(silver);
    EXPECT_EQ(label->Text(), "40");
}

}  // namespace
}  // namespace game
