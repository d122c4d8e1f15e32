/*
 * Feeds server messages to the game and checks which plate each stall-keeping unit holds, and that
 * the plate comes back hidden and free. Every test starts from a new interface built from kRoot,
 * whose panel has a single hidden plate that further plates are copied from. Most tests go the
 * same way: StallKeeper makes a role and starts its stall, PlateOf reads the plate off the unit,
 * and a message then changes or ends the stall. After a role's state changes, two frames are run
 * before its plate is looked at.
 */
#include <functional>
#include <set>
#include <string>

#include "engine/assets/Template.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/state/ModelFixture.h"
#include "gameCore/state/dispatch/RowsFixture.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/SceneStallInfo.h"
#include "gameCore/ui/SceneStallInfoPanel.h"
#include "gameCore/views/trade/StallView.h"
#include "gameProtocal/combat/Death.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/stall/StallTitles.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {
namespace {

// Sent as eState to start a stall. The tests end one by sending the same message without eState,
// which leaves that field at its default.
constexpr std::int64_t kStalling = 1024;
// Width a plate has beyond its text: a title with a preferred width of 50 makes a plate 80 wide.
constexpr float kTextMargin = 30;

/// The interface root with the plate layer, holding its one model plate, and the stall view among the views.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "uiCamera": "$camera", "viewManager": "$views" } }],
  "children": [
    { "id": "camera", "components": [{ "component": "Camera" }] },
    { "id": "canvas", "name": "Canvas", "rect": {}, "components": [{ "component": "Canvas", "fields": { "camera": "$camera" } }],
      "children": [
        { "name": "plates", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [{ "component": "SceneStallInfoPanel" }],
          "children": [
            { "name": "plate", "shown": false, "rect": { "pivot": [0.5, 0], "sizeDelta": [44, 44] },
              "components": [{ "component": "Image" }, { "component": "SceneStallInfo", "fields": { "text": "$title" } }],
              "children": [{ "id": "title", "rect": {}, "components": [{ "component": "Label" }] }] }
          ] },
        { "id": "views", "name": "views", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
          "children": [
            { "name": "StallView", "shown": false, "rect": { "sizeDelta": [600, 600] }, "components": [{ "component": "StallView" }] }
          ] }
      ] }
  ]
})";

/// Roles that start and end their stalls in the view of the player, with the plates of the interface over them.
class StallPlatesTest : public test::RowsFixture {
protected:
    StallPlatesTest() {
        // The creator captures this and hands out the fixture's own script, so it must not stay
        // installed once the fixture is gone.
        HotFix::SetHotFixCreator([this] { return engine::Ref<HotFix::IHotFixImpl>(&script); });
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        RunFrames();
    }

    // The interface goes first, while the creator and the script both still exist; script, being a
    // member, is destroyed only after this body has run.
    ~StallPlatesTest() override {
        GameUI::DestoryInstance();
        HotFix::SetHotFixCreator(nullptr);
    }

    // Dereferences without a check, so it may be called only while the interface exists. A test
    // that has destroyed the interface must look at Instance() itself.
    static SceneStallInfoPanel& Panel() { return *SceneStallInfoPanel::Instance(); }
    // Gives null for a unit without a plate, since a dynamic_cast of a null pointer is null.
    static SceneStallInfo* PlateOf(const CEntity& unit) { return dynamic_cast<SceneStallInfo*>(unit.StallInfo()); }

    /// A role in view that keeps a stall from now on.
    CEntity& StallKeeper(std::int32_t id, engine::Vec2 at) {
        CEntity& unit = Role(id, at);
        Receive(nolt::NET_SIS_set_role_state{.dw_role_id = id, .eState = kStalling});
        RunFrames(2);
        return unit;
    }

    // Runs no frame: the title test reads the label directly after this call, so the text must
    // reach the plate while the message is being received.
    static void Title(std::int32_t roleId, std::string_view title) {
        nolt::NET_SIS_stall_get_title message{.dwStallRoleID = roleId};
        sulo::CodingHelper::EncodeUnicode(title, message.szTitle);
        Receive(message);
    }

    test::ModelScript script;
};

TEST_F(StallPlatesTest, TenStallsCopyTheModelPlateNineTimesAndTheLastFreePlateIsTakenFirst) {
    std::set<SceneStallInfo*> plates;
    for (std::int32_t id = 1; id <= 10; ++id) {
        // The ids run from 6001 to 6010 and the roles stand in a row, with x from 4.5 to 9.
        SceneStallInfo* plate = PlateOf(StallKeeper(6000 + id, {4 + id * 0.5F, 5}));
        ASSERT_NE(plate, nullptr);
        EXPECT_TRUE(plate->GetNode().IsShown());
        plates.insert(plate);
    }
    // A set drops duplicates, so two units sharing one plate would leave fewer than ten here. The
    // panel's own ten are the model plate and nine copies.
    EXPECT_EQ(plates.size(), 10U);
    ASSERT_EQ(Panel().Plates().size(), 10U);

    for (std::int32_t id = 1; id <= 10; ++id) Receive(nolt::NET_SIS_set_role_state{.dw_role_id = 6000 + id});
    RunFrames(2);
    // Freed plates stay in the panel's list, hidden, ready for the next stall.
    for (const auto& plate : Panel().Plates()) {
        EXPECT_TRUE(plate->IsFree());
        EXPECT_FALSE(plate->GetNode().IsShown());
    }
    EXPECT_EQ(Scene().GetUnit(6001)->StallInfo(), nullptr);
    // Taking a plate while ten are free must hand out the last in the list and make no copy, hence
    // the unchanged size below.
    EXPECT_EQ(Panel().Aquire(), Panel().Plates().back().Get());
    EXPECT_EQ(Panel().Plates().size(), 10U);
}

