#include <map>
#include <vector>

#include "engine/base/Clock.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CombatFixture.h"
#include "gameCore/actors/logic/AutoAttack.h"
#include "gameCore/actors/logic/MoveCast.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/skill/Skills.h"

namespace game::test {
namespace {

using data::config::SkillTmpl;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using Code = CPlayerEntity::StateCode;

// Skill templates: skill id × 100 + level. The first learned is the normal attack.
constexpr std::int32_t kSlash = 10001;   // the normal attack, at arm's length
constexpr std::int32_t kBolt = 10101;    // from afar, attacking on by itself
constexpr std::int32_t kPierce = 10201;  // attacking on, with normal attacks in between; dear in mana
constexpr std::int32_t kNova = 10301;    // around oneself, once
constexpr std::int32_t kJab = 10401;     // at arm's length, once
constexpr std::int32_t kMend = 10501;    // on a friend
constexpr std::int32_t kShout = 10601;   // on anybody
constexpr std::int32_t kOmen = 10701;    // an aim that no rule knows

constexpr std::string_view kSkills = R"({"data": [
    {"id": 10001, "skillTarget": 0, "targetRule": 0, "attackRange": 1.5, "action": 2, "autoAttackType": 2},
    {"id": 10101, "skillTarget": 0, "targetRule": 0, "attackRange": 6, "action": 3, "autoAttackType": 1},
    {"id": 10201, "skillTarget": 0, "targetRule": 0, "attackRange": 4, "action": 2, "autoAttackType": 2, "MP": 30},
    {"id": 10301, "skillTarget": 1, "targetRule": 0, "action": 3},
    {"id": 10401, "skillTarget": 0, "targetRule": 0, "attackRange": 1.5, "action": 2},
    {"id": 10501, "skillTarget": 0, "targetRule": 1, "attackRange": 5, "autoAttackType": 1},
    {"id": 10601, "skillTarget": 0, "targetRule": 2, "attackRange": 5, "autoAttackType": 1},
    {"id": 10701, "skillTarget": 0, "targetRule": 3, "attackRange": 5, "autoAttackType": 1}
]})";

class AutoAttackTest : public CombatFixture {
protected:
    AutoAttackTest() {
        SkillTmpl::ClearConfigs();
        SkillTmpl::AddConfigsByJson(kSkills);
    }
    ~AutoAttackTest() override { SkillTmpl::ClearConfigs(); }

    static const SkillTmpl* Skill(std::int32_t id) { return SkillTmpl::Find(id); }

    /// The player at (10, 20) with 20 mana, knowing the skills of these ids.
    CPlayerEntity& EnterKnowing(const std::vector<std::int32_t>& skillIds) {
        nolt::NET_SIS_get_role_init_state_skill known;
        for (const std::int32_t id : skillIds) known.Skill.push_back({.dwID = id, .nLevel = 1});
        DataCache::Instance().InitPlayerRoleSkillList(known);
        auto& p = Enter(CenterOf(10, 20));
        p.SetPlayerRemoteAttribute(Constants::ERA_MP, 20);
        return p;
    }

    Vec2 From(Vec2 offset) const { return player->Position() + offset; }

    /// The player's frames on the real clock; the casts that leave the outbox are noted in `sent`.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Clock::Instance().BeginFrame();
            player->OnPlayerActorUpdate(kDt);
            for (const auto& [id, at] : player->preCastSkillTime) {
                auto [seen, isNew] = lastSent.try_emplace(id, at);
                if (isNew || seen->second != at) sent.push_back(id);
                seen->second = at;
            }
        }
    }

    static void Kill(CEntity& unit) { unit.dwState |= Constants::ES_Dead; }

    std::vector<std::int32_t> sent;

private:
    std::map<std::int32_t, float> lastSent;
};

TEST_F(AutoAttackTest, ASkillAfterItsCastChoosesBetweenAttackingOnAndCastingOnceByItsRules) {
    auto& p = EnterKnowing({100});
    auto& wolf = AddCreature(20, kWolf, From({3, 0}));
    p.SetCurrentTarget(&wolf, false);
    struct Case {
        std::int32_t skill;
        const CPlayerEntity::LogicState* expected;
    };
    p.StartAutoAttackCurrentTarget(Skill(kBolt));
    p.StartMoveCastCurrentTarget(Skill(kJab));
    const CPlayerEntity::LogicState* attack = p.autoAttack();
    const CPlayerEntity::LogicState* moveCast = p.moveCast();
    const std::vector<Case> cases = {
        {kBolt, attack},   {kPierce, attack},  {kJab, moveCast}, {kNova, moveCast},
        {kMend, moveCast}, {kShout, moveCast}, {kOmen, nullptr}, {99901, nullptr},
    };
    for (const Case& c : cases) {
        p.StopLogicState();
        p.StartAutoCastLogicState(Skill(c.skill));
        EXPECT_EQ(p.CurrentLogicState(), c.expected) << c.skill;
    }
    // Without its row the chosen skill attacks nothing.
    p.StopLogicState();
    p.StartAutoAttackCurrentTarget(nullptr);
    p.StartMoveCastCurrentTarget(nullptr);
    EXPECT_EQ(p.CurrentLogicState(), nullptr);
}

