/*
 * Runs the skill page, its rows, their red points and the detail view inside a whole interface
 * root built from JSON. Display rows decide which skills are listed, templates supply their texts
 * and costs, and the data cache holds the role's class, level and learned skills. Tests put skills
 * into the cache with Learn and build the interface with MakeRoot, in either order; the page, its
 * rows and the details can be used only after MakeRoot. Updates then go into the cache, and the
 * tests check what the interface makes of them. A template's id is the skill's id times 100 plus
 * the level, so skill 11 at level 2 is 1102.
 */
#include "engine/assets/Template.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/ProgressBarHorizontal.h"
#include "gameBase/UIKit/SelectableShow.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/GameUIWorldLink.h"
#include "gameCore/ui/Redpoint.h"
#include "gameCore/views/items/GameRoleSkillShowItem.h"
#include "gameCore/views/items/GameRoleSkillShowPage.h"
#include "gameCore/views/items/SkillDetailView.h"
#include "gameProtocal/skill/Skills.h"

namespace game {
namespace {

using data::config::SkillShow;
using data::config::SkillTmpl;

// Classes as they stand in the "profession" of the display rows, where 0 means every class.
constexpr std::int32_t kWarrior = 1;
constexpr std::int32_t kMage = 2;
// Lies below the levels 12 and 20 that some templates ask for and above 1, so both met and unmet
// conditions occur.
constexpr std::int32_t kRoleLevel = 10;

// Skills: 11 the warrior's in two levels, 12 every class's from level 20, 13 the mage's, 14 the warrior's from level
// 1 with a display row but no template, 15 the warrior's with a first level that needs no proficiency.
constexpr std::string_view kSkills = R"({"data": [
    {"id": 1101, "skillName": "Slash", "icon": 31, "desc": "A wide cut.", "cd": 1500, "MP": 10, "useLv": 1,
     "proficiency": 100, "nextSkill": 1102},
    {"id": 1102, "skillName": "Slash", "icon": 31, "desc": "A wider cut.", "cd": 1250, "MP": 12, "useLv": 12},
    {"id": 1201, "skillName": "Rally", "icon": 32, "desc": "Heartens the team.", "cd": 20000, "MP": 40,
     "useLv": 20},
    {"id": 1301, "skillName": "Bolt", "icon": 33, "useLv": 1},
    {"id": 1501, "skillName": "Guard", "icon": 35, "useLv": 1, "nextSkill": 1502},
    {"id": 1502, "skillName": "Guard", "icon": 35, "useLv": 1}]})";
// For the warrior this gives four rows in this order: 1101, 1201, 1401 and 1501. 1102 is a second
// level of a skill already listed, and 1301 belongs to the mage.
constexpr std::string_view kShows = R"({"data": [
    {"id": 1101, "profession": 1, "UseType": 1}, {"id": 1102, "profession": 1, "UseType": 1},
    {"id": 1201, "profession": 0, "UseType": 1}, {"id": 1301, "profession": 2, "UseType": 1},
    {"id": 1401, "profession": 1, "UseType": 1}, {"id": 1501, "profession": 1, "UseType": 1}]})";

