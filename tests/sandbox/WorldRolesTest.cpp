/*
 * Tests what a role builds up over time: skills and their proficiency, titles and the slots they
 * are worn in, and the equipment that other players can look at. Each test enters roles in the
 * stepped world, acts through the calls that client messages lead to or through game master
 * commands, and reads both the messages on the links and the state blocks. Time moves by Pass or
 * by changing mNow, which decides cooldowns and the end of titles. Several tests open a second
 * world over the same store, either to show what survives a restart or to have simulated players
 * around.
 */
#include <gmock/gmock.h>

#include "SteppedWorld.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/SkillShow.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/OtherRoleEquipment.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/skill/Skills.h"
#include "gameProtocal/title/Titles.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sandbox/Combat.h"
#include "sandbox/ItemRules.h"
#include "sandbox/RoleRecord.h"
#include "sandbox/Skills.h"

namespace test {
namespace {

using namespace nolt;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
namespace Skills = sandbox::Skills;

constexpr std::int32_t kGoblin = 101;
constexpr std::int32_t kWarden = 108;
// Skills are named by a base id here. Requests that mean a certain level of a skill use base * 100
// + level, so Cleave at level 1 is 1001.
constexpr std::int32_t kCleave = 10;
constexpr std::int32_t kWarCry = 11;
constexpr std::int32_t kWeaponMastery = 13;
constexpr std::int32_t kManaShield = 25;
// The item template of the book that teaches weapon mastery; learning from it takes the serial
// number of the piece in the bag.
constexpr std::int32_t kTome = 1201;

// The helpers look roles up in mIds and speak to mWorld, so the tests with a second world decode
// its answers themselves.
class WorldRolesTest : public SteppedWorld {
protected:
    std::string Command(std::string_view role, std::string_view command) {
        return mWorld.Command(mIds.at(std::string(role)), command);
    }

    // The skills as a loading client gets them. No answer gives an empty list, which the callers'
    // comparisons then report.
    std::vector<tagSkillMsgInfo> SkillList(std::string_view role) {
        const auto answer = mWorld.RoleState(mIds.at(std::string(role)), NET_SIC_get_role_init_state::ERIT_Skill);
        if (!answer || answer->empty()) return {};
        return Decoded<NET_SIS_get_role_init_state_skill>(answer->front()->msgData.GetAllReadBuff()).Skill;
    }

    NET_SIS_get_role_init_state_att Attributes(std::string_view role) {
        const auto answer = mWorld.RoleState(mIds.at(std::string(role)), NET_SIC_get_role_init_state::ERIT_Att);
        return Decoded<NET_SIS_get_role_init_state_att>(answer.value().front()->msgData.GetAllReadBuff());
    }

    // Keeps the order of the world's title list, on which the ElementsAre checks rely.
    std::vector<std::int32_t> TitleIds(std::string_view role) {
        std::vector<std::int32_t> ids;
        for (const auto& owned : mWorld.TitleList(mIds.at(std::string(role))).byData) ids.push_back(owned.dwTitleID);
        return ids;
    }

    // Empties the link before the request, so the result holds just what this request caused, in
    // the order it was sent.
    Sent LevelUp(std::string_view role, KeptLink& link, std::int32_t skillId) {
        link.TakeAll();
        mWorld.LevelUpSkill(mIds.at(std::string(role)), NET_SIC_level_up_skill{.dwSkillID = skillId});
        return link.TakeAll();
    }

    // Casts the first level of the skill, id 1101, and leaves the other fields of the message at
    // zero.
    void WarCry(std::string_view role) {
        NET_SIC_skill cast{};
        cast.dwSkillID = kWarCry * 100 + 1;
        mWorld.Cast(mIds.at(std::string(role)), cast);
    }

