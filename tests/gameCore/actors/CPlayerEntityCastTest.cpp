#include <string>
#include <vector>

#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CombatFixture.h"
#include "gameCore/actors/states/PlayerMoveTo.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameProtocal/combat/Casts.h"

namespace game::test {
namespace {

using data::config::SkillTmpl;
using engine::Vec2;
using testing::ElementsAre;
using Code = CPlayerEntity::StateCode;
using Err = CPlayerEntity::CastError;
using GoTo = CPlayerEntity::GoToRangeError;

// Skill templates: skill id × 100 + level.
constexpr std::int32_t kSlash = 10001;      // a swing at an enemy, with an action
constexpr std::int32_t kHeal = 10101;       // on a friend
constexpr std::int32_t kBlast = 10201;      // at a point
constexpr std::int32_t kWave = 10301;       // along a direction
constexpr std::int32_t kWarCry = 10401;     // on oneself, with an action
constexpr std::int32_t kStomp = 10501;      // around oneself, aimed at nothing
constexpr std::int32_t kQuietAura = 10601;  // on oneself, nothing to show

constexpr std::string_view kSkills = R"({"data": [
    {"id": 10001, "skillTarget": 0, "targetRule": 0, "attackRange": 2, "action": 2, "MP": 5},
    {"id": 10101, "skillTarget": 0, "targetRule": 1, "attackRange": 6},
    {"id": 10201, "skillTarget": 2, "targetRule": 0, "attackRange": 6, "action": 3},
    {"id": 10301, "skillTarget": 3, "targetRule": 0, "attackRange": 6, "action": 3},
    {"id": 10401, "skillTarget": 1, "targetRule": 1, "action": 3},
    {"id": 10501, "skillTarget": 4, "targetRule": 0, "action": 3},
    {"id": 10601, "skillTarget": 1, "targetRule": 1}
]})";

class CPlayerEntityCastTest : public CombatFixture {
protected:
    CPlayerEntityCastTest() {
        SkillTmpl::ClearConfigs();
        SkillTmpl::AddConfigsByJson(kSkills);
        StringConfig::SetValue("E_SkillCast_2", "Not enough mana");
        StringConfig::SetValue("E_SkillCast_3", "No {0} left");
        StringConfig::SetValue("E_SkillCast_6", "Too far");
        StringConfig::SetValue("E_Combat_12", "Cannot now");
    }
    ~CPlayerEntityCastTest() override {
        SkillTmpl::ClearConfigs();
        StringConfig::Clear();
        setting.isOpenAutoAttack = true;
    }

    static const SkillTmpl& Skill(std::int32_t id) { return *SkillTmpl::Find(id); }

    /// The player at (10, 20), facing down, with mana for every skill.
    CPlayerEntity& EnterWithMana() {
        auto& p = Enter(CenterOf(10, 20));
        p.SetPlayerRemoteAttribute(Constants::ERA_MP, 50);
        return p;
    }

    Vec2 From(Vec2 offset) const { return player->Position() + offset; }

    /// The skill and target of the cast waiting in the outbox; empty when none waits.
    std::vector<std::int32_t> PendingCast() const {
        // A copy sends nothing without a channel and leaves the player's outbox as it is.
        CPlayerEntity::SyncOpration outbox = player->playerSyncOpration;
        std::int32_t castId = 0;
        outbox.SyncLocalToRemote(castId);
        if (castId == 0) return {};
        return {castId, outbox.cast().dwTargetRoleID};
    }

    PlayerSetting& setting = PlayerSetting::Instance();
};

