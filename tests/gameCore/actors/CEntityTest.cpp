/*
 * Checks what a unit keeps, shows and passes on: attributes, body and collider, head label, buffs,
 * hit numbers, taps, map marks and its place on the ground. AddRole and AddCreature initialise a
 * unit directly, while the Enter methods send a server record through the scene and fetch the unit
 * by its id, as tests need where units look each other up. Changes come in through RemoteSync or
 * the setters, and label changes reach the text at the next OnSceneUpdate. Templates, DataPool,
 * DataCache and the installed interface are global, so the fixture sets them up anew for each
 * test.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/support/WorldTest.h"
#include "engine/text/WorldText.h"
#include "gameConfigs/BuffTmpl.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameConfigs/RoleTitle.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CEntityPool.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/actors/behaviours/BehaviourIdle.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/support/QuietWorldUI.h"
#include "gameCore/world/GameEffectManager.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameSceneFrameUpdatedData.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameCore/world/HeadText.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/combat/Death.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/title/Titles.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "gameProtocal/world/RemoteUnits.h"

namespace game {
namespace {

using BattleNum = GameWorldUI::BattleNum;
using data::config::BuffTmpl;
using data::config::MonsterTmpl;
using data::config::RoleTitle;
using testing::ElementsAre;
using testing::Pair;

constexpr std::int32_t kGoblin = 2001;
constexpr std::int32_t kElder = 3001;
constexpr std::int32_t kChest = 4001;

constexpr std::int32_t kPlayerId = 5000;

// The name colour is a plain number: 41215 is 0x00A0FF, which the labels below show as #00A0FF.
// The types tell the three apart: 1 is fought, 2 is only chosen by a tap, and 3 opens a dialog.
constexpr std::string_view kMonsters = R"({"data": [
    {"id": 2001, "name": "Goblin", "type": 1, "type2": 1, "modelId": 5001, "isNameShow": 1, "nameColour": 41215},
    {"id": 3001, "name": "Elder Rowan", "type": 3, "type2": 1, "modelId": 6001, "isNameShow": 1, "npcAudio": [7]},
    {"id": 4001, "name": "Chest", "type": 2, "type2": 1, "modelId": 7001}
]})";
constexpr std::string_view kTitles = R"({"data": [
    {"id": 1, "name": "Hero", "posShow": 3, "priorityShow": 1},
    {"id": 2, "name": "Slayer", "posShow": 1, "priorityShow": 1},
    {"id": 3, "name": "Warden", "posShow": 2, "priorityShow": 1},
    {"id": 4, "name": "Knight", "posShow": 1, "priorityShow": 1}
]})";
/// A poison that greys the body, and a shield without a look; 901 has no template.
constexpr std::string_view kBuffs = R"({"data": [
    {"id": 50101, "buffSpecialEffect": 4, "buffEndEffectId": 11},
    {"id": 50201}
]})";
// The hit test names this skill in dwMisc, and its DemageType makes a miss count as a magic one.
constexpr std::string_view kSkills = R"({"data": [{"id": 100101, "action": 2, "DemageType": 2}]})";

/// The interface, as far as units talk to it.
class RecordingUI : public ::test::QuietWorldUI {
public:
    // Keeps kind and amount in the order of the calls, as the order is part of what the hit test
    // checks. Side and place are dropped.
    void ShowBattleNum(BattleNum kind, bool /*isFriend*/, std::int32_t amount, engine::Vec2 /*at*/) override {
        numbers.emplace_back(kind, amount);
    }
    // Whatever view is opened, the NPC dialog counts as open from then on. Nothing here closes it
    // again, so the next tap on an NPC finds it open.
    void OpenView(std::string_view viewNameAndParam) override {
        opened.emplace_back(viewNameAndParam);
        isNpcDialogOpen = true;
    }
    bool IsViewOpened(std::string_view viewName) const override {
        return isNpcDialogOpen && viewName == "NpcDialogView";
    }
    void ResetNpcDialog(std::int32_t npcId) override { resetNpcs.push_back(npcId); }

    std::vector<std::pair<BattleNum, std::int32_t>> numbers;
    std::vector<std::string> opened;
    std::vector<std::int32_t> resetNpcs;
    bool isNpcDialogOpen = false;
};

class CEntityTest : public test::WorldTest {
protected:
    CEntityTest() {
        MonsterTmpl::AddConfigsByJson(kMonsters);
        RoleTitle::AddConfigsByJson(kTitles);
        BuffTmpl::AddConfigsByJson(kBuffs);
        data::config::SkillTmpl::AddConfigsByJson(kSkills);
        // Names, guilds and team data live in these two singletons, so an earlier test's entries
        // would otherwise turn up in this one's labels.
        DataPool::ClearInstance();
        DataCache::ClearInstance();
        // Head labels are taken from this pool, so it has to be there before the first unit is
        // initialised.
        AddRoot("gamestatic").AddComponent<HeadTextPool>();
        GameWorldUI::Install(ui);
    }

