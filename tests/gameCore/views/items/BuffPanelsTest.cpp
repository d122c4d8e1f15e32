/*
 * Feeds buff lists and server messages into the shared DataCache and reads back what a row of two
 * buff slots shows: which buff sits where, its stack number and how far its shade has swept. The
 * fixture loads four buff templates, clears the cache and only then builds the row. The slots are
 * never set directly, so each check covers the way from the cache to the picture. Two further
 * tests check the texts of the detail view, which come from plain values.
 */
#include "engine/assets/Template.h"
#include "engine/support/WorldTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameConfigs/BuffTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameBuffData.h"
#include "gameCore/views/items/BuffDetailView.h"
#include "gameCore/views/items/PlayerBuffListPanel.h"
#include "gameCore/views/items/PlayerBuffUIItem.h"
#include "gameProtocal/skill/Buffs.h"

namespace game {
namespace {

using data::config::BuffTmpl;

/// A buff slot whose parts have ids of their own.
std::string SlotJson(int n) {
    // Both slots go into one template, so the number keeps their ids apart: slot 1 refers to
    // "$shade1" and "$stack1" and cannot pick up the parts of slot 0.
    const std::string shade = "shade" + std::to_string(n);
    const std::string stack = "stack" + std::to_string(n);
    return R"({"name": "slot", "shown": false, "rect": {},
      "components": [{"component": "PlayerBuffUIItem", "fields": {"cdShow": "$)" +
           shade + R"(", "buffStack": "$)" + stack + R"("}}],
      "children": [
        {"id": ")" +
           shade +
           R"(", "rect": {}, "components": [{"component": "Image", "fields": {"mode": "Filled", "fillAmount": 0}}]},
        {"id": ")" +
           stack + R"(", "rect": {}, "components": [{"component": "Label"}]}
      ]})";
}

// Times are in seconds. A time left of -1 with a total of 0 makes a buff without an end, and the
// default stack of 1 shows no number.
nolt::tagBuffMsgInfo Buff(std::int32_t id, std::int32_t left, std::int32_t total, std::int32_t stack = 1) {
    return {.dwBuffTypeID = id, .nPersistTimeLeft = left, .nMaxPersistTime = total, .nWarpTimes = stack};
}

/// A row of two buff slots over buffs 101, 103 and 104 with icons and 102 without.
class BuffPanelsTest : public test::WorldTest {
protected:
    BuffPanelsTest() {
        // The templates and the cache outlive a test, so both are cleared here and again in the
        // destructor.
        BuffTmpl::ClearConfigs();
        BuffTmpl::AddConfigsByJson(R"({"data": [{"id": 101, "icon": 5, "lookTest": "Stone skin"},
            {"id": 102, "icon": 0}, {"id": 103, "icon": 6}, {"id": 104, "icon": 7}]})");
        DataCache::ClearInstance();
        const std::string row = std::string(R"({"rect": {}, "components": [{"component": "PlayerBuffListPanel"}],
            "children": [)") + SlotJson(0) +
                                ", " + SlotJson(1) + "]}";
        panel = engine::Template("row", row).Instantiate().GetComponent<PlayerBuffListPanel>();
    }

    ~BuffPanelsTest() override {
        BuffTmpl::ClearConfigs();
        DataCache::ClearInstance();
    }

    // at() throws on a bad index instead of reading past the slots.
    PlayerBuffUIItem& Slot(std::size_t index) const { return *panel->BuffItems().at(index); }
    // The shade is the part of the time that has passed: 8 of 10 seconds left gives 1 - 8 / 10 =
    // 0.2.
    float Shade(std::size_t index) const { return Slot(index).cdShow->FillAmount(); }

    PlayerBuffListPanel* panel = nullptr;
};

