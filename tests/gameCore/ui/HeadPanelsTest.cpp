/*
 * Exercises the player's and the target's head panels, along with the automatic fight switch,
 * against a real game channel. The role's attributes go into the data cache, which the player
 * panel draws from; the target panel follows a unit of the current scene and takes its loot
 * owner's name from the data pool. Choices made in the panels leave as messages, which the tests
 * read back in the order sent. A test that needs units first stores the role and then enters the
 * map.
 */
#include "engine/assets/Template.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/ProgressBarHorizontal.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/RoleLevelUp.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/PlayerHeadPanel.h"
#include "gameCore/ui/TargetHeadPanel.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/combat/PKMode.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/social/BlackList.h"
#include "gameProtocal/social/Friends.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/RemoteUnits.h"

namespace game {
namespace {

using data::config::MonsterTmpl;
using data::config::RoleLevelUp;
using data::config::SceneTmpl;

constexpr std::int32_t kPlayerId = 5000;
// Levels of their own, since the experience per level is read once a process.
constexpr std::int32_t kLevel = 8145;
constexpr std::int32_t kNextLevel = 8146;
// The fixture gives this level no experience row, which is how the tests get a need of zero.
constexpr std::int32_t kLevelWithoutNeed = 8147;

// Each field names a child by its id, while the tests look children up by name, so the two are
// kept equal. The dropdown's value is compared directly with the PK state constants, which ties
// the order of its options to those constants.
constexpr std::string_view kPlayerPanel = R"({"rect": {},
  "components": [{"component": "PlayerHeadPanel", "fields": {"roleLevel": "$level", "pkMode": "$pk", "hpBar": "$hp",
    "hpBarTextInfo": "$hpText", "expBar": "$exp", "expBarTextInfo": "$expText"}}],
  "children": [
    {"id": "level", "name": "level", "rect": {}, "components": [{"component": "Label"}]},
    {"id": "pk", "name": "pk", "rect": {}, "components": [{"component": "Dropdown",
      "fields": {"options": ["peace", "guild", "all", "team", "justice"]}}]},
    {"id": "hp", "name": "hp", "rect": {}, "components": [{"component": "ProgressBarHorizontal"}]},
    {"id": "hpText", "name": "hpText", "rect": {}, "components": [{"component": "Label"}]},
    {"id": "exp", "name": "exp", "rect": {}, "components": [{"component": "ProgressBarHorizontal"}]},
    {"id": "expText", "name": "expText", "rect": {}, "components": [{"component": "Label"}]}
  ]})";

constexpr std::string_view kTargetPanel = R"({"rect": {},
  "components": [{"component": "TargetHeadPanel", "fields": {"roleName": "$name", "roleLevel": "$level",
    "hpBar": "$hp", "hpBarTextInfo": "$hpText"}}],
  "children": [
    {"id": "name", "name": "name", "rect": {}, "components": [{"component": "Label"}]},
    {"id": "level", "name": "level", "rect": {}, "components": [{"component": "Label"}]},
    {"id": "hp", "name": "hp", "rect": {}, "components": [{"component": "ProgressBarHorizontal"}]},
    {"id": "hpText", "name": "hpText", "rect": {}, "components": [{"component": "Label"}]}
  ]})";

/// The player on an open map with two wolves of the same level, and both head panels, over the game channel.
class HeadPanelsTest : public test::GameChannelTest {
protected:
    // The config tables are static and outlive a test, so each is emptied before its rows are
    // added. Map 3 and monster 10 are the ids that EnterMap uses, and the two experience rows
    // belong to the first two test levels.
    HeadPanelsTest() {
        for (const char* layer : {"Ground", "Unit", "Player", "OtherPlayer"}) engine::Layer::Define(layer);
        SceneTmpl::ClearConfigs();
        SceneTmpl::AddConfigsByJson(R"({"data": [{"id": 3, "sceneAsset": "town"}]})");
        MonsterTmpl::ClearConfigs();
        MonsterTmpl::AddConfigsByJson(R"({"data": [{"id": 10, "name": "Wolf", "type": 1, "type2": 1, "icon": 7}]})");
        RoleLevelUp::ClearConfigs();
        RoleLevelUp::AddConfigsByJson(R"({"data": [{"id": 8145, "exp": "50000"}, {"id": 8146, "exp": "9999"}]})");
        DataCache::ClearInstance();
        ConnectChannel();
    }