    ~CEntityTest() override {
        // No figure is shipped here.
        for (const std::string& error : TakeErrors()) {
            // Failed loads of figures are expected and passed over; any other error that a test
            // has not taken itself makes it fail.
            if (!error.starts_with("load units/")) ADD_FAILURE() << error;
        }
        GameWorldUI::Install(nullptr);
        MonsterTmpl::ClearConfigs();
        RoleTitle::ClearConfigs();
        BuffTmpl::ClearConfigs();
        data::config::SkillTmpl::ClearConfigs();
    }

    // A bare unit: no id, template or name, for tests that need only its fields and its body.
    CEntity& AddUnit() { return scene.GetNode().AddChild("unit").AddComponent<CEntity>(); }

    CEntity& AddRole(const nolt::tagRemoteRoleData& data) {
        CEntity& unit = AddUnit();
        unit.InitRole(scene, data);
        return unit;
    }

    CEntity& AddCreature(std::int32_t tmplId, std::int32_t uid = 7) {
        nolt::tagRemoteCreatureData data;
        data.dwID = uid;
        data.dw_data_id = tmplId;
        CEntity& unit = AddUnit();
        // The template is dereferenced unchecked, so tmplId has to be one of kMonsters. The
        // default uid is the same for each call; give another one where two creatures must be told
        // apart.
        unit.InitMonster(scene, data, *MonsterTmpl::Find(tmplId));
        return unit;
    }

    static nolt::tagRemoteRoleData Role(std::int32_t uid) {
        nolt::tagRemoteRoleData data;
        data.dwID = uid;
        // The sex shows in the spouse line of the name: a man is labelled as the husband of the
        // spouse.
        data.Avatar.bySex = Constants::ES_Man;
        data.nAtt = {1000, 400};
        return data;
    }

    /// Units that enter the view, as the server sends them.
    CEntity& Enter(const nolt::tagRemoteRoleData& data) {
        nolt::NET_SIS_get_remote_role_state message;
        message.RoleData = data;
        scene.AddUnit(message);
        // The scene makes the unit, so it is fetched by id. It is dereferenced at once, and a
        // record that the scene turned down would crash here.
        return *scene.GetUnit(data.dwID);
    }

    CEntity& Enter(std::int32_t uid, std::int32_t tmplId, std::int32_t host = 0) {
        nolt::NET_SIS_get_remote_creature_state message;
        message.CreatureData.dwID = uid;
        message.CreatureData.dw_data_id = tmplId;
        // The host makes the creature a pet of that unit; 0 leaves it wild.
        message.CreatureData.dwTargetID = host;
        scene.AddUnit(message);
        return *scene.GetUnit(uid);
    }

    CPlayerEntity& EnterPlayer(std::int32_t team = 0) {
        nolt::NET_SIS_goto_new_map map;
        map.dwMapID = 1;
        // TryAddPlayerActor takes no arguments: the map and the role's attributes have to be in
        // DataCache before it is called.
        DataCache::Instance().SetGoToNewMapData(map);
        nolt::NET_SIS_get_role_init_state_att att;
        att.dwRoleId = kPlayerId;
        att.dwTeamId = team;
        att.nAtt.assign(120, 0);
        DataCache::Instance().InitPlayerRoleAttData(att);
        EXPECT_TRUE(scene.TryAddPlayerActor());
        return *scene.playerActor();
    }

    static nolt::tagBuffMsgInfo Buff(std::int32_t tmplId, std::int32_t secondsLeft) {
        nolt::tagBuffMsgInfo buff;
        buff.dwSrcRoleId = 1;
        buff.dwBuffTypeID = tmplId;
        buff.nPersistTimeLeft = secondsLeft;
        return buff;
    }

    /// A map four cells of 64 by 32 pixels wide, with the cells' block values by index, column + row × 4.
    void OpenMap(std::int32_t rows, std::vector<std::uint8_t> blockData) {
        auto& grid = AddRoot("grid").AddComponent<GameTilemap>();
        // blockData must hold 4 × rows values. The grid is filled completely before the scene is
        // given it.
        grid.colsCount = 4;
        grid.rowsCount = rows;
        grid.tileWidth = 64;
        grid.tileHeight = 32;
        grid.blockData = std::move(blockData);
        scene.InitTileMap(&grid);
    }

