/*
 * Checks whom the player may attack and which unit becomes the current target. IsCanbeEnemyTarget
 * judges a single unit by the PK mode, guild, team and owner; the automatic choices search the
 * units around the player with such rules and add distance, a memory of recent picks, templates
 * and loot. TryAdjustSkillTarget then decides whether a skill keeps the current target or looks
 * for another. Guild and team data come from the shared DataCache, so a test sets them before it
 * asks.
 */
#include <optional>
#include <unordered_set>
#include <vector>

#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CombatFixture.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"

namespace game::test {
namespace {

using data::config::SkillTmpl;
using engine::Vec2;

class CPlayerEntityTargetsTest : public CombatFixture {
protected:
    // Sets only the fields that the target choice is tested with. In these tests a targetRule of 0
    // makes the skill hostile and 1 makes it friendly.
    static SkillTmpl Skill(std::int32_t skillTarget, std::int32_t targetRule, float attackRange) {
        SkillTmpl st;
        st.id = 100;
        st.skillTarget = skillTarget;
        st.targetRule = targetRule;
        st.attackRange = attackRange;
        return st;
    }

    // Reads the player's position at the moment of the call, so the player must have entered
    // first.
    Vec2 From(Vec2 offset) const { return player->Position() + offset; }
};

TEST_F(CPlayerEntityTargetsTest, WhoMayBeAttackedFollowsThePkModeTheOwnerAndTheKindOfUnit) {
    auto& p = Enter(CenterOf(10, 20));
    p.guildId = 5;
    p.teamId = 0;
    // The player's own guild is 5, so guild 6 is friendly only through this cached league id.
    DataCache::Instance().UpdatePlayerLeagueGuildId(6);
    auto& loner = AddRole(2, From({1, 0}));
    auto& guildmate = AddRole(3, From({1, 0}));
    guildmate.guildId = 5;
    auto& ally = AddRole(4, From({1, 0}));
    ally.guildId = 6;
    auto& stranger = AddRole(5, From({1, 0}));
    stranger.guildId = 9;
    stranger.teamId = 8;
    auto& grey = AddRole(6, From({1, 0}));
    grey.n64RoleState = Constants::ERS_IsGrayName;
    auto& wolf = AddCreature(20, kWolf, From({1, 0}));
    auto& ownPet = AddCreature(21, kCub, From({1, 0}), kRoleId);
    // The last argument is the owner's uid: 5 is the stranger above, whose guild, team and PK
    // value decide about the pet.
    auto& strangersPet = AddCreature(22, kCub, From({1, 0}), 5);
    auto& smith = AddCreature(23, kSmith, From({1, 0}));
    auto& chest = AddCreature(24, kChest, From({1, 0}));

    struct Case {
        std::int32_t pkMode;
        const CEntity* unit;
        bool enemy;
    };
    // The same unit changes sides with the mode. The stranger's pet follows its owner: it is an
    // enemy in the guild mode, as guild 9 is neither 5 nor 6, but not in the justice mode while
    // the owner is neither grey nor red.
    const std::vector<Case> cases = {
        {Constants::ERolePK_Peace, &stranger, false},
        {Constants::ERolePK_Peace, &strangersPet, false},
        {Constants::ERolePK_Guild, &loner, true},
        {Constants::ERolePK_Guild, &guildmate, false},
        {Constants::ERolePK_Guild, &ally, false},
        {Constants::ERolePK_Guild, &stranger, true},
        {Constants::ERolePK_Guild, &strangersPet, true},
        {Constants::ERolePK_All, &guildmate, true},
        // Two roles without a team are not enemies; a team against none is.
        {Constants::ERolePK_Team, &loner, false},
        {Constants::ERolePK_Team, &stranger, true},
        {Constants::ERolePK_Justice, &loner, false},
        {Constants::ERolePK_Justice, &grey, true},
        {Constants::ERolePK_Justice, &strangersPet, false},
    };
    for (const Case& c : cases) {
        p.pkMode = c.pkMode;
        EXPECT_EQ(p.IsCanbeEnemyTarget(*c.unit), c.enemy) << "mode " << c.pkMode << ", unit " << c.unit->uid;
    }
    // Walks through the mode values from peace to justice, because these answers must not depend
    // on the mode.
    for (std::int32_t mode = Constants::ERolePK_Peace; mode <= Constants::ERolePK_Justice; ++mode) {
        p.pkMode = mode;
        EXPECT_TRUE(p.IsCanbeEnemyTarget(wolf)) << mode;
        EXPECT_FALSE(p.IsCanbeEnemyTarget(ownPet)) << mode;
        EXPECT_FALSE(p.IsCanbeEnemyTarget(smith)) << mode;
        EXPECT_FALSE(p.IsCanbeEnemyTarget(chest)) << mode;
        EXPECT_FALSE(p.IsCanbeEnemyTarget(p)) << mode;
    }
    // A red owner makes its pet fair game in the justice mode.
    stranger.pkValue = config.redNamePKValue;
    p.pkMode = Constants::ERolePK_Justice;
    EXPECT_TRUE(p.IsCanbeEnemyTarget(strangersPet));
    // The cache is a singleton that outlives this test, so the league id is put back to 0.
    DataCache::Instance().UpdatePlayerLeagueGuildId(0);
}

TEST_F(CPlayerEntityTargetsTest, TheTeamListSaysWhoseIsAPetInTheTeamModeThoughItsOwnerIsOutOfView) {
    auto& p = Enter(CenterOf(10, 20));
    p.teamId = 7;
    p.pkMode = Constants::ERolePK_Team;
    // Neither owner, 8 nor 9, is added as a role, so only this list can tell the two pets apart.
    const std::int32_t team[] = {kRoleId, 8};
    DataCache::Instance().SetTeamMembers(team);
    auto& matesPet = AddCreature(20, kCub, From({1, 0}), 8);
    auto& strangersPet = AddCreature(21, kCub, From({1, 0}), 9);
    EXPECT_FALSE(p.IsCanbeEnemyTarget(matesPet));
    EXPECT_TRUE(p.IsCanbeEnemyTarget(strangersPet));
    // The player's own id is in the list and still does not count as a teammate.
    EXPECT_FALSE(p.IsMyTeammates(kRoleId));

    const std::int32_t alone[] = {kRoleId};
    // The new list replaces the old one, so role 8 is no longer a teammate and its pet becomes an
    // enemy.
    DataCache::Instance().SetTeamMembers(alone);
    EXPECT_TRUE(p.IsCanbeEnemyTarget(matesPet));
}

TEST_F(CPlayerEntityTargetsTest, TheNextTargetButtonWalksOutwardAndComesBackOnlyAfterTheInterval) {
    auto& p = Enter(CenterOf(10, 20));
    AddCreature(20, kWolf, From({3, 0}));
    AddCreature(21, kBoar, From({-1.5F, 0}));
    // One unit beyond the search area, so this wolf is never picked. The smith and the ore are the
    // nearest units but no enemies.
    AddCreature(22, kWolf, From({config.autoLockTargetArea + 1, 0}));
    AddCreature(23, kSmith, From({0.5F, 0}));
    AddCreature(24, kOre, From({0.5F, 0}));

    // Gives the uid of the pick, or nothing when the search fails. The 5 is how long a picked unit
    // is passed over.
    const auto next = [&] {
        const bool found = p.TryAutoSelectNextEnemyTarget(5, false);
        return found ? std::optional(p.currentTarget()->uid) : std::nullopt;
    };
    EXPECT_EQ(next(), 21);
    EXPECT_FALSE(p.isAutoSelectCurrentTarget());
    Wait(1);
    EXPECT_EQ(next(), 20);
    Wait(1);
    // Both enemies in reach were picked less than 5 ago. The search fails and leaves the current
    // target as it was.
    EXPECT_EQ(next(), std::nullopt);
    EXPECT_EQ(p.currentTarget()->uid, 20);
    // The boar was picked 1 + 1 + 3 = 5 ago and is free again, while the wolf was picked only 4
    // ago.
    Wait(3);
    EXPECT_EQ(next(), 21);
    // Without a memory the nearest wins every time.
    EXPECT_TRUE(p.TryAutoSelectNextEnemyTarget(0, false));
    EXPECT_EQ(p.currentTarget()->uid, 21);
}

TEST_F(CPlayerEntityTargetsTest, AnEnemyRoleComesBeforeANearerCreature) {
    auto& p = Enter(CenterOf(10, 20));
    p.pkMode = Constants::ERolePK_All;
    AddCreature(20, kWolf, From({1, 0}));
    // At a distance of 4 against the wolf's 1, the role wins by its kind. In the peace mode it is
    // no enemy, and the wolf is taken.
    AddRole(2, From({4, 0}));
    ASSERT_TRUE(p.TryAutoSelectNextEnemyTarget(0, false));
    EXPECT_EQ(p.currentTarget()->uid, 2);
    p.pkMode = Constants::ERolePK_Peace;
    ASSERT_TRUE(p.TryAutoSelectNextEnemyTarget(0, false));
    EXPECT_EQ(p.currentTarget()->uid, 20);
}

TEST_F(CPlayerEntityTargetsTest, TheAutomaticLogicsChoiceKeepsToItsTemplatesItsLootAndOrdinaryMonsters) {
    auto& p = Enter(CenterOf(10, 20));
    auto& wolf = AddCreature(20, kWolf, From({1, 0}));
    AddCreature(21, kBoar, From({2, 0}));
    auto& strangersPet = AddCreature(22, kCub, From({0.5F, 0}), 5);
    strangersPet.pkValue = 0;

    const std::unordered_set<std::int32_t> boars{kBoar};
    // The pet at 0.5 and the wolf at 1 are nearer, but the set lets only boars through. A null set
    // in the next call means no restriction, so the nearest unit, the pet, wins.
    ASSERT_TRUE(p.TryAutoSelectNextMonsterEnemyTarget(0, &boars, false, false));
    EXPECT_EQ(p.currentTarget()->uid, 21);
    ASSERT_TRUE(p.TryAutoSelectNextMonsterEnemyTarget(0, nullptr, false, false));
    EXPECT_EQ(p.currentTarget()->uid, 22);
    // The pet is no ordinary monster, and the wolf's loot goes to somebody else.
    wolf.lootBelong = 77;
    ASSERT_TRUE(p.TryAutoSelectNextMonsterEnemyTarget(0, nullptr, true, true));
    EXPECT_EQ(p.currentTarget()->uid, 21);
    EXPECT_TRUE(p.IsCurrentTargetIsEnemy());
    // The pet can be picked by the unrestricted search above, yet this stricter question answers
    // no for it.
    p.SetCurrentTarget(&strangersPet, false);
    EXPECT_FALSE(p.IsCurrentTargetIsEnemy());
}

TEST_F(CPlayerEntityTargetsTest, ASkillButtonReplacesAWanderedOffOrDeadTargetButKeepsAClickedOne) {
    auto& p = Enter(CenterOf(10, 20));
    auto& far = AddCreature(20, kWolf, From({9, 0}));
    AddCreature(21, kBoar, From({4, 0}));
    const SkillTmpl hostile = Skill(Constants::kSkillSelectTargetTypeNormal, 0, 2);

    // The second argument tells whether the target was picked automatically. At a distance of 9
    // such a target gives way to the boar at 4; the same wolf set with false is kept.
    p.SetCurrentTarget(&far, true);
    p.TryAdjustSkillTarget(hostile);
    EXPECT_EQ(p.currentTarget()->uid, 21);
    EXPECT_TRUE(p.isAutoSelectCurrentTarget());

    p.SetCurrentTarget(&far, false);
    p.TryAdjustSkillTarget(hostile);
    EXPECT_EQ(p.currentTarget(), &far);

    // Death outweighs the player's own choice, so even a clicked target is replaced.
    far.dwState = Constants::ES_Dead;
    p.TryAdjustSkillTarget(hostile);
    EXPECT_EQ(p.currentTarget()->uid, 21);

    // A hostile skill never keeps the player itself, and a friendly one picks it.
    p.SetCurrentTarget(&p, false);
    p.TryAdjustSkillTarget(hostile);
    EXPECT_EQ(p.currentTarget()->uid, 21);
    p.SetCurrentTarget(nullptr, false);
    p.TryAdjustSkillTarget(Skill(Constants::kSkillSelectTargetTypeNormal, 1, 2));
    EXPECT_EQ(p.currentTarget(), &p);
    // A skill on oneself looks for nobody.
    p.SetCurrentTarget(nullptr, false);
    p.TryAdjustSkillTarget(Skill(Constants::kSkillSelectTargetTypeSelf, 0, 2));
    EXPECT_EQ(p.currentTarget(), nullptr);
    // An area skill looks only within its own reach.
    p.TryAdjustSkillTarget(Skill(Constants::kSkillSelectTargetTypePosition, 0, 3));
    EXPECT_EQ(p.currentTarget(), nullptr);

    // The panel never shows the player itself.
    EXPECT_EQ(ui.panelShown, (std::vector<std::int32_t>{0, 20, 0, 21, 20, 21, 0, 0, 21, 0, 0, 0}));
}

TEST_F(CPlayerEntityTargetsTest, AHostileSkillPassesOverAChosenChestOrNpcToTheNearestEnemy) {
    auto& p = Enter(CenterOf(10, 20));
    AddCreature(20, kWolf, From({3, 0}));
    const SkillTmpl hostile = Skill(Constants::kSkillSelectTargetTypeNormal, 0, 2);
    // The list is built once before the first pass, so the chest and the smith both stand there in
    // both passes.
    for (CEntity* chosen : {&AddCreature(21, kChest, From({1, 0})), &AddCreature(22, kSmith, From({1, 0}))}) {
        p.SetCurrentTarget(chosen, false);
        EXPECT_FALSE(p.IsCurrentTargetIsEnemy()) << chosen->uid;
        p.TryAdjustSkillTarget(hostile);
        EXPECT_EQ(p.currentTarget()->uid, 20) << chosen->uid;
        // A friendly skill keeps it.
        p.SetCurrentTarget(chosen, false);
        p.TryAdjustSkillTarget(Skill(Constants::kSkillSelectTargetTypeNormal, 1, 2));
        EXPECT_EQ(p.currentTarget(), chosen);
    }
}

TEST_F(CPlayerEntityTargetsTest, ReachIsMeasuredBetweenTheBodiesEdges) {
    auto& p = Enter(CenterOf(10, 20));
    // The wolf's radius grows with its scale to 0.25 * 2 = 0.5. The gap is 3 - 0.5 - 0.5 = 2, and
    // a range of exactly 2 still reaches.
    p.bodyRadius = 0.5F;
    auto& wolf = AddCreature(20, kWolf, From({3, 0}));
    wolf.bodyRadius = 0.25F;
    wolf.SetBodyScale(2);
    // 3 apart, 1 of it taken by the two bodies.
    EXPECT_FALSE(p.IsOutOfSkillAreaRange(Skill(0, 0, 2), wolf));
    EXPECT_TRUE(p.IsOutOfSkillAreaRange(Skill(0, 0, 1.9F), wolf));
    EXPECT_TRUE(p.IsUnitInAreaRange(2, wolf));
    EXPECT_FALSE(p.IsUnitInAreaRange(1.9F, wolf));
    // IsInArea ignores the bodies and compares the centres: 2.9 is too little for a distance of 3,
    // though the gap is only 2. A null unit is in no area.
    EXPECT_TRUE(p.IsInArea(&wolf, 3.01F));
    EXPECT_FALSE(p.IsInArea(&wolf, 2.9F));
    EXPECT_FALSE(p.IsInArea(nullptr, 100));
}

}  // namespace
}  // namespace game::test