TEST_F(CPlayerEntityCastTest, TheAimIsFilledByTheSkillsKindOfTarget) {
    auto& p = EnterWithMana();
    const Vec2 own = p.Position();
    const Vec2 facing = p.GetDirectionV2();
    auto& wolf = AddCreature(20, kWolf, From({3, 4}));
    auto& smith = AddCreature(21, kSmith, From({0, 2}));

    struct Case {
        std::int32_t skill;
        const CEntity* target;
        bool isAutoFightCast;
        Err err;
        SkillCastParam expected;
    };
    const SkillCastParam given{.targetPoint = own + Vec2(0, 5), .targetDirection = Vec2(1, 0)};
    const std::vector<Case> cases = {
        {kSlash, nullptr, false, Err::None, {.targetUnitId = 0, .targetPoint = own, .targetDirection = facing}},
        // Toward the enemy, not normalised; the point stays as given.
        {kSlash,
         &wolf,
         false,
         Err::None,
         {.targetUnitId = 20, .targetPoint = given.targetPoint, .targetDirection = {3, 4}}},
        {kSlash, &smith, false, Err::TargetCannotBeAttacked, given},
        // A friendly skill with an enemy selected goes to the player.
        {kHeal, &wolf, false, Err::None, {.targetUnitId = kRoleId, .targetPoint = own, .targetDirection = facing}},
        {kHeal,
         &smith,
         false,
         Err::None,
         {.targetUnitId = 21, .targetPoint = given.targetPoint, .targetDirection = {0, 2}}},
        {kBlast, nullptr, false, Err::None, {.targetPoint = given.targetPoint, .targetDirection = {0, 1}}},
        {kBlast, nullptr, true, Err::TargetIsEmpty, {.targetDirection = given.targetDirection}},
        {kBlast, &wolf, true, Err::None, {.targetPoint = wolf.Position(), .targetDirection = given.targetDirection}},
        {kWave, &wolf, false, Err::None, {.targetPoint = own, .targetDirection = given.targetDirection}},
        {kWarCry, &wolf, false, Err::None, {.targetUnitId = kRoleId, .targetPoint = own, .targetDirection = facing}},
        {kStomp, &wolf, false, Err::None, {.targetPoint = own, .targetDirection = facing}},
    };
    for (const Case& c : cases) {
        p.SetCurrentTarget(const_cast<CEntity*>(c.target), false);
        SkillCastParam param = given;
        param.targetUnitId = 99;
        param.isAutoFightCast = c.isAutoFightCast;
        SkillCastParam expected = c.expected;
        expected.isAutoFightCast = c.isAutoFightCast;
        if (c.err == Err::TargetCannotBeAttacked) expected.targetUnitId = 99;
        if (c.err == Err::TargetIsEmpty) expected.targetPoint = given.targetPoint;
        EXPECT_EQ(p.PrepareSkillCast(Skill(c.skill), param), c.err) << c.skill;
        EXPECT_EQ(param, expected) << c.skill << " at " << (c.target ? c.target->uid : 0);
    }
}

TEST_F(CPlayerEntityCastTest, ACastWithAnActionStopsTheWalkAndTakesTheGlobalCooldownEvenWhenRefusedAsARepeat) {
    auto& p = EnterWithMana();
    ASSERT_NE(p.TryStartMoveTo(From({4, 0}), 0.01F), nullptr);
    ASSERT_TRUE(p.RequestCast(Skill(kSlash), {.targetUnitId = 20}));
    EXPECT_TRUE(p.IsInState(Code::idle));
    EXPECT_FLOAT_EQ(p.gcd, 1);
    EXPECT_THAT(PendingCast(), ElementsAre(kSlash, 20));

    // Before it leaves, a second request replaces the first.
    ASSERT_TRUE(p.RequestCast(Skill(kSlash), {.targetUnitId = 21}));
    EXPECT_THAT(PendingCast(), ElementsAre(kSlash, 21));
    Frames(5);
    ASSERT_EQ(p.playerSyncOpration.PendingCount(), 0U);
    ASSERT_TRUE(p.preCastSkillTime.contains(kSlash));

    // Once it has left, a repeat within a tenth of a second goes nowhere, but the cooldown runs again.
    p.gcd = 0;
    p.SetPlayerRemoteAttribute(Constants::ERA_ReduceCd, 5000);
    EXPECT_FALSE(p.RequestCast(Skill(kSlash), {.targetUnitId = 21}));
    EXPECT_NEAR(p.gcd, 1 / 1.5F, 1e-6);
    EXPECT_EQ(p.playerSyncOpration.PendingCount(), 0U);
    // Another skill, or the same one later, goes.
    EXPECT_TRUE(p.RequestCast(Skill(kHeal), {}));
    Wait(0.125);
    EXPECT_TRUE(p.RequestCast(Skill(kSlash), {}));
}

TEST_F(CPlayerEntityCastTest, ASkillButtonsCastWaitsForTheGlobalCooldownAndAFailedCheckShowsItsTip) {
    auto& p = EnterWithMana();
    p.gcd = 0.5F;
    ui.Press(Skill(kWarCry));
    EXPECT_FALSE(p.TryDoCast());
    EXPECT_NE(ui.castSkill, nullptr);
    p.gcd = 0;
    EXPECT_TRUE(p.TryDoCast());
    EXPECT_EQ(ui.castSkill, nullptr);
    EXPECT_THAT(PendingCast(), ElementsAre(kWarCry, kRoleId));
    EXPECT_FALSE(p.TryDoCast());

    p.gcd = 0;
    p.SetPlayerRemoteAttribute(Constants::ERA_MP, 1);
    ui.Press(Skill(kSlash));
    EXPECT_TRUE(p.TryDoCast());
    EXPECT_EQ(ui.castSkill, nullptr);
    EXPECT_THAT(TakeTips(), ElementsAre("Not enough mana"));
}

