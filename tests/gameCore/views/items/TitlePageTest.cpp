/*
 * Drives the title page and its rows against an interface root built from JSON and a game channel
 * whose outgoing requests the tests read back. The fixture loads the title table, resets the
 * cache, connects the channel and puts title 5 on before it creates the root. A test then fills
 * the cache with `Own` or `Wear`, reaches a row through `Row`, flips its switch or taps it, and
 * runs frames before reading a request. The title table, the cache and the root are shared by the
 * whole process, so the destructor clears them again.
 */
#include <chrono>

#include "engine/assets/Template.h"
#include "engine/base/Clock.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/SelectableShow.h"
#include "gameConfigs/RoleTitle.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameRoleTitleItem.h"
#include "gameCore/views/items/GameRoleTitlePage.h"
#include "gameCore/views/items/GameTextPopupBox.h"
#include "gameProtocal/title/Titles.h"

namespace game {
namespace {

using data::config::RoleTitle;
using namespace std::chrono;

// Title 5 has both names, so the test can tell that `nameStr` wins over `name`; title 7 has no
// `nameStr` and falls back to `name`. The limits 0 and -1 both read as permanent, while 24 counts
// hours. Title 9 is not among the owned ones of `Own` and serves the tooltip texts and the worn
// slots.
constexpr std::string_view kTitles = R"({"data": [
    {"id": 5, "name": "Wolfbane", "nameStr": "Bane of Wolves", "dec": "Slew a hundred wolves.", "timeLimit": 0},
    {"id": 7, "name": "Hero", "dec": "Saved the town.", "timeLimit": 24},
    {"id": 9, "name": "Elder", "dec": "Old and wise.", "timeLimit": -1}]})";

/// The interface root with its text tooltip, and the title page over a list of rows with a name, a switch and a
/// selection look.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "textPopupBox": "$tip" } }],
  "children": [
    { "id": "tip", "name": "tip", "shown": false, "rect": { "sizeDelta": [1280, 720] },
      "components": [{ "component": "GameTextPopupBox", "fields": { "popupPanel": "$tipPanel", "descText": "$tipText" } }],
      "children": [
        { "id": "tipPanel", "rect": { "sizeDelta": [300, 150] },
          "children": [{ "id": "tipText", "rect": {}, "components": [{ "component": "Label" }] }] }
      ] },
    { "name": "page", "rect": { "sizeDelta": [600, 600] },
      "components": [{ "component": "GameRoleTitlePage", "fields": { "tittleList": "$list", "emptyNote": "$none" } }],
      "children": [
        { "id": "none", "name": "none", "rect": {} },
        { "id": "list", "rect": { "sizeDelta": [600, 600] }, "components": [{ "component": "CustomListView", "fields": { "autoResetPivot": false } }],
          "children": [
            { "name": "row", "rect": { "sizeDelta": [600, 60] },
              "components": [{ "component": "Image" }, { "component": "SelectableImage" },
                             { "component": "GameRoleTitleItem", "fields": { "titleName": "$name", "titleEnable": "$switch" } }],
              "children": [
                { "id": "name", "rect": {}, "components": [{ "component": "Label" }] },
                { "id": "switch", "rect": {}, "components": [{ "component": "Image" }, { "component": "Toggle", "fields": { "onValueChanged": "OnEnableUseChanged" } }] }
              ] }
          ] }
      ] }
  ]
})";