    /// What the role's client hears of the kill of a creature that it called up.
    Sent Kill(std::string_view role, KeptLink& link, std::int32_t tmpl) {
        // EXPECT instead of ASSERT, because this function returns a value. If no creature record
        // arrives, the empty result makes the caller's own checks fail.
        EXPECT_THAT(Command(role, "spawn " + std::to_string(tmpl)), HasSubstr("next to"));
        const auto records = link.Taken<NET_SIS_get_remote_creature_state>();
        if (records.empty()) return {};
        EXPECT_THAT(Command(role, "kill " + std::to_string(records.back().CreatureData.dwID)), HasSubstr("dead"));
        return link.TakeAll();
    }
};

TEST_F(WorldRolesTest, ANewRoleKnowsItsActiveClassSkillsAndUseTeachesThemUpToWhatTheLevelAsks) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const auto skills = SkillList("Ayla");
    std::vector<std::int32_t> ids;
    for (const auto& skill : skills) ids.push_back(skill.dwID);
    // The passive weapon mastery comes from a book.
    EXPECT_THAT(ids, ElementsAre(kCleave, kWarCry, 12, 14));
    EXPECT_TRUE(std::ranges::all_of(skills, [](const auto& skill) { return skill.nLevel == 1; }));

    ayla->TakeAll();
    WarCry("Ayla");
    // Proficiency starts at zero, so after the first cast it equals the gain of one cast.
    const auto grown = ayla->Taken<NET_SIS_update_skill>();
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(grown[0].Skill.dwID, kWarCry);
    EXPECT_EQ(grown[0].Skill.nProficiency, Skills::kProficiencyPerCast);

    // Proficiency stops at what the next level asks, and a refused cast teaches nothing.
    const std::int32_t asked = Skills::TemplateOf({kWarCry, 1, 0})->proficiency;
    // One short of the mark, so the next cast can add no more than one point, however much a cast
    // is worth.
    EXPECT_THAT(Command("Ayla", sulo::Format("proficiency {0} {1}", kWarCry, asked - 1)), HasSubstr("level 1"));
    // Lets the cooldown of the first cast run out. Of the two casts that follow, the first works
    // and the second comes too early and is refused.
    Pass(20s);
    WarCry("Ayla");
    WarCry("Ayla");
    const auto capped = ayla->Taken<NET_SIS_update_skill>();
    EXPECT_EQ(capped.back().Skill.nProficiency, asked);
    EXPECT_EQ(capped.size(), 2u) << "the gm command's update and the first cast's";

    // A skill's new record keeps its automatic use switched on.
    const auto maelis = Enter("Maelis", kTown, kSquare, 2);
    // The switch is set before the proficiency changes; the record sent for that change has to
    // carry it along.
    mWorld.SetAutoUse(mIds["Maelis"], {0, kManaShield * 100 + 1, true});
    maelis->TakeAll();
    ASSERT_THAT(Command("Maelis", "proficiency 25 10"), HasSubstr("10 proficiency"));
    const auto switched = maelis->Taken<NET_SIS_update_skill>();
    ASSERT_FALSE(switched.empty());
    EXPECT_TRUE(switched.back().Skill.bAutoUse);
}

TEST_F(WorldRolesTest, ASkillRisesWhenItsProficiencyAndTheRolesLevelAllowAndTheStoreKeepsIt) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    struct Case {
        std::string_view what;
        std::vector<std::string_view> setup;
        std::int32_t skillId;
        std::int32_t code;
    };
    // The cases run in this order on one role, and what a setup changes stays for the later ones.
    // The second fails at 49 points, the third has points enough at skill level 3 but too low a
    // role level, and the fourth stands at level 4, where the skill ends.
    const std::vector<Case> refusals{
        {"a skill not learnt", {}, kWeaponMastery, Skills::kNotLearnt},
        {"too little proficiency", {"proficiency 10 49"}, kCleave, Skills::kTooLittleProficiency},
        {"a role level below the next level's",
         {"skilllevel 10 3", "proficiency 10 300"},
         kCleave,
         Skills::kRoleLevelTooLow},
        {"the highest level", {"skilllevel 10 4"}, kCleave, Skills::kAtHighestLevel},
    };
    for (const Case& c : refusals) {
        // Each setup command here is about skill 10, so one expected text serves them all.
        for (const auto command : c.setup) ASSERT_THAT(Command("Ayla", command), HasSubstr("skill 10")) << c.what;
        const auto sent = LevelUp("Ayla", *ayla, c.skillId);
        const auto answer = Of<NET_SIS_level_up_skill>(sent);
        ASSERT_EQ(answer.size(), 1u) << c.what;
        EXPECT_EQ(answer[0].dw_error_code, c.code) << c.what;
        // A refusal sends the answer alone; a skill record would tell the client that something
        // had changed.
        EXPECT_TRUE(Of<NET_SIS_update_skill>(sent).empty()) << c.what;
    }

