/*
 * Checks the settings window and its pages through a real interface tree built from a JSON
 * template, with a role, a server channel and a preference store behind it. The fixture fills the
 * shared singletons first, then creates the interface over them, and resets them when a test ends.
 * Tests open the window, move its controls through the component accessors and read the result
 * from the setting objects, the stored preferences or the messages that reached the server.
 * Opening and closing count as steps of their own, because changes made in the window are sent
 * when it goes, while the two standalone pages store theirs when they are hidden.
 */
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/SelectableButton.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GamePickItemFilterSetting.h"
#include "gameCore/state/GameQualitySetting.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/ShellFixture.h"
#include "gameCore/views/settings/AutoFightSetting.h"
#include "gameCore/views/settings/ItemPickSettingItem.h"
#include "gameCore/views/settings/ItemPickSettingPage.h"
#include "gameCore/views/settings/SettingView.h"
#include "gameCore/views/settings/SkillSettingItem.h"
#include "gameCore/views/settings/SkillSettingListItem.h"
#include "gameCore/views/settings/SkillSettingPage.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/session/Settings.h"
#include "gameProtocal/skill/Skills.h"
#include "support/TempFolder.h"

namespace game::test {
namespace {

using data::config::ItemTmpl;
using data::config::SkillShow;
using data::config::SkillTmpl;
using testing::ElementsAre;
using testing::IsEmpty;

// Also the last part of the preference key that holds the automatic-fight set, here
// "openAutoFightSkills-7".
constexpr std::int32_t kRole = 7;
// The learnt skills: the base attack, three active ones, a passive one and one without a display row.
constexpr std::int32_t kAttack = 90;
constexpr std::int32_t kFire = 91;
constexpr std::int32_t kIce = 92;
constexpr std::int32_t kStorm = 93;
constexpr std::int32_t kPassive = 94;
constexpr std::int32_t kUnshown = 95;
// The bar in the settings has sixteen places; the page in this layout shows the first four of
// them.
constexpr int kSlots = 4;

// A row id is the skill id times 100 plus the level. The role knows Fire (91) at level 2, so its
// row is 91 * 100 + 2 = 9102; the other skills are at level 1 and end in 01.
constexpr std::string_view kSkills = R"({"data": [
    {"id": 9001, "skillName": "Strike", "icon": 1}, {"id": 9102, "skillName": "Fire", "icon": 2},
    {"id": 9201, "skillName": "Ice", "icon": 3}, {"id": 9301, "skillName": "Storm", "icon": 4},
    {"id": 9401, "skillName": "Poise", "icon": 5}, {"id": 9501, "skillName": "Oddity", "icon": 6}]})";
// Fire's row is 9101 although the role has it at level 2: the display row goes by the first level,
// not by the learnt one. Skill 95 has no row here and 94 has UseType 2, and both stay off the bar
// and the candidate list. The base attack has the same UseType as Fire, so something other than
// this column keeps it from the candidates.
constexpr std::string_view kShows = R"({"data": [
    {"id": 9001, "UseType": 1}, {"id": 9101, "UseType": 1}, {"id": 9201, "UseType": 1}, {"id": 9301, "UseType": 3},
    {"id": 9401, "UseType": 2}]})";
// The pickup type is one more than the index of the category in the page's dropdown: index 0 lists
// type 1 (the two potions) and index 2 lists type 3 (the ruby). The key has type 0, which no
// dropdown index gives. Item 1002 carries both names to show which one wins.
constexpr std::string_view kItems = R"({"data": [
    {"id": 1001, "name": "Minor Potion", "hangUpPickUpType": 1},
    {"id": 1002, "name": "Old Name", "realName": "Potion of Might", "hangUpPickUpType": 1},
    {"id": 1003, "name": "Ruby", "hangUpPickUpType": 3},
    {"id": 1004, "name": "Key", "hangUpPickUpType": 0}]})";

// The id lets the window's fields refer to the node as "$name", while the name serves the path
// lookups of the fixture. The JSON braces are written plainly beside {0} and {1}, so this relies
// on the formatter replacing numbered placeholders alone.
std::string Slider(std::string_view name, float most = 100) {
    return sulo::Format(
        R"({ "id": "{0}", "name": "{0}", "rect": {}, "components": [{ "component": "Slider", "fields": { "maximum": {1} } }] })",
        name, most);
}