    static std::string LabelText(const CEntity& unit) {
        // A unit may have no label yet, or a label without its text; both read as an empty string,
        // so a test fails on the comparison instead of crashing.
        return unit.HeadInfo() && unit.HeadInfo()->Text() ? unit.HeadInfo()->Text()->Text() : std::string();
    }

    // Both this and the scene are member initialisers, so they exist when the constructor body
    // installs the interface.
    std::shared_ptr<RecordingUI> ui = std::make_shared<RecordingUI>();
    GameScene& scene = AddRoot("map").AddComponent<GameScene>();
    GameSceneFrameUpdatedData frame;
};

TEST_F(CEntityTest, AttributesOfOtherUnitsFollowTheirOwnNumbering) {
    CEntity& unit = AddUnit();
    struct Case {
        std::int32_t id;
        std::int32_t value;
    };
    // Speeds come in ten-thousandths: 25000 becomes 2.5 and 5000 becomes 0.5. The hp share is 50 /
    // 200 = 0.25. Ids 4 and 8 are sent too, but nothing is expected of them.
    for (const Case c : {Case{0, 200}, Case{1, 50}, Case{2, 0}, Case{3, 10}, Case{5, 25000}, Case{19, 5000},
                         Case{4, 99}, Case{8, 77}}) {
        unit.SetRemoteAttribute(c.id, c.value);
    }
    EXPECT_EQ(unit.hpMax, 200);
    EXPECT_EQ(unit.hp, 50);
    EXPECT_FLOAT_EQ(unit.hpPercent, 0.25F);
    // A maximum of 0 gives an empty bar, never NaN.
    EXPECT_EQ(unit.mpPercent, 0);
    EXPECT_FLOAT_EQ(unit.moveSpeed, 2.5F);
    EXPECT_FLOAT_EQ(unit.attackAcceleration, 0.5F);
}

TEST_F(CEntityTest, TemplateBodyWithoutSizesGetsTheDefaultColliderStandingOnTheUnit) {
    CEntity& unit = AddUnit();
    // A size and a collider exist before the template is applied, so the defaults must replace old
    // values and resize a live collider, not merely fill in a new one.
    unit.SetBodySize(2, 1);
    unit.EnableCollider();
    unit.SetBodySize(MonsterTmpl{});
    ASSERT_NE(unit.Collider(), nullptr);
    EXPECT_FLOAT_EQ(unit.bodyHeight, 1);
    EXPECT_FLOAT_EQ(unit.bodyRadius, 0.3F);
    // The width is twice the radius, 2 × 0.3. The offset is half the height, which puts the lower
    // edge of the box at the unit's feet.
    EXPECT_FLOAT_EQ(unit.Collider()->Size().x, 0.6F);
    EXPECT_FLOAT_EQ(unit.Collider()->Size().y, 1);
    EXPECT_FLOAT_EQ(unit.Collider()->Offset().y, 0.5F);
    // A scale of 0 or less would make the body vanish or flip it, so it counts as 1.
    for (const float bad : {0.0F, -1.0F}) {
        unit.SetBodyScale(bad);
        EXPECT_EQ(unit.Scale(), engine::Vec2(1));
    }
}

TEST_F(CEntityTest, HeadLabelRidesOverTheBarAtTheHeightOfTheBody) {
    CEntity& unit = AddUnit();
    // Heights are measured from the feet, so the results do not depend on where the unit stands.
    const auto heights = [&] {
        const float feet = unit.Position().y;
        return std::pair(unit.GetHeadInfoPosition().y - feet, unit.GetHpBarPosition().y - feet);
    };
    unit.SetBodySize(0.55F, 0.3F);
    const auto [figureLabel, figureBar] = heights();
    // A goblin's small body brings its name down with its bar, and a scaled one takes both up.
    unit.SetBodySize(0.3F, 0.2F);
    const auto [goblinLabel, goblinBar] = heights();
    // The label sits a fixed distance above the body, so it drops by the difference of the body
    // heights: 0.55 - 0.3 = 0.25.
    EXPECT_FLOAT_EQ(figureLabel - goblinLabel, 0.25F);
    EXPECT_GT(goblinLabel, goblinBar);
    EXPECT_GE(goblinBar, 0.3F);
    unit.SetBodyScale(2);
    const auto [scaledLabel, scaledBar] = heights();
    // At scale 2 the body of 0.3 is 0.6 high. Label and bar both rise by the 0.3 gained; the gap
    // between them is not scaled.
    EXPECT_FLOAT_EQ(scaledLabel - goblinLabel, 0.3F);
    EXPECT_FLOAT_EQ(scaledBar - goblinBar, 0.3F);
    EXPECT_LT(figureLabel - figureBar, 0.1F);
}

