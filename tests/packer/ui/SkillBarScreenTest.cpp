/*
 * Packs the in-game interface and checks the skill bar as it looks in a fight, on two sizes of
 * screen. The fixture adds small skill tables, chooses the skills for the bar, creates the
 * interface and only then hands over the learnt skills. ShowFight starts a cooldown, a channel and
 * some battle numbers, lets frames pass, and checks the slots for place, size and overlap. The
 * tables, the settings and the cache are static, so the destructor empties them.
 */
#include <array>

#include "engine/assets/Template.h"
#include "engine/base/Clock.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/BattleNumManager.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/PlayerController.h"
#include "gameCore/ui/SkillItem.h"
#include "gameCore/ui/SkillPanel.h"
#include "gameCore/ui/SpellBar.h"
#include "packer/ui/InterfacePlans.h"
#include "packer/ui/PackedScreen.h"

namespace packer {
namespace {

using engine::Vec2;
using game::data::config::SkillShow;
using game::data::config::SkillTmpl;

// The bar has seven slots, more than the five skills set for it, so some are expected to stay
// hidden.
constexpr std::array<std::string_view, 7> kSlots{"Canvas/mainui/skillPanel/slot0", "Canvas/mainui/skillPanel/slot1",
                                                 "Canvas/mainui/skillPanel/slot2", "Canvas/mainui/skillPanel/slot3",
                                                 "Canvas/mainui/skillPanel/slot4", "Canvas/mainui/skillPanel/slot5",
                                                 "Canvas/mainui/skillPanel/slot6"};

/// The in-game interface, packed from the content, with a role of six skills: a base attack, four that fill the
/// bar, one of them a channel, and one that the settings leave off.
class SkillBarScreen : public PackedScreen {
protected:
    explicit SkillBarScreen(engine::IVec2 size = engine::Screen::kDefaultSize) : PackedScreen(size) {
        // A row's id is the skill's id times 100 plus its level: skill 81 at level 1 is row 8101.
        // Only 8501 has a PilotTime, which makes it the channel.
        SkillTmpl::AddConfigsByJson(R"({"data": [{"id": 8101, "skillTarget": 0}, {"id": 8201, "skillTarget": 1},
            {"id": 8301, "skillTarget": 2}, {"id": 8401, "skillTarget": 3}, {"id": 8501, "skillTarget": 0,
            "PilotTime": 1500}, {"id": 8601, "skillTarget": 1}]})");
        SkillShow::AddConfigsByJson(R"({"data": [{"id": 8101, "UseType": 1}, {"id": 8201, "UseType": 1},
            {"id": 8301, "UseType": 1}, {"id": 8401, "UseType": 1}, {"id": 8501, "UseType": 1},
            {"id": 8601, "UseType": 3}]})");
        game::DataCache::ClearInstance();
        // 86 is learnt below but left out here, so it must not show up on the bar.
        game::PlayerSetting::Instance().skillConfig = {81, 82, 83, 84, 85};
        Open(PlanInterface(DAVO_CONTENT_DIR));
        game::GameUI::CreateInstance(*library.Find<engine::Template>("gameui"));
        root = game::GameUI::Instance();
        RunFrames();
        TakeErrors();
        // The skills come after the interface is made, so the bar has to fill itself from the
        // change in the cache; the frames after it give it time to do so.
        nolt::NET_SIS_get_role_init_state_skill learnt;
        for (const std::int32_t id : {81, 82, 83, 84, 85, 86}) learnt.Skill.push_back({.dwID = id, .nLevel = 1});
        game::DataCache::Instance().InitPlayerRoleSkillList(std::move(learnt));
        RunFrames();
    }

    ~SkillBarScreen() override {
        // The interface is destroyed before the cache, the settings and the tables that it reads.
        game::GameUI::DestoryInstance();
        game::DataCache::ClearInstance();
        game::PlayerSetting::Instance().skillConfig = {};
        SkillTmpl::ClearConfigs();
        SkillShow::ClearConfigs();
    }

    const engine::Node& ScreenRoot() const override { return root->GetNode(); }

    /// The bar in a fight: a cooldown sweeping, the channel's bar filling and numbers over two units.
    void ShowFight(std::string_view shot) {
        const game::SkillPanel& panel = *root->playerController->skillsPanel;
        ASSERT_NE(root->playerController->spellBar, nullptr);
        const auto now = static_cast<float>(engine::Clock::RealTime());
        // The end is set 6 past the present real time, so the cooldown is still running when the
        // frames below are over.
        game::DataCache::Instance().UpdateRoleSkillCoolDown(83, 8, now + 6);
        root->playerController->spellBar->StartShow(*SkillTmpl::Find(8501));
        auto* numbers = game::BattleNumManager::Instance();
        ASSERT_NE(numbers, nullptr);
        EXPECT_NE(numbers->MainTexture(), nullptr) << "the glyph sheet";
        // One number of each kind, apart from the others, so that they can be told from one
        // another in the picture. Damage is given as a negative amount and healing as a positive
        // one.
        numbers->ShowCritDamageByEnemy(-4821, {500, 420, 0});
        numbers->ShowEnemyTakedDamage(-377, {720, 470, 0});
        numbers->ShowEnemyMissHint({820, 430, 0});
        numbers->ShowFriendTakedDamage(-96, {640, 330, 0});
        numbers->ShowHeal(250, {600, 300, 0});
        // Lets the sweep, the channel's bar and the numbers move on from their first state before
        // they are looked at.
        RunFrames(20);

        std::vector<std::string_view> shown;
        for (const std::string_view slot : kSlots) {
            // Hidden slots are left out here, as the checks of size and place are meant for what
            // the player can touch.
            if (Part(slot).IsShown()) shown.push_back(slot);
        }
        EXPECT_EQ(shown.size(), 5) << "the base attack and the four skills that the settings put on the bar";
        for (const std::string_view slot : shown) {
            ExpectReadable(slot, true);
            // Low on the right, under the thumb.
            const engine::Rect area = ScreenRectOf(Part(slot));
            // The y axis runs upwards, so a small Max().y is low on the screen. At 1600 by 720 a
            // slot has to begin right of 960 and end below 396.
            EXPECT_GT(area.x, static_cast<float>(screen.Size().x) * 0.6F) << slot;
            EXPECT_LT(area.Max().y, static_cast<float>(screen.Size().y) * 0.55F) << slot;
        }
        // Skill 83 is third in the settings and so sits at index 2. isCoolDown tells that the
        // cooldown is over, so it is false while the sweep is shown.
        EXPECT_FALSE(panel.skillItems()[2]->isCoolDown());
        EXPECT_TRUE(Part("Canvas/mainui/skillPanel/slot2/sweep").IsShown());
        ExpectReadable("Canvas/mainui/spellBar");
        // The hidden slots are compared too, so their places must stay free for a bar with more
        // skills on it.
        ExpectApart({kSlots[0], kSlots[1], kSlots[2], kSlots[3], kSlots[4], kSlots[5], kSlots[6],
                     "Canvas/mainui/joystick", "Canvas/mainui/spellBar", "Canvas/mainui/log"});
        Screenshot(shot);
    }

    game::GameUI* root = nullptr;
};

/// On a phone of 20:9, which the HUD fills by its height.
class SkillBarScreenWide : public SkillBarScreen {
protected:
    SkillBarScreenWide() : SkillBarScreen({1600, 720}) {}
};

TEST_F(SkillBarScreen, TheSkillBarSitsUnderTheRightThumbApartFromTheOtherPanels) {
    ASSERT_NE(root, nullptr);
    ShowFight("skillbar");
}

TEST_F(SkillBarScreenWide, TheSkillBarSitsUnderTheRightThumbOnAWidePhone) {
    ASSERT_NE(root, nullptr);
    ShowFight("skillbar-wide");
}

}  // namespace
}  // namespace packer