// A test starts with title 5 in the first slot, two empty slots and an empty list.
class TitlePageTest : public test::GameChannelTest {
protected:
    // The cache and the worn titles are in place before the root exists, so the page finds them in
    // its first frames. The expected start-up error is taken here, which keeps it out of a test's
    // own look at the errors.
    TitlePageTest() {
        RoleTitle::AddConfigsByJson(kTitles);
        DataCache::ClearInstance();
        ConnectChannel();
        Wear(5, 0, 0);
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        RunFrames(2);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre("HotFix.Current is null!"));
        page = GameUI::Instance()->GetNode().Find("page")->GetComponent<GameRoleTitlePage>();
        // The page sends this request while it starts, before a test body runs, so the answer is
        // kept in a field for the first test.
        listAsked = Read<nolt::title::NET_SIC_get_role_titles>().has_value();
    }

    // The root goes first, while the cache and the table its rows draw on are still filled.
    ~TitlePageTest() override {
        GameUI::DestoryInstance();
        DataCache::ClearInstance();
        RoleTitle::ClearConfigs();
    }

    // Sets the three worn slots in the cache, 0 standing for an empty one. `nAtt` gets a zero for
    // each index below `ERA_End`, so a read by attribute index finds an entry. Switches already on
    // the page are brought in line by a later `RefreshUI`.
    static void Wear(std::int32_t slot0, std::int32_t slot1, std::int32_t slot2) {
        nolt::NET_SIS_get_role_init_state_att att;
        att.nAtt.assign(Constants::ERA_End, 0);
        att.u16ActTitleID0 = slot0;
        att.u16ActTitleID1 = slot1;
        att.u16ActTitleID2 = slot2;
        DataCache::Instance().InitPlayerRoleAttData(att);
    }

    /// A morning in June on the server's clock.
    static std::int32_t Gained() { return ServerTime::GetServFormatTime(local_days(year(2026) / 6 / 1) + 9h); }

    /// Titles 5, 7 and one without a row, gained at that packed date.
    static void Own(std::int32_t gained = Gained()) {
        nolt::title::NET_SIS_get_role_titles titles;
        // The rows keep this order: row 0 is title 5, row 1 title 7 and row 2 title 8, the one
        // that `kTitles` lacks.
        titles.byData = {
            {.dwTitleID = 5, .dwTime = gained}, {.dwTitleID = 7, .dwTime = gained}, {.dwTitleID = 8, .dwTime = gained}};
        // Handing the list to the cache is enough to fill the page; the first test counts three
        // rows straight after, without a refresh or a frame.
        DataCache::Instance().InitPlayerRoleTitleList(std::move(titles));
    }

    // Lays the list out first so that the row's control is there to fetch. The index must be below
    // `ItemCount`, as the result is dereferenced at once.
    GameRoleTitleItem& Row(int index) const {
        page->mTittleList->LayOutNow();
        return *page->mTittleList->GetItemControl(index)->GetComponent<GameRoleTitleItem>();
    }
    bool Worn(int index) const { return Row(index).titleEnable->IsOn(); }

    // Belongs to the root's node tree, so it is valid until the destructor takes the root down.
    GameRoleTitlePage* page = nullptr;
    bool listAsked = false;
};

TEST_F(TitlePageTest, TheListWaitsForTheTitlesAskedForOnceAndTheSwitchesShowTheWornOnes) {
    EXPECT_TRUE(listAsked);
    EXPECT_EQ(page->mTittleList->ItemCount(), 0);
    EXPECT_TRUE(page->emptyNote->IsShown());

    Own();
    ASSERT_EQ(page->mTittleList->ItemCount(), 3);
    EXPECT_FALSE(page->emptyNote->IsShown());
    EXPECT_EQ(Row(0).titleName->Text(), "Bane of Wolves");
    EXPECT_EQ(Row(1).titleName->Text(), "Hero");
    EXPECT_TRUE(Worn(0));
    EXPECT_FALSE(Worn(1));

    // Putting the switch in line with the worn titles sends nothing; the next request is the player's own.
    Wear(5, 7, 0);
    // Had this refresh sent a request when it switched title 7 on, the `Read` below would meet
    // that one first and its ids would not match.
    page->RefreshUI();
    EXPECT_TRUE(Worn(1));
    // Title 5 comes off: its slot is sent as -1 and the others as they are, so 5, 7, 0 becomes -1,
    // 7, 0.
    Row(0).titleEnable->SetOn(false);
    RunFrames(2);
    const auto request = Read<nolt::title::NET_SIC_use_role_title>();
    ASSERT_TRUE(request.has_value());
    EXPECT_THAT(request->u16TitleID, testing::ElementsAre(-1, 7, 0));
}