TEST_F(CEntityTest, PoolHandsOutItsLastUnitAndThenNothing) {
    CEntity& unit = AddUnit();
    engine::Node& mount = AddRoot("units");
    // Pick hangs the unit under the node it is given. On an empty pool it returns null and makes
    // no unit, so the caller has to be ready to create one. The second Pick relies on no other
    // unit having been left in the pool.
    CEntityPool::Instance().Put(unit);
    EXPECT_EQ(CEntityPool::Instance().Pick(mount), &unit);
    EXPECT_EQ(unit.GetNode().Parent(), &mount);
    EXPECT_EQ(CEntityPool::Instance().Pick(mount), nullptr);
}

TEST_F(CEntityTest, AUnitFromThePoolKeepsNothingOfItsLastLife) {
    DataPool::Instance().SetRoleName(11, "Ayla");
    DataPool::Instance().SetGuildName(5, "Ravens");
    // The first life fills as many fields as it can: guild, team, PK value, title, buff, bar and
    // body size. Each has a check further down, and a new field that a unit keeps belongs in both
    // places.
    auto data = Role(11);
    data.dwGuildID = 5;
    data.dwTeamID = 3;
    data.iPKValue = 4;
    data.u16CurActTitleID0 = 1;
    data.Buff = {Buff(50101, 30)};
    CEntity& unit = AddRole(data);
    engine::Ref<CEntity> seen = &unit;
    unit.ShowHpBar();
    unit.SetBodySize(1.8F, 0.6F);
    ASSERT_EQ(unit.guildName, "Ravens");
    // The tint has to be on here, or finding it at 0 in the second life would prove nothing.
    ASSERT_NE(unit.Avatar().ShowEffectFlag(), 0);

    unit.OnRemoteRemoved();
    // The object lives on in the pool, yet references to it must read as empty. Otherwise a holder
    // would follow the unit into its next life as somebody else.
    EXPECT_FALSE(seen);
    EXPECT_TRUE(unit.HadReleased());
    CEntity* again = CEntityPool::Instance().Pick(scene.GetNode());
    ASSERT_EQ(again, &unit);
    nolt::tagRemoteCreatureData creature;
    creature.dwID = 12;
    again->InitMonster(scene, creature, *MonsterTmpl::Find(kGoblin));

    EXPECT_EQ(again->actorName, "Goblin");
    EXPECT_EQ(again->guildName, std::nullopt);
    EXPECT_EQ(again->teamId, 0);
    EXPECT_EQ(again->pkValue, 0);
    EXPECT_EQ(again->tittleId, 0);
    EXPECT_FLOAT_EQ(again->hpPercent, 1);
    EXPECT_FALSE(again->isShowHpBar);
    EXPECT_TRUE(again->BuffList().empty());
    EXPECT_EQ(again->Avatar().ShowEffectFlag(), 0);
    ASSERT_NE(again->Collider(), nullptr);
    // The box is the default one for a template without sizes, not the 1.2 by 1.8 that the role's
    // body had.
    EXPECT_EQ(again->Collider()->Size(), engine::Vec2(0.6F, 1));
    EXPECT_EQ(again->GetHeadTittleText(), "");
    EXPECT_EQ(LabelText(*again), "<color=#00A0FF>Goblin");
}

// The player's own team has to be known first: the unit gets its mark because its team, 9, is the
// same. The lines then run guild with rank, spouse, name with mark.
TEST_F(CEntityTest, ARoleNameLineCarriesItsServerGuildSpouseColourAndTeamMark) {
    auto att = nolt::NET_SIS_get_role_init_state_att{};
    att.dwTeamId = 9;
    DataCache::Instance().InitPlayerRoleAttData(att);
    DataPool::Instance().SetRoleName(11, "Ayla");
    DataPool::Instance().SetRoleName(12, "Bran");
    DataPool::Instance().SetGuildName(5, "Ravens");
    auto data = Role(11);
    data.dwGuildID = 5;
    data.n8GuidTag = 1;
    data.dw_spouseID = 12;
    data.dwTeamID = 9;
    CEntity& unit = AddRole(data);
    EXPECT_EQ(unit.GetHeadNameText(),
              "<color=#00FFFF>Ravens<color=#00F000>(会长)\n<color=#ffffff>Bran的丈夫\n<color=#ffffff>Ayla<sprite=0>");

    // A change of rank and of team shows at the next frame.
    nolt::NET_SIS_remote_role_guild_info_change rank;
    // The message leaves the rank tag at its default, so the leader's suffix goes while the guild
    // stays. Team 0 takes the mark away.
    rank.dwGuildID = 5;
    unit.RemoteSync(rank);
    unit.ChangeTeamId(0);
    // Both changes only ask for a new label; it is built in this update, for which a time step of
    // 0 is enough.
    unit.OnSceneUpdate(0, frame);
    EXPECT_EQ(LabelText(unit), "<color=#00FFFF>Ravens\n<color=#ffffff>Bran的丈夫\n<color=#ffffff>Ayla");
}