TEST_F(CPlayerEntityCastTest, AnEnemyOutOfReachIsApproachedOnlyWithAutomaticAttackAndAnUnsteeredJoystick) {
    auto& p = EnterWithMana();
    auto& wolf = AddCreature(20, kWolf, From({5, 0}));
    p.SetCurrentTarget(&wolf, false);

    setting.isOpenAutoAttack = false;
    ui.Press(Skill(kSlash));
    EXPECT_FALSE(p.TryDoCast());
    EXPECT_THAT(TakeTips(), ElementsAre("Too far"));
    EXPECT_THAT(PendingCast(), testing::IsEmpty());

    setting.isOpenAutoAttack = true;
    ui.direction = CDirection::Up;
    ui.Press(Skill(kSlash));
    EXPECT_FALSE(p.TryDoCast());
    ui.direction = CDirection::None;
    ui.Press(Skill(kSlash));
    EXPECT_TRUE(p.TryDoCast());
    EXPECT_THAT(PendingCast(), testing::IsEmpty());
    EXPECT_THAT(TakeTips(), testing::IsEmpty());

    // In reach the cast goes at once.
    auto& near = AddCreature(21, kWolf, From({1.5F, 0}));
    p.SetCurrentTarget(&near, false);
    ui.Press(Skill(kSlash));
    EXPECT_TRUE(p.TryDoCast());
    EXPECT_THAT(PendingCast(), ElementsAre(kSlash, 21));
}

TEST_F(CPlayerEntityCastTest, TheServersRefusalShowsItsTipUnlessItIsTheSilentOne) {
    auto& p = EnterWithMana();
    nolt::NET_SIS_skill answer;
    answer.dwSrcRoleID = kRoleId;
    answer.dwSkillID = kSlash;
    answer.dw_error_code = 12;
    p.OnSyncSkillCast(answer);
    answer.dw_error_code = 81;
    p.OnSyncSkillCast(answer);
    EXPECT_THAT(TakeTips(), ElementsAre("Cannot now"));
    EXPECT_TRUE(p.IsInState(Code::idle));

    // Nothing to show, or nothing known: the player stands on.
    answer.dw_error_code = 0;
    answer.dwSkillID = kQuietAura;
    EXPECT_FALSE(p.TryStartCast(answer));
    answer.dwSkillID = 99901;
    EXPECT_FALSE(p.TryStartCast(answer));
    EXPECT_TRUE(p.IsInState(Code::idle));
}

TEST_F(CPlayerEntityCastTest, TheApproachWalksIntoReachButNotWhileMovingIsForbidden) {
    auto& p = EnterWithMana();
    auto& wolf = AddCreature(20, kWolf, From({5, 0}));
    nolt::NET_SIS_set_state dizzy;
    dizzy.eState = Constants::ES_Dizzy;
    p.OnRemoteStateChanged(dizzy);
    EXPECT_EQ(p.GoToSkillCastRange(Skill(kSlash), wolf, 2), GoTo::disableMove);
    EXPECT_EQ(p.GoToUnitRange(wolf, 1, 2), GoTo::disableMove);
    EXPECT_TRUE(p.IsInState(Code::idle));

    p.OnRemoteStateChanged({});
    EXPECT_EQ(p.GoToSkillCastRange(Skill(kSlash), wolf, 2), GoTo::moving);
    EXPECT_TRUE(p.IsInState(Code::moveTo));
    GoTo result = GoTo::moving;
    for (int frame = 0; frame < 200 && result == GoTo::moving; ++frame) {
        Frames();
        result = p.GoToSkillCastRange(Skill(kSlash), wolf, 2);
    }
    EXPECT_EQ(result, GoTo::successed);
    EXPECT_FALSE(p.IsOutOfSkillAreaRange(Skill(kSlash), wolf));
    EXPECT_EQ(p.GoToUnitRange(wolf, 2, 2), GoTo::successed);
}

}  // namespace
}  // namespace game::test
