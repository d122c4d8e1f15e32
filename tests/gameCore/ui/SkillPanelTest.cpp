/*
 * Drives the skill bar from pointer and key input to the cast that the player controller hands
 * out. The fixture builds a HUD by hand, loads small skill tables and puts a player in a scene;
 * LearnSkills then fills the bar. Tests press, drag and release through the SkillItem handlers and
 * collect the outcome with TakeCast, which also takes the pending cast away. Cooldowns, the
 * automatic-use switch and the long press are followed over frames, and the stick, the cancel
 * radius and the casting bar are also checked on their own.
 */
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toolkit.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CombatFixture.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/ui/PlayerController.h"
#include "gameCore/ui/SkillItem.h"
#include "gameCore/ui/SkillItemShortcut.h"
#include "gameCore/ui/SkillJoyStick.h"
#include "gameCore/ui/SkillPanel.h"
#include "gameCore/ui/SpellBar.h"
#include "gameCore/world/SkillCastSelectShow.h"
#include "gameProtocal/skill/Skills.h"

namespace game::test {
namespace {

using data::config::SkillShow;
using data::config::SkillTmpl;
using engine::Vec2;

// The role's skills: a base attack, a buff on itself, an area, a direction, a passive, a switch and one without a
// display row.
constexpr std::int32_t kAttack = 91;
constexpr std::int32_t kBuff = 92;
constexpr std::int32_t kArea = 93;
constexpr std::int32_t kArrow = 94;
constexpr std::int32_t kPassive = 95;
constexpr std::int32_t kSwitch = 96;
constexpr std::int32_t kUnshown = 97;

// A row's id is the skill's id followed by 01, matching the level 1 that LearnSkills gives: skill
// 96 is row 9601, and that row id is what the server request carries.
constexpr std::string_view kSkills = R"({"data": [
    {"id": 9101, "skillName": "Slash", "icon": 1, "skillTarget": 0, "attackRange": 3},
    {"id": 9201, "skillName": "Rage", "icon": 2, "skillTarget": 1},
    {"id": 9301, "skillName": "Quake", "icon": 3, "skillTarget": 2, "attackRange": 6, "OperationRaduis": 2},
    {"id": 9401, "skillName": "Lance", "icon": 4, "skillTarget": 3, "attackRange": 6},
    {"id": 9501, "skillName": "Poise", "icon": 5, "skillTarget": 4},
    {"id": 9601, "skillName": "Aura", "icon": 6, "skillTarget": 1},
    {"id": 9701, "skillName": "Oddity", "icon": 7, "skillTarget": 1, "PilotTime": 101}]})";
// Row 9701 is left out on purpose of the tests: its absence is what makes kUnshown a skill without
// a display row.
constexpr std::string_view kShows = R"({"data": [
    {"id": 9101, "UseType": 1}, {"id": 9201, "UseType": 1}, {"id": 9301, "UseType": 1}, {"id": 9401, "UseType": 1},
    {"id": 9501, "UseType": 2}, {"id": 9601, "UseType": 3}]})";

/// Where the bar's buttons lie on the screen.
constexpr Vec2 kSlotAt(1000, 100);
// Slots run from right to left, so slot 2 has its middle at x = 1000 - 2 * 90 = 820.
constexpr float kSlotPitch = 90;

/// The player in its scene under a HUD of one controller and a skill bar of six buttons, built as a layout would:
/// each with its stick and its cooldown sweep, and slot 2 always showing the area skill.
class SkillPanelTest : public CombatFixture {
protected:
    static constexpr int kSlots = 6;