TEST_F(CEntityTest, NameColoursAndNamesThatLookLikeMarkup) {
    DataPool::Instance().SetRoleName(11, "<color=#FF0000>Boss</color>");
    auto data = Role(11);
    // The role is also flagged grey, and red still wins. A PK value of 1 gives grey with the flag
    // and yellow without it. The angle brackets of the name are replaced by tags that draw them,
    // so a player can't colour a name or break the label.
    data.iPKValue = 2;
    data.n64RoleState = Constants::ERS_IsGrayName;
    CEntity& red = AddRole(data);
    EXPECT_EQ(red.GetHeadNameText(), "<color=#FF0000><lt>color=#FF0000<gt>Boss<lt>/color<gt>");

    data.iPKValue = 1;
    CEntity& grey = AddRole(data);
    EXPECT_EQ(grey.GetHeadNameText().substr(0, 15), "<color=#808080>");
    data.n64RoleState = 0;
    CEntity& yellow = AddRole(data);
    EXPECT_EQ(yellow.GetHeadNameText().substr(0, 15), "<color=#ffd200>");
}

TEST_F(CEntityTest, TitlesShowByLineAndOnlyTheStrongestOfALine) {
    DataPool::Instance().SetRoleName(11, "Ayla");
    CEntity& unit = AddRole(Role(11));
    struct Case {
        std::int32_t t0, t1, t2;
        std::string text;
    };
    // The slots are given out of order, and the text follows posShow instead. Of Slayer and
    // Knight, equal in priority, Knight shows, which has the later slot and the higher id. Id 0
    // and the unknown 99 leave no empty line.
    for (const Case& c :
         {Case{1, 2, 3, "Slayer\nWarden\nHero"}, Case{2, 4, 0, "Knight"}, Case{0, 0, 0, ""}, Case{0, 99, 1, "Hero"}}) {
        unit.tittleId = c.t0;
        unit.tittleId1 = c.t1;
        unit.tittleId2 = c.t2;
        EXPECT_EQ(unit.GetHeadTittleText(), c.text) << c.t0 << c.t1 << c.t2;
    }
    // A slot the title table does not know still rebuilds the line.
    nolt::NET_SIS_role_title_change_broad title;
    title.nIndex = 3;
    title.dwTitleID = 2;
    unit.RemoteSync(title);
    // The slots keep what the last case put there, 0, 99 and 1. Index 3 belongs to none of them,
    // so title 2 is stored nowhere and Hero remains the only text.
    EXPECT_EQ(unit.tittleId, 0);
    EXPECT_EQ(unit.tittleId1, 99);
    unit.OnSceneUpdate(0, frame);
    ASSERT_NE(unit.HeadInfo(), nullptr);
    EXPECT_EQ(unit.HeadInfo()->Tittle()->Text(), "Hero");
}

TEST_F(CEntityTest, BuffsTintTheBodyAndLeaveByTemplate) {
    CEntity& unit = AddCreature(kGoblin);
    const nolt::tagBuffMsgInfo poison = Buff(50101, 9);
    const nolt::tagBuffMsgInfo unknown = Buff(901, 9);
    // With the added one the list holds poison, 901 and poison: a buff may be there twice, and one
    // without a template is kept as well. The tint is the bit numbered by buffSpecialEffect, 4.
    unit.InitBuffList({poison, unknown});
    unit.AddBuff(poison);
    EXPECT_EQ(unit.Avatar().ShowEffectFlag(), 1 << 4);
    // Buffs are asked for by group, the template id without its last two digits: 50101 / 100 =
    // 501.
    EXPECT_TRUE(unit.ExistedBuff(501));
    EXPECT_FALSE(unit.ExistedBuff(502));

    auto renewed = Buff(50101, 3);
    renewed.nWarpTimes = 2;
    unit.UpdateBuff(renewed);
    // The renewal moved the poison behind 901 and reached both of its records: the middle one has
    // the new 3 s, the last one the new count of 2.
    EXPECT_EQ(unit.BuffList().front().dwBuffTypeID, 901);
    EXPECT_EQ(unit.BuffList().back().nWarpTimes, 2);
    EXPECT_EQ(unit.BuffList()[1].nPersistTimeLeft, 3);

    // Without a template for 901 the removal does nothing and the list stays at three. Removing
    // the poison then takes both of its records, and 901 is the one left over.
    unit.RemoveBuff(901);
    EXPECT_EQ(unit.BuffList().size(), 3);
    unit.RemoveBuff(50101);
    ASSERT_EQ(unit.BuffList().size(), 1);
    EXPECT_EQ(unit.Avatar().ShowEffectFlag(), 0);
    // Both records went with one end effect.
    const GameEffectManager& effects = GameEffectManager::Instance();
    std::size_t endEffects = 0;
    for (std::size_t i = 0; i < effects.SlotCount(); ++i) endEffects += effects.Slot(i).effectId == 11 ? 1 : 0;
    EXPECT_EQ(endEffects, 1);
}

