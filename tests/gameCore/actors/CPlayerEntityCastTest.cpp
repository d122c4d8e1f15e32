#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CombatFixture.h"
#include "gameCore/actors/logic/AutoAttack.h"
#include "gameCore/actors/logic/MoveCast.h"
#include "gameCore/actors/states/PlayerMoveTo.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/item/BagContents.h"

namespace game::test {
namespace {

using data::config::ItemTmpl;
using data::config::SkillShow;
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
constexpr std::int32_t kCharmShot = 10701;  // uses up a talisman
constexpr std::int32_t kBeam = 10801;       // channelled; attacking goes on
// Skills that the automatic use and the automatic fight take by their rules.
constexpr std::int32_t kWard = 200;     // a buff of group 77, by itself when ready
constexpr std::int32_t kCallCub = 201;  // summons a pet of template 30 or 31
constexpr std::int32_t kMeteor = 202;   // always, at the target's place
constexpr std::int32_t kWhirl = 203;    // when more than 2 enemies stand within 3 of the target
constexpr std::int32_t kMend = 204;     // below half health
constexpr std::int32_t kHex = 205;      // on a target without a buff of group 88
constexpr std::int32_t kUnknown = 299;  // learned, but the table lacks it

constexpr std::string_view kSkills = R"({"data": [
    {"id": 10001, "skillTarget": 0, "targetRule": 0, "attackRange": 2, "action": 2, "MP": 5},
    {"id": 10101, "skillTarget": 0, "targetRule": 1, "attackRange": 6},
    {"id": 10201, "skillTarget": 2, "targetRule": 0, "attackRange": 6, "action": 3},
    {"id": 10301, "skillTarget": 3, "targetRule": 0, "attackRange": 6, "action": 3},
    {"id": 10401, "skillTarget": 1, "targetRule": 1, "action": 3},
    {"id": 10501, "skillTarget": 4, "targetRule": 0, "action": 3},
    {"id": 10601, "skillTarget": 1, "targetRule": 1},
    {"id": 10701, "skillTarget": 0, "targetRule": 0, "attackRange": 2, "skillConsumeType": 1},
    {"id": 10801, "skillTarget": 0, "targetRule": 0, "attackRange": 4, "action": 3, "PilotTime": 1500,
     "autoAttackType": 1},
    {"id": 20001, "skillTarget": 1, "targetRule": 1, "skillReleaseState": 1, "hangUpTepy": 3, "hangUpPar1": 77},
    {"id": 20101, "skillTarget": 1, "targetRule": 1, "skillReleaseState": 1, "hangUpTepy": 6, "hangUpPar1": 30,
     "hangUpPar2": 31},
    {"id": 20201, "skillTarget": 2, "targetRule": 0, "attackRange": 6, "hangUpTepy": 1, "skillPriority": 5},
    {"id": 20301, "skillTarget": 0, "targetRule": 0, "attackRange": 6, "hangUpTepy": 2, "hangUpPar1": 3,
     "hangUpPar2": 2, "skillPriority": 9},
    {"id": 20401, "skillTarget": 1, "targetRule": 1, "hangUpTepy": 4, "hangUpPar1": 5000, "skillPriority": 8},
    {"id": 20501, "skillTarget": 0, "targetRule": 0, "attackRange": 6, "hangUpTepy": 5, "hangUpPar1": 88,
     "skillPriority": 7}
]})";

constexpr std::string_view kItems = R"({"data": [{"id": 500, "skillConsumeType": 1}]})";