    // The tables are loaded before the player enters. The controller node stays hidden while its
    // panel, buttons and settings are put in place; it is shown last, and one frame then lets the
    // finished HUD run.
    SkillPanelTest() {
        SkillTmpl::AddConfigsByJson(kSkills);
        SkillShow::AddConfigsByJson(kShows);
        Enter(CenterOf(10, 20));
        scene->SetPlayerActor(player);

        auto& cameraNode = world.CurrentScene().AddRoot("uiCamera");
        auto& canvasNode = world.CurrentScene().AddRoot<engine::RectNode>("canvas");
        canvasNode.AddComponent<engine::Canvas>().SetCamera(&cameraNode.AddComponent<engine::Camera>());
        auto& controllerNode = Place(canvasNode.AddChild<engine::RectNode>("controller"), {640, 360}, {1280, 720});
        controllerNode.SetShown(false);
        controller = &controllerNode.AddComponent<PlayerController>();
        auto& panelNode = Place(controllerNode.AddChild<engine::RectNode>("skills"), {640, 360}, {1280, 720});
        panel = &panelNode.AddComponent<SkillPanel>();
        controller->skillsPanel = panel;
        for (int slot = 0; slot < kSlots; ++slot) AddButton(panelNode, slot);
        // A fixed slot is skipped when the settings are dealt out. Entries 1, 2, 3 and 4 of
        // skillConfig therefore land in slots 1, 3, 4 and 5.
        items[2]->fixedBindingSkillDataId = kArea;
        auto& cancel = panelNode.AddChild<engine::RectNode>("cancel");
        cancel.SetShown(false);
        panel->mCancelArea = &cancel;
        auto& spellNode = canvasNode.AddChild<engine::RectNode>("spellBar");
        spellBar = &spellNode.AddComponent<SpellBar>();
        controller->spellBar = spellBar;
        // The bar as the role's settings have it; entry 0 is not the bar's.
        PlayerSetting::Instance().skillConfig = {kAttack, kBuff, kArrow, kSwitch, kUnshown};
        controllerNode.SetShown(true);
        RunFrames(1);
    }

    // The settings and both config tables are reached through statics and outlive the fixture, so
    // they are emptied here to keep one test's skills out of the next.
    ~SkillPanelTest() override {
        PlayerSetting::Instance().skillConfig = {};
        SkillTmpl::ClearConfigs();
        SkillShow::ClearConfigs();
    }

    // Places a node by its middle, measured from the parent's bottom-left corner. A middle of
    // {640, 360} with size {1280, 720} covers the whole screen, so positions inside the panel
    // equal screen positions. That is why ButtonAt serves both for the layout and for pointer
    // events.
    static engine::RectNode& Place(engine::RectNode& node, Vec2 middle, Vec2 size) {
        node.SetLayout({Vec2(0), Vec2(0), Vec2(0.5F), middle, size});
        return node;
    }

    // Must be called in slot order, because the item's index in `items` is taken as its slot. The
    // children are placed around {38, 38}, the middle of the 76-pixel button.
    void AddButton(engine::RectNode& panelNode, int slot) {
        auto& button = Place(panelNode.AddChild<engine::RectNode>("slot"), ButtonAt(slot), Vec2(76));
        auto& icon = button.AddComponent<gamebase::IconImage>();
        icon.iconType = "skill";
        auto& sweepNode = Place(button.AddChild<engine::RectNode>("sweep"), Vec2(38), Vec2(70));
        auto& sweep = sweepNode.AddComponent<engine::Image>();
        // The stick is 200 pixels wide, which gives its ring a radius of 100 pixels; the drag
        // expectations are worked out from that radius.
        auto& stickNode = Place(button.AddChild<engine::RectNode>("stick"), Vec2(38), Vec2(200));
        auto& knob = stickNode.AddChild<engine::RectNode>("knob");
        auto& stick = stickNode.AddComponent<SkillJoyStick>();
        stick.rocker = &knob;
        auto& item = button.AddComponent<SkillItem>();
        item.coolDownShow = &sweep;
        item.mJoyStick = &stick;
        // Only slot 1 answers to a key; the other shortcuts stay unbound.
        button.AddComponent<SkillItemShortcut>().bingKey = slot == 1 ? engine::Key::Digit1 : engine::Key::None;
        items.push_back(&item);
    }

    static Vec2 ButtonAt(int slot) { return kSlotAt - Vec2(kSlotPitch * static_cast<float>(slot), 0); }

    /// The role's skills arrive, the switch turned off.
    static void LearnSkills() {
        // The bar fills itself when this list reaches the cache, so settings changed before the
        // call are picked up. After a later change the panel has to be refreshed explicitly.
        nolt::NET_SIS_get_role_init_state_skill list;
        for (const std::int32_t id : {kAttack, kBuff, kArea, kArrow, kPassive, kSwitch, kUnshown}) {
            list.Skill.push_back({.dwID = id, .nLevel = 1});
        }
        DataCache::Instance().InitPlayerRoleSkillList(std::move(list));
    }

