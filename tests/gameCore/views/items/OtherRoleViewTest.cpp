/*
 * Tests the view that shows another player's name, guild, worn pieces and properties. A record
 * built by Description reaches the view in one of two ways: through the static ShowRoleData, which
 * Open reads, or directly through Init. From there it spreads to the head labels, the equipment
 * slots and the property text. ShowRoleData and the item table are shared between tests, so the
 * fixture clears them on both sides of each test. Just one test needs the popup box, and it
 * creates and destroys its own GameUI.
 */
#include "engine/assets/Template.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/views/items/GameItemPopupBox.h"
#include "gameCore/views/items/OtherRoleEquipItem.h"
#include "gameCore/views/items/OtherRoleEquipPage.h"
#include "gameCore/views/items/OtherRolePropDesc.h"
#include "gameCore/views/items/OtherRoleView.h"

namespace game {
namespace {

using data::config::ItemTmpl;

constexpr std::int32_t kRoleId = 7001;
constexpr std::int32_t kSword = 9000001;
constexpr std::int32_t kAxe = 9000002;
constexpr std::int32_t kHelm = 9000003;

// The icons and glows differ so that a test can tell which piece a slot shows. Sword and Helm
// share suit 7, while Axe belongs to none. The id 9000099 used below is left out on purpose, as a
// piece without a template.
constexpr std::string_view kItems = R"({"data": [
    {"id": 9000001, "name": "Sword", "icon": 11, "glow": 1, "suitId_1": 7},
    {"id": 9000002, "name": "Axe", "icon": 12, "glow": 3},
    {"id": 9000003, "name": "Helm", "icon": 13, "suitId_1": 7}
]})";

/// The view with slot controls for worn slots 0 and 1 and a property label; no avatar, no marker.
constexpr std::string_view kView = R"({"rect": {}, "shown": false,
  "components": [{"component": "OtherRoleView", "fields": {"tittle": "$name", "guildInfo": "$guild",
    "equipPage": "$page", "propPage": "$props"}}],
  "children": [
    {"id": "name", "rect": {}, "components": [{"component": "Label"}]},
    {"id": "guild", "rect": {}, "components": [{"component": "Label"}]},
    {"id": "page", "rect": {}, "components": [{"component": "OtherRoleEquipPage",
        "fields": {"equips": ["$weapon", "$helm"]}}],
      "children": [
        {"id": "weapon", "rect": {}, "components": [{"component": "Image"},
          {"component": "OtherRoleEquipItem", "fields": {"itemIcon": "$weaponIcon"}}],
          "children": [{"id": "weaponIcon", "rect": {}, "components": [{"component": "Image"},
            {"component": "IconImage"}]}]},
        {"id": "helm", "rect": {}, "components": [{"component": "Image"},
          {"component": "OtherRoleEquipItem", "fields": {"itemIcon": "$helmIcon"}}],
          "children": [{"id": "helmIcon", "rect": {}, "components": [{"component": "Image"},
            {"component": "IconImage"}]}]}]},
    {"id": "props", "rect": {}, "components": [{"component": "Label",
        "fields": {"text": "{prof} lv {lv}, {3} / {12} / {40}, {brotherhood} {pkv} {nothing} {99}"}},
      {"component": "OtherRolePropDesc"}]}
  ]})";

// The level defaults to 0 for tests in which just the piece and its slot matter.
nolt::tagEquipViewInfo Worn(std::int32_t tmplId, std::int16_t pos, std::int32_t level = 0) {
    return {.dw_data_id = tmplId, .nPos = pos, .nLevel = level};
}

/// A warrior of level 33 in the guild 77, with its worn pieces as the server lists them.
nolt::NET_SIS_get_remote_role_equip_info Description(std::vector<nolt::tagEquipViewInfo> worn) {
    nolt::NET_SIS_get_remote_role_equip_info data;
    data.dw_role_id = kRoleId;
    data.nLevel = 33;
    data.byClass = 1;
    data.dwGuildID = 77;
    data.nPKvalue = 5;
    data.nBrotherhood = 2;
    // 41 entries make 40 the last valid index, which is the highest attribute that the property
    // template asks for. The three values set below are the ones it prints; the rest stay 0.
    data.nAtt.assign(41, 0);
    data.nAtt[3] = 250;
    data.nAtt[12] = 1234;
    data.nAtt[40] = 999;
    data.sEquip = std::move(worn);
    return data;
}