TEST_F(CEntityTest, HitsFloatTheirNumbersAndAnAbsorbShowsAlone) {
    CEntity& unit = AddCreature(kGoblin);
    // Each hit names a skill in dwMisc, from which the kind of a miss is taken.
    const auto hit = [&](bool absorb, bool miss, bool parry, bool crit, std::int32_t change) {
        nolt::NET_SIS_role_hp_change data;
        data.bAbsorb = absorb;
        data.bMiss = miss;
        data.bParry = parry;
        data.bCrit = crit;
        data.nHPChange = change;
        data.dwMisc = 100101;
        unit.RemoteSync(data);
    };
    // An absorb hides both the miss and the change of -5. The third hit gives two numbers, since a
    // parry is shown beside the damage that still got through. A positive change is healing. So
    // four hits make five entries.
    hit(true, true, false, false, -5);
    hit(false, true, false, false, 0);
    hit(false, false, true, true, -40);
    hit(false, false, false, false, 25);
    EXPECT_THAT(ui->numbers,
                ElementsAre(Pair(BattleNum::Absorb, 0), Pair(BattleNum::MagicMiss, 0), Pair(BattleNum::Parry, 0),
                            Pair(BattleNum::CritDamage, -40), Pair(BattleNum::Heal, 25)));
    EXPECT_TRUE(unit.isShowHpBar);
}

TEST_F(CEntityTest, ATapOnAnNpcOpensItsDialogOrRefreshesTheOpenOneAndItSpeaksOnceInFiveSeconds) {
    CEntity& elder = AddCreature(kElder);
    elder.TryOpenMyNpcView();
    const float spoke = elder.preNpcSpeekTime;
    // Two seconds is within the five of the speech, so the second tap changes the dialog but not
    // the time. With the four below, six have passed and the elder speaks again.
    RunSeconds(2);
    elder.TryOpenMyNpcView();
    EXPECT_THAT(ui->opened, ElementsAre("NpcDialogView:3001"));
    // The dialog is addressed by the template id, 3001, and not by the unit's own id.
    EXPECT_THAT(ui->resetNpcs, ElementsAre(kElder));
    EXPECT_EQ(elder.preNpcSpeekTime, spoke);
    RunSeconds(4);
    elder.TryOpenMyNpcView();
    EXPECT_GT(elder.preNpcSpeekTime, spoke);
}

TEST_F(CEntityTest, APetNamesItsOwnerUnderItsOwnName) {
    DataPool::Instance().SetRoleName(11, "Ayla");
    // The owner enters before the pet, so its id and name can be found when the pet's label is
    // made.
    Enter(Role(11));
    CEntity& pet = Enter(21, kGoblin, 11);
    EXPECT_EQ(pet.GetHeadNameText(), "<color=#00A0FF>Goblin</color>\n(Ayla)");
    // Host 99 is neither on the scene nor named, so the owner's line is left out whole instead of
    // showing empty brackets.
    CEntity& stray = Enter(22, kGoblin, 99);
    EXPECT_EQ(stray.GetHeadNameText(), "<color=#00A0FF>Goblin");
}

