/*
 * Shows the packed in-game interface with a fight's data and checks that its parts can be read and
 * tapped. The constructor opens the bundles, fills the static tables and the data cache's starting
 * state, and only then creates the GameUI from its template. Each test calls EnterTheFight first,
 * which feeds role and buffs through DataCache and sets the target panel's texts directly, then
 * runs frames before anything is measured. The tables, the cache and the GameUI are shared by the
 * whole process, so the destructor clears them for the next test.
 */
#include "engine/assets/Template.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "gameConfigs/BuffTmpl.h"
#include "gameConfigs/RoleLevelUp.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/DeadNotifyView.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/TargetHeadPanel.h"
#include "gameCore/views/items/BuffDetailView.h"
#include "packer/ui/InterfacePlans.h"
#include "packer/ui/PackedScreen.h"

namespace packer {
namespace {

using game::DataCache;
using game::data::config::BuffTmpl;
using game::data::config::RoleLevelUp;

// Has to match the id of the row that the constructor adds to RoleLevelUp.
constexpr std::int32_t kLevel = 86;
constexpr std::int32_t kBuffCount = 10;

/// The in-game interface, packed from the content, in a fight: the role at level 86 with its health and mana, ten
/// buffs on it, and a target shown on its panel.
class CombatHudScreen : public PackedScreen {
protected:
    explicit CombatHudScreen(engine::IVec2 size = engine::Screen::kDefaultSize) : PackedScreen(size) {
        Open(PlanInterface(DAVO_CONTENT_DIR));
        // The tables are static and may still hold rows from an earlier test, so they are emptied
        // before the rows of this one go in.
        RoleLevelUp::ClearConfigs();
        RoleLevelUp::AddConfigsByJson(R"({"data": [{"id": 86, "exp": "2500000"}]})");
        std::string buffs = R"({"data": [)";
        for (int id = 1; id <= kBuffCount; ++id) {
            if (id > 1) buffs += ", ";
            // One row for each id from 1 to kBuffCount, the same ids that EnterTheFight puts on
            // the role. The long text makes the rows of the details view wrap.
            buffs += R"({"id": )" + std::to_string(id) + R"(, "icon": )" + std::to_string(id) +
                     R"(, "lookTest": "Stone skin: blows land a fifth softer, and the skin turns grey as granite."})";
        }
        BuffTmpl::ClearConfigs();
        BuffTmpl::AddConfigsByJson(buffs + "]}");
        DataCache::ClearInstance();

        game::GameUI::CreateInstance(*library.Find<engine::Template>("gameui"));
        // A borrowed pointer: the instance belongs to GameUI and ends with DestoryInstance in the
        // destructor.
        root = game::GameUI::Instance();
        RunFrames();
        TakeErrors();
    }

    ~CombatHudScreen() override {
        // The interface goes first, while the cache and the tables that its views read are still
        // filled.
        game::GameUI::DestoryInstance();
        DataCache::ClearInstance();
        BuffTmpl::ClearConfigs();
        RoleLevelUp::ClearConfigs();
    }

    // Dereferences root, so it may be called only between the creation of the GameUI and its end.
    const engine::Node& ScreenRoot() const override { return root->GetNode(); }

    void EnterTheFight() {
        nolt::NET_SIS_get_role_init_state_att role;
        role.dwRoleId = 5000;
        // Gives the list its full length, with zeros, before the writes by index below; they would
        // run past the end of an empty list.
        role.nAtt.assign(game::Constants::ERA_End, 0);
        role.nAtt[game::Constants::ERA_MaxHP] = 12800;
        role.nAtt[game::Constants::ERA_HP] = 9650;
        role.nAtt[game::Constants::ERA_MaxMP] = 4200;
        role.nAtt[game::Constants::ERA_MP] = 1310;
        role.nLevel = kLevel;
        role.byRebirthLv = 3;
        // 1234567 of the 2500000 in the table, a little under half of the level.
        role.nCurLevelExp = 1234567;
        DataCache::Instance().InitPlayerRoleAttData(role);
        std::vector<nolt::tagBuffMsgInfo> buffs;
        for (int id = 1; id <= kBuffCount; ++id) {
            // The time left runs from 30 to 300 out of 600, and nWarpTimes goes 1, 2, 0 and round
            // again, so the icons show different states side by side.
            buffs.push_back(
                {.dwBuffTypeID = id, .nPersistTimeLeft = 30 * id, .nMaxPersistTime = 600, .nWarpTimes = id % 3});
        }
        DataCache::Instance().InitBuffList(buffs);

        // The panel of a target with a long name and a loot owner, as its texts stand then.
        auto& target = *root->targetHeadPanel;
        // No target exists in the cache here: the panel is shown by hand and its texts are set as
        // a real target would leave them.
        target.Show();
        target.roleName->SetText(game::TargetHeadPanel::NameText("Goblin Chief", "Maelis"));
        target.roleLevel->SetText("Lv.120");
        target.SetHpShowText(48200, 52000);
        target.SetMpShowText(800, 1200);
        // Lets the new texts and buffs reach the layout before a test measures it.
        RunFrames(2);
    }