    // Brings the skill back from the level 4 that the last refusal left it at.
    ASSERT_THAT(Command("Ayla", "skilllevel 10 1"), HasSubstr("level 1"));
    // Fifty is exactly what level 1 asks, one more than the 49 that were refused above.
    ASSERT_THAT(Command("Ayla", "proficiency 10 50"), HasSubstr("50"));
    const auto sent = LevelUp("Ayla", *ayla, kCleave);
    // The answer first, for the client's waiting handler, then the new record.
    ASSERT_EQ(PlaceOf<NET_SIS_level_up_skill>(sent), 0u);
    EXPECT_EQ(Of<NET_SIS_level_up_skill>(sent).at(0).dw_error_code, 0);
    EXPECT_THAT(Of<NET_SIS_update_skill>(sent),
                ElementsAre(testing::Field(&NET_SIS_update_skill::Skill,
                                           FieldsAre(kCleave, 2, 0, 0, testing::_, false, testing::_))));

    // The role goes and comes back to a world that was stopped: its skills are where they were.
    WarCry("Ayla");
    // The role stays in the first world, so its progress has to be written out before another
    // world reads the store.
    mWorld.SaveAll();
    // A new world knows nothing of the first one, so whatever it reports about the skills was read
    // from the store.
    sandbox::World restarted(mStore, sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR), {.strollers = 0});
    restarted.Join(mIds["Ayla"], std::make_shared<KeptLink>());
    const auto answer = restarted.RoleState(mIds["Ayla"], NET_SIC_get_role_init_state::ERIT_Skill);
    const auto kept = Decoded<NET_SIS_get_role_init_state_skill>(answer.value().front()->msgData.GetAllReadBuff());
    // The list starts with Cleave and War Cry, as for a new role, so position 0 has the raised
    // level and position 1 the proficiency of the one cast.
    EXPECT_EQ(kept.Skill.at(0).nLevel, 2);
    EXPECT_EQ(kept.Skill.at(1).nProficiency, Skills::kProficiencyPerCast);
}

TEST_F(WorldRolesTest, ABookTeachesASkillOfTheClassOnceAndItsPassivesLearnFromKills) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    // A new warrior carries the tome of its passive skill, which it can read from the tome's level.
    const auto answer = mWorld.RoleState(mIds["Ayla"], NET_SIC_get_role_init_state::ERIT_Item);
    const auto bag = Decoded<NET_SIS_get_role_init_state_item>(answer.value().front()->msgData.GetAllReadBuff());
    const auto tome = std::ranges::find(bag.byData, kTome, &tagItem::dw_data_id);
    ASSERT_NE(tome, bag.byData.end());
    ASSERT_THAT(Command("Ayla", "level 5"), HasSubstr("level 5"));
    ayla->TakeAll();
    // The skill goes in as 1301, its first level, along with the serial of the book.
    mWorld.LearnFromBook(mIds["Ayla"], {kWeaponMastery * 100 + 1, tome->n64_serial, 0});
    const auto sent = ayla->TakeAll();
    // The leading zero is the code for success, and the id comes back with its level. The record
    // of the new skill below uses the base id 13.
    EXPECT_THAT(Of<NET_SIS_learn_skill>(sent), ElementsAre(FieldsAre(0, kWeaponMastery * 100 + 1, 0)));
    EXPECT_THAT(Of<NET_SIS_add_skill>(sent),
                ElementsAre(testing::Field(&NET_SIS_add_skill::Skill,
                                           FieldsAre(kWeaponMastery, 1, 0, 0, testing::_, false, testing::_))));

    // One refusal for each reason: 13 was just learnt from the book, 20 belongs to another class,
    // and 77 does not exist.
    EXPECT_THAT(Command("Ayla", "learn 13"), HasSubstr(sulo::Format("refusal {0}", Skills::kAlreadyLearnt)));
    EXPECT_THAT(Command("Ayla", "learn 20"), HasSubstr(sulo::Format("refusal {0}", Skills::kOtherClass)));
    EXPECT_THAT(Command("Ayla", "learn 77"), HasSubstr(sulo::Format("refusal {0}", Skills::kNoSuchSkill)));
    EXPECT_TRUE(ayla->TakeAll().empty()) << "a refusal tells the client nothing by itself";

    const auto practised = Of<NET_SIS_update_skill>(Kill("Ayla", *ayla, kGoblin));
    // A single update: the kill trains the passive skill, and the four active ones gain nothing
    // from it.
    ASSERT_EQ(practised.size(), 1u);
    EXPECT_EQ(practised[0].Skill.dwID, kWeaponMastery);
    EXPECT_EQ(practised[0].Skill.nProficiency, Skills::kProficiencyPerKill);
}