class CPlayerEntityCastTest : public CombatFixture {
protected:
    CPlayerEntityCastTest() {
        SkillTmpl::ClearConfigs();
        SkillTmpl::AddConfigsByJson(kSkills);
        ItemTmpl::ClearConfigs();
        ItemTmpl::AddConfigsByJson(kItems);
        StringConfig::SetValue("E_SkillCast_2", "Not enough mana");
        StringConfig::SetValue("E_SkillCast_3", "No {0} left");
        StringConfig::SetValue("E_SkillCast_6", "Too far");
        StringConfig::SetValue("E_Combat_12", "Cannot now");
    }
    ~CPlayerEntityCastTest() override {
        SkillTmpl::ClearConfigs();
        ItemTmpl::ClearConfigs();
        SkillShow::ClearConfigs();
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

    /// The role's skills, as (skill id, level) in the order that the server lists them, all open to the automatic
    /// fight.
    static void Learn(const std::vector<std::pair<std::int32_t, std::int32_t>>& skills) {
        nolt::NET_SIS_get_role_init_state_skill list;
        std::set<std::int32_t> open;
        for (const auto& [id, level] : skills) {
            list.Skill.push_back({.dwID = id, .nLevel = level});
            open.insert(id);
        }
        DataCache& cache = DataCache::Instance();
        cache.InitPlayerRoleSkillList(std::move(list));
        cache.UpdateOpenAutoFightSkills(open);
    }

    /// The skill cools down for that many seconds from now.
    static void CoolDown(std::int32_t skillId, float seconds) {
        const auto now = static_cast<float>(engine::Clock::RealTime());
        DataCache::Instance().UpdateRoleSkillCoolDown(skillId, seconds, now + seconds);
    }

    /// A bag whose first slot holds an item of template 500.
    static void TalismanInBag(std::int64_t serial) {
        nolt::NET_SIS_get_role_init_state_item items;
        items.n16SzBag = 8;
        items.byData.push_back({.n64_serial = serial, .dw_data_id = 500, .n16Num = 3, .eConType = Constants::EICT_Bag});
        DataCache::Instance().InitPlayerRoleItemsData(std::move(items));
    }

    static nolt::tagBuffMsgInfo Buff(std::int32_t buffTypeId) {
        nolt::tagBuffMsgInfo buff;
        buff.dwBuffTypeID = buffTypeId;
        return buff;
    }

    /// The skill and target of the cast waiting in the outbox; empty when none waits.
    std::vector<std::int32_t> PendingCast() const {
        // A copy sends nothing without a channel and leaves the player's outbox as it is.
        CPlayerEntity::SyncOpration outbox = player->playerSyncOpration;
        std::int32_t castId = 0;
        outbox.SyncLocalToRemote(castId);
        if (castId == 0) return {};
        return {castId, outbox.cast().dwTargetRoleID};
    }

    /// The skills whose casts have left or wait in the outbox.
    std::vector<std::int32_t> Requested() const {
        std::set<std::int32_t> ids;
        for (const auto& [id, time] : player->preCastSkillTime) ids.insert(id);
        if (const auto pending = PendingCast(); !pending.empty()) ids.insert(pending.front());
        return {ids.begin(), ids.end()};
    }

    PlayerSetting& setting = PlayerSetting::Instance();
};

TEST_F(CPlayerEntityCastTest, TheAimIsFilledByTheSkillsKindOfTarget) {
    auto& p = EnterWithMana();
    const Vec2 own = p.Position();
    const Vec2 facing = p.GetDirectionV2();
    auto& wolf = AddCreature(20, kWolf, From({4, 3}));
    auto& smith = AddCreature(21, kSmith, From({0, 2}));

    struct Case {
        std::int32_t skill;
        CEntity* target;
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
         {.targetUnitId = 20, .targetPoint = given.targetPoint, .targetDirection = {4, 3}}},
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
        p.SetCurrentTarget(c.target, false);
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
    // An attack slowed to a standstill by the server does not lock the skills for good.
    p.SetPlayerRemoteAttribute(Constants::ERA_ReduceCd, -10000);
    p.RequestCast(Skill(kSlash), {});
    EXPECT_FLOAT_EQ(p.gcd, 10);
    p.SetPlayerRemoteAttribute(Constants::ERA_ReduceCd, 5000);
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
    EXPECT_EQ(p.CurrentLogicState(), nullptr);
    ui.direction = CDirection::None;
    ui.Press(Skill(kSlash));
    EXPECT_TRUE(p.TryDoCast());
    EXPECT_THAT(PendingCast(), testing::IsEmpty());
    EXPECT_THAT(TakeTips(), testing::IsEmpty());
    ASSERT_NE(p.moveCast(), nullptr);
    EXPECT_EQ(p.CurrentLogicState(), p.moveCast());

    // In reach the cast goes at once.
    auto& near = AddCreature(21, kWolf, From({1.5F, 0}));
    p.SetCurrentTarget(&near, false);
    ui.Press(Skill(kSlash));
    EXPECT_TRUE(p.TryDoCast());
    EXPECT_THAT(PendingCast(), ElementsAre(kSlash, 21));
    // A skill that keeps attacking goes on by itself.
    p.gcd = 0;
    ui.Press(Skill(kBeam));
    EXPECT_TRUE(p.TryDoCast());
    ASSERT_NE(p.autoAttack(), nullptr);
    EXPECT_EQ(p.CurrentLogicState(), p.autoAttack());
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

TEST_F(CPlayerEntityCastTest, ASkillIsReadyOnceItsCooldownHasEndedAndItsTalismanIsInTheBag) {
    auto& p = EnterWithMana();
    SkillCastParam param;
    CoolDown(kSlash / 100, 0.5F);
    EXPECT_EQ(p.CheckSkillCastPrecondition(Skill(kSlash), param), Err::InCDing);
    Wait(0.5);
    EXPECT_EQ(p.CheckSkillCastPrecondition(Skill(kSlash), param), Err::None);
    p.SetPlayerRemoteAttribute(Constants::ERA_MP, 4);
    EXPECT_EQ(p.CheckSkillCastPrecondition(Skill(kSlash), param), Err::MPLacked);

    param.consumeItem = 5;
    EXPECT_EQ(p.CheckSkillCastPrecondition(Skill(kCharmShot), param), Err::ItemLacked);
    ui.Press(Skill(kCharmShot));
    EXPECT_TRUE(p.TryDoCast());
    EXPECT_THAT(TakeTips(), ElementsAre("No 符 left"));
    TalismanInBag(4242);
    EXPECT_EQ(p.CheckSkillCastPrecondition(Skill(kCharmShot), param), Err::None);
    EXPECT_EQ(param.consumeItem, 4242);
    EXPECT_EQ(p.CheckSkillCastPrecondition(Skill(kHeal), param), Err::None);
    EXPECT_EQ(param.consumeItem, 0);
}

TEST_F(CPlayerEntityCastTest, TheServersConfirmationEntersTheCastOrTheChannelUnlessSomethingWeightierRuns) {
    auto& p = EnterWithMana();
    nolt::NET_SIS_skill answer;
    answer.dwSrcRoleID = kRoleId;
    answer.dwSkillID = kSlash;
    p.OnSyncSkillCast(answer);
    EXPECT_TRUE(p.IsInState(Code::cast));
    EXPECT_EQ(p.preCastAutoAttackSkill, nullptr);

    p.SetState(Code::idle);
    answer.dwSkillID = kBeam;
    EXPECT_TRUE(p.TryStartCast(answer));
    EXPECT_TRUE(p.IsInState(Code::spell));
    EXPECT_EQ(p.preCastAutoAttackSkill, &Skill(kBeam));

    p.SetState(Code::stall);
    EXPECT_FALSE(p.TryStartCast(answer));
    EXPECT_TRUE(p.IsInState(Code::stall));
    p.SetState(Code::idle);
    nolt::NET_SIS_set_state dead;
    dead.eState = Constants::ES_Dead;
    p.OnRemoteStateChanged(dead);
    EXPECT_FALSE(p.TryStartCast(answer));
    EXPECT_TRUE(p.IsInState(Code::idle));
}

TEST_F(CPlayerEntityCastTest, StandingRenewsAMissingBuffAndPetAndPassesOverSkillsTheTableLacks) {
    auto& p = EnterWithMana();
    Learn({{kUnknown, 1}, {kWard, 1}, {kCallCub, 1}});
    Frames();
    EXPECT_THAT(Requested(), ElementsAre(kWard * 100 + 1));
    EXPECT_EQ(p.playerSyncOpration.cast().dwTargetRoleID, kRoleId);

    // The buff arrives, and a pet is there: nothing more is wanted.
    p.AddBuff(Buff(7701));
    auto& cub = AddCreature(30, kCub, From({1, 0}), kRoleId);
    p.petList.emplace_back(&cub);
    Frames(8);
    EXPECT_THAT(Requested(), ElementsAre(kWard * 100 + 1));
    p.petList.clear();
    Frames();
    EXPECT_THAT(Requested(), ElementsAre(kWard * 100 + 1, kCallCub * 100 + 1));

    // Nothing goes while the skill cools down, or while the automatic fight may use none.
    p.preCastSkillTime.clear();
    p.petList.emplace_back(&cub);
    p.RemoveBuff(7701);
    CoolDown(kWard, 5);
    Frames(8);
    EXPECT_THAT(Requested(), testing::IsEmpty());
    DataCache::Instance().UpdateOpenAutoFightSkills({});
    Wait(5);
    Frames(8);
    EXPECT_THAT(Requested(), testing::IsEmpty());
}

TEST_F(CPlayerEntityCastTest, TheAutomaticFightTakesTheFirstSkillWhoseRuleHoldsAndACasterWaitsForItsAreaSkills) {
    auto& p = EnterWithMana();
    Learn({{100, 1}, {kMeteor, 1}, {kWhirl, 1}, {kMend, 1}, {kHex, 1}});
    auto& wolf = AddCreature(20, kWolf, From({3, 0}));
    p.SetCurrentTarget(&wolf, true);
    const auto select = [&] {
        SkillCastParam param{.isAutoFightCast = true};
        const SkillTmpl* st = p.SelectAutoFightSkill(param);
        return st ? st->id : 0;
    };
    // Alone the wolf is no crowd, and the player is healthy: the hex comes first of the rest.
    EXPECT_EQ(select(), kHex * 100 + 1);
    wolf.AddBuff(Buff(8801));
    EXPECT_EQ(select(), kMeteor * 100 + 1);
    AddCreature(21, kBoar, From({4, 1}));
    EXPECT_EQ(select(), kMeteor * 100 + 1);
    AddCreature(22, kBoar, From({5, 0}));
    EXPECT_EQ(select(), kWhirl * 100 + 1);
    p.SetPlayerRemoteAttribute(Constants::ERA_HP, 90);
    EXPECT_EQ(select(), kWhirl * 100 + 1);
    CoolDown(kWhirl, 5);
    EXPECT_EQ(select(), kMend * 100 + 1);

    // With its attacking skills only cooling down a caster waits; a warrior swings its normal attack.
    p.SetPlayerRemoteAttribute(Constants::ERA_HP, 150);
    CoolDown(kMeteor, 5);
    p.prof = 2;
    EXPECT_EQ(select(), 0);
    p.prof = 1;
    EXPECT_EQ(select(), kSlash);
    // Without any candidate cooling down everybody swings.
    Wait(5);
    p.prof = 2;
    p.SetCurrentTarget(nullptr, false);
    EXPECT_EQ(select(), kSlash);
}

TEST_F(CPlayerEntityCastTest, TheNormalAttackIsTheFirstLearnedSkillAndTheNextAttackTheLastReadyOne) {
    auto& p = EnterWithMana();
    EXPECT_EQ(CPlayerEntity::GetNormalAttackSkill(), nullptr);
    Learn({{kUnknown, 1}, {100, 1}});
    EXPECT_EQ(CPlayerEntity::GetNormalAttackSkill(), nullptr);
    Learn({{100, 1}, {101, 1}});
    EXPECT_EQ(CPlayerEntity::GetNormalAttackSkill(), &Skill(kSlash));
    EXPECT_EQ(p.GetSkillCastRange(Skill(kSlash)), 2);

    SkillShow::AddConfigsByJson(R"({"data": [{"id": 10001, "UseType": 1}, {"id": 10101, "UseType": 1},
        {"id": 10701, "UseType": 1}, {"id": 10801, "UseType": 1}, {"id": 29901, "UseType": 1}]})");
    // From the last: no row, no attack, no talisman; then the beam, until it cools down.
    Learn({{100, 1}, {108, 1}, {107, 1}, {101, 1}, {kUnknown, 1}});
    EXPECT_EQ(p.SeletNextAutoAttackSkill(), &Skill(kBeam));
    CoolDown(108, 1);
    EXPECT_EQ(p.SeletNextAutoAttackSkill(), &Skill(kSlash));
    TalismanInBag(7);
    EXPECT_EQ(p.SeletNextAutoAttackSkill(), &Skill(kCharmShot));
}

}  // namespace
}  // namespace game::test