class OtherRoleViewTest : public test::GameChannelTest {
protected:
    OtherRoleViewTest() {
        ItemTmpl::AddConfigsByJson(kItems);
        // A record left here by another test would let the view open where it should refuse.
        OtherRoleView::ShowRoleData.reset();
        view = engine::Template("OtherRoleView", kView).Instantiate().GetComponent<OtherRoleView>();
    }

    ~OtherRoleViewTest() override {
        ItemTmpl::ClearConfigs();
        OtherRoleView::ShowRoleData.reset();
    }

    // at() throws for a position beyond the two controls that kView lists.
    OtherRoleEquipItem& Slot(std::size_t pos) const { return *view->equipPage->equips.at(pos); }

    OtherRoleView* view = nullptr;
};

// The fixture has reset ShowRoleData, so Open has no record to show. It must log exactly one error
// and stay closed, whatever text it is given.
TEST_F(OtherRoleViewTest, WithoutADescriptionTheViewStaysClosed) {
    view->Open("from the console");
    EXPECT_FALSE(view->IsOpened());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("不要用openui 直接打开 OtherRoleView ")));
}

TEST_F(OtherRoleViewTest, TheHeadNamesTheRoleAndItsGuildAndANameThatArrivesLaterShowsAtOnce) {
    // The guild's name is known before the view opens but the role's is not, so the guild shows at
    // once and the title stays empty until its name arrives.
    DataPool::Instance().SetGuildName(77, "Moonwardens");
    OtherRoleView::ShowRoleData = Description({});
    view->Open(std::nullopt);
    ASSERT_TRUE(view->IsOpened());
    EXPECT_EQ(view->tittle->Text(), "");
    EXPECT_EQ(view->guildInfo->Text(), "Moonwardens");
    // A name for the neighbouring id must leave the title alone; this catches a view that takes
    // any arriving name as its own.
    DataPool::Instance().SetRoleName(kRoleId + 1, "Somebody");
    EXPECT_EQ(view->tittle->Text(), "");
    DataPool::Instance().SetRoleName(kRoleId, "Brannoc");
    EXPECT_EQ(view->tittle->Text(), "Brannoc");

    // A role without a guild.
    for (const std::int32_t none : {0, -1}) {
        auto data = Description({});
        data.dwGuildID = none;
        view->Init(data);
        EXPECT_EQ(view->guildInfo->Text(), "");
    }
}

TEST_F(OtherRoleViewTest, EachSlotShowsTheLastRecordForItAndRecordsWithoutTemplateOrControlShowNothing) {
    // Two records claim slot 0, and the later one wins: icon 11, glow 1 and level 5 from the
    // sword, not 12, 3 and 2 from the axe. Slot 1 gets a piece without a template and stays
    // hidden, and position 6 has no control in kView, so that record must be passed over without
    // harm.
    view->Init(Description({Worn(kAxe, 0, 2), Worn(kSword, 0, 5), Worn(9000099, 1), Worn(kHelm, 6)}));
    EXPECT_EQ(Slot(0).EquipData()->dw_data_id, kSword);
    EXPECT_TRUE(Slot(0).itemIcon->GetNode().IsShown());
    EXPECT_EQ(Slot(0).itemIcon->iconId, 11);
    EXPECT_EQ(Slot(0).itemIcon->glow, 1);
    EXPECT_EQ(Slot(0).itemIcon->strengthenLevel, 5);
    EXPECT_FALSE(Slot(1).itemIcon->GetNode().IsShown());

    // A second description replaces the first, also in the slots that it leaves empty.
    view->Init(Description({Worn(kHelm, 1)}));
    EXPECT_FALSE(Slot(0).EquipData().has_value());
    EXPECT_FALSE(Slot(0).itemIcon->GetNode().IsShown());
    EXPECT_EQ(Slot(1).itemIcon->iconId, 13);

    // The lookup on its own keeps the same rule that the last record wins, and gives null both for
    // an empty position and for a missing description.
    const auto described = Description({Worn(kAxe, 3), Worn(kSword, 3)});
    EXPECT_EQ(OtherRoleEquipPage::FindEquipData(&described, 3)->dw_data_id, kSword);
    EXPECT_EQ(OtherRoleEquipPage::FindEquipData(&described, 4), nullptr);
    EXPECT_EQ(OtherRoleEquipPage::FindEquipData(nullptr, 3), nullptr);
}