    engine::PointerEvent At(Vec2 screenPoint) const {
        engine::PointerEvent event;
        event.position = screenPoint;
        return event;
    }
    // Calls the handlers directly in the order of a real tap: down, up, then click. No frame
    // passes in between, so a tap cannot grow into a long press.
    void Tap(int slot) {
        const auto event = At(ButtonAt(slot));
        items[slot]->OnPointerDown(event);
        items[slot]->OnPointerUp(event);
        items[slot]->OnClick(event);
    }
    /// The pending cast's skill id, or 0; it is taken with its aim.
    std::int32_t TakeCast() {
        // castParam holds the aim of the cast taken last, so a test has to call this before it
        // reads the aim. `st` is read only when the controller reports a cast.
        const SkillTmpl* st = nullptr;
        return controller->GetCastSkill(st, castParam) ? st->SkillId() : 0;
    }
    /// The world's aiming display, with the parts that it moves.
    void AddAimingDisplay() {
        auto& aim = world.CurrentScene().AddRoot("aim");
        // The parts are named by the component's own constants and exist before the component is
        // added, so it can find them from its first moment.
        for (const std::string_view part : {SkillCastSelectShow::kCastAreaName, SkillCastSelectShow::kAreaName,
                                            SkillCastSelectShow::kDirectionName}) {
            aim.AddChild(std::string(part));
        }
        aim.AddComponent<SkillCastSelectShow>();
    }
    /// A press on the button, a drag to `offset` from its middle and a release there.
    void Aim(int slot, Vec2 offset) {
        // Plays a whole drag in one go: press, halfway move, full move, release, a click if the
        // pointer is still over the button, and the end of the drag last. Both the click and the
        // end of the drag can follow one release, so the item must cope with that order.
        const auto from = At(ButtonAt(slot));
        const auto to = At(ButtonAt(slot) + offset);
        items[slot]->OnPointerDown(from);
        items[slot]->OnDrag(At(ButtonAt(slot) + offset * 0.5F));
        items[slot]->OnDrag(to);
        // The cancel area is hidden again at the release, so its visibility has to be sampled
        // here.
        cancelShownWhileHeld = panel->mCancelArea->IsShown();
        items[slot]->OnPointerUp(to);
        // 38 is half the button's width. An offset of 20 still clicks, while one of 50 is released
        // outside and does not.
        if (glm::length(offset) < 38) items[slot]->OnClick(to);
        items[slot]->OnEndDrag(to);
    }
    std::int32_t IconOf(int slot) const { return items[slot]->GetNode().GetComponent<gamebase::IconImage>()->iconId; }
    bool Shows(int slot) const { return items[slot]->GetNode().IsShown(); }
    engine::Image& Sweep(int slot) const { return *items[slot]->coolDownShow; }

    // The toolkit is constructed from `input`, so `input` has to be declared before it. The
    // pointers below own nothing; their components belong to nodes of the scene.
    engine::Screen screen{engine::IVec2(1280, 720)};
    engine::Input input;
    engine::Toolkit toolkit{input};
    PlayerController* controller = nullptr;
    SkillPanel* panel = nullptr;
    SpellBar* spellBar = nullptr;
    std::vector<SkillItem*> items;
    SkillCastParam castParam;
    bool cancelShownWhileHeld = false;
};

TEST_F(SkillPanelTest, TheBarShowsTheBaseAttackThenItsFixedSkillAndTheSettingsInTheRemainingSlots) {
    EXPECT_FALSE(Shows(1)) << "nothing shows before the role's skills came";
    LearnSkills();

    const struct {
        std::int32_t skill;
        std::int32_t icon;
        bool startsAutoFight;
    } slots[] = {
        {kAttack, 1, true},
        {kBuff, 2, false},
        {kArea, 3, false},
        {kArrow, 4, false},
        // A switch whose automatic use is off shows its "off" picture.
        {kSwitch, 1000006, false},
        // A learnt skill without a display row shows, though it starts nothing.
        {kUnshown, 7, false},
    };
    // The expected rows follow the slot order, with the fixed area skill between the first and the
    // second entry taken from the settings.
    for (int slot = 0; slot < kSlots; ++slot) {
        EXPECT_EQ(items[slot]->skillId(), slots[slot].skill) << slot;
        EXPECT_EQ(IconOf(slot), slots[slot].icon) << slot;
        EXPECT_EQ(items[slot]->isAutoFightSkill(), slots[slot].startsAutoFight) << slot;
        EXPECT_TRUE(Shows(slot)) << slot;
    }

    // An unlearnt skill in the settings empties its slot.
    PlayerSetting::Instance().skillConfig[4] = 42;
    // Entry 4 belongs to slot 5, because slot 0 takes the base attack and slot 2 is fixed. Skill
    // 42 was not learnt, so that slot loses its id and icon and hides.
    panel->RefreshUI();
    EXPECT_FALSE(Shows(5));
    EXPECT_EQ(items[5]->skillId(), 0);
    EXPECT_EQ(IconOf(5), 0);
}