std::string Switch(std::string_view name) {
    return sulo::Format(
        R"({ "id": "{0}", "name": "{0}", "rect": {}, "components": [{ "component": "Image" }, { "component": "SelectableButton" }] })",
        name);
}

// The index is part of the child ids because all slots end up in one template: "$icon2" has to
// mean the icon of slot 2 and no other. The mark starts hidden and is what shows the selected
// slot.
std::string Slot(int index) {
    return sulo::Format(R"({ "name": "slot{0}", "rect": {},
        "components": [{ "component": "Image" }, { "component": "SkillSettingItem", "fields": { "itemIcon": "$icon{0}", "selectShow": "$mark{0}" } }],
        "children": [
          { "id": "icon{0}", "name": "icon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage", "fields": { "iconType": "skill" } }] },
          { "id": "mark{0}", "name": "mark", "shown": false, "rect": {} }
        ] })",
                        index);
}

// The on value is the state written in the layout, before the page has applied the stored set. The
// skill id is also in the node name, so a test reaches the switch by "skill91/switch".
std::string FightEntry(std::int32_t skill, bool on) {
    return sulo::Format(R"({ "name": "skill{0}", "rect": {},
        "components": [{ "component": "AutoFightSettingSkillItem", "fields": { "skill_id": {0} } }],
        "children": [{ "name": "switch", "rect": {}, "components": [{ "component": "Image" }, { "component": "SelectableButton", "fields": { "selected": {1} } }] }] })",
                        skill, on ? "true" : "false");
}

// Joins the parts into one document. The separators matter: the slider list carries no comma at
// its end, while each switch and slot brings a leading one, so {0}{1} and the {2} after the
// candidate list give valid arrays. The arguments at the end must keep the order sliders,
// switches, slots, fight.
std::string Root() {
    std::string sliders;
    for (std::string_view name : {"hp1", "hp2", "mp1", "mp2", "rp", "tp", "music", "sound", "fov"}) {
        sliders += Slider(name) + ", ";
    }
    // The maximum of 5 gives the quality slider six levels, 0 to 5, which is the range the quality
    // test wraps around.
    sliders += Slider("resolution", 3) + ", " + Slider("quality", 5);
    std::string switches;
    for (std::string_view name : {"hideEffects", "hidePlayers", "autoAttack", "freeCamera", "clickMove", "simple"}) {
        switches += ", " + Switch(name);
    }
    std::string slots;
    for (int i = 0; i < kSlots; ++i) slots += ", " + Slot(i);
    // Fire and Ice on, Storm off. The automatic-fight test stores a different set, so that the
    // layout's own state can be told from the stored one.
    const std::string fight =
        FightEntry(kFire, true) + ", " + FightEntry(kIce, true) + ", " + FightEntry(kStorm, false);
    return sulo::Format(R"({
  "components": [{ "component": "GameUI", "fields": { "viewManager": "$views", "confirmBoxManager": "$boxes" } }],
  "children": [
    { "id": "views", "name": "views", "rect": {}, "components": [{ "component": "GameViewManager", "fields": { "viewRoot": "$views" } }],
      "children": [
        { "name": "SettingView", "shown": false, "rect": {},
          "components": [{ "component": "SettingView", "fields": {
            "hp1Setting": "$hp1", "hp2Setting": "$hp2", "mp1Setting": "$mp1", "mp2Setting": "$mp2", "rpSetting": "$rp",
            "tpSetting": "$tp", "musicVolumeSetting": "$music", "audioVolumeSetting": "$sound", "fovSetting": "$fov",
            "resolutionLevel": "$resolution", "qualityLevel": "$quality", "hideOtherEffect": "$hideEffects",
            "hideOtherPlayer": "$hidePlayers", "openAutoAttack": "$autoAttack", "freeCamera": "$freeCamera",
            "openClickMove": "$clickMove", "simpleAvatarShow": "$simple" } }],
          "children": [{0}{1},
            { "name": "skillPage", "shown": false, "rect": {},
              "components": [{ "component": "SkillSettingPage", "fields": { "selectSkillList": "$candidates" } }],
              "children": [
                { "id": "candidates", "name": "candidates", "rect": { "sizeDelta": [400, 600] },
                  "components": [{ "component": "CustomListView", "fields": { "autoResetPivot": false } }],
                  "children": [{ "name": "row", "rect": { "sizeDelta": [400, 60] },
                    "components": [{ "component": "Image" }, { "component": "SkillSettingListItem", "fields": { "skillName": "$rowName", "skillIcon": "$rowIcon", "selectShow": "$rowMark" } }],
                    "children": [
                      { "id": "rowName", "name": "name", "rect": {}, "components": [{ "component": "Label" }] },
                      { "id": "rowIcon", "name": "icon", "rect": {}, "components": [{ "component": "Image" }, { "component": "IconImage", "fields": { "iconType": "skill" } }] },
                      { "id": "rowMark", "name": "mark", "shown": false, "rect": {} }
                    ] }] }{2}
              ] }
          ] }
      ] },
    { "name": "pages", "rect": {}, "children": [
      { "name": "fight", "shown": false, "rect": {}, "components": [{ "component": "AutoFightSetting" }], "children": [{3}] },
      { "name": "pick", "shown": false, "rect": {},
        "components": [{ "component": "ItemPickSettingPage", "fields": { "selectItemType": "$category", "itemList": "$items" } }],
        "children": [
          { "id": "category", "name": "category", "rect": {}, "components": [{ "component": "Image" }, { "component": "Dropdown", "fields": { "options": ["Potions", "Equipment", "Gems"] } }] },
          { "id": "items", "name": "items", "rect": { "sizeDelta": [900, 600] },
            "components": [{ "component": "CustomGridView", "fields": { "groupNum": 3, "groupSize": 50, "autoResetPivot": false } }],
            "children": [{ "name": "cell", "rect": { "sizeDelta": [300, 50] },
              "components": [{ "component": "ItemPickSettingItem", "fields": { "itemName": "$cellName", "itemFilterSelect": "$cellToggle" } }],
              "children": [
                { "id": "cellName", "name": "name", "rect": {}, "components": [{ "component": "Label" }] },
                { "id": "cellToggle", "name": "toggle", "rect": {}, "components": [{ "component": "Image" }, { "component": "Toggle" }] }
              ] }] }
        ] }
    ] },
    { "id": "boxes", "name": "boxes", "shown": false, "rect": {}, "components": [{ "component": "GameConfirmBoxManager" }] }
  ]
})",
                        sliders, switches, slots, fight);
}