TEST_F(OtherRoleViewTest, ATapShowsThePieceWithoutActionsAndChoosesTheSlot) {
    GameUI::CreateInstance(engine::Template("gameui", R"({"rect": {},
      "components": [{"component": "GameUI", "fields": {"itemPopupBox": "$box"}}],
      "children": [{"id": "box", "shown": false, "rect": {}, "components": [{"component": "GameItemPopupBox"}]}]})"));
    RunFrames();
    TakeErrors();
    auto& box = *GameUI::Instance()->itemPopupBox;
    OtherRoleView::ShowRoleData = Description({Worn(kSword, 0), Worn(9000099, 1)});
    view->Open(std::nullopt);

    // Slot 1 comes first because its piece has no template: the box must stay hidden, yet the slot
    // is still chosen. After a tap on slot 0 the box would already be showing, and the check would
    // prove nothing.
    Slot(1).OnClick({});
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(view->equipPage->SelectItem(), &Slot(1));
    Slot(0).OnClick({});
    EXPECT_TRUE(box.IsShown());
    // A flag of 0 means that the box offers no actions, as the piece belongs to someone else.
    EXPECT_EQ(box.MenuShowFlag(), 0);
    EXPECT_EQ(view->equipPage->SelectItem(), &Slot(0));
    // The fixture does not create a GameUI, so its destructor does not remove one either; this
    // test has to.
    GameUI::DestoryInstance();
}

TEST_F(OtherRoleViewTest, ASuitCountsOnlyThePiecesOfTheRoleShownNow) {
    // The 42 shows what happens to the caller's set: without a description it is left as it was,
    // and with one its contents are replaced, so 42 is gone from the later results.
    std::unordered_set<std::int32_t> parts{42};
    view->equipPage->GetExistedSuitParts(7, parts);
    EXPECT_EQ(parts, (std::unordered_set<std::int32_t>{42}));

    // Of four pieces two count: the axe has no suit and 9000099 has no template.
    view->Init(Description({Worn(kSword, 0), Worn(kHelm, 1), Worn(kAxe, 2), Worn(9000099, 3)}));
    view->equipPage->GetExistedSuitParts(7, parts);
    EXPECT_EQ(parts, (std::unordered_set<std::int32_t>{kSword, kHelm}));
    view->Init(Description({Worn(kHelm, 1)}));
    view->equipPage->GetExistedSuitParts(7, parts);
    EXPECT_EQ(parts, (std::unordered_set<std::int32_t>{kHelm}));
}

TEST_F(OtherRoleViewTest, ThePropertiesFillTheirTemplateWithThePercentAttributesInWholes) {
    // Attribute 12 is listed as a percentage, so its 1234 is shown as 12, in whole percents.
    // Attributes 3 and 40 are not listed and keep 250 and 999.
    GAMECFG::Instance().showOtherPercentAtt = {12};
    OtherRoleView::ShowRoleData = Description({});
    view->Open(std::nullopt);
    // Placeholders that mean nothing to the view, {nothing} and the index 99 beyond the 41
    // attributes, stay in the text as written. The doubled braces in the expected format stand for
    // single ones.
    EXPECT_EQ(view->propPage->mText->Text(),
              sulo::Format("{0} lv 33, 250 / 12 / 999, 2 5 {{nothing}} {{99}}", Constants::ProfNames[1]));

    // Opening again shows the record stored last.
    view->Close();
    auto next = Description({});
    next.nLevel = 34;
    OtherRoleView::ShowRoleData = next;
    view->Open(std::nullopt);
    EXPECT_THAT(view->propPage->mText->Text(), testing::HasSubstr("lv 34"));
}

}  // namespace
}  // namespace game