TEST_F(AutoAttackTest, AClickedUnitIsChasedAndStruckUntilItDiesAndOneThatVanishesEndsItToo) {
    auto& p = EnterKnowing({100, 101});
    auto& wolf = AddCreature(20, kWolf, From({5, 0}));
    p.StartAutoAttackTarget(&wolf);
    EXPECT_EQ(p.currentTarget(), &wolf);
    ASSERT_NE(p.autoAttack(), nullptr);
    ASSERT_EQ(p.CurrentLogicState(), p.autoAttack());
    // Nothing cast an attacking skill yet: the normal attack it is.
    EXPECT_EQ(p.autoAttack()->useSkill(), Skill(kSlash));
    Tick();
    EXPECT_TRUE(p.IsInState(Code::moveTo));
    for (int frame = 0; frame < 200 && sent.empty(); ++frame) Tick();
    ASSERT_THAT(sent, ElementsAre(kSlash));
    EXPECT_FALSE(p.IsOutOfSkillAreaRange(*Skill(kSlash), wolf));
    // It strikes again after each global cooldown.
    Tick(150);
    EXPECT_THAT(sent, testing::AllOf(testing::SizeIs(testing::Ge(3U)), testing::Each(kSlash)));

    Kill(wolf);
    Tick();
    EXPECT_EQ(p.CurrentLogicState(), nullptr);

    auto& boar = AddCreature(21, kBoar, From({1, 0}));
    p.StartAutoAttackTarget(&boar);
    scene->RemoveUnit(21);
    RunFrames();
    Tick();
    EXPECT_EQ(p.CurrentLogicState(), nullptr);
}

TEST_F(AutoAttackTest, APlayerWhoMayNotMoveDoesNotChaseTheTarget) {
    auto& p = EnterKnowing({100});
    auto& wolf = AddCreature(20, kWolf, From({5, 0}));
    nolt::NET_SIS_set_state dizzy;
    dizzy.eState = Constants::ES_Dizzy;
    p.OnRemoteStateChanged(dizzy);
    const Vec2 at = p.Position();
    p.StartAutoAttackTarget(&wolf);
    Tick(30);
    EXPECT_TRUE(p.IsInState(Code::idle));
    EXPECT_EQ(p.Position(), at);
    EXPECT_EQ(p.CurrentLogicState(), p.autoAttack());

    p.OnRemoteStateChanged({});
    Tick();
    EXPECT_TRUE(p.IsInState(Code::moveTo));
}

TEST_F(AutoAttackTest, NormalAttacksFillTheWaitOfTheSkillButOnlyFromWithinItsRange) {
    auto& p = EnterKnowing({100, 102});
    auto& wolf = AddCreature(20, kWolf, From({7, 0}));
    p.SetCurrentTarget(&wolf, false);
    // Too little mana for the skill: it is not ready.
    p.StartAutoAttackCurrentTarget(Skill(kPierce));
    EXPECT_TRUE(p.autoAttack()->isCanInsertNormalAttack());
    for (int frame = 0; frame < 200 && sent.empty(); ++frame) Tick();
    ASSERT_THAT(sent, ElementsAre(kSlash));
    // It walked only into the skill's reach, not into the normal attack's.
    EXPECT_FALSE(p.IsOutOfSkillAreaRange(*Skill(kPierce), wolf));
    EXPECT_TRUE(p.IsOutOfSkillAreaRange(*Skill(kSlash), wolf));
    // During the global cooldown it closes in to the normal attack's reach.
    Tick(64);
    EXPECT_FALSE(p.IsOutOfSkillAreaRange(*Skill(kSlash), wolf));

    // With the mana it casts the skill itself.
    p.SetPlayerRemoteAttribute(Constants::ERA_MP, 50);
    Tick(80);
    EXPECT_EQ(sent.back(), kPierce);
}