// A slot bound to the base attack gets its automatic-fight flag on a different path from an
// unbound one: filling the bar leaves it off, and refreshing that single skill sets it.
TEST_F(SkillPanelTest, AFixedBaseAttackStartsNothingWhenTheBarIsFilledButDoesWhenItsSkillChanges) {
    items[0]->fixedBindingSkillDataId = kAttack;
    LearnSkills();
    EXPECT_FALSE(items[0]->isAutoFightSkill());
    panel->RefreshSkillItem(kAttack);
    EXPECT_TRUE(items[0]->isAutoFightSkill());
}

TEST_F(SkillPanelTest, ACooldownSweepsAwayAndATapBeforeItsEndIsDroppedNotDelayed) {
    LearnSkills();
    const auto now = static_cast<float>(engine::Clock::RealTime());
    // The cooldown is given as its length and its end on the real-time clock, so the sweep can
    // work out the part that is left: 2 of 4 s gives a fill of 0.5.
    DataCache::Instance().UpdateRoleSkillCoolDown(kBuff, 4, now + 4);
    RunFrames(1);
    EXPECT_TRUE(Sweep(1).GetNode().IsShown());
    // isCoolDown tells that the cooldown is over: it is false while the sweep runs and true once
    // the skill is ready.
    EXPECT_FALSE(items[1]->isCoolDown());
    RunSeconds(2);
    EXPECT_NEAR(Sweep(1).FillAmount(), 0.5F, 0.01F);
    Tap(1);
    EXPECT_EQ(TakeCast(), 0);

    RunSeconds(2);
    EXPECT_FALSE(Sweep(1).GetNode().IsShown());
    EXPECT_TRUE(items[1]->isCoolDown()) << "ready";
    // The cast is asked for again before the second tap, to tell a dropped tap from one that was
    // held back until the skill was ready.
    EXPECT_EQ(TakeCast(), 0) << "the early tap was not kept";
    Tap(1);
    EXPECT_EQ(TakeCast(), kBuff);
}

TEST_F(SkillPanelTest, APassiveSkillAndAnEmptySlotTakeNoInput) {
    // Entry 1 puts the passive skill into slot 1. Entry 2 is 0 and leaves slot 3 empty, as slot 2
    // is fixed to the area skill. Those are the two slots tapped below.
    PlayerSetting::Instance().skillConfig = {kAttack, kPassive, 0};
    LearnSkills();
    Tap(1);
    Tap(3);
    EXPECT_EQ(TakeCast(), 0);
}

TEST_F(SkillPanelTest, ATapOnASwitchAsksTheServerEvenWhileItCoolsDownAndItsIconFollowsTheAnswer) {
    // The channel has to be connected before the tap, since the request is read back from it.
    ConnectChannel();
    LearnSkills();
    const auto now = static_cast<float>(engine::Clock::RealTime());
    DataCache::Instance().UpdateRoleSkillCoolDown(kSwitch, 10, now + 10);
    RunFrames(1);
    // Slot 4 holds the switch, from entry 3 of the settings. The cooldown of 10 s does not hold
    // the request back, and no cast is left pending.
    Tap(4);
    const auto asked = Read<nolt::NET_C2S_skill_auto_use>();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->dwSkillId, 9601);
    EXPECT_TRUE(asked->bAutoUse);
    EXPECT_EQ(asked->dwHeroId, 0);
    EXPECT_EQ(TakeCast(), 0);
    EXPECT_EQ(IconOf(4), 1000006) << "unchanged until the answer";

    // The server's answer names the row id, 9601, and the icon changes as soon as the cache takes
    // it, without a frame in between.
    DataCache::Instance().UpdateRoleSkill(nolt::NET_S2C_skill_auto_use{.dwSkillId = 9601, .bAutoUse = true});
    EXPECT_EQ(IconOf(4), 6);
}

