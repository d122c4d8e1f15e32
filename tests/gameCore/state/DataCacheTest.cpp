/*
 * Checks what the data model holds about the player: the role's record, money, weights, guilds,
 * map changes and the texts that the role window asks for. Server messages go in through the Init
 * and Update calls; the results are read from the accessors and from a diary in which listeners
 * note each call. Role and money updates take effect only after the matching Init call, so most
 * tests begin with one. The fixture drops the shared model before and after each test. The last
 * test stands apart and covers the experience needed for a level, which is kept once it has been
 * read.
 */
#include <gmock/gmock.h>

#include "gameConfigs/RoleLevelUp.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/ModelFixture.h"
#include "gameProtocal/combat/PKMode.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it hears of the role and its money.
class Watcher final : public engine::Object, public DataCache::RoleDataListener, public DataCache::CoinListener {
public:
    // The watchers of a test write into one diary, so the order of its lines is the order in which
    // the listeners were called.
    Watcher(std::string name, std::vector<std::string>& diary) : mName(std::move(name)), mDiary(diary) {}

    void OnRoleAttChanged(std::int32_t attType, std::int32_t attValue) override {
        Note("att " + std::to_string(attType) + "=" + std::to_string(attValue));
    }
    void OnRoleExpChanged() override { Note("exp"); }
    void OnRoleLevelChanged() override { Note("level"); }
    void OnRoleStateChanged() override { Note("state"); }
    void OnRoleAvatarChanged() override { Note("avatar"); }
    void OnRoleWeightChanged() override { Note("weight"); }
    void OnRoleDataInited() override { Note("inited"); }
    void OnRoleCoinDataInited() override { Note("coins"); }
    void OnRoleCoinChanged(std::uint8_t coinType, std::int64_t change) override {
        // to_string takes the one-byte type as an int, so type 6 is written as the digit 6 and not
        // as a character.
        Note("coin " + std::to_string(coinType) + " " + std::to_string(change));
    }

private:
    void Note(const std::string& what) { mDiary.push_back(mName + ": " + what); }

    std::string mName;
    std::vector<std::string>& mDiary;
};

class DataCacheTest : public testing::Test {
protected:
    DataCacheTest() { DataCache::ClearInstance(); }
    // The model goes first, while the watchers registered with it are still alive, since members
    // are destroyed only after this body. The creator must be taken back because a test installs a
    // lambda that refers to its own local script.
    ~DataCacheTest() override {
        DataCache::ClearInstance();
        GAMECFG::Instance() = savedConfig;
        HotFix::SetHotFixCreator(nullptr);
    }

    /// A role of 12 attributes, all 0 but the two named, and two display slots.
    static nolt::NET_SIS_get_role_init_state_att Role() {
        nolt::NET_SIS_get_role_init_state_att role{};
        role.dwRoleId = 42;
        role.nLevel = 7;
        // 13 entries make 12 the last valid index, so the tests can use 13 as the first one
        // outside.
        role.nAtt.assign(13, 0);
        role.nAtt[9] = 100;
        // A value in hundredths for the percent display: with attribute 12 set to show as a
        // percentage, it reads 15.
        role.nAtt[12] = 1550;
        // One of the two ids that mean no guild; the other is 0.
        role.dwGuildID = -1;
        sulo::CodingHelper::EncodeUnicode("Ayla", role.sz_role_name);
        auto& displays = role.AvatarEquip.sAvatarEquipBase.AvatarEquip;
        displays[0] = {.dw_data_id = 1001, .byDisplayPos = 0};
        displays[1] = {.dw_data_id = 3001, .byDisplayPos = 3};
        // Left at zero, the remaining entries would share display position 0 with the first one.
        // 200 is a position that no message in these tests names.
        for (std::size_t slot = 2; slot < displays.size(); ++slot) displays[slot].byDisplayPos = 200;
        return role;
    }