    // Tables and cache are shared by the whole process; leaving them filled would carry this
    // fixture's rows and role into later tests.
    ~HeadPanelsTest() override {
        SceneTmpl::ClearConfigs();
        MonsterTmpl::ClearConfigs();
        RoleLevelUp::ClearConfigs();
        DataCache::ClearInstance();
    }

    // The numbers are picked for the texts they produce: 150 of 200 health is a bar of 0.75, and
    // 12345 of the 50000 that the level needs is 24.69%. The attribute list must have its full
    // length before single entries are written.
    static nolt::NET_SIS_get_role_init_state_att Role() {
        nolt::NET_SIS_get_role_init_state_att att;
        att.dwRoleId = kPlayerId;
        att.nAtt.assign(Constants::ERA_End, 0);
        att.nAtt[Constants::ERA_MaxHP] = 200;
        att.nAtt[Constants::ERA_HP] = 150;
        att.nAtt[Constants::ERA_Speed_XZ] = 50000;
        att.nLevel = kLevel;
        att.byRebirthLv = 2;
        att.nCurLevelExp = 12345;
        att.ePKState = Constants::ERolePK_Team;
        return att;
    }

    /// Enters the map with the role, and puts two wolves near.
    void EnterMap() {
        nolt::NET_SIS_goto_new_map map;
        map.dwMapID = 3;
        map.pos0 = 10;
        map.pos2 = 6;
        // The cache and the scene script are given the same map message, so both agree on map 3
        // before any unit is added.
        DataCache::Instance().SetGoToNewMapData(map);
        GameScene::InitSceneScript(&world.CurrentScene(), map);
        scene = GameScene::Current();
        for (const std::int32_t id : {kWolf, kOtherWolf}) {
            nolt::NET_SIS_get_remote_creature_state wolf;
            wolf.CreatureData.dwID = id;
            wolf.CreatureData.dw_data_id = 10;
            wolf.CreatureData.nLevel = 12;
            // Position and destination are equal, so a wolf has nowhere to walk. Both stand at 12,
            // 6, two units from the player's 10, 6.
            wolf.CreatureData.fPos0 = wolf.CreatureData.fDestPos0 = 12;
            wolf.CreatureData.fPos2 = wolf.CreatureData.fDestPos2 = 6;
            wolf.CreatureData.fScale = 1;
            // Only the first wolf has a loot owner; -1 stands for none. The target panel's name
            // test relies on this difference.
            wolf.CreatureData.dwAdscriptionId = id == kWolf ? kOwnerId : -1;
            scene->AddUnit(wolf);
        }
        RunFrames();
        // Complaints about loading unit assets are expected here and dropped. Every other error
        // fails the test, though the map is still entered.
        for (const std::string& error : TakeErrors()) {
            if (!error.starts_with("load units/")) ADD_FAILURE() << error;
        }
    }

    /// The next T that the client sent; the type codes of the messages before it go into `passed`.
    template <sulo::DataObject T>
    T Next() {
        // Packets are consumed as they are read, so a message that was passed over can't be
        // fetched by a later call. One with the right type code that doesn't decode counts as
        // passed over too. The list of passed codes grows across calls until a test clears it.
        while (const auto packet = ReadPacket()) {
            T message{};
            if (packet->msgDataTypeCode == sulo::kTypeCode<T> && packet->TryGet(message)) return message;
            passed.push_back(packet->msgDataTypeCode);
        }
        // Throwing ends the test at once, where returning an empty message would let it go on with
        // made-up values.
        throw std::runtime_error("the channel closed");
    }

    // The component must sit on the template's root node, since the result is dereferenced without
    // a check. The reference is good only as long as the instantiated node lives.
    template <class T>
    T& Make(std::string_view json) {
        return *engine::Template("panel", json).Instantiate().GetComponent<T>();
    }