TEST_F(BuffPanelsTest, TheFirstBuffsWithIconsFillTheSlotsInOrderAndAStackShowsFromTwo) {
    ASSERT_EQ(panel->BuffItems().size(), 2U);
    EXPECT_FALSE(Slot(0).GetNode().IsShown());
    // Buff 102 has icon 0 and is passed over, so 103 takes the second slot and 104 finds none
    // free.
    const std::vector<nolt::tagBuffMsgInfo> buffs{Buff(101, 10, 10), Buff(102, 10, 10), Buff(103, -1, 0, 2),
                                                  Buff(104, 10, 10)};
    DataCache::Instance().InitBuffList(buffs);
    EXPECT_EQ(Slot(0).ShowBuffId(), 101);
    EXPECT_EQ(Slot(0).buffStack->Text(), "");
    EXPECT_EQ(Slot(1).ShowBuffId(), 103);
    EXPECT_EQ(Slot(1).buffStack->Text(), "2");
    // A buff without an end is shaded all over.
    EXPECT_EQ(Shade(1), 1);

    nolt::NET_SIS_remove_role_buffer gone;
    // With 101 gone the others move up: 103 goes to the first slot and 104, which waited without
    // one, gets the second.
    gone.dwBuffTypeID = 101;
    DataCache::Instance().UpdateRoleBuff(gone);
    EXPECT_EQ(Slot(0).ShowBuffId(), 103);
    EXPECT_EQ(Slot(1).ShowBuffId(), 104);
    // Only 102 and 103 remain, and 102 has no icon, so the second slot is hidden and its id goes
    // back to 0.
    gone.dwBuffTypeID = 104;
    DataCache::Instance().UpdateRoleBuff(gone);
    EXPECT_FALSE(Slot(1).GetNode().IsShown());
    EXPECT_EQ(Slot(1).ShowBuffId(), 0);
}

TEST_F(BuffPanelsTest, TheShadeSweepsAsTheBuffRunsOutAndStaysFullAfterItsEnd) {
    const std::vector<nolt::tagBuffMsgInfo> buffs{Buff(101, 8, 10)};
    DataCache::Instance().InitBuffList(buffs);
    EXPECT_NEAR(Shade(0), 0.2F, 0.01F);
    // Four of the eight seconds are left, so the shade stands at 1 - 4 / 10 = 0.6.
    RunSeconds(4);
    EXPECT_NEAR(Shade(0), 0.6F, 0.03F);
    // Ten seconds have now run against the eight that were left. The shade stops at exactly 1 and
    // does not go on to 1.2.
    RunSeconds(6);
    EXPECT_EQ(Shade(0), 1);

    // The server starts it again: the slot of that buff redraws at once.
    nolt::NET_SIS_update_role_buffer again;
    // No frame runs between this message and the checks, so the message itself must redraw the
    // shade and the stack.
    again.Buff = Buff(101, 10, 10, 3);
    DataCache::Instance().UpdateRoleBuff(again);
    EXPECT_EQ(Shade(0), 0);
    EXPECT_EQ(Slot(0).buffStack->Text(), "3");
}

TEST(BuffDetailText, TheTimeLeftInDaysHoursMinutesAndSecondsAndNeverBelowZero) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Units of zero are left out except the
    // seconds, as 3600 shows. A total of 0 or less reads as endless whatever time is left, and -5
    // is raised to 0.
    for (const auto& [total, left, text] : {std::tuple{100000, 90061, "1天1小时1分钟1秒"}, std::tuple{100, 59, "59秒"},
                                            std::tuple{7200, 3600, "1小时0秒"}, std::tuple{0, 30, "永久"},
                                            std::tuple{-1, 30, "永久"}, std::tuple{60, -5, "0秒"}}) {
        EXPECT_EQ(BuffDetailView::RemainingText(total, left), text) << total << " " << left;
    }
}

TEST_F(BuffPanelsTest, ADetailRowTellsTheDescriptionAndTheTimeLeftOfABuffPastItsEnd) {
    BuffTmpl stone;
    stone.id = 101;
    stone.icon = 5;
    stone.lookTest = "Stone skin";
    const GameBuffData buff(Buff(101, 10, 10, 2), stone);
    // The message still holds 10 seconds, but the row takes its time from the second argument, and
    // -3.5 shows as 0秒.
    const auto row = BuffDetailView::From(buff, -3.5F);
    EXPECT_EQ(row.desc, "Stone skin\n<color=green>剩余时间:</color>0秒");
    EXPECT_EQ(row.icon, 5);
    EXPECT_EQ(row.stack, 2);
}

}  // namespace
}  // namespace game