    // Registers one watcher for both the role and the money. The vector holds pointers, so a
    // watcher keeps its address when the vector grows, and the model's pointers to earlier
    // watchers stay good.
    Watcher& Listen(std::string name) {
        watchers.push_back(std::make_unique<Watcher>(std::move(name), diary));
        cache().AddRoleDataListener(watchers.back().get());
        cache().AddCoinListener(watchers.back().get());
        return *watchers.back();
    }

    static DataCache& cache() { return DataCache::Instance(); }

    // Copied before the test body runs, so the destructor can undo whatever the test sets.
    const GAMECFG savedConfig = GAMECFG::Instance();
    std::vector<std::string> diary;
    std::vector<std::unique_ptr<Watcher>> watchers;
};

TEST_F(DataCacheTest, EachEntryIntoAServerBringsANewModelWithItsOwnVersionAndNoListeners) {
    DataCache& first = DataCache::Instance();
    EXPECT_EQ(&DataCache::Instance(), &first);
    // Kept as a plain number to compare with the next model, which counts one higher.
    const std::int32_t version = first.dataVersion();
    Listen("A");

    DataCache::ClearInstance();
    EXPECT_EQ(cache().dataVersion(), version + 1);
    // Watcher A was registered with the earlier model, so filling the new one writes nothing into
    // the diary.
    cache().InitPlayerRoleAttData(Role());
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(DataCacheTest, BeforeTheBlockEveryAccessorIsNeutralAndEveryUpdateIsIgnored) {
    Listen("A");
    // Without a record the pointer is null, numbers read as 0, and names and window texts are
    // absent.
    EXPECT_EQ(cache().PlayerRoleAttData(), nullptr);
    EXPECT_EQ(cache().playerRoleId(), 0);
    EXPECT_EQ(cache().playerRoleName(), std::nullopt);
    EXPECT_EQ(cache().playerProfName(), std::nullopt);
    EXPECT_EQ(cache().maxBagWeight(), 0);
    EXPECT_EQ(cache().GetValue("lv"), std::nullopt);
    // Neither form of update creates a record or calls a listener; only InitPlayerRoleAttData
    // brings one into being.
    cache().UpdatePlayerRoleAttData(9, 500);
    cache().UpdatePlayerRoleAttData(nolt::NET_SIS_change_role_exp{.nExp = 5});
    EXPECT_EQ(cache().PlayerRoleAttData(), nullptr);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(DataCacheTest, AttributeChangesTellEveryListenerLastRegisteredFirstAndSkipIndicesOutsideTheVector) {
    cache().InitPlayerRoleAttData(Role());
    Listen("A");
    Listen("B");
    // The list of listeners is walked from its end, so B, registered after A, hears of the change
    // first.
    cache().UpdatePlayerRoleAttData(nolt::NET_SIS_single_role_att_change{.dw_role_id = 42, .eType = 9, .nValue = 500});
    EXPECT_EQ(cache().PlayerRoleAttData()->nAtt[9], 500);
    EXPECT_THAT(diary, ElementsAre("B: att 9=500", "A: att 9=500"));

    diary.clear();
    nolt::NET_SIS_mutiple_role_att_change several{.dw_role_id = 42};
    // Index 13 is one past the end and -1 lies before the start; both are skipped without stopping
    // the rest. Two valid changes for two listeners give four lines, and each change reaches both
    // listeners before the next one is applied.
    several.value = {{.eType = 1, .nValue = 11},
                     {.eType = 13, .nValue = 99},
                     {.eType = -1, .nValue = 3},
                     {.eType = 2, .nValue = 22}};
    cache().UpdatePlayerRoleAttData(several);
    EXPECT_THAT(diary, ElementsAre("B: att 1=11", "A: att 1=11", "B: att 2=22", "A: att 2=22"));
    // An index outside the vector must not make it grow.
    EXPECT_EQ(cache().PlayerRoleAttData()->nAtt.size(), 13U);
}

TEST_F(DataCacheTest, ExperienceLevelAndStatesPatchTheRecordAndSayWhatChanged) {
    cache().InitPlayerRoleAttData(Role());
    Listen("A");
    // The total needs 64 bits: cut to 32, 5,000,000,000 would read 705,032,704. The message's
    // total is stored as it comes, not added up from the change.
    cache().UpdatePlayerRoleAttData(nolt::NET_SIS_change_role_exp{.nExp = 5'000'000'000, .nChange = 3'000'000'000});
    EXPECT_EQ(cache().PlayerRoleAttData()->nCurLevelExp, 5'000'000'000);
    // One message sets both the level and the experience, and -1 is stored unchanged. The
    // listeners hear only of the level, not of the experience as well.
    cache().UpdatePlayerRoleAttData(nolt::NET_SIS_change_role_level{.dw_role_id = 42, .nLevel = 8, .nCurExp = -1});
    EXPECT_EQ(cache().PlayerRoleAttData()->nCurLevelExp, -1);
    EXPECT_EQ(cache().playerRoleLevel(), 8);
    // Bit 40 lies outside a 32-bit number, so a narrower field would lose it.
    cache().UpdatePlayerRoleAttData(nolt::NET_SIS_set_role_state{.dw_role_id = 42, .eState = 1LL << 40});
    EXPECT_EQ(cache().PlayerRoleAttData()->n64RoleState, 1LL << 40);
    // This change is announced as a change of state, which is why the diary ends with two state
    // lines.
    cache().UpdatePlayerRoleAttData(nolt::NET_SIS_change_pk_value{.dw_role_id = 42, .iPKValue = 3});
    EXPECT_EQ(cache().GetValue("pkv"), "3");
    EXPECT_THAT(diary, ElementsAre("A: exp", "A: level", "A: state", "A: state"));
}

TEST_F(DataCacheTest, AnAvatarMessageChangesOnlyTheSlotsThatTheRecordHas) {
    cache().InitPlayerRoleAttData(Role());
    Listen("A");
    nolt::NET_SIS_avatar_equip strange{.dw_role_id = 42};
    // The record has the positions 0, 3 and 200, so an entry for position 7 finds no place, and
    // without a match no listener is called.
    for (auto& display : strange.sAvatarEquip.sAvatarEquipBase.AvatarEquip)
        display = {.dw_data_id = 9, .byDisplayPos = 7};
    cache().UpdatePlayerRoleAttData(strange);
    EXPECT_THAT(diary, IsEmpty());

    // The entry is found by its display position, not by its index: position 3 sits at index 1, so
    // 3001 becomes 3002 there and index 0 keeps 1001.
    nolt::NET_SIS_avatar_equip_change hair{.dw_role_id = 42, .EquipDisplay = {.dw_data_id = 3002, .byDisplayPos = 3}};
    cache().UpdatePlayerRoleAttData(hair);
    const auto& displays = cache().PlayerRoleAttData()->AvatarEquip.sAvatarEquipBase.AvatarEquip;
    EXPECT_EQ(displays[1].dw_data_id, 3002);
    EXPECT_EQ(displays[0].dw_data_id, 1001);
    EXPECT_THAT(diary, ElementsAre("A: avatar"));
}

TEST_F(DataCacheTest, OnlyAChangedEquipmentWeightTellsTheRoleListeners) {
    Listen("A");
    // Both weights start at 0, so this message changes nothing. The weights need no role record,
    // and none is set up here.
    cache().UpdateCurrentWeight(nolt::NET_SIS_bag_weight{.n16BagWeight = 0, .n16EquipWeight = 0});
    EXPECT_THAT(diary, IsEmpty());
    // The bag's weight is stored without a call; the role listeners are told only when the
    // equipment's weight differs from the stored one.
    cache().UpdateCurrentWeight(nolt::NET_SIS_bag_weight{.n16BagWeight = 12, .n16EquipWeight = 0});
    EXPECT_THAT(diary, IsEmpty());
    cache().UpdateCurrentWeight(nolt::NET_SIS_bag_weight{.n16BagWeight = 12, .n16EquipWeight = 30});
    EXPECT_EQ(cache().currentBagWeight(), 12);
    EXPECT_EQ(cache().currentRoleWeight(), 30);
    EXPECT_THAT(diary, ElementsAre("A: weight"));
}

TEST_F(DataCacheTest, GuildIdsOfNoneReadAsNone) {
    cache().InitPlayerRoleAttData(Role());
    // The record carries -1, but the accessor turns it into 0, so callers have one value for no
    // guild.
    EXPECT_EQ(cache().playerGuildId(), 0);
    EXPECT_FALSE(cache().hadGuild());
    cache().UpdatePlayerRoleAttData(nolt::NET_SIS_remote_role_guild_info_change{.dw_role_id = 42, .dwGuildID = 0});
    EXPECT_FALSE(cache().hadGuild());
    cache().UpdatePlayerRoleAttData(nolt::NET_SIS_remote_role_guild_info_change{.dw_role_id = 42, .dwGuildID = 8});
    EXPECT_TRUE(cache().hadGuild());

    // Of the three ids only 5 names a guild. If 0 or -1 counted, every role without a guild would
    // pass as an enemy.
    cache().UpdatePlayerEnemyGuildId(0, 5, -1);
    EXPECT_FALSE(cache().IsPlayerEnemyGuild(0));
    EXPECT_FALSE(cache().IsPlayerEnemyGuild(-1));
    EXPECT_TRUE(cache().IsPlayerEnemyGuild(5));
}

TEST_F(DataCacheTest, ThePlaceholdersOfTheRoleWindow) {
    // Attributes listed here are shown divided by 100 without the remainder, so 1550 reads 15.
    // Attribute 9 is not listed and keeps its plain 100.
    GAMECFG::Instance().showPercentAtt = {12};
    cache().InitPlayerRoleAttData(Role());
    EXPECT_EQ(cache().playerRoleName(), "Ayla");
    // A key made up wholly of a number is an attribute index, so 12x is refused, and 13 and -1
    // have no entry. The credit text comes from the money record, which is still absent at this
    // point.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"lv", "7"}, {"12", "15"}, {"9", "100"},   {"13", std::nullopt}, {"-1", std::nullopt},
        {"sp", {}},  {"12x", {}},  {"credit", {}}, {"expRatio", "100"},
    };
    for (const auto& [key, value] : cases) EXPECT_EQ(cache().GetValue(key), value) << key;
    cache().InitMoney(nolt::NET_SIS_get_role_init_state_money{.n32Exploit = 17});
    EXPECT_EQ(cache().GetValue("credit"), "17");
}

TEST_F(DataCacheTest, MoneyChangesStoreTheTotalAndTellTheListenersAndTheScriptAlsoWithoutAGain) {
    auto script = std::make_unique<test::ModelScript>();
    // The reference points at a script that this test owns, so the script has to outlive the money
    // updates below.
    HotFix::SetHotFixCreator([&] { return engine::Ref<HotFix::IHotFixImpl>(script.get()); });
    Listen("A");
    // There is no money record yet, so the update is dropped: neither the listener nor the script
    // hears of it.
    cache().UpdateMoney(nolt::NET_SIS_bag_silver{.n64CurSilver = 5, .n64ChangeSilver = 5});
    EXPECT_THAT(diary, IsEmpty());

    cache().InitMoney(nolt::NET_SIS_get_role_init_state_money{.nBagDiamond = 2, .n64BagBindSilver = 40});
    // The bind flag sends the amount to coin type 6 instead of type 1. The change is 0 and the
    // total stays 40, yet both the listener and the script are told.
    cache().UpdateMoney(nolt::NET_SIS_bag_silver{.n64CurSilver = 40, .n64ChangeSilver = 0, .bBind = 1});
    // The total is taken from the message and not worked out: 0 with a change of -5 could not give
    // 6,000,000,000. It also exceeds 32 bits.
    cache().UpdateMoney(nolt::NET_SIS_bag_silver{.n64CurSilver = 6'000'000'000, .n64ChangeSilver = -5});
    cache().UpdateMoney(nolt::NET_SIS_bag_yuanbao{.nCurYuanBao = 1, .nChangeYuanBao = -1});
    EXPECT_EQ(cache().GetCoinNum(1), 6'000'000'000);
    EXPECT_EQ(cache().GetCoinNum(2), 1);
    EXPECT_EQ(cache().GetCoinNum(3), 0);
    EXPECT_EQ(cache().GetCoinNum(6), 40);
    EXPECT_THAT(diary, ElementsAre("A: coins", "A: coin 6 0", "A: coin 1 -5", "A: coin 2 -1"));
    // The script gets the type, the new total and the change; the listeners get only the type and
    // the change.
    EXPECT_THAT(script->calls,
                ElementsAre("OnMoneyChange 6 40 0", "OnMoneyChange 1 6000000000 -5", "OnMoneyChange 2 1 -1"));
}

TEST_F(DataCacheTest, ClearingForAHopKeepsTheMapRecordsAndTheWeights) {
    cache().InitPlayerRoleAttData(Role());
    cache().InitMoney({});
    cache().UpdateCurrentWeight(nolt::NET_SIS_bag_weight{.n16BagWeight = 3, .n16EquipWeight = 4});
    cache().SetGoToNewMapData(nolt::NET_SIS_goto_new_map{.dwMapID = 1});
    // The second map pushes the first into the place of the previous one, so map 2 is current and
    // map 1 is the one before.
    cache().SetGoToNewMapData(nolt::NET_SIS_goto_new_map{.dwMapID = 2});
    EXPECT_EQ(cache().PreGoToNewMapData()->dwMapID, 1);
    EXPECT_EQ(cache().playerMapId(), 2);

    // The role and the money are dropped and need a new Init call, while maps and weights stay as
    // they were.
    cache().ClearData();
    EXPECT_EQ(cache().PlayerRoleAttData(), nullptr);
    EXPECT_EQ(cache().PlayerMoney(), nullptr);
    EXPECT_EQ(cache().playerMapId(), 2);
    EXPECT_EQ(cache().PreGoToNewMapData()->dwMapID, 1);
    EXPECT_EQ(cache().currentBagWeight(), 3);
}

// Values once read stay for the rest of the process, so the ids 9001 and 9002 should not be read
// by another test in the same run.
TEST(UpLevelExp, ALevelIsReadOnceAndALevelWithoutANumberStaysAtZero) {
    using data::config::RoleLevelUp;
    RoleLevelUp::ClearConfigs();
    // The experience is written as text and here exceeds 32 bits. Text that is no number gives 0.
    RoleLevelUp::AddConfigsByJson(R"({"data": [{"id": 9001, "exp": "12345678901"}, {"id": 9002, "exp": "lots"}]})");
    EXPECT_EQ(UpLevelExp::GetUpLevelExp(9001), 12'345'678'901);
    EXPECT_EQ(UpLevelExp::GetUpLevelExp(9002), 0);
    RoleLevelUp::ClearConfigs();
    // The new table offers 1 and 2, but the earlier answers hold. The 0 is kept as well, so the
    // failed reading of 9002 is not tried again.
    RoleLevelUp::AddConfigsByJson(R"({"data": [{"id": 9001, "exp": "1"}, {"id": 9002, "exp": "2"}]})");
    EXPECT_EQ(UpLevelExp::GetUpLevelExp(9001), 12'345'678'901);
    EXPECT_EQ(UpLevelExp::GetUpLevelExp(9002), 0);
    // The table is shared too, and no fixture clears it after this test.
    RoleLevelUp::ClearConfigs();
}

}  // namespace
}  // namespace game