// The target is chosen on the press itself, while the automatic fight waits for a hold of more
// than 2 s. The check is strict: at exactly 2 s the item is still checking, and one more frame
// triggers it.
TEST_F(SkillPanelTest, APressOnTheBaseAttackPicksATargetAndHeldBeyondTwoSecondsStartsTheAutomaticFight) {
    LearnSkills();
    auto& wolf = AddCreature(50, kWolf, player->Position() + Vec2(1, 0));
    const auto event = At(ButtonAt(0));
    items[0]->OnPointerDown(event);
    EXPECT_EQ(player->currentTarget(), &wolf);

    RunSeconds(2);
    EXPECT_EQ(items[0]->longPressStatus(), SkillItem::CheckingLongPressStatus::inchecking) << "2.0 s is not more";
    EXPECT_FALSE(player->IsInAutoFight());
    RunFrames(1);
    EXPECT_EQ(items[0]->longPressStatus(), SkillItem::CheckingLongPressStatus::longPressTriggered);
    EXPECT_TRUE(player->IsInAutoFight());

    // A release still delivers a click, so the triggered state has to swallow it or the long press
    // would end in an attack.
    items[0]->OnPointerUp(event);
    items[0]->OnClick(event);
    EXPECT_EQ(TakeCast(), 0) << "the release after a long press casts nothing";
}

TEST_F(SkillPanelTest, ADragDuringTheLongPressEndsItAndAReleaseCastsAsATap) {
    LearnSkills();
    // 20 pixels from the middle is still over the button, so the release counts as a click.
    const auto event = At(ButtonAt(0) + Vec2(20, 0));
    items[0]->OnPointerDown(event);
    items[0]->OnDrag(event);
    // Three seconds would be enough for the long press if the drag had not ended the check.
    RunSeconds(3);
    EXPECT_FALSE(player->IsInAutoFight());
    items[0]->OnPointerUp(event);
    items[0]->OnClick(event);
    EXPECT_EQ(TakeCast(), kAttack);
}

TEST_F(SkillPanelTest, AnAreaGoesWhereTheDragPutsItAndAReleaseAtTheCancelRadiusThrowsItAway) {
    AddAimingDisplay();
    LearnSkills();
    items[2]->cancelArearadius = 150;
    // Half of the stick's ring to the right: half the skill's reach of 6 from the player.
    Aim(2, {50, 0});
    ASSERT_EQ(TakeCast(), kArea);
    // The ring's radius is 100, so a drag of 50 gives 0.5, and 0.5 of the reach of 6 is 3 units to
    // the right. The release is outside the button, so this cast comes without a click.
    EXPECT_NEAR(castParam.targetPoint.x, player->Position().x + 3, 1e-3F);
    EXPECT_NEAR(castParam.targetPoint.y, player->Position().y, 1e-3F);
    EXPECT_FALSE(cancelShownWhileHeld);
    EXPECT_FALSE(items[2]->mJoyStick->GetNode().IsShown()) << "the stick hides at the release";

    // The cancel radius includes its own edge: a drag of exactly 150 cancels, and 149.9 casts.
    // Both lie beyond the stick's ring of 100, so the cancel check has to use the raw drag and not
    // the clamped aim.
    Aim(2, {0, 150});
    EXPECT_TRUE(cancelShownWhileHeld);
    EXPECT_EQ(TakeCast(), 0);
    EXPECT_FALSE(panel->mCancelArea->IsShown());
    Aim(2, {0, 149.9F});
    EXPECT_EQ(TakeCast(), kArea) << "just inside still casts";
}

TEST_F(SkillPanelTest, ADirectionTappedWithoutADragGoesTowardTheTargetAndADragTurnsIt) {
    AddAimingDisplay();
    LearnSkills();
    AddCreature(50, kWolf, player->Position() + Vec2(0, 2));
    Tap(3);
    ASSERT_EQ(TakeCast(), kArrow);
    // The wolf stands two units above the player, so a tap aims at (0, 1), a unit vector whatever
    // the distance.
    EXPECT_NEAR(castParam.targetDirection.x, 0, 1e-3F);
    EXPECT_NEAR(castParam.targetDirection.y, 1, 1e-3F);

    // Released over the button after the drag: the tap casts, and the end of the drag finds nothing more to cast.
    Aim(3, {-20, 0});
    ASSERT_EQ(TakeCast(), kArrow);
    // A drag of 20 to the left gives the full direction (-1, 0), in place of the one toward the
    // wolf. Only the angle of the drag counts for a direction.
    EXPECT_NEAR(castParam.targetDirection.x, -1, 1e-3F);
    EXPECT_NEAR(castParam.targetDirection.y, 0, 1e-3F);
    EXPECT_EQ(TakeCast(), 0);
}