TEST_F(AutoAttackTest, WithoutARowForTheNormalAttackNoneIsCastInBetween) {
    // The first skill learned, the normal attack, has no row.
    auto& p = EnterKnowing({999, 102});
    auto& wolf = AddCreature(20, kWolf, From({3, 0}));
    p.StartAutoAttackTarget(&wolf);
    EXPECT_EQ(p.currentTarget(), &wolf);
    EXPECT_EQ(p.CurrentLogicState(), nullptr);

    p.StartAutoAttackCurrentTarget(Skill(kPierce));
    EXPECT_EQ(p.autoAttack()->normalAttackSkill(), nullptr);
    Tick(64);
    EXPECT_THAT(sent, IsEmpty());
    p.SetPlayerRemoteAttribute(Constants::ERA_MP, 50);
    Tick(16);
    EXPECT_THAT(sent, ElementsAre(kPierce));
}

TEST_F(AutoAttackTest, ASkillPressedDuringACastIsCastOnceOrForgottenWhenTheTargetIsOutOfItsReach) {
    auto& p = EnterKnowing({100, 101});
    auto& wolf = AddCreature(20, kWolf, From({3, 0}));
    p.SetCurrentTarget(&wolf, false);
    p.StartAutoAttackCurrentTarget(Skill(kBolt));
    // The server's confirmation of a cast puts the player into the cast, which locks the logic until it ends.
    const auto lock = [&] {
        nolt::NET_SIS_skill confirmed;
        confirmed.dwSrcRoleID = kRoleId;
        confirmed.dwSkillID = kBolt;
        p.OnSyncSkillCast(confirmed);
        ASSERT_TRUE(p.IsInState(Code::cast));
    };
    const auto unlock = [&] {
        for (int frame = 0; frame < 200 && !p.IsInState(Code::idle); ++frame) Tick();
        ASSERT_TRUE(p.IsInState(Code::idle));
    };

    // While the logic is locked the pressed skill waits; afterwards it goes once, then the automatic skill again.
    lock();
    ui.Press(*Skill(kNova));
    Tick();
    EXPECT_EQ(p.autoAttack()->nextUseOnceSkill(), Skill(kNova));
    EXPECT_EQ(ui.castSkill, nullptr);
    unlock();
    Tick(90);
    EXPECT_THAT(sent, ElementsAre(kNova, kBolt));
    EXPECT_EQ(p.autoAttack()->nextUseOnceSkill(), nullptr);

    // A pressed skill that cannot reach the target starts the walk to it and is dropped.
    lock();
    ui.Press(*Skill(kJab));
    Tick();
    ASSERT_EQ(p.autoAttack()->nextUseOnceSkill(), Skill(kJab));
    bool walked = false;
    for (int frame = 0; frame < 200 && p.autoAttack()->nextUseOnceSkill(); ++frame) {
        Tick();
        walked = walked || p.IsInState(Code::moveTo);
    }
    EXPECT_EQ(p.autoAttack()->nextUseOnceSkill(), nullptr);
    EXPECT_TRUE(walked);
    Tick(64);
    EXPECT_THAT(sent, testing::Not(testing::Contains(kJab)));

    // A pressed skill that attacks on by itself becomes the automatic skill.
    lock();
    ui.Press(*Skill(kPierce));
    Tick();
    EXPECT_EQ(p.autoAttack()->useSkill(), Skill(kPierce));
    EXPECT_EQ(p.autoAttack()->nextUseOnceSkill(), nullptr);
}

TEST_F(AutoAttackTest, MoveAndCastWalksIntoReachCastsOnceAndEnds) {
    auto& p = EnterKnowing({100});
    auto& wolf = AddCreature(20, kWolf, From({5, 0}));
    p.SetCurrentTarget(&wolf, false);
    p.StartMoveCastCurrentTarget(Skill(kJab));
    for (int frame = 0; frame < 200 && p.CurrentLogicState(); ++frame) Tick();
    EXPECT_EQ(p.CurrentLogicState(), nullptr);
    Tick(16);
    EXPECT_THAT(sent, ElementsAre(kJab));
    EXPECT_FALSE(p.IsOutOfSkillAreaRange(*Skill(kJab), wolf));

    // A locking state, or a dead target, ends it at once.
    p.StartMoveCastCurrentTarget(Skill(kJab));
    ASSERT_TRUE(p.TryStartMoveMoment(From({0, -4})));
    Tick();
    EXPECT_EQ(p.CurrentLogicState(), nullptr);
    p.SetState(Code::idle);
    Kill(wolf);
    p.StartMoveCastCurrentTarget(Skill(kJab));
    Tick();
    EXPECT_EQ(p.CurrentLogicState(), nullptr);
}

}  // namespace
}  // namespace game::test