/// The settings window with every slider and switch, a skill-bar page of four slots over the candidate list, and, on
/// their own, an automatic-fight page of three skills (the first two on in the layout) and a pickup page; beside a
/// shell with its message box, over the game channel and a preference store. The role has learnt the skills above.
class SettingViewTest : public ::test::GameChannelTest {
protected:
    // The order counts. The player settings are copied to saved before Init overwrites them, and
    // configs, texts, channel and role data are in place before the interface is created, since
    // its components may read them from their first frame on.
    SettingViewTest() {
        DataCache::ClearInstance();
        saved.SetByOther(PlayerSetting::Instance());
        PlayerSetting::Instance().Init();
        // An empty bar is the starting point of each test; a test that needs something on it sets
        // a place before opening the window.
        PlayerSetting::Instance().skillConfig.fill(0);
        PlayerSetting::Instance().currDataVersion = PlayerSetting::Instance().saveDataVersion = 0;
        SkillTmpl::AddConfigsByJson(kSkills);
        SkillShow::AddConfigsByJson(kShows);
        ItemTmpl::AddConfigsByJson(kItems);
        shell = &MakeShell().GetNode();
        StringConfig::LoadFromFile(
            "OK:OK\nCancel:Cancel\nIKnow:Got it\nE_Client_10:Back to login?\nE_Client_11:No free camera here\n"
            "E_Client_12:At the next start\n");
        ConnectChannel();
        nolt::NET_SIS_get_role_init_state_att att;
        att.dwRoleId = kRole;
        // One zero for each attribute index below ERA_End, so a lookup by such an index stays
        // inside the list.
        att.nAtt.assign(Constants::ERA_End, 0);
        DataCache::Instance().InitPlayerRoleAttData(std::move(att));
        nolt::NET_SIS_get_role_init_state_skill skills;
        for (const std::int32_t id : {kAttack, kFire, kIce, kStorm, kPassive, kUnshown}) {
            // Fire alone is at level 2, which lets a test tell the role's own level from the first
            // one.
            skills.Skill.push_back({.dwID = id, .nLevel = id == kFire ? 2 : 1});
        }
        DataCache::Instance().InitPlayerRoleSkillList(std::move(skills));
        GameUI::CreateInstance(engine::Template("gameui", Root()));
        root = GameUI::Instance();
        RunFrames(2);
        TakeErrors();
    }

