/*
 * Pins down how a role's settings are stored, loaded, changed and sent. The tests encode settings
 * into a byte block and check it by offset, then feed sound and damaged blocks back through Decode
 * and Setup, which fall back on a shared default object. Two counters run through the tests:
 * currDataVersion grows with changes, and a save that goes out brings saveDataVersion level with
 * it. The defaults and the skill table are global, so the first fixture resets them around each
 * test; the sending tests use a channel fixture instead.
 */
#include <gmock/gmock.h>

#include "gameConfigs/SkillShow.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/support/QuietWorldUI.h"
#include "gameProtocal/session/Settings.h"
#include "sulo.CoreModule/Utils.h"
#include "support/Raises.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Pair;

namespace tables = data::config;

// The size with no recycle types and no variables: 2 bytes of length, 2 of digest length, 32 of
// digest, 16 skills of 4 bytes, 18 one-byte fields, a 2-byte count, 1 byte for enabledAutoRecycle
// and another 2-byte count. That is 36 + 64 + 18 + 2 + 1 + 2 = 123.
constexpr std::size_t kEmptyBlockBytes = 123;

// Reads the low byte first, so FE FF FF FF gives -2. The top byte is made unsigned before the
// shift because a value of 128 or more, moved up by 24 bits, does not fit a signed int.
std::int32_t Int32At(const sulo::Bytes& block, std::size_t offset) {
    return static_cast<std::int32_t>(block.at(offset) | block.at(offset + 1) << 8 | block.at(offset + 2) << 16 |
                                     static_cast<std::uint32_t>(block.at(offset + 3)) << 24);
}

std::int16_t Int16At(const sulo::Bytes& block, std::size_t offset) {
    return static_cast<std::int16_t>(block.at(offset) | block.at(offset + 1) << 8);
}

class PlayerSettingTest : public testing::Test {
protected:
    PlayerSettingTest() { Reset(); }
    ~PlayerSettingTest() override { Reset(); }

    // Both the defaults and the table outlive a test, so values left in them would change the
    // outcome of the next one.
    static void Reset() {
        PlayerSetting::DefaultPlayerSetting() = {};
        tables::SkillShow::ClearConfigs();
    }

    /// Skills 10 and 11 are active, 12 is passive; others are not in the table.
    static void AddSkillShows() {
        // The row for skill 10 has the id 1001, for 11 it is 1101 and for 12 it is 1201. UseType 1
        // and 3 are accepted on the skill bar, 2 is not.
        tables::SkillShow::AddConfigsByJson(
            R"({"data": [{"id": 1001, "UseType": 1}, {"id": 1101, "UseType": 3}, {"id": 1201, "UseType": 2}]})");
    }
};