    /// Every part lies on the screen, apart from the others, with its text inside and room for a finger.
    void ExpectTheHudReadsWell() const;

    game::GameUI* root = nullptr;
};

/// On a phone of 20:9, which the HUD fills by its height.
class CombatHudScreenWide : public CombatHudScreen {
protected:
    CombatHudScreenWide() : CombatHudScreen({1600, 720}) {}
};

TEST_F(CombatHudScreen, ThePanelsTheBuffsAndTheSwitchesReadWellApart) {
    ASSERT_NE(root, nullptr);
    EnterTheFight();
    ExpectTheHudReadsWell();
    Screenshot("combat-hud");

    // The tap comes after the checks, which look at the HUD with its list closed; the second
    // picture shows the list open.
    Tap(*Part("Canvas/mainui/playerHead/panel/pk").GetComponent<engine::Dropdown>());
    RunFrames(2);
    Screenshot("combat-hud-pk");
}

TEST_F(CombatHudScreenWide, ThePanelsTheBuffsAndTheSwitchesReadWellApartOnAWidePhone) {
    ASSERT_NE(root, nullptr);
    EnterTheFight();
    ExpectTheHudReadsWell();
    Screenshot("combat-hud-wide");
}

void CombatHudScreen::ExpectTheHudReadsWell() const {
    const std::string head = "Canvas/mainui/playerHead/panel";
    for (const std::string& part : {head + "/name", head + "/hp/hpText", head + "/mp/mpText",
                                    std::string("Canvas/mainui/playerHead/exp/expText")}) {
        ExpectReadable(part);
    }
    ExpectReadable(head + "/head");
    // The parts that a player taps pass true, which asks for room for a finger as well; plain
    // texts and the portrait do not.
    ExpectReadable(head + "/pk", true);
    ExpectReadable(head + "/head/badge/level");
    ExpectReadable("Canvas/mainui/targetHead/name");
    ExpectReadable("Canvas/mainui/targetHead/hp/hpText");
    ExpectReadable("Canvas/mainui/targetHead/head", true);
    ExpectReadable("Canvas/mainui/targetHead/clear", true);
    ExpectReadable("Canvas/mainui/fight/autoFight", true);
    ExpectReadable("Canvas/mainui/fight/nextTarget", true);
    // Compares whole panels. The experience bar is a sibling of the head's panel and not a child
    // of it, so the two can be held apart.
    ExpectApart({head, "Canvas/mainui/targetHead", "Canvas/mainui/fight", "Canvas/mainui/PlayerBuffListPanel",
                 "Canvas/mainui/log", "Canvas/mainui/joystick", "Canvas/mainui/playerHead/exp"});
    // Joins the rebirth level 3 and the level 86 from EnterTheFight.
    EXPECT_EQ(Part(head + "/head/badge/level").GetComponent<engine::Label>()->Text(), "3转86级");
}

TEST_F(CombatHudScreen, TheBuffDetailsGrowWithTheirRowsUpToTheirHeight) {
    ASSERT_NE(root, nullptr);
    EnterTheFight();
    auto* details = root->GetConfirmBox<game::BuffDetailView>();
    ASSERT_NE(details, nullptr);
    details->Show();
    RunFrames(3);
    EXPECT_EQ(details->BuffDataList().size(), static_cast<std::size_t>(kBuffCount));
    const engine::RectNode& box = Part("Canvas/boxes/BuffDetailView");
    // The two bounds together put the box within a pixel of its greatest height: ten wrapped rows
    // are enough to reach the cap. With far fewer buffs the lower bound would no longer hold.
    EXPECT_LE(box.Size().y, details->MaxViewHeight);
    EXPECT_GE(box.Size().y, details->MaxViewHeight - 1);
    ExpectReadable("Canvas/boxes/BuffDetailView");
    Screenshot("buff-details");
}

TEST_F(CombatHudScreen, TheDeathNoticeTellsTheKillerAndOffersTheRevives) {
    ASSERT_NE(root, nullptr);
    EnterTheFight();
    // Handed over by pointer, so it is a local of the test and outlives the frames that follow.
    const game::DeadNotifyView::Killer killer{.actorName = "Maelis", .uid = 4321, .level = 35, .prof = 2};
    game::DeadNotifyView::Open(&killer, false, std::nullopt);
    RunFrames(2);
    const std::string view = "Canvas/views/DeadNotifyView";
    ExpectReadable(view + "/body/text");
    ExpectReadable(view + "/body/answers/qrSafe", true);
    ExpectReadable(view + "/body/answers/qr", true);
    // With these arguments the notice offers the two revives and keeps the way home hidden.
    EXPECT_FALSE(Part(view + "/body/answers/goHome").IsShown());
    Screenshot("death-notice");
}

}  // namespace
}  // namespace packer