/// The interface root with the skill details among its views and the skill page beside them, whose rows carry an
/// icon, three labels, a selection mark and a red point; the world's link to the root is installed.
constexpr std::string_view kRoot = R"({
  "components": [{ "component": "GameUI", "fields": { "viewManager": "$views" } }],
  "children": [
    { "id": "views", "name": "views", "rect": {}, "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "SkillDetailView", "shown": false, "rect": {},
          "components": [{ "component": "SkillDetailView", "fields": { "itemIcon": "$dIcon", "skillNameText": "$dName",
             "skillLevel": "$dLevel", "skillDescCurLev": "$dCurrent", "skillDescNextLev": "$dNext",
             "progressText": "$dProgressText", "progress": "$dProgress", "levelUpPanel": "$dLevelUp" } }],
          "children": [
            { "id": "dIcon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage", "fields": { "iconType": "skill" } }] },
            { "id": "dName", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "dLevel", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "dCurrent", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "dNext", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "dProgressText", "rect": {}, "components": [{ "component": "Label" }] },
            { "id": "dProgress", "rect": {}, "components": [{ "component": "ProgressBarHorizontal" }] },
            { "id": "dLevelUp", "rect": {} }
          ] }
      ] },
    { "name": "page", "rect": { "sizeDelta": [600, 900] },
      "components": [{ "component": "GameRoleSkillShowPage", "fields": { "skillList": "$list", "skillPointText": "$points" } }],
      "children": [
        { "id": "points", "rect": {}, "components": [{ "component": "Label" }] },
        { "id": "list", "rect": { "sizeDelta": [600, 900] }, "components": [{ "component": "CustomListView", "fields": { "autoResetPivot": false } }],
          "children": [
            { "name": "row", "rect": { "sizeDelta": [600, 80] },
              "components": [{ "component": "Image" }, { "component": "GameRoleSkillShowItem", "fields": { "itemIcon": "$icon",
                 "skillNameText": "$name", "skillLevel": "$level", "skillLevUpProc": "$proc", "selectShow": "$mark" } }],
              "children": [
                { "id": "icon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage", "fields": { "iconType": "skill" } }] },
                { "id": "name", "rect": {}, "components": [{ "component": "Label" }] },
                { "id": "level", "rect": {}, "components": [{ "component": "Label" }] },
                { "id": "proc", "rect": {}, "components": [{ "component": "Label" }] },
                { "id": "mark", "rect": {}, "components": [{ "component": "Image" }, { "component": "SelectableImage" }] },
                { "id": "dot", "name": "dot", "rect": {}, "components": [{ "component": "Image" }, { "component": "Redpoint" }] }
              ] }
          ] }
      ] }
  ]
})";

class SkillPageTest : public test::GameChannelTest {
protected:
    // The role's class must be known before the page is built, because the list is made for that
    // class. No skills are learned here, so that each test can choose whether they come before or
    // after the interface.
    SkillPageTest() {
        SkillTmpl::AddConfigsByJson(kSkills);
        SkillShow::AddConfigsByJson(kShows);
        DataCache::ClearInstance();
        DataCache::Instance().InitPlayerRoleAttData(Role(kWarrior));
        ConnectChannel();
        GameWorldUI::Install(std::make_shared<GameUIWorldLink>());
    }

    // The interface goes first, while the cache and the templates its views read are still there.
    ~SkillPageTest() override {
        GameUI::DestoryInstance();
        GameWorldUI::Install(nullptr);
        DataCache::ClearInstance();
        SkillTmpl::ClearConfigs();
        SkillShow::ClearConfigs();
    }

    // A role of that class with 3 talent points, which the page shows as its skill points; all
    // other attributes are 0.
    static nolt::NET_SIS_get_role_init_state_att Role(std::int32_t prof) {
        nolt::NET_SIS_get_role_init_state_att att;
        att.nAtt.assign(Constants::ERA_End, 0);
        att.nAtt[Constants::ERA_TalentPoint] = 3;
        att.nLevel = kRoleLevel;
        att.eClassType = prof;
        return att;
    }

    /// Skill 11 at level 1 with that proficiency, and 15 with none; and 14, whose level has no template.
    static void Learn(std::int32_t proficiency, bool withoutTemplate = false) {
        nolt::NET_SIS_get_role_init_state_skill list;
        list.Skill.push_back({.dwID = 11, .nLevel = 1, .nProficiency = proficiency});
        // Without a proficiency given, it is 0.
        list.Skill.push_back({.dwID = 15, .nLevel = 1});
        // Skill 14 has the display row 1401 but no template, so it is learned and yet has no data
        // to show.
        if (withoutTemplate) list.Skill.push_back({.dwID = 14, .nLevel = 1, .nProficiency = proficiency});
        DataCache::Instance().InitPlayerRoleSkillList(std::move(list));
    }