TEST_F(PlayerSettingTest, TheVersionIsTheDigestOfTheFieldsByName) {
    // The class name, then type and name of each field, sorted by name and not by place in the
    // block. The two version counters are part of this text although the block does not store
    // them. Renaming, retyping or adding a field changes the digest, and blocks stored under the
    // former digest are then refused.
    const std::string text =
        "PlayerSetting#Byte#audioEffectVolume#Byte#autoUseHp2Item#Byte#autoUseHpItem#Byte#autoUseMp2Item#"
        "Byte#autoUseMpItem#Byte#autoUseRpItem#Byte#autoUseTpItem#Boolean#blockMapChannelChat#"
        "Byte#costConfirmWorldChat#Int32#currDataVersion#Boolean#enabledAutoRecycle#List`1#enabledRecycleTypes#"
        "Byte#fov#Boolean#freeCamera#Boolean#hideOtherEffect#Boolean#hideOtherPlayer#Boolean#isOpenAutoAttack#"
        "Boolean#isOpenClickMove#Boolean#isShowSimpleAvatar#Byte#musicEffectVolume#Byte#realTimeShadowLevel#"
        "Int32#saveDataVersion#Int32[]#skillConfig#Dictionary`2#variables#";
    EXPECT_EQ(text.size(), 548U);
    EXPECT_EQ(PlayerSetting::ClassVersionText(), text);
    EXPECT_EQ(PlayerSetting::ClassVersion(), sulo::Utils::CalculateMD5(text));
    EXPECT_THAT(PlayerSetting::ClassVersion(), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(PlayerSettingTest, TheBlockHoldsTheFieldsInTheirOrder) {
    PlayerSetting settings;
    const sulo::Bytes empty = settings.Encode();
    ASSERT_EQ(empty.size(), kEmptyBlockBytes);
    // Two 16-bit numbers, low byte first: 0x7B is the whole size of 123, and 0x20 is the digest's
    // length of 32.
    EXPECT_THAT(std::vector(empty.begin(), empty.begin() + 4), ElementsAre(0x7B, 0x00, 0x20, 0x00));
    EXPECT_EQ(std::string(empty.begin() + 4, empty.begin() + 36), PlayerSetting::ClassVersion());
    // The one-byte fields with their initial values, at offsets 100 to 117. The 35 at offset 111
    // is fov, and freeCamera follows at 112.
    EXPECT_THAT(std::vector(empty.begin() + 100, empty.begin() + 118),
                ElementsAre(50, 30, 50, 30, 0, 0, 0, 1, 0, 0, 0, 35, 0, 60, 60, 1, 1, 0));

    settings.skillConfig[0] = 7;
    settings.skillConfig[15] = -2;
    settings.freeCamera = true;
    settings.enabledRecycleTypes = {3, 5};
    settings.enabledAutoRecycle = true;
    settings.SetVariable(9, 1);
    settings.SetVariable(2, 4);
    const sulo::Bytes block = settings.Encode();
    // Two recycle types of 4 bytes and two variables of 8 bytes, key and value, make 123 + 8 + 16
    // = 147.
    ASSERT_EQ(block.size(), kEmptyBlockBytes + 2 * 4 + 2 * 8);
    EXPECT_EQ(Int16At(block, 0), static_cast<std::int16_t>(block.size()));
    EXPECT_EQ(Int32At(block, 36), 7);
    // Slot 15 is the last of the bar: 36 + 15 * 4 = 96.
    EXPECT_EQ(Int32At(block, 96), -2);
    EXPECT_EQ(block[112], 1);
    EXPECT_EQ(Int16At(block, 118), 2);
    EXPECT_EQ(Int32At(block, 120), 3);
    EXPECT_EQ(Int32At(block, 124), 5);
    // Everything behind the recycle list moves with its length. With two entries at 120 and 124
    // this flag sits at 128, where an empty list would leave it at 120.
    EXPECT_EQ(block[128], 1);
    EXPECT_EQ(Int16At(block, 129), 2);
    // The variables in the order in which they were set.
    EXPECT_EQ(Int32At(block, 131), 9);
    EXPECT_EQ(Int32At(block, 135), 1);
    EXPECT_EQ(Int32At(block, 139), 2);
    EXPECT_EQ(Int32At(block, 143), 4);
}

TEST_F(PlayerSettingTest, DecodingTakesTheStoredRecycleListInPlaceOfTheDefaults) {
    // Decoding looks each skill up in this table; without the rows, 10 and 11 would be taken off
    // the bar.
    AddSkillShows();
    PlayerSetting stored;
    stored.skillConfig = {10, 11};
    stored.fov = 80;
    stored.hideOtherPlayer = true;
    stored.enabledRecycleTypes = {4};
    stored.variables = {{1, 100}};
    stored.currDataVersion = 9;

    // The defaults overlap with the stored values in type 4 and key 1 and add type 6 and key 2, so
    // replacing and merging give different results below.
    PlayerSetting::DefaultPlayerSetting().enabledRecycleTypes = {4, 6};
    PlayerSetting::DefaultPlayerSetting().variables = {{1, 5}, {2, 7}};
    PlayerSetting role;
    role.RequestFromServer();
    role.currDataVersion = 3;
    role.Setup({.data = stored.Encode()});

    EXPECT_EQ(role.fov, 80);
    EXPECT_TRUE(role.hideOtherPlayer);
    EXPECT_THAT(role.enabledRecycleTypes, ElementsAre(4));
    // Unlike the list, variables are merged: key 1 takes the stored 100 over the default 5, and
    // key 2, which the block lacks, keeps the default 7.
    EXPECT_THAT(role.variables, ElementsAre(Pair(1, 100), Pair(2, 7)));
    EXPECT_EQ(role.skillConfig[1], 11);
    // Neither the 3 set on the role nor the 9 of the stored object survives: Setup starts with
    // nothing pending.
    EXPECT_EQ(role.currDataVersion, 0);
    EXPECT_EQ(role.saveDataVersion, 0);
}

TEST_F(PlayerSettingTest, ARecycleTypeStoredTwiceIsReadOnceSoThatOneRemovalSwitchesItOff) {
    PlayerSetting stored;
    stored.enabledRecycleTypes = {4, 4, 6, 4};
    PlayerSetting role;
    ASSERT_TRUE(role.Decode(stored.Encode()));
    EXPECT_THAT(role.enabledRecycleTypes, ElementsAre(4, 6));
    role.RemoveRecycleType(4);
    EXPECT_FALSE(role.ExistRecycleType(4));

    PlayerSetting& defaults = PlayerSetting::DefaultPlayerSetting();
    // The JSON path drops duplicates just as decoding does.
    defaults.LoadConfig(R"({"enabledRecycleTypes": [7, 7]})");
    EXPECT_THAT(defaults.enabledRecycleTypes, ElementsAre(7));
}

TEST_F(PlayerSettingTest, UnfitSkillsLeaveTheDecodedBarAndMakeItPending) {
    AddSkillShows();
    PlayerSetting stored;
    stored.skillConfig = {10, 12, 99, 11};
    PlayerSetting role;
    ASSERT_TRUE(role.Decode(stored.Encode()));
    // Skill 12 is passive and 99 has no row, so their slots become 0. The others do not move up:
    // 11 stays in slot 3.
    EXPECT_THAT(std::vector(role.skillConfig.begin(), role.skillConfig.begin() + 5), ElementsAre(10, 0, 0, 11, 0));
    // The corrected bar differs from the stored one, so it counts as one change to be saved,
    // however many slots were emptied.
    EXPECT_EQ(role.currDataVersion, 1);
}

TEST_F(PlayerSettingTest, ABlockThatCannotBeReadGivesTheDefaults) {
    PlayerSetting stored;
    stored.fov = 90;
    stored.enabledRecycleTypes = {1, 2, 3};
    const sulo::Bytes good = stored.Encode();

    sulo::Bytes otherVersion = good;
    // Offset 4 holds the first character of the digest.
    otherVersion[4] ^= 1;
    sulo::Bytes zeroLength = good;
    zeroLength[0] = zeroLength[1] = 0;
    sulo::Bytes negativeCount = good;
    // Both bytes of the recycle count at 118 become FF, which reads as -1.
    negativeCount[118] = 0xFF;
    negativeCount[119] = 0xFF;
    // The last two are cut short, one within the one-byte fields and one by a single byte at the
    // very end.
    const std::vector<sulo::Bytes> bad{{},
                                       zeroLength,
                                       otherVersion,
                                       negativeCount,
                                       sulo::Bytes(good.begin(), good.begin() + 110),
                                       sulo::Bytes(good.begin(), good.end() - 1)};

    PlayerSetting::DefaultPlayerSetting().fov = 40;
    for (const sulo::Bytes& block : bad) {
        PlayerSetting role;
        // A value that is neither the stored 90 nor the default 40, so a role left untouched would
        // be noticed.
        role.fov = 1;
        role.Setup({.data = block});
        EXPECT_EQ(role.fov, 40) << block.size();
        // In the block that lacks only its last byte the list 1, 2, 3 is still complete; it must
        // not remain after the failed decode.
        EXPECT_THAT(role.enabledRecycleTypes, IsEmpty()) << block.size();
    }
}

TEST_F(PlayerSettingTest, ChangesCountOnlyWhenTheyChangeSomething) {
    PlayerSetting settings;
    // 35 is already the initial fov and auto attack is already on, so neither call is a change.
    settings.ChangeFov(35);
    settings.ChangeIsOpenAutoAttack(true);
    settings.RemoveRecycleType(8);
    EXPECT_EQ(settings.currDataVersion, 0);

    settings.ChangeFov(60);
    settings.ChangeShadowLevel(2);
    settings.ChangeHideOtherPlayer(true);
    EXPECT_EQ(settings.fov, 60);
    EXPECT_EQ(settings.currDataVersion, 3);

    settings.AddRecycleType(8);
    settings.AddRecycleType(8);
    EXPECT_THAT(settings.enabledRecycleTypes, ElementsAre(8));
    EXPECT_TRUE(settings.ExistRecycleType(8));
    settings.RemoveRecycleType(8);
    EXPECT_FALSE(settings.ExistRecycleType(8));
    // One addition and one removal take the count from 3 to 5; the repeated addition is not
    // counted.
    EXPECT_EQ(settings.currDataVersion, 5);

    settings.SetVariable(3, 1);
    // SetVariable counts every call, even with an equal value, so these two take the count from 5
    // to 7.
    settings.SetVariable(3, 1);
    EXPECT_EQ(settings.GetVariable(3, 0), 1);
    EXPECT_EQ(settings.GetVariable(4, -1), -1);
    EXPECT_EQ(settings.currDataVersion, 7);
}

TEST_F(PlayerSettingTest, OnlyRealChangesOfTheRecycleListReachTheInterface) {
    struct RecycleMarks final : ::test::QuietWorldUI {
        void OnAutoRecycleTypeAdded(std::int32_t recycleType) override {
            changes.push_back("+" + std::to_string(recycleType));
        }
        void OnAutoRecycleTypeRemoved(std::int32_t recycleType) override {
            changes.push_back("-" + std::to_string(recycleType));
        }
        std::vector<std::string> changes;
    };
    const auto ui = std::make_shared<RecycleMarks>();
    GameWorldUI::Install(ui);
    PlayerSetting settings;
    settings.AddRecycleType(3);
    settings.AddRecycleType(3);
    settings.AddRecycleType(4);
    settings.RemoveRecycleType(9);
    settings.RemoveRecycleType(3);
    // Type 0 is the items that have none; a block saved with it still marks nothing.
    settings.AddRecycleType(0);
    // Put in directly, as a decoded block could do, because AddRecycleType would not let it in.
    settings.enabledRecycleTypes.push_back(0);
    EXPECT_FALSE(settings.ExistRecycleType(0));
    // Uninstalled before the check so that the global interface does not outlast the test; the
    // local pointer still keeps the marks readable.
    GameWorldUI::Install(nullptr);
    EXPECT_THAT(ui->changes, ElementsAre("+3", "+4", "-3"));
}

TEST_F(PlayerSettingTest, TheSkillBarTakesActiveSkillsOnly) {
    AddSkillShows();
    PlayerSetting settings;
    const std::vector<std::int32_t> learned{12, 10, 99, 11};
    // The two iterators form a range only because GetSkillConfig returns a reference to
    // skillConfig itself. The empty bar takes the learned skills in their order, leaving out 12
    // and 99.
    EXPECT_THAT(std::vector(settings.GetSkillConfig(learned).begin(), settings.skillConfig.begin() + 3),
                ElementsAre(10, 11, 0));
    EXPECT_EQ(settings.currDataVersion, 1);
    settings.GetSkillConfig(learned);
    EXPECT_EQ(settings.currDataVersion, 1);

    EXPECT_FALSE(settings.AutoInsertSkill(12));
    // A skill already on the bar is not refused: 10 stays in slot 0 and also takes the first empty
    // slot, 2.
    EXPECT_TRUE(settings.AutoInsertSkill(10));
    EXPECT_EQ(settings.skillConfig[2], 10);

    // Setting a skill by position clears it everywhere else, so slots 0 and 2 are emptied.
    EXPECT_TRUE(settings.SetSkillConfig(5, 10));
    EXPECT_THAT(std::vector(settings.skillConfig.begin(), settings.skillConfig.begin() + 6),
                ElementsAre(0, 11, 0, 0, 0, 10));
    // Slots run from 0 to 15. The refusal comes before any clearing, so 11 keeps slot 1.
    EXPECT_FALSE(settings.SetSkillConfig(16, 11));
    EXPECT_EQ(settings.skillConfig[1], 11);

    // With no slot at 0 there is no room left, even for an active skill.
    settings.skillConfig.fill(11);
    EXPECT_FALSE(settings.AutoInsertSkill(10));
}

TEST_F(PlayerSettingTest, TheDefaultsComeFromJson) {
    PlayerSetting& defaults = PlayerSetting::DefaultPlayerSetting();
    // Fields the text does not name keep their values, as autoUseHpItem does with 50, and unknown
    // names are skipped. JSON keys are text, so "5" becomes the number 5.
    defaults.LoadConfig(R"({"fov": 45, "isOpenClickMove": false, "skillConfig": [3, 4], "enabledRecycleTypes": [7],
                            "variables": {"5": 6}, "unknown": 1})");
    EXPECT_EQ(defaults.fov, 45);
    EXPECT_FALSE(defaults.isOpenClickMove);
    EXPECT_EQ(defaults.autoUseHpItem, 50);
    EXPECT_EQ(defaults.skillConfig[1], 4);
    EXPECT_THAT(defaults.enabledRecycleTypes, ElementsAre(7));
    EXPECT_EQ(defaults.GetVariable(5, 0), 6);

    // In turn: a number too large for a byte, a number for a boolean, text for a list, a key that
    // is no number, and a list for the whole object. The second also carries a valid fov of 1, yet
    // 45 stays, so a failed load applies nothing.
    for (const char* bad : {R"({"fov": 256})", R"({"fov": 1, "freeCamera": 1})", R"({"skillConfig": "x"})",
                            R"({"variables": {"key": 1}})", "[1]"}) {
        EXPECT_THAT([&] { defaults.LoadConfig(bad); }, test::Raises(sulo::ErrorKind::Data)) << bad;
        EXPECT_EQ(defaults.fov, 45) << bad;
    }
    defaults.LoadConfig("");
    EXPECT_EQ(defaults.fov, 45);

    PlayerSetting role;
    role.currDataVersion = 2;
    role.Init();
    EXPECT_EQ(role.fov, 45);
    EXPECT_THAT(role.enabledRecycleTypes, ElementsAre(7));
    // Init copies the defaults' values but leaves the role's own count of pending changes alone.
    EXPECT_EQ(role.currDataVersion, 2);
}

TEST_F(PlayerSettingTest, ASaveWithoutAChannelStaysPending) {
    PlayerSetting settings;
    settings.ChangeCostConfirmWorldChat(0);
    EXPECT_EQ(settings.currDataVersion, 1);
    EXPECT_EQ(settings.saveDataVersion, 0);
}

class PlayerSettingSaveTest : public test::GameChannelTest {};

TEST_F(PlayerSettingSaveTest, PendingChangesAreSentOnceAndATooLongBlockNever) {
    ConnectChannel();
    PlayerSetting settings;
    settings.RequestFromServer();
    // Nothing is pending yet, so this sends nothing; the first saved block read below already
    // holds the change made afterwards.
    settings.RequestSaveToServer();
    settings.ChangeCostConfirmWorldChat(0);
    settings.RequestSaveToServer();
    EXPECT_EQ(settings.currDataVersion, settings.saveDataVersion);

    for (std::int32_t key = 0; key < 800; ++key) settings.SetVariable(key, key);
    settings.RequestSaveToServer();
    // 123 bytes plus 800 variables of 8 bytes each make 6523.
    EXPECT_THAT(TakeErrors(), ElementsAre("RequestSaveToServer failed! _data.length = 6523"));
    // Exactly 800 shows that the successful save had set the count back to 0, and that the refused
    // one leaves its changes pending.
    EXPECT_EQ(settings.currDataVersion, 800);
    // Sent as a marker: it must be the next message after the one saved block, which proves that
    // the long block never went out.
    settings.RequestFromServer();

    EXPECT_TRUE(Read<nolt::NET_C2S_Get_Operation_Data>());
    const auto saved = Read<nolt::NET_C2S_Set_Operation_Data>();
    ASSERT_TRUE(saved);
    PlayerSetting decoded;
    ASSERT_TRUE(decoded.Decode(saved->data));
    EXPECT_EQ(decoded.costConfirmWorldChat, 0);
    EXPECT_TRUE(Read<nolt::NET_C2S_Get_Operation_Data>());
}

}  // namespace
}  // namespace game