TEST_F(TitlePageTest, PuttingATitleOnFillsTheLastEmptySlotOrReplacesTheFirst) {
    Own();
    // The slots before the switch, and the ids the request must carry after it.
    struct Case {
        std::array<std::int32_t, 3> worn;
        std::array<std::int32_t, 3> sent;
    };
    // Title 7 goes on.
    for (const Case& row : {Case{{5, 9, 11}, {7, 9, 11}}, Case{{5, 0, 9}, {5, 7, 9}}, Case{{5, 9, 0}, {5, 9, 7}}}) {
        Wear(row.worn[0], row.worn[1], row.worn[2]);
        page->RefreshUI();
        // Calling the handler directly makes the case independent of the state in which the case
        // before left the switch.
        Row(1).OnEnableUseChanged(true);
        RunFrames(2);
        const auto request = Read<nolt::title::NET_SIC_use_role_title>();
        ASSERT_TRUE(request.has_value());
        EXPECT_THAT(request->u16TitleID, testing::ElementsAreArray(row.sent));
    }
}

TEST_F(TitlePageTest, ATitleThatTheTableLacksShowsNoNameAndItsSwitchSendsNothing) {
    Own();
    // A name set beforehand proves that the refresh clears the label, rather than leaving it as it
    // was.
    Row(2).titleName->SetText("Hero");
    Row(2).RefreshUI();
    EXPECT_EQ(Row(2).titleName->Text(), "");
    // Title 8 goes first: if its switch sent anything, the single `Read` would return that request
    // instead of the one for title 7.
    Row(2).OnEnableUseChanged(true);
    Row(1).OnEnableUseChanged(true);
    RunFrames(2);
    const auto request = Read<nolt::title::NET_SIC_use_role_title>();
    ASSERT_TRUE(request.has_value());
    // From 5, 0, 0 two slots are empty and title 7 takes the last, which gives 5, 0, 7.
    EXPECT_THAT(request->u16TitleID, testing::ElementsAre(5, 0, 7));
}

TEST_F(TitlePageTest, ATapShowsTheTitlesTooltipAndSelectsTheRowAndATitleWithoutARowShowsNone) {
    Own();
    const GameTextPopupBox& tip = *GameUI::Instance()->textPopupBox;

    Row(1).OnClick(engine::PointerEvent{});
    EXPECT_EQ(page->mTittleList->SelectedIndex(), 1);
    EXPECT_TRUE(Row(1).GetNode().GetComponent<gamebase::SelectableShow>()->Selected());
    EXPECT_TRUE(tip.IsShown());
    EXPECT_EQ(tip.descText->Text(), GameRoleTitleItem::TooltipText(*RoleTitle::Find(7), Gained()));

    // Hidden by hand, so that the check after the next tap shows whether that tap opened it again.
    // The selection moves to row 2 all the same.
    GameUI::Instance()->textPopupBox->Hide();
    Row(2).OnClick(engine::PointerEvent{});
    EXPECT_FALSE(tip.IsShown());
    EXPECT_EQ(page->mTittleList->SelectedIndex(), 2);
    EXPECT_FALSE(Row(1).GetNode().GetComponent<gamebase::SelectableShow>()->Selected());
}

TEST_F(TitlePageTest, ThePopupTellsADescriptionAndAPermanentOrATimedTitlesEnd) {
    // The world's clock, and its zone, go with the test.
    engine::Clock& clock = engine::Clock::Instance();
    clock.SetZoneOffset(8h);
    // Gained on 31 December at 8:05 with a limit of 24 hours, title 7 ends on 1 January at 8:05.
    // The text leaves out the year and pads no digits, hence 8:5.
    const std::int32_t gained = ServerTime::GetServFormatTime(local_days(year(2026) / 12 / 31) + 8h + 5min);
    EXPECT_EQ(GameRoleTitleItem::TooltipText(*RoleTitle::Find(5), gained),
              "Slew a hundred wolves.\n<color=#00e600>有效期:永久");
    EXPECT_EQ(GameRoleTitleItem::TooltipText(*RoleTitle::Find(9), gained), "Old and wise.\n<color=#00e600>有效期:永久");
    EXPECT_EQ(GameRoleTitleItem::TooltipText(*RoleTitle::Find(7), gained),
              "Saved the town.\n<color=#e60000>有效期至1月1日8:5");
    // On a device further west the same end reads earlier.
    clock.SetZoneOffset(2h);
    // The packed date is kept from above; six hours less on the zone turns 8:05 into 2:05 on the
    // same day.
    EXPECT_EQ(GameRoleTitleItem::TooltipText(*RoleTitle::Find(7), gained),
              "Saved the town.\n<color=#e60000>有效期至1月1日2:5");
}

}  // namespace
}  // namespace game