TEST_F(WorldRolesTest, TheWorldGrantsTitlesForDeedsOnceAndTheRoleWearsThemInTheSlotsItAsks) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    const auto bryn = Enter("Bryn", kTown, kSquare);
    // The title of a newcomer is there from the start, without any deed.
    EXPECT_THAT(TitleIds("Ayla"), ElementsAre(sandbox::Titles::kNewcomer));

    ayla->TakeAll();
    std::vector<title::NET_SIS_net_titles> gained;
    // The second goblin is there to show that a deed grants its title once: three kills bring two
    // titles.
    for (const std::int32_t tmpl : {kGoblin, kGoblin, kWarden}) {
        std::ranges::copy(Of<title::NET_SIS_net_titles>(Kill("Ayla", *ayla, tmpl)), std::back_inserter(gained));
    }
    ASSERT_EQ(gained.size(), 2u);
    EXPECT_EQ(gained[0].dw_title_id, sandbox::Titles::kGoblinBane);
    EXPECT_EQ(gained[1].dw_title_id, sandbox::Titles::kChampion);
    EXPECT_NE(gained[0].dw_time, 0);

    // A request names all three slots at once, and the world tells only the slots that differ from
    // before. Both links are emptied first, so each check sees the last request alone.
    const auto wear = [&](std::array<std::int32_t, 3> slots) {
        ayla->TakeAll();
        bryn->TakeAll();
        mWorld.WearTitles(mIds["Ayla"], {slots});
    };
    wear({0, 0, sandbox::Titles::kGoblinBane});
    const auto told = ayla->Taken<NET_SIS_role_title_change_broad>();
    EXPECT_THAT(told, ElementsAre(FieldsAre(mIds["Ayla"], 2, sandbox::Titles::kGoblinBane)));
    // The other role in view is told the same change as the wearer.
    EXPECT_THAT(bryn->Taken<NET_SIS_role_title_change_broad>(),
                ElementsAre(FieldsAre(mIds["Ayla"], 2, sandbox::Titles::kGoblinBane)));
    // Slot 2 repeats the title it has, so the one message is about slot 0. The -1 in slot 1 stands
    // for no title, as 0 did before.
    wear({sandbox::Titles::kChampion, -1, sandbox::Titles::kGoblinBane});
    EXPECT_THAT(ayla->Taken<NET_SIS_role_title_change_broad>(),
                ElementsAre(FieldsAre(mIds["Ayla"], 0, sandbox::Titles::kChampion)));
    EXPECT_EQ(Attributes("Ayla").u16ActTitleID0, sandbox::Titles::kChampion);
    EXPECT_EQ(Attributes("Ayla").u16ActTitleID2, sandbox::Titles::kGoblinBane);

    // A title not owned, or one twice, changes nothing.
    wear({sandbox::Titles::kChampion, 5, sandbox::Titles::kGoblinBane});
    wear({sandbox::Titles::kChampion, sandbox::Titles::kChampion, sandbox::Titles::kGoblinBane});
    EXPECT_TRUE(ayla->TakeAll().empty());

    // Taking one off empties its slot; whoever comes into view later sees the rest.
    wear({sandbox::Titles::kChampion, -1, -1});
    // A slot asked with -1 is told to the clients as title 0.
    EXPECT_THAT(ayla->Taken<NET_SIS_role_title_change_broad>(), ElementsAre(FieldsAre(mIds["Ayla"], 2, 0)));
    // Going to another map and back takes the wearer out of Bryn's view, so that its figure has to
    // be sent again.
    ASSERT_THAT(Command("Bryn", "goto 2"), HasSubstr("went"));
    ASSERT_THAT(Command("Bryn", "goto 1 15.36 12.16"), HasSubstr("went"));
    // What comes into view during loading arrives in these replies, not through the link.
    sandbox::PacketSession::Replies loaded;
    mWorld.LoadComplete(mIds["Bryn"], loaded);
    std::vector<NET_SIS_get_remote_role_state> seen;
    for (const auto& packet : loaded) {
        // The replies mix several kinds of messages, and a body can only be decoded as the type
        // that its code names.
        if (packet->msgDataTypeCode != sulo::kTypeCode<NET_SIS_get_remote_role_state>) continue;
        seen.push_back(Decoded<NET_SIS_get_remote_role_state>(packet->msgData.GetAllReadBuff()));
    }
    const auto aylaSeen = std::ranges::find(seen, mIds["Ayla"], [](const auto& r) { return r.RoleData.dwID; });
    ASSERT_NE(aylaSeen, seen.end());
    EXPECT_EQ(aylaSeen->RoleData.u16CurActTitleID0, sandbox::Titles::kChampion);
}