TEST_F(StallPlatesTest, ATitleThatComesLaterShowsAsTypedAndWidensThePlate) {
    SceneStallInfo& plate = *PlateOf(StallKeeper(6001, {6, 5}));
    // The title was not known: the plate starts empty.
    EXPECT_EQ(plate.mText->Text(), "");

    Title(6001, "<u>Oil</u>");
    // The label holds marked-up text, so the typed tags are expected in their literal form and not
    // as an underline.
    EXPECT_EQ(plate.mText->Text(), engine::LiteralMarkup("<u>Oil</u>"));
    EXPECT_FLOAT_EQ(plate.GetRectNode().Size().x, plate.mText->PreferredWidth() + kTextMargin);
    // 44 is the plate's width in kRoot, so this fails if the title left the plate at its first
    // size.
    EXPECT_GT(plate.GetRectNode().Size().x, 44);
}

TEST_F(StallPlatesTest, APlateFollowsItsUnitAndOnceFreedStaysPutAndIgnoresTaps) {
    CEntity& keeper = StallKeeper(6001, {6, 5});
    SceneStallInfo& plate = *PlateOf(keeper);
    const auto expected = Panel().ScreenPointToLocalPoint(keeper.GetStallTittleScreenPosition());
    EXPECT_EQ(plate.GetRectNode().AnchoredPosition(), expected);
    // Guards the comparison above: with both positions at the origin it would pass even if the
    // plate had never been moved.
    EXPECT_NE(expected, engine::Vec2(0));

    Receive(nolt::NET_SIS_remove_remote{.dw_role_id = {6001}});
    RunFrames(2);
    EXPECT_TRUE(plate.IsFree());
    EXPECT_FALSE(plate.GetNode().IsShown());
    // Taken after the plate was freed, so that only the explicit UpdatePosition call below could
    // change it.
    const engine::Vec2 left = plate.GetRectNode().AnchoredPosition();
    plate.UpdatePosition();
    EXPECT_EQ(plate.GetRectNode().AnchoredPosition(), left);
    plate.OnClick(engine::PointerEvent{});
    EXPECT_FALSE(GameUI::Instance()->IsViewOpened(StallView::kViewName));
}

TEST_F(StallPlatesTest, ThePlateGoesHoweverTheStallEnds) {
    struct Case {
        const char* what;
        std::function<void(std::int32_t id)> end;
    };
    // The cases share one panel, so each later stall also shows that the plate freed before it can
    // be used again.
    const Case cases[] = {
        {"the stall closes", [](std::int32_t id) { Receive(nolt::NET_SIS_set_role_state{.dw_role_id = id}); }},
        {"the role dies", [](std::int32_t id) { Receive(nolt::NET_SIS_role_dead{.dw_role_id = id}); }},
        {"the role leaves the view", [](std::int32_t id) { Receive(nolt::NET_SIS_remove_remote{.dw_role_id = {id}}); }},
        {"the role's object goes", [](std::int32_t id) { Scene().GetUnit(id)->GetNode().Destroy(); }},
    };
    std::int32_t id = 6001;
    for (const Case& c : cases) {
        // The id is raised before use, so the four cases get roles 6002 to 6005. The plate pointer
        // outlives the role because plates hang under the panel's node and not under the unit's.
        SceneStallInfo* plate = PlateOf(StallKeeper(++id, {6, 5}));
        ASSERT_NE(plate, nullptr) << c.what;
        c.end(id);
        RunFrames(2);
        EXPECT_TRUE(plate->IsFree()) << c.what;
        EXPECT_FALSE(plate->GetNode().IsShown()) << c.what;
    }
}

TEST_F(StallPlatesTest, ATapOpensTheStallOfThePlatesRoleTheOwnOneWithThePlayersId) {
    CEntity& keeper = StallKeeper(6001, {6, 5});
    PlateOf(keeper)->OnClick(engine::PointerEvent{});
    auto* view = GameUI::Instance()->FindView<StallView>(StallView::kViewName);
    ASSERT_TRUE(view->IsOpened());
    EXPECT_EQ(view->StallRoleId(), 6001);
    // Closed so that the second IsOpened check can be met only by the tap on the player's own
    // plate.
    view->Close();

    Receive(nolt::NET_SIS_set_role_state{.dw_role_id = kPlayerId, .eState = kStalling});
    RunFrames(2);
    ASSERT_NE(PlateOf(Player()), nullptr);
    PlateOf(Player())->OnClick(engine::PointerEvent{});
    EXPECT_TRUE(view->IsOpened());
    EXPECT_EQ(view->StallRoleId(), kPlayerId);
    EXPECT_TRUE(view->IsShowPlayerSelfStall());
}

TEST_F(StallPlatesTest, AMapLoadFreesEveryPlateAndWithoutTheInterfaceNoUnitTakesOne) {
    StallKeeper(6001, {6, 5});
    StallKeeper(6002, {7, 5});
    GameSceneManager::Instance().OnBeforeGameSceneLoad(nolt::NET_SIS_goto_new_map{.dwMapID = 3}, false, 0);
    // No frame runs between the load call and this check: the plates must be free by the time
    // OnBeforeGameSceneLoad returns.
    for (const auto& plate : Panel().Plates()) EXPECT_TRUE(plate->IsFree());

    // The fixture's destructor calls this a second time, so it has to accept that there is no
    // interface left.
    GameUI::DestoryInstance();
    RunFrames();
    EXPECT_EQ(SceneStallInfoPanel::Instance(), nullptr);
    EXPECT_EQ(CEntity::IStallInfoPanel::Installed(), nullptr);
    CEntity& late = StallKeeper(6003, {8, 5});
    EXPECT_EQ(late.StallInfo(), nullptr);
}

}  // namespace
}  // namespace game