    // Builds the interface and finds the page and the details in it. A test that destroys the root
    // must call this again, since both pointers belong to the old one.
    void MakeRoot() {
        GameUI::CreateInstance(engine::Template("gameui", kRoot));
        // Lets the root start, which logs the one error expected below.
        RunFrames();
        EXPECT_THAT(TakeErrors(), testing::ElementsAre("HotFix.Current is null!"));
        page = GameUI::Instance()->GetNode().Find("page")->GetComponent<GameRoleSkillShowPage>();
        detail = GameUI::Instance()->FindView<SkillDetailView>("SkillDetailView");
        // Lays the list out at once, so that Row finds its controls without waiting for a frame.
        page->mSkillList->LayOutNow();
    }

    // The control of that index is used unchecked, so it must exist: the four rows, each 80 high,
    // fit into the list's height of 900.
    GameRoleSkillShowItem& Row(int index) const {
        return *page->mSkillList->GetItemControl(index)->GetComponent<GameRoleSkillShowItem>();
    }
    // The text of one label in every row, from top to bottom; the member pointer says which label.
    std::vector<std::string> Column(engine::Ref<engine::Label> GameRoleSkillShowItem::*label) const {
        std::vector<std::string> texts;
        for (int index = 0; index < page->mSkillList->ItemCount(); ++index)
            texts.push_back((Row(index).*label)->Text());
        return texts;
    }
    // The dot is found by its node's name, as no field of the row refers to it.
    bool DotLit(int index) const { return Row(index).GetNode().Find("dot")->IsShown(); }
    // Calls the row's handler directly, with an empty event and no hit test.
    void TapRow(int index) { Row(index).OnClick(engine::PointerEvent{}); }

    GameRoleSkillShowPage* page = nullptr;
    SkillDetailView* detail = nullptr;
};

TEST_F(SkillPageTest, TheClassSkillsAndThoseOfEveryClassAreListedAtTheirFirstLevelWithLevelAndProgress) {
    Learn(40);
    MakeRoot();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->skillPointText->Text(), "3");
    ASSERT_EQ(page->mSkillList->ItemCount(), 4);
    EXPECT_THAT(Column(&GameRoleSkillShowItem::skillNameText), testing::ElementsAre("Slash", "Rally", "", "Guard"));
    // Level 0 stands for a skill not learned: 12, and here also 14.
    EXPECT_THAT(Column(&GameRoleSkillShowItem::skillLevel), testing::ElementsAre("Lv.1", "Lv.0", "Lv.0", "Lv.1"));
    // A learned skill shows its proficiency against what the next level needs, 40/100. An
    // unlearned one shows the level it asks for while the role is below it, 20 against 10, or else
    // that it can be learned; skill 14 has no template and so no such condition.
    EXPECT_THAT(Column(&GameRoleSkillShowItem::skillLevUpProc),
                testing::ElementsAre("熟练度:40/100", "<color=#f6b753>条件:</color>主角<color=#f70000>20</color>级",
                                     "<color=#00f800>可学习</color>", "熟练度:0/0"));
    // A skill without a template shows no icon, and no name.
    EXPECT_EQ(Row(2).itemIcon->iconId, -1);
    EXPECT_EQ(Row(0).itemIcon->iconId, 31);
    // The key ends in the skill's id, 11, not in the template's id, 1101.
    EXPECT_EQ(Row(0).GetNode().Find("dot")->GetComponent<Redpoint>()->CurrentRegisterKey(), "RoleHead.RoleSkill.11");

    // The list was built for the class it had then.
    DataCache::Instance().InitPlayerRoleAttData(Role(kMage));
    page->RefreshUI();
    // A list made for the mage would have only two rows, 1201 and 1301, so 4 shows that RefreshUI
    // keeps the rows it has.
    EXPECT_EQ(page->mSkillList->ItemCount(), 4);
}