    // The name has to exist in the panel's JSON and carry a T; there is no check before the
    // dereference.
    template <class T>
    static T& Part(const engine::Component& panel, std::string_view name) {
        return *panel.GetNode().Find(name)->GetComponent<T>();
    }
    static const std::string& Text(const engine::Component& panel, std::string_view name) {
        return Part<engine::Label>(panel, name).Text();
    }

    static constexpr std::int32_t kWolf = 1;
    static constexpr std::int32_t kOtherWolf = 2;
    static constexpr std::int32_t kOwnerId = 77;

    // Screen and physics are members, so they already exist when the constructor body runs and
    // when a test later builds its scene.
    engine::Screen screen{engine::IVec2(1280, 720)};
    engine::Physics physics;
    // Null until EnterMap has run. The pointer doesn't own the scene and dangles once the scene's
    // node is destroyed.
    GameScene* scene = nullptr;
    std::vector<std::int32_t> passed;
};

TEST(PlayerHeadPanelText, ExperienceIsToldInTenThousandsAndHundredMillionsWithTwoDecimalsOfPercent) {
    struct Case {
        std::int64_t cur;
        std::int64_t max;
        std::string_view text;
    };
    // The rows sit on both sides of each unit change: 9999 is written out, 10000 becomes 1万 and
    // 100000000 becomes 1亿. Trailing zeros are dropped from the amounts but kept in the
    // percentage. A need of zero gives 0.00% instead of a division by zero, and a share above the
    // need is not capped, as 150.00% shows.
    for (const Case& row : {Case{123, 9999, "123/9999 (1.23%)"}, Case{12345, 50000, "1.23万/5万 (24.69%)"},
                            Case{5000, 10000, "0.5万/1万 (50.00%)"}, Case{0, 0, "0/0 (0.00%)"},
                            Case{150000000, 100000000, "1.5亿/1亿 (150.00%)"}}) {
        const float p = PlayerHeadPanel::Ratio(row.cur, row.max);
        EXPECT_EQ(PlayerHeadPanel::ExpText(row.cur, row.max, p), row.text) << row.cur << "/" << row.max;
    }
}

// The panel is made before the role's data exists, so it starts with an empty label. No frame runs
// between a cache update and the checks after it, which means the panel has to redraw during the
// update itself.
TEST_F(HeadPanelsTest, ThePlayerPanelFillsWhenTheRoleArrivesAndALevelChangeRedrawsTheExperience) {
    auto& panel = Make<PlayerHeadPanel>(kPlayerPanel);
    EXPECT_EQ(Text(panel, "level"), "");

    DataCache::Instance().InitPlayerRoleAttData(Role());
    EXPECT_EQ(Text(panel, "level"), "2转8145级");
    EXPECT_EQ(Text(panel, "hpText"), "150/200");
    EXPECT_FLOAT_EQ(Part<gamebase::ProgressBarHorizontal>(panel, "hp").FillAmount(), 0.75F);
    EXPECT_EQ(Text(panel, "expText"), "1.23万/5万 (24.69%)");

    // The next level needs less, so the same experience fills more of the bar.
    nolt::NET_SIS_change_role_level up;
    up.dw_role_id = kPlayerId;
    up.nLevel = kNextLevel;
    up.byRebirthLv = 2;
    up.nCurExp = 123;
    DataCache::Instance().UpdatePlayerRoleAttData(up);
    EXPECT_EQ(Text(panel, "level"), "2转8146级");
    EXPECT_EQ(Text(panel, "expText"), "123/9999 (1.23%)");

    // A level that needs nothing, and a role without health, give empty bars rather than no number.
    up.nLevel = kLevelWithoutNeed;
    // No row exists for this level, so the need is 0 and the text reads 123/0 with 0.00%. Setting
    // the maximum health to 0 does the same to the health bar, although the current health is
    // still 150.
    DataCache::Instance().UpdatePlayerRoleAttData(up);
    DataCache::Instance().UpdatePlayerRoleAttData(Constants::ERA_MaxHP, 0);
    EXPECT_EQ(Part<gamebase::ProgressBarHorizontal>(panel, "exp").FillAmount(), 0);
    EXPECT_EQ(Text(panel, "expText"), "123/0 (0.00%)");
    EXPECT_EQ(Part<gamebase::ProgressBarHorizontal>(panel, "hp").FillAmount(), 0);
}