TEST_F(CEntityTest, BarsAndMapMarksFollowWhetherThePlayerMayAttack) {
    CEntity& goblin = Enter(21, kGoblin);
    // There is no player yet who could attack, so even a monster has a friendly bar. The same
    // goblin turns hostile in the first case below.
    EXPECT_EQ(goblin.GetShowTypeHpBar(), CEntity::ShowHpBarType::Friend);
    CPlayerEntity& player = EnterPlayer(9);
    CEntity& pet = Enter(22, kGoblin, kPlayerId);
    CEntity& elder = Enter(23, kElder);
    auto teammate = Role(11);
    teammate.dwTeamID = 9;
    CEntity& friendRole = Enter(teammate);
    // The teammate has the player's team id and is in the member list as well.
    const std::int32_t team[] = {kPlayerId, 11};
    DataCache::Instance().SetTeamMembers(team);
    CEntity& stranger = Enter(Role(12));

    struct Case {
        const CEntity* unit;
        std::int32_t pkMode;
        CEntity::ShowHpBarType bar;
        std::int8_t mark;
    };
    using Bar = CEntity::ShowHpBarType;
    // The stranger appears under three modes and changes with each as it should: left alone in
    // peace, an enemy in the other two. The teammate stays friendly in team mode. A pet of the
    // player's and an NPC stay friendly even when all may be attacked.
    for (const Case& c : {
             Case{&goblin, Constants::ERolePK_Peace, Bar::Enemy, CEntity::kSmallMapCreature},
             Case{&pet, Constants::ERolePK_All, Bar::Friend, CEntity::kSmallMapOwnPet},
             Case{&elder, Constants::ERolePK_All, Bar::Friend, CEntity::kSmallMapNpc},
             Case{&player, Constants::ERolePK_All, Bar::Friend, CEntity::kSmallMapPlayer},
             Case{&stranger, Constants::ERolePK_Peace, Bar::Friend, CEntity::kSmallMapOtherRole},
             Case{&stranger, Constants::ERolePK_All, Bar::Enemy, CEntity::kSmallMapEnemyRole},
             Case{&stranger, Constants::ERolePK_Team, Bar::Enemy, CEntity::kSmallMapEnemyRole},
             Case{&friendRole, Constants::ERolePK_Team, Bar::Friend, CEntity::kSmallMapTeammate},
         }) {
        // Bar and mark are worked out when asked for, so a change of mode takes effect without a
        // frame or a message.
        player.pkMode = c.pkMode;
        EXPECT_EQ(c.unit->GetShowTypeHpBar(), c.bar) << c.unit->uid << " " << c.pkMode;
        EXPECT_EQ(c.unit->GetShowTypeInSmallMap(), c.mark) << c.unit->uid << " " << c.pkMode;
    }
    // The dead can't be attacked, so the bar is friendly again, and the mark leaves the map
    // altogether.
    goblin.dwState = Constants::ES_Dead;
    EXPECT_EQ(goblin.GetShowTypeHpBar(), CEntity::ShowHpBarType::Friend);
    EXPECT_EQ(goblin.GetShowTypeInSmallMap(), CEntity::kSmallMapNone);
}

TEST_F(CEntityTest, ATapSelectsARoleAndTakesAMonsterOn) {
    CPlayerEntity& player = EnterPlayer();
    CEntity& goblin = Enter(21, kGoblin);
    CEntity& role = Enter(Role(11));
    role.OnClicked(engine::MouseButton::Left, role.Position());
    EXPECT_EQ(player.currentTarget(), &role);
    // Tells a target picked by hand from one the attack has taken as its own.
    EXPECT_FALSE(player.isAutoSelectCurrentTarget());
    goblin.OnClicked(engine::MouseButton::Left, goblin.Position());
    EXPECT_EQ(player.currentTarget(), &goblin);
    // Taken on: chosen as the attack's own target.
    EXPECT_TRUE(player.isAutoSelectCurrentTarget());
    // A tap on oneself selects nothing and must not drop the goblin.
    player.OnClicked(engine::MouseButton::Left, player.Position());
    EXPECT_EQ(player.currentTarget(), &goblin);
    // A chest is only chosen.
    CEntity& chest = Enter(24, kChest);
    chest.OnClicked(engine::MouseButton::Left, chest.Position());
    EXPECT_EQ(player.currentTarget(), &chest);
    EXPECT_FALSE(player.isAutoSelectCurrentTarget());
}

TEST_F(CEntityTest, SeeThroughGroundFadesAUnitOnceUntilItStepsOff) {
    // One row of four cells; the middle two are see-through.
    OpenMap(2, {0, 2, 2, 0, 0, 0, 0, 0});
    CEntity& goblin = Enter(21, kGoblin);
    // The four stops are 0.64 apart, the width of one cell of 64 pixels: columns 0, 1, 2 and 3,
    // with the block values 0, 2, 2 and 0. The step from column 1 to 2 stays in the zone, and
    // leaving it once clears the fade.
    goblin.SetPosition({0.64F, 0});
    EXPECT_FALSE(goblin.inAlphaZone);
    goblin.SetPosition({1.28F, 0});
    EXPECT_TRUE(goblin.inAlphaZone);
    EXPECT_EQ(goblin.Avatar().ShowEffectFlag(), GameAvatar::kShowEffectFlagAlpha);
    goblin.SetPosition({1.92F, 0});
    EXPECT_TRUE(goblin.inAlphaZone);
    goblin.SetPosition({2.56F, 0});
    EXPECT_FALSE(goblin.inAlphaZone);
    EXPECT_EQ(goblin.Avatar().ShowEffectFlag(), 0);
}