TEST_F(SkillPageTest, TheRedPointLightsOnceTheProficiencySufficesAndOnlyThatRowRefreshes) {
    Learn(40);
    MakeRoot();
    // 40 of the 100 needed is too little.
    EXPECT_FALSE(DotLit(0));
    // Guard needs no proficiency, but has none to show either.
    EXPECT_FALSE(DotLit(3));

    // Stands in for the real "Lv.1": a refresh of this row would write over it, so the text shows
    // whether an update to skill 11 touches other rows.
    Row(3).skillLevel->SetText("untouched");
    nolt::NET_SIS_update_skill update;
    // Exactly the 100 needed is already enough.
    update.Skill = {.dwID = 11, .nLevel = 1, .nProficiency = 100};
    DataCache::Instance().UpdateRoleSkill(update);
    EXPECT_TRUE(DotLit(0));
    // The key above it in the path opens along with the skill's own.
    EXPECT_TRUE(GameUI::Instance()->IsRedpointOpen("RoleHead.RoleSkill"));
    EXPECT_EQ(Row(0).skillLevUpProc->Text(), "熟练度:100/100");
    EXPECT_EQ(Row(3).skillLevel->Text(), "untouched");

    // At the highest level there is nothing to raise.
    update.Skill = {.dwID = 11, .nLevel = 2, .nProficiency = 100};
    DataCache::Instance().UpdateRoleSkill(update);
    EXPECT_FALSE(DotLit(0));
    // The row still stands for display row 1101; its level comes from the learned skill.
    EXPECT_EQ(Row(0).skillLevel->Text(), "Lv.2");
}

TEST_F(SkillPageTest, TheRedPointsOfASkillListThatCameBeforeTheInterfaceOrAfterItLight) {
    Learn(100);
    MakeRoot();
    EXPECT_TRUE(DotLit(0));
    GameUI::DestoryInstance();
    RunFrames();
    // Drops the first skill list, and the role with it, which is why the role is set again before
    // the next root is built.
    DataCache::ClearInstance();
    DataCache::Instance().InitPlayerRoleAttData(Role(kWarrior));

    MakeRoot();
    // Nothing is learned yet, so the red point lit under the first root has not carried over to
    // this one.
    EXPECT_FALSE(GameUI::Instance()->IsRedpointOpen("RoleHead"));
    // Now the list arrives while the interface is already up, and the dot must light without a
    // rebuild.
    Learn(100);
    EXPECT_TRUE(GameUI::Instance()->IsRedpointOpen("RoleHead.RoleSkill.11"));
    EXPECT_TRUE(DotLit(0));
}