TEST_F(WorldRolesTest, ATimedTitleRunsOutAndComesOffWhileALastingOneIsKeptAcrossARestart) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    // Title 7 ends after a time and title 4 does not; both are worn, in slots 2 and 1, to see
    // which one comes off.
    ASSERT_THAT(Command("Ayla", "title 7"), HasSubstr("gained"));
    ASSERT_THAT(Command("Ayla", "title 4"), HasSubstr("gained"));
    EXPECT_THAT(Command("Ayla", "title 4"), HasSubstr("already"));
    mWorld.WearTitles(mIds["Ayla"], {{0, 4, 7}});
    ayla->TakeAll();

    // The feast guest lasts a day.
    Pass(2s);
    EXPECT_TRUE(ayla->Taken<title::NET_SIS_delete_title>().empty());
    // Moving the clock alone does nothing; the world notices the end of the title in the steps
    // that follow.
    mNow += 24h;
    Pass(2s);
    const auto sent = ayla->TakeAll();
    EXPECT_THAT(Of<title::NET_SIS_delete_title>(sent), ElementsAre(FieldsAre(7)));
    // A title that ends also leaves its slot: slot 2 becomes 0, and no message is expected for
    // title 4 in slot 1.
    EXPECT_THAT(Of<NET_SIS_role_title_change_broad>(sent), ElementsAre(FieldsAre(mIds["Ayla"], 2, 0)));
    EXPECT_THAT(TitleIds("Ayla"), ElementsAre(sandbox::Titles::kNewcomer, 4));

    // Nothing is saved by hand here, so the titles and the slots worn must have reached the store
    // already.
    sandbox::World restarted(mStore, sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR), {.strollers = 0});
    restarted.Join(mIds["Ayla"], std::make_shared<KeptLink>());
    const auto kept = restarted.TitleList(mIds["Ayla"]).byData;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].dwTitleID, 4);
    const auto answer = restarted.RoleState(mIds["Ayla"], NET_SIC_get_role_init_state::ERIT_Att);
    EXPECT_EQ(Decoded<NET_SIS_get_role_init_state_att>(answer.value().front()->msgData.GetAllReadBuff()).u16ActTitleID1,
              4);

    // The first world still has the role, so the commands work there; the second one finds the
    // title already gone.
    EXPECT_THAT(Command("Ayla", "untitle 4"), HasSubstr("lost"));
    EXPECT_THAT(Command("Ayla", "untitle 4"), HasSubstr("no title"));
}