    // The singletons outlive the fixture, so whatever a test changed in them would reach the next
    // one. The interface goes first, while the settings, caches and configs its components use are
    // still filled; the members, among them the screen and the preferences, are destroyed after
    // this body has run.
    ~SettingViewTest() override {
        GameUI::DestoryInstance();
        PlayerSetting::Instance().SetByOther(saved);
        GamePickItemFilterSetting::Instance().filterSetting.clear();
        GameQualitySetting::CurrentResolutionLevel = -1;
        DataCache::ClearInstance();
        StringConfig::Clear();
        SkillTmpl::ClearConfigs();
        SkillShow::ClearConfigs();
        ItemTmpl::ClearConfigs();
    }

    // Paths start at the interface's root node. A wrong path throws with its text, so the failing
    // test names the node it missed.
    engine::Node& Find(std::string_view path) const {
        engine::Node* node = root->GetNode().Find(path);
        if (!node) throw std::out_of_range(std::string(path));
        return *node;
    }
    // The node must carry a T, as the component is dereferenced directly; a missing node already
    // throws in Find.
    template <class T>
    T& Get(std::string_view path) const {
        return *Find(path).GetComponent<T>();
    }
    SettingView& View() const { return Get<SettingView>("views/SettingView"); }
    engine::Slider& SliderOf(std::string_view name) const {
        return Get<engine::Slider>(sulo::Format("views/SettingView/{0}", name));
    }
    gamebase::SelectableButton& SwitchOf(std::string_view name) const {
        return Get<gamebase::SelectableButton>(sulo::Format("views/SettingView/{0}", name));
    }
    SkillSettingPage& SkillPage() const { return Get<SkillSettingPage>("views/SettingView/skillPage"); }
    SkillSettingItem& SlotAt(int index) const {
        return Get<SkillSettingItem>(sulo::Format("views/SettingView/skillPage/slot{0}", index));
    }
    // The index is the position in the page's candidate data, not a skill id: with the full set of
    // skills 0 is Fire, 1 is Ice and 2 is Storm. The list is laid out first so that the row's
    // control exists and shows the current data. At 60 high, ten rows fit the list's 600.
    SkillSettingListItem& Candidate(int index) const {
        auto& list = Get<gamebase::CustomListView>("views/SettingView/skillPage/candidates");
        list.LayOutNow();
        return *list.GetItemControl(index)->GetComponent<SkillSettingListItem>();
    }
    // Laid out on demand like the candidate rows, which lets a test read the cells right after the
    // category has changed, without running a frame.
    ItemPickSettingItem& Cell(int index) const {
        auto& grid = Get<gamebase::CustomGridView>("pages/pick/items");
        grid.LayOutNow();
        return *grid.GetItemControl(index)->GetComponent<ItemPickSettingItem>();
    }

    void OpenView() {
        root->OpenView(SettingView::kViewName);
        RunFrames();
    }
    void CloseView() {
        View().Close();
        RunFrames();
    }

    // The message box belongs to the shell's node tree, not to the interface under root, so it is
    // looked up through shell.
    bool AsksPlayer() const { return shell->Find("messageBox")->IsShown(); }
    std::string Question() const { return shell->Find("messageBox/Content")->GetComponent<engine::Label>()->Text(); }
    // Gives an empty text for a button that is missing or hidden, so comparing with "" checks that
    // the button is not offered.
    std::string ButtonText(std::string_view button) const {
        engine::Node* node = shell->Find(sulo::Format("messageBox/{0}", button));
        return node && node->IsShown() ? node->GetComponentInChildren<engine::Label>()->Text() : std::string();
    }