TEST_F(SkillPageTest, ATapSelectsTheRowAndOpensItsDetailsAndATapOnTheSelectedOneReopensThem) {
    Learn(40);
    MakeRoot();
    ASSERT_NE(detail, nullptr);
    TapRow(1);
    // The selection is the display row from the table itself, compared by pointer.
    EXPECT_EQ(page->selectItem(), SkillShow::Find(1201));
    EXPECT_TRUE(Row(1).selectShow->Selected());
    EXPECT_TRUE(detail->IsOpened());
    EXPECT_EQ(detail->skillTmplId(), 1201);
    // Red, because Rally asks for level 20 and the role has 10.
    EXPECT_EQ(detail->skillLevel->Text(), "<color=#f70000>尚未学习</color>");
    EXPECT_EQ(detail->progressText->Text(), "0/0");
    // Rally is not learned, so the bar is empty, although it needs no proficiency either.
    EXPECT_EQ(detail->progress->FillAmount(), 0);
    // With no next skill in the template, the text for the highest level takes the place of the
    // next level's description.
    EXPECT_EQ(detail->skillDescNextLev->Text(), "已达等级上限");
    EXPECT_FALSE(detail->levelUpPanel->IsShown());

    // Closed before each further tap, so that an open view afterwards is the work of that tap.
    detail->Close();
    TapRow(0);
    EXPECT_FALSE(Row(1).selectShow->Selected());
    EXPECT_TRUE(Row(0).selectShow->Selected());
    detail->Close();
    // The row is already selected: the selection does not change, but the details must still open.
    TapRow(0);
    EXPECT_TRUE(Row(0).selectShow->Selected());
    EXPECT_TRUE(detail->IsOpened());
    EXPECT_EQ(detail->skillLevel->Text(), "等级: <color=#fef796>1</color>");
    EXPECT_EQ(detail->progressText->Text(), "40/100");
    EXPECT_FLOAT_EQ(detail->progress->FillAmount(), 0.4F);
    // The cooldown is given in thousandths of a second and shown in seconds: 1500 becomes 1.5, and
    // 1250 below becomes 1.25.
    EXPECT_EQ(detail->skillDescCurLev->Text(), "冷却时间: 1.5\n魔法消耗: 10\n技能描述: A wide cut.");
    // The next level comes from template 1102, whose required level 12 is red because the role has
    // only 10.
    EXPECT_EQ(detail->skillDescNextLev->Text(),
              "需要等级: <color=#f70000> 12</color>\n冷却时间: 1.25\n魔法消耗: 12\n技能描述: A wider cut.");
    // Shown because Slash is learned and has a next level.
    EXPECT_TRUE(detail->levelUpPanel->IsShown());

    // The details follow the skill's updates, and only those of their own skill.
    nolt::NET_SIS_update_skill update;
    update.Skill = {.dwID = 11, .nLevel = 1, .nProficiency = 70};
    DataCache::Instance().UpdateRoleSkill(update);
    EXPECT_EQ(detail->progressText->Text(), "70/100");
}

TEST_F(SkillPageTest, ATemplateWithoutProficiencyFillsTheBarAndAnUnlearnedSkillWithinReachIsLearnable) {
    Learn(40);
    MakeRoot();
    detail->Open(1501);
    // Guard is learned and needs 0 proficiency; that counts as full, and nothing is divided by the
    // 0.
    EXPECT_EQ(detail->progress->FillAmount(), 1);
    // Level 1 is within the role's reach and therefore green. Template 1502 gives no cooldown,
    // which reads as 0; only the beginning is compared.
    EXPECT_THAT(detail->skillDescNextLev->Text(),
                testing::StartsWith("需要等级: <color=#00f800> 1</color>\n冷却时间: 0\n"));
    // Learn was called without its second argument, so skill 14 is not learned here; lacking a
    // template as well, it has no name.
    detail->Open(1401);
    EXPECT_EQ(detail->skillLevel->Text(), "<color=#00f800>可学习</color>");
    EXPECT_EQ(detail->skillNameText->Text(), "");
    EXPECT_FALSE(detail->levelUpPanel->IsShown());
}

TEST_F(SkillPageTest, LevellingUpAnUnlearnedSkillOrOneWithoutATemplateSendsNothingAndALearnedOneAsksForIt) {
    // The proficiency is sufficient, so it cannot be what holds back the requests below.
    Learn(100, true);
    MakeRoot();
    detail->Open(1201);
    // Rally is not learned, so this click sends nothing; nor does the one for 1401, which is
    // learned but has no template.
    detail->OnLevelUpClicked();
    detail->Open(1401);
    detail->OnLevelUpClicked();
    detail->Open(1101);
    detail->OnLevelUpClicked();
    RunFrames(2);
    const auto asked = Read<nolt::NET_SIC_level_up_skill>();
    ASSERT_TRUE(asked.has_value());
    // The request carries the skill's id, 11, though the details were opened with template id
    // 1101. That it names skill 11 also shows that neither earlier click asked for its own skill
    // first.
    EXPECT_EQ(asked->dwSkillID, 11);
    EXPECT_EQ(asked->n64ItemID, 0);
    // A refusal comes back as a tip, and the skill stays as it is until its update.
    Deliver(nolt::NET_SIS_level_up_skill{.dw_error_code = 3, .dwSkillID = 11});
    RunFrames(2);
    EXPECT_EQ(detail->progressText->Text(), "100/100");
}

}  // namespace
}  // namespace game