TEST_F(HeadPanelsTest, OnlyThePlayersChoiceOfPkModeIsSentAndRestoringARefusedOneSendsNothing) {
    auto& panel = Make<PlayerHeadPanel>(kPlayerPanel);
    DataCache::Instance().InitPlayerRoleAttData(Role());
    auto& pk = Part<engine::Dropdown>(panel, "pk");
    // The panel's handler is attached by hand, after the role's data has already set the dropdown.
    // From here on, each value change that the dropdown reports runs OnPkModeChanged.
    pk.onValueChanged.Add(engine::Bind(&panel, [&panel](int) { panel.OnPkModeChanged(); }));
    EXPECT_EQ(pk.Value(), Constants::ERolePK_Team);

    pk.SetValue(Constants::ERolePK_All);
    // The server refuses: the panel shows the role's mode again.
    panel.RefreshPkMode();
    EXPECT_EQ(pk.Value(), Constants::ERolePK_Team);
    // The player's next choice is the next mode that goes out: the restore sent none.
    pk.SetValue(Constants::ERolePK_Peace);
    RunFrames(2);
    // The messages are read in the order sent. Had the restore sent the team mode, it would lie
    // between these two and be returned as the second, failing the last check.
    EXPECT_EQ(Next<nolt::NET_SIC_change_pk_value>().eState, Constants::ERolePK_All);
    EXPECT_EQ(Next<nolt::NET_SIC_change_pk_value>().eState, Constants::ERolePK_Peace);
}

TEST_F(HeadPanelsTest, TheTargetPanelShowsTheLootOwnerOnceKnownAndKeepsTheLevelLabelForTheSameLevel) {
    DataCache::Instance().InitPlayerRoleAttData(Role());
    EnterMap();
    auto& panel = Make<TargetHeadPanel>(kTargetPanel);
    panel.SetTarget(scene->GetUnit(kWolf));
    EXPECT_TRUE(panel.GetNode().IsShown());
    EXPECT_EQ(panel.targetActorId(), kWolf);
    EXPECT_EQ(Text(panel, "name"), "Wolf");
    EXPECT_EQ(Text(panel, "level"), "Lv.12");

    // The first look at the wolf showed only its name, because the pool had none for owner 77. The
    // name is now known, and Refresh picks it up without choosing the target again.
    DataPool::Instance().SetRoleName(kOwnerId, "Ayla");
    panel.Refresh();
    EXPECT_EQ(Text(panel, "name"), "Wolf<color=#fff500>(Ayla的归属)");
    // The owner's name is what they typed, never markup.
    DataPool::Instance().SetRoleName(kOwnerId, "<b>Ayla");
    panel.Refresh();
    EXPECT_EQ(Text(panel, "name"), "Wolf<color=#fff500>(<lt>b<gt>Ayla的归属)");

    // The other wolf has no owner; its level is the same, so the label is not written again.
    Part<engine::Label>(panel, "level").SetText("kept");
    // The text written just before is a marker that no refresh would produce. Both wolves are
    // level 12, so if the marker survives, the panel compared levels and left the label alone.
    panel.SetTarget(scene->GetUnit(kOtherWolf));
    EXPECT_EQ(Text(panel, "name"), "Wolf");
    EXPECT_EQ(Text(panel, "level"), "kept");

    // A null target is a valid way to clear the panel: it hides, and its target id goes back to 0.
    panel.SetTarget(nullptr);
    EXPECT_FALSE(panel.GetNode().IsShown());
    EXPECT_EQ(panel.targetActorId(), 0);
}