    /// The settings blocks that reached the server since the last call.
    int BlocksSent() {
        // A request for the block marks where the client's messages end.
        NetManager::Send(nolt::NET_C2S_Get_Operation_Data{});
        int count = 0;
        for (;;) {
            const auto packet = ReadPacket();
            if (!packet || packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_C2S_Get_Operation_Data>) return count;
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_C2S_Set_Operation_Data>) ++count;
        }
    }

    // Closes the box without pressing either button, so nothing that hangs on OK is run.
    void AnswerPlayer() {
        MessageBox::CloseAll();
        RunFrames();
    }

    // The members are initialized in this order before the constructor body runs: folder has to
    // come before preferences, which lies inside it, and saved already exists when the body copies
    // the settings into it. Destruction runs backwards, so the store goes before its folder. A new
    // folder for each fixture also means each test starts with no stored preferences.
    engine::Screen screen{engine::IVec2(1280, 720)};
    PlayerSetting& setting = PlayerSetting::Instance();
    PlayerSetting saved;
    ::test::TempFolder folder;
    engine::Preferences preferences{folder / "preferences"};
    engine::Node* shell = nullptr;
    GameUI* root = nullptr;
};

TEST_F(SettingViewTest, ControlsShowTheSettingsAndChangesAreSentOnceWhenTheWindowCloses) {
    setting.autoUseHpItem = 40;
    setting.isOpenClickMove = false;
    // With a skill on the bar, opening the window does not fill it as it would an empty one. The
    // filling writes to the settings, which would be a change of its own in a test that expects
    // none from opening.
    setting.skillConfig[0] = kAttack;
    OpenView();
    EXPECT_EQ(SliderOf("hp1").Value(), 40);
    // Not set by this test: 30, the music volume of 60 and the automatic attack being on are what
    // Init leaves.
    EXPECT_EQ(SliderOf("hp2").Value(), 30);
    EXPECT_EQ(SliderOf("music").Value(), 60);
    EXPECT_FALSE(SwitchOf("clickMove").Selected());
    EXPECT_TRUE(SwitchOf("autoAttack").Selected());
    CloseView();
    EXPECT_EQ(BlocksSent(), 0) << "showing the settings changes none";

    OpenView();
    // The settings hold whole numbers, and 45.7 tells cutting (45) from rounding (46). Five
    // controls change here, yet one block is expected: each setting changes at once, the sending
    // waits for the close.
    SliderOf("hp1").SetValue(45.7F);
    SliderOf("fov").SetValue(80.2F);
    SwitchOf("clickMove").SetSelected(true);
    SwitchOf("hidePlayers").SetSelected(true);
    SwitchOf("simple").SetSelected(true);
    EXPECT_EQ(setting.autoUseHpItem, 45) << "cut toward zero";
    EXPECT_EQ(setting.fov, 80);
    EXPECT_TRUE(setting.isOpenClickMove);
    EXPECT_TRUE(setting.hideOtherPlayer);
    EXPECT_TRUE(setting.isShowSimpleAvatar);
    CloseView();
    EXPECT_EQ(BlocksSent(), 1);
    EXPECT_FALSE(AsksPlayer());
}

TEST_F(SettingViewTest, ANewQualityLevelIsKeptForTheNextStartAndSaidSoOnce) {
    OpenView();
    // The level after the current one, wrapped at six: 2 gives 3 and 5 gives 0. It always differs
    // from the current level and stays within the slider's range.
    SliderOf("quality").SetValue(static_cast<float>((GameQualitySetting::GetQualityLevel() + 1) % 6));
    CloseView();
    ASSERT_TRUE(AsksPlayer());
    EXPECT_EQ(Question(), "At the next start");
    EXPECT_EQ(ButtonText("okBtn"), "Got it");
    EXPECT_EQ(ButtonText("cancelBtn"), "");
    AnswerPlayer();

    // The level chosen above is now the known one, so closing again without touching the slider
    // has nothing to announce.
    OpenView();
    CloseView();
    EXPECT_FALSE(AsksPlayer()) << "nothing changed this time";
}

TEST_F(SettingViewTest, OnAPhoneTheFreeCameraStaysOff) {
    for (const auto platform : {engine::Platform::Android, engine::Platform::Ios, engine::Platform::Windows}) {
        SCOPED_TRACE(static_cast<int>(platform));
        // The device is handed to nobody; making it is what sets the platform, and it lasts for
        // one round of the loop. Windows comes last as the counter-case in which the switch stays
        // on.
        const engine::Device device{{.platform = platform, .dataFolder = folder / "data"}};
        // Windows is not the only round that needs this: the switch has to open in the off
        // position, or setting it on would be no change and nothing would react.
        setting.freeCamera = false;
        OpenView();
        SwitchOf("freeCamera").SetSelected(true);
        const bool isPhone = platform != engine::Platform::Windows;
        EXPECT_EQ(setting.freeCamera, !isPhone);
        EXPECT_EQ(SwitchOf("freeCamera").Selected(), !isPhone);
        EXPECT_EQ(AsksPlayer(), isPhone);
        if (isPhone) {
            EXPECT_EQ(Question(), "No free camera here");
        }
        // The box is cleared before the next round, whose check would otherwise see this one's
        // question.
        AnswerPlayer();
        CloseView();
    }
}