TEST_F(WorldRolesTest, AnotherRolesEquipmentIsShownForPlayersAndSimulatedOnesAndOfflineForTheRest) {
    // The test needs simulated players, so it opens a world with eight of them beside the
    // fixture's. Both share the store and the clock.
    sandbox::World town(mStore, sandbox::WorldMap::LoadAll(DAVO_CONTENT_DIR),
                        {.strollers = 8, .now = [this] { return mNow; }});
    // Does for this world what Enter does for the fixture's: it makes an account and a role in the
    // store, joins the role, finishes the loading and empties the link. A refused account or role
    // throws and ends the test.
    const auto enter = [&](std::string_view name, std::int32_t classType) {
        sandbox::Role wish{.accountId = mStore.AddAccount({0, std::string(name), 0, {}}, "", "").value(),
                           .serverId = 1,
                           .name = std::string(name),
                           .classType = classType,
                           .sex = 1,
                           .level = 1};
        const auto role = std::get<sandbox::Role>(mStore.CreateRole(wish, 3));
        auto link = std::make_shared<KeptLink>();
        town.Join(role.id, link);
        sandbox::PacketSession::Replies ignored;
        town.LoadComplete(role.id, ignored);
        link->TakeAll();
        return std::pair{role.id, link};
    };
    const auto [ayla, aylaLink] = enter("Ayla", 1);
    const auto [bryn, brynLink] = enter("Bryn", 2);
    // A role of the store that is in no world of this one.
    Enter("Cara", kTown, kSquare);

    town.LookAtEquipment(ayla, {bryn, 0});
    const auto player = aylaLink->Taken<NET_SIS_get_remote_role_equip_info>();
    ASSERT_EQ(player.size(), 1u);
    EXPECT_EQ(player[0].dw_role_id, bryn);
    // Bryn was made with class 2, so this tells the role looked at from the one that looks, which
    // has class 1.
    EXPECT_EQ(player[0].byClass, 2);
    EXPECT_EQ(player[0].nLevel, 1);
    EXPECT_FALSE(player[0].nAtt.empty());
    EXPECT_FALSE(player[0].sEquip.empty());

    // Simulated players are found by name because their ids are not fixed in the test.
    const auto torvald = town.FindByName("Torvald").value();
    town.LookAtEquipment(ayla, {torvald, 0});
    const auto stroller = aylaLink->Taken<NET_SIS_get_remote_role_equip_info>().at(0);
    EXPECT_EQ(stroller.nLevel, 18);
    EXPECT_EQ(stroller.sEquip.size(), 9u) << "eight pieces and the hair";
    EXPECT_GT(stroller.nAtt.at(sandbox::OwnAttribute::kDefenceMin), 0) << "the armour's defence counts";
    // The sword must be in position 0 of the equipment list; the display list below is indexed by
    // the part of the figure instead.
    EXPECT_TRUE(std::ranges::any_of(
        stroller.sEquip, [](const tagEquipViewInfo& piece) { return piece.dw_data_id == 9110101 && piece.nPos == 0; }));
    // The figure in view wears the same.
    const auto& displays = stroller.AvatarEquip.sAvatarEquipBase.AvatarEquip;
    EXPECT_EQ(displays[tagEquipDisplay::EAE_RWeapon].dw_data_id, 9110101);
    EXPECT_EQ(displays[tagEquipDisplay::EAE_Upper].dw_data_id, 9210101);

    // Every simulated player wears only what fits its class, sex and level.
    for (const std::string_view name :
         {"Brannoc", "Isolde", "Kestrel", "Oswin", "Maelis", "Torvald", "Wren", "Seren"}) {
        town.LookAtEquipment(ayla, {town.FindByName(name).value(), 0});
        const auto look = aylaLink->Taken<NET_SIS_get_remote_role_equip_info>().at(0);
        // A lower bound, so that a player with empty hands or little else on does not pass the
        // loop below unnoticed.
        EXPECT_GE(look.sEquip.size(), 3u) << name;
        for (const tagEquipViewInfo& piece : look.sEquip) {
            const auto* tmpl = game::data::config::ItemTmpl::Find(piece.dw_data_id);
            ASSERT_NE(tmpl, nullptr) << name;
            // Zero or less means that the item fits each class.
            EXPECT_TRUE(tmpl->vocation_limit <= 0 || tmpl->vocation_limit == look.byClass) << name << " " << tmpl->name;
            // Zero is a sex of its own, so here only a negative value means that both can wear it.
            EXPECT_TRUE(tmpl->sex_limit < 0 || tmpl->sex_limit == look.bySex) << name << " " << tmpl->name;
            EXPECT_LE(tmpl->level, look.nLevel) << name << " " << tmpl->name;
        }
    }

    // One id that is nobody's in town and one role that exists but plays elsewhere; the answer is
    // the same for both, with the code kNotInWorld.
    for (const std::int32_t nobody : {12345, mIds["Cara"]}) {
        town.LookAtEquipment(ayla, {nobody, 0});
        EXPECT_THAT(aylaLink->Taken<item::NET_SIS_get_remote_role_equip_info_offline>(),
                    ElementsAre(FieldsAre(sandbox::World::kNotInWorld)));
    }
}