TEST_F(CEntityTest, AMoveToAPlaceOffTheMapOrThatIsNoNumberLeavesEveryUnitWhereItIsAndIsLoggedOncePerUnit) {
    OpenMap(4, std::vector<std::uint8_t>(16, 0));
    const engine::Rect map = scene.SceneArea();
    // An empty area would make the centre and the places outside it meaningless.
    ASSERT_FALSE(map.IsEmpty());
    std::vector<std::string> warnings;
    engine::Log::Sink errors;
    // SetSink returns the sink it replaces, which is known only after the lambda is made; hence
    // the capture by reference. Lines are still passed on to it, so the fixture goes on collecting
    // errors.
    errors = engine::Log::SetSink([&](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Warning) warnings.emplace_back(line);
        errors(level, line);
    });

    using Move = std::function<void(CEntity&, engine::Vec2)>;
    using Special = nolt::NET_SIS_special_move;
    const auto forced = [](std::int32_t type) {
        return [type](CEntity& unit, engine::Vec2 p) {
            unit.PushBevSpecialMove(Special{.eType = type, .vDestPos0 = p.x, .vDestPos2 = p.y, .vDestDir0 = 1});
        };
    };
    const std::vector<std::pair<const char*, Move>> moves = {
        {"walk",
         [](CEntity& unit, engine::Vec2 p) {
             unit.PushBevMove(nolt::NET_SIS_synchronize_walk{.dstPos0 = p.x, .dstPos2 = p.y, .curTime = 0.5F});
         }},
        {"stand",
         [](CEntity& unit, engine::Vec2 p) {
             unit.PushBevStand(nolt::NET_SIS_synchronize_stand{.curPos0 = p.x, .curPos2 = p.y, .faceTo0 = 1});
         }},
        {"repel", forced(Special::ESMT_Repel)},
        {"teleport", forced(Special::ESMT_Teleport)},
    };
    // Each place has one bad coordinate and one good one, so a check of a single axis would let
    // some through: NaN, infinity, half a unit left of the map and half a unit beyond its far
    // edge.
    const std::vector<engine::Vec2> nowhere = {{NAN, map.Center().y},
                                               {map.Center().x, INFINITY},
                                               {map.x - 0.5F, map.Center().y},
                                               {map.Center().x, map.Max().y + 0.5F}};
    CEntity& goblin = Enter(21, kGoblin);
    CEntity& role = Enter(Role(11));
    for (CEntity* unit : {&goblin, &role}) {
        unit->SetPosition(map.Center());
        for (const auto& [what, move] : moves) {
            for (const engine::Vec2 p : nowhere) {
                move(*unit, p);
                // 40 frames of 1/32 s make 1.25 s, more than the 0.5 s of the walk and of the
                // repel, so a move that had been accepted would have shown itself. Being idle
                // proves that nothing was left in the queue either.
                for (int frames = 0; frames < 40; ++frames) unit->OnSceneUpdate(1.0F / 32, frame);
                EXPECT_EQ(unit->Position(), map.Center()) << what << " to " << p.x << ", " << p.y;
                EXPECT_EQ(unit->CurrentBehaviour(), &BehaviourIdle::Instance()) << what;
            }
        }
    }
    // A record sent again keeps the unit in place, and a revival brings it back where it lay.
    nolt::NET_SIS_get_remote_creature_state again;
    // The id is that of the goblin already there, so this record updates a unit instead of making
    // one, and its bad position must not move it.
    again.CreatureData.dwID = 21;
    again.CreatureData.dw_data_id = kGoblin;
    again.CreatureData.fPos0 = NAN;
    scene.AddUnit(again);
    goblin.PushBevDead(nolt::NET_SIS_role_dead{});
    goblin.PushBevRevive(nolt::NET_SIS_role_revive{.curPos0 = NAN});
    // The dead state is cleared by hand so that the update can bring the goblin back to life.
    goblin.dwState = 0;
    goblin.OnSceneUpdate(0.1F, frame);
    EXPECT_EQ(goblin.Position(), map.Center());
    // Each of the two units was sent 16 bad moves, four kinds to four places, and the goblin two
    // more bad positions. One warning per unit keeps a stream of such messages from flooding the
    // log.
    EXPECT_EQ(warnings.size(), 2U);

    // The map's far corner is on it.
    goblin.PushBevMove(nolt::NET_SIS_synchronize_walk{.dstPos0 = map.Max().x, .dstPos2 = map.Max().y, .curTime = 0.5F});
    for (int frames = 0; frames < 40; ++frames) goblin.OnSceneUpdate(1.0F / 32, frame);
    EXPECT_EQ(goblin.Position(), map.Max());
    // The installed lambda refers to local variables, so the old sink has to be back before the
    // test returns.
    engine::Log::SetSink(errors);
}

}  // namespace
}  // namespace game