TEST_F(HeadPanelsTest, TheTargetIsGoneWithItsUnitAndWithItsScene) {
    DataCache::Instance().InitPlayerRoleAttData(Role());
    EnterMap();
    auto& panel = Make<TargetHeadPanel>(kTargetPanel);
    panel.SetTarget(scene->GetUnit(kWolf));
    // The panel is not told about the removal. After the frames its target must read as null, and
    // the next Refresh hides it.
    scene->RemoveUnit(kWolf);
    RunFrames();
    EXPECT_EQ(panel.targetActor(), nullptr);
    panel.Refresh();
    EXPECT_FALSE(panel.GetNode().IsShown());

    panel.SetTarget(scene->GetUnit(kOtherWolf));
    ASSERT_EQ(panel.targetActorId(), kOtherWolf);
    // Here the whole scene goes and Refresh is not called, so the target id has to fall to 0
    // without it. The assertion before makes sure there was a target to lose.
    scene->GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(panel.targetActorId(), 0);
}

TEST_F(HeadPanelsTest, AMenuChoiceActsOnTheTargetShownAtTheMomentOfTheChoice) {
    DataCache::Instance().InitPlayerRoleAttData(Role());
    EnterMap();
    auto& panel = Make<TargetHeadPanel>(kTargetPanel);
    // The menu hands its context back with the choice. It names the panel, not a unit, so the
    // target is looked up only when the choice is made.
    const engine::Ref<TargetHeadPanel> context(&panel);
    panel.SetTarget(scene->GetUnit(kWolf));
    panel.SetTarget(scene->GetUnit(kOtherWolf));
    // The target changed from the first wolf to the second before this choice, so the friend
    // request must carry the second one's id.
    TargetHeadPanel::OnMenuClicked(2, "关注", context);
    RunFrames(2);
    EXPECT_EQ(Next<nolt::social::NET_SIC_role_make_friend>().dwDestRoleID, kOtherWolf);

    // Without a target the choice sends nothing: the next request is the one chosen after it.
    panel.SetTarget(nullptr);
    TargetHeadPanel::OnMenuClicked(2, "关注", context);
    panel.SetTarget(scene->GetUnit(kWolf));
    TargetHeadPanel::OnMenuClicked(4, "拉黑", context);
    RunFrames(2);
    // Clearing the list means it holds just the types skipped on the way to the black list
    // request. A friend request sent by the choice without a target would come earlier and show up
    // there.
    passed.clear();
    EXPECT_EQ(Next<nolt::social::NET_SIC_move_to_black_list>().dwDestRoleID, kWolf);
    EXPECT_THAT(passed, testing::Not(testing::Contains(sulo::kTypeCode<nolt::social::NET_SIC_role_make_friend>)));
}

TEST_F(HeadPanelsTest, TheAutomaticFightsSwitchStartsAndStopsTheFightAndShowsWhetherItRuns) {
    DataCache::Instance().InitPlayerRoleAttData(Role());
    EnterMap();
    // Only the button field is bound, which is enough for this switch. The StateImage on the same
    // node is what the test reads: state 0 while the fight is off, 1 while it runs.
    GameUI::CreateInstance(engine::Template("gameui", R"({
      "components": [{ "component": "GameUI", "fields": { "btnAutoFight": "$auto" } }],
      "children": [{ "id": "auto", "name": "auto", "rect": {},
                     "components": [{ "component": "Image" }, { "component": "Button" }, { "component": "StateImage" }] }]
    })"));
    RunFrames();
    TakeErrors();
    GameUI& root = *GameUI::Instance();
    const auto& shown = *root.btnAutoFight->GetNode().GetComponent<gamebase::StateImage>();
    CPlayerEntity& player = *scene->playerActor();

    // The picture is refreshed explicitly before each look, so the checks don't depend on when the
    // UI would redraw by itself.
    root.RefreshAutoFightStateShow();
    EXPECT_EQ(shown.CurrentState(), 0);
    root.OnAutoFightClicked();
    EXPECT_TRUE(player.IsInAutoFight());
    root.RefreshAutoFightStateShow();
    EXPECT_EQ(shown.CurrentState(), 1);
    root.OnAutoFightClicked();
    EXPECT_FALSE(player.IsInAutoFight());
    root.RefreshAutoFightStateShow();
    EXPECT_EQ(shown.CurrentState(), 0);
    // The fixture's destructor doesn't take down the root UI, so the test that created it has to.
    GameUI::DestoryInstance();
}

}  // namespace
}  // namespace game