TEST_F(SkillPanelTest, TheCancelAreaBeginsAtItsRadiusFromTheButtonsMiddle) {
    items[1]->cancelArearadius = 100;
    EXPECT_FALSE(items[1]->IsInCancelArea({99.9F, 0}));
    EXPECT_TRUE(items[1]->IsInCancelArea({0, -100}));
    // The distance is measured in a circle: neither coordinate of {80, 80} reaches 100, but its
    // length is about 113.
    EXPECT_TRUE(items[1]->IsInCancelArea({80, 80}));
}

TEST_F(SkillPanelTest, TheStickHoldsAnAreaWithinItsRingAndTurnsADirectionOntoIt) {
    SkillJoyStick& stick = *items[2]->mJoyStick;
    const struct {
        Vec2 drag;
        bool isDirection;
        Vec2 aim;
    } cases[] = {
        {{50, 0}, false, {0.5F, 0}},
        {{300, 400}, false, {0.6F, 0.8F}},
        {{100, 0}, false, {1, 0}},
        {{30, 40}, true, {0.6F, 0.8F}},
    };
    // An area keeps its distance within the ring: 50 of 100 gives 0.5, and {300, 400}, of length
    // 500, is cut to {0.6, 0.8}. A direction is stretched to full length instead, so {30, 40}
    // gives {0.6, 0.8} as well and the knob goes to {60, 80}.
    for (const auto& [drag, isDirection, aim] : cases) {
        const Vec2 given = isDirection ? stick.ShowDiretion(drag) : stick.ShowPosition(drag);
        EXPECT_NEAR(given.x, aim.x, 1e-5F) << drag.x << "," << drag.y;
        EXPECT_NEAR(given.y, aim.y, 1e-5F) << drag.x << "," << drag.y;
        const Vec2 knob = engine::RectNode::From(stick.GetNode().Find("knob"))->AnchoredPosition();
        EXPECT_NEAR(knob.x, aim.x * 100, 1e-3F);
        EXPECT_NEAR(knob.y, aim.y * 100, 1e-3F);
        EXPECT_TRUE(stick.GetNode().IsShown());
    }
    stick.Hide();
    EXPECT_FALSE(stick.GetNode().IsShown());
}

TEST_F(SkillPanelTest, TheCastingBarShowsOnlyChannelsLongerThanATenthAndFillsOverTheirTime) {
    SkillTmpl channel;
    channel.PilotTime = 100;
    // The limit is exclusive: at 100 the bar stays hidden. No progress image has been set at this
    // point, so a refused start has to get by without one.
    spellBar->StartShow(channel);
    EXPECT_FALSE(spellBar->GetNode().IsShown());

    auto& fill = spellBar->GetNode().AddChild<engine::RectNode>("fill").AddComponent<engine::Image>();
    // The bar takes its image from the layout, which a test sets as the template would.
    spellBar->spellProgress = &fill;
    // 1000 stands for one second, so the bar is half full after 0.5 s.
    channel.PilotTime = 1000;
    spellBar->StartShow(channel);
    EXPECT_TRUE(spellBar->GetNode().IsShown());
    RunSeconds(0.5);
    EXPECT_NEAR(fill.FillAmount(), 0.5F, 0.02F);
    spellBar->EndShow();
    EXPECT_FALSE(spellBar->GetNode().IsShown());

    // One above the limit is enough, and a bar that was ended can be started again.
    channel.PilotTime = 101;
    spellBar->StartShow(channel);
    EXPECT_TRUE(spellBar->GetNode().IsShown());
}

TEST_F(SkillPanelTest, ABoundKeyTapsItsButton) {
    LearnSkills();
    // The key goes in as an input event and is handled in the next frame. Digit1 belongs to slot
    // 1, which holds the buff from entry 1 of the settings.
    input.Push(engine::KeyDown{engine::Key::Digit1});
    RunFrames(1);
    EXPECT_EQ(TakeCast(), kBuff);
}

}  // namespace
}  // namespace game::test