TEST_F(WorldRolesTest, ItemsAndTitlesAreDatedByTheWorldsWallClock) {
    const auto ayla = Enter("Ayla", kTown, kSquare);
    // Seconds since the epoch from the machine's own clock, to compare with the dates that the
    // world gives out.
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const auto answer = mWorld.RoleState(mIds["Ayla"], NET_SIC_get_role_init_state::ERIT_Item);
    const auto bag = Decoded<NET_SIS_get_role_init_state_item>(answer.value().front()->msgData.GetAllReadBuff());
    ASSERT_FALSE(bag.byData.empty());
    // The packed date is turned back into seconds first. Five seconds of room cover the time
    // between making the item and reading the clock.
    EXPECT_NEAR(static_cast<double>(sandbox::UnpackServerDate(bag.byData[0].dwCreateTime)), static_cast<double>(now),
                5);

    // The world's clock is now two days ahead of the machine's, so a title dated by the machine
    // would be 172,800 seconds off and fail the check below.
    mNow += 48h;
    ayla->TakeAll();
    ASSERT_THAT(Command("Ayla", "title 7"), HasSubstr("gained"));
    const auto gained = ayla->Taken<title::NET_SIS_net_titles>().at(0);
    EXPECT_NEAR(static_cast<double>(sandbox::UnpackServerDate(gained.dw_time)), static_cast<double>(now + 48 * 3600),
                5);
}

TEST_F(WorldRolesTest, EachClassesSkillPageListsTheSkillsThatItsRolesCanLearn) {
    for (const std::int32_t classType : {1, 2, 3, 4}) {
        std::vector<const game::data::config::SkillShow*> listed;
        game::data::config::SkillShow::FindAll(
            [&](const auto& show) {
                // Takes one row for each skill, the one of level 1, such as 1001 for skill 10.
                // Profession 0 marks rows that belong to no single class, so they count for each
                // of the four.
                return show.id % 100 == 1 && (show.profession == 0 || show.profession == classType);
            },
            listed);
        std::set<std::int32_t> ids;
        // Dividing by 100 drops the level and leaves the base id that ClassSkills uses.
        for (const auto* show : listed) ids.insert(show->id / 100);
        const auto known = sandbox::Combat::ClassSkills(classType);
        // Compared as sets, so the order is free, but a skill that is on the page and cannot be
        // learnt fails just like one that can be learnt and is not listed.
        EXPECT_EQ(ids, std::set<std::int32_t>(known.begin(), known.end())) << classType;
    }
}

}  // namespace
}  // namespace test