TEST_F(SettingViewTest, ReturningToTheLoginAsksFirstAndKeepsWhatChanged) {
    OpenView();
    // A change from 60 that is still unsent when the player leaves; it gives the block counted at
    // the end.
    SliderOf("music").SetValue(10);
    View().OnReturnLoginClicked();
    ASSERT_TRUE(AsksPlayer());
    EXPECT_EQ(Question(), "Back to login?");
    EXPECT_EQ(ButtonText("okBtn"), "OK");
    EXPECT_EQ(ButtonText("cancelBtn"), "Cancel");
    // After OK the interface is gone, so root and the accessors built on it must not be used from
    // here on. The shell and the channel remain.
    shell->Find("messageBox")->GetComponent<MessageBoxView>()->OnOkClicked();
    EXPECT_EQ(BlocksSent(), 1) << "the window goes with the interface without closing";
}

TEST_F(SettingViewTest, TheSkillBarTakesTheChosenSkillsInTheirPlaces) {
    OpenView();
    // The bar was empty: the learnt skills that fit fill it from the first place.
    EXPECT_THAT(setting.skillConfig,
                testing::ElementsAreArray({kAttack, kFire, kIce, kStorm, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SlotAt(1).skillDataId(), kFire);
    ASSERT_NE(SlotAt(1).skillTmpl(), nullptr);
    EXPECT_EQ(SlotAt(1).skillTmpl()->id, 9102) << "the role's own level of it";
    // The selection starts at place 1, since place 0 holds the base attack, which is not among the
    // candidates.
    EXPECT_EQ(SkillPage().selectItem(), &SlotAt(1));
    EXPECT_THAT(SkillPage().SkillSelectListData(), ElementsAre(kFire, kIce, kStorm))
        << "neither the base attack nor the passive or unshown skills";
    EXPECT_EQ(Candidate(1).skillName->Text(), "Ice");

    // Storm sits in place 3; put it into place 1.
    SlotAt(1).OnClick(engine::PointerEvent{});
    // A candidate goes into the selected slot, so the slot is clicked first. The bar turns from
    // 90, 91, 92, 93 into 90, 93, 92, 0: Storm leaves its old place empty, and Fire, which it
    // replaced, is not moved there.
    Candidate(2).OnClick(engine::PointerEvent{});
    EXPECT_EQ(setting.skillConfig[1], kStorm);
    EXPECT_EQ(setting.skillConfig[3], 0) << "a skill has one place";
    EXPECT_EQ(SlotAt(3).skillDataId(), 0);
    EXPECT_EQ(SlotAt(1).skillDataId(), kStorm);

    // Another slot, then Fire, which is on the bar no more.
    SlotAt(3).OnClick(engine::PointerEvent{});
    EXPECT_EQ(SkillPage().selectItem(), &SlotAt(3));
    EXPECT_TRUE(Find("views/SettingView/skillPage/slot3/mark").IsShown());
    EXPECT_FALSE(Find("views/SettingView/skillPage/slot1/mark").IsShown());
    // The candidate list still offers Fire at index 0 although it left the bar, as the list goes
    // by the learnt skills and not by what is placed. The bar ends as 90, 93, 92, 91.
    Candidate(0).OnClick(engine::PointerEvent{});
    EXPECT_EQ(setting.skillConfig[3], kFire);
    CloseView();
    EXPECT_EQ(BlocksSent(), 1);
}

TEST_F(SettingViewTest, ARoleWithOnlyItsBaseAttackHasNoCandidates) {
    nolt::NET_SIS_get_role_init_state_skill skills;
    skills.Skill.push_back({.dwID = kAttack, .nLevel = 1});
    // A second skill list replaces the one from the fixture instead of adding to it. It has to
    // come before the window opens, when the candidates are collected.
    DataCache::Instance().InitPlayerRoleSkillList(std::move(skills));
    OpenView();
    EXPECT_THAT(SkillPage().SkillSelectListData(), IsEmpty());
    EXPECT_EQ(Get<gamebase::CustomListView>("views/SettingView/skillPage/candidates").SelectedIndex(), -1);
}

TEST_F(SettingViewTest, TheAutomaticFightPageKeepsTheStoredSetUntilItHasShownIt) {
    const std::string key = sulo::Format("openAutoFightSkills-{0}", kRole);
    // The set is stored as skill ids joined by dashes, here "92-93". The layout has Fire and Ice
    // on, so a page that saved its switches before loading the stored set would write "91-92"
    // instead.
    preferences.SetText(key, sulo::Format("{0}-{1}", kIce, kStorm));
    auto& page = Find("pages/fight");
    page.SetShown(true);
    page.SetShown(false);
    EXPECT_EQ(preferences.GetText(key), sulo::Format("{0}-{1}", kIce, kStorm)) << "hidden before its first frame";
    EXPECT_THAT(DataCache::Instance().GetOpenAutoFightSkills(), ElementsAre(kIce, kStorm));

    page.SetShown(true);
    // The frame lets the page bring its switches in line with the stored set: Fire goes off and
    // Storm on, both against the layout. From then on hiding the page saves what the switches
    // show.
    RunFrames();
    EXPECT_FALSE(Get<gamebase::SelectableButton>(sulo::Format("pages/fight/skill{0}/switch", kFire)).Selected());
    EXPECT_TRUE(Get<gamebase::SelectableButton>(sulo::Format("pages/fight/skill{0}/switch", kStorm)).Selected());
    Get<gamebase::SelectableButton>(sulo::Format("pages/fight/skill{0}/switch", kFire)).SetSelected(true);
    page.SetShown(false);
    EXPECT_THAT(DataCache::Instance().GetOpenAutoFightSkills(), ElementsAre(kFire, kIce, kStorm));

    // No frame is needed this time, because the page has already shown the stored set once and
    // saves when it is hidden.
    page.SetShown(true);
    for (const std::int32_t skill : {kFire, kIce, kStorm}) {
        Get<gamebase::SelectableButton>(sulo::Format("pages/fight/skill{0}/switch", skill)).SetSelected(false);
    }
    page.SetShown(false);
    EXPECT_THAT(DataCache::Instance().GetOpenAutoFightSkills(), IsEmpty());
    EXPECT_EQ(preferences.GetText(key), "");
}

TEST_F(SettingViewTest, ThePickupPageListsACategoryAndStoresWhatIsSwitchedOff) {
    auto& page = Find("pages/pick");
    page.SetShown(true);
    RunFrames();
    auto& pick = Get<ItemPickSettingPage>("pages/pick");
    // The dropdown opens at index 0, which stands for type 1, and so both potions are listed.
    EXPECT_EQ(pick.ItemsDataType(), 1);
    ASSERT_EQ(pick.ItemsData().size(), 2U);
    EXPECT_EQ(Cell(0).itemName->Text(), "Minor Potion");
    EXPECT_EQ(Cell(1).itemName->Text(), "Potion of Might") << "the pickup's own name where there is one";
    EXPECT_TRUE(Cell(0).itemFilterSelect->IsOn());

    // Switched on means picked up. Hiding the page writes the exceptions as item id and value,
    // "1002-1", so the potion that stays on does not appear in the text.
    Cell(1).itemFilterSelect->SetOn(false);
    page.SetShown(false);
    EXPECT_EQ(preferences.GetText(GamePickItemFilterSetting::SaveKey), "1002-1");
    EXPECT_NE(GamePickItemFilterSetting::Instance().GetItemFilterValue(1002), 0) << "the pickup leaves it";

    page.SetShown(true);
    // Switching it on again takes the entry out rather than storing a zero for it.
    Cell(1).itemFilterSelect->SetOn(true);
    page.SetShown(false);
    EXPECT_EQ(preferences.GetText(GamePickItemFilterSetting::SaveKey), "");

    page.SetShown(true);
    // Index 2 is type 3, so the ruby alone remains. The page rebuilds its data at once, and Cell
    // lays the grid out again before reading it.
    Get<engine::Dropdown>("pages/pick/category").SetValue(2);
    ASSERT_EQ(pick.ItemsData().size(), 1U);
    EXPECT_EQ(Cell(0).itemName->Text(), "Ruby");
}

}  // namespace
}  // namespace game::test
