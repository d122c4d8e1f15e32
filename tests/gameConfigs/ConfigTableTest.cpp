/*
 * Config rows are loaded from JSON text, from a fake provider or from a folder, and then looked up
 * by key or predicate. Each table is static and shared by all tests in the process, so the fixture
 * empties the tables after every test. Keyed tables let a later row replace an earlier one, while
 * the guide table has no key and keeps duplicates. Lookups hand out pointers to rows, and several
 * checks depend on which object such a pointer refers to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TableFiles.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/PlayerGuide.h"
#include "gameConfigs/Recharge.h"
#include "gameConfigs/SkillShow.h"
#include "gameConfigs/SkillTmpl.h"
#include "sulo.CoreModule/Files.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

namespace game::data::config {
namespace {

using test::FakeProvider;
using test::TableFile;
using testing::ElementsAre;

std::vector<std::string> Names(const std::vector<const ItemTmpl*>& rows) {
    std::vector<std::string> names;
    for (const auto* row : rows) names.push_back(row->name);
    return names;
}

class ConfigTableTest : public testing::Test {
protected:
    // This runs even when an ASSERT has ended the test early, so leftover rows cannot reach the
    // next test.
    void TearDown() override {
        ItemTmpl::ClearConfigs();
        SkillTmpl::ClearConfigs();
        SkillShow::ClearConfigs();
        Recharge::ClearConfigs();
        PlayerGuide::ClearConfigs();
    }
};

TEST_F(ConfigTableTest, ItemsReadEquipmentThenItemsAndALaterRowOfAKeyWinsAtItsFirstPlace) {
    FakeProvider provider;
    provider.files["EquipTmpl"] =
        TableFile({R"({"id": 9000001, "name": "Sword"})", R"({"id": 5, "name": "Old potion"})",
                   R"({"id": 9000002, "name": "Helm"})", R"({"id": 9000001, "name": "Sharp sword"})"});
    provider.files["ItemTmpl"] = TableFile({R"({"id": 5, "name": "Potion"})", R"({"id": 6, "name": "Scroll"})"});
    ASSERT_TRUE(ItemTmpl::IsConfigsEmpty());
    ItemTmpl::LoadConfigs(provider);

    // The order decides who wins: id 5 is in both files, and the item file, read second, overrides
    // the equipment file.
    EXPECT_THAT(provider.asked, ElementsAre("EquipTmpl", "ItemTmpl"));
    EXPECT_FALSE(ItemTmpl::IsConfigsEmpty());
    ASSERT_NE(ItemTmpl::Find(5), nullptr);
    EXPECT_EQ(ItemTmpl::Find(5)->name, "Potion");
    EXPECT_EQ(ItemTmpl::Find(9000001)->name, "Sharp sword");
    EXPECT_EQ(ItemTmpl::Find(7), nullptr);
    std::vector<const ItemTmpl*> all;
    ItemTmpl::FindAll([](const ItemTmpl&) { return true; }, all);
    // Places follow the first appearance of each key: 9000001, 5, 9000002, 6. Sharp sword and
    // Potion replaced the contents of places one and two without moving.
    EXPECT_THAT(Names(all), ElementsAre("Sharp sword", "Potion", "Helm", "Scroll"));
    std::vector<const ItemTmpl*> equipment;
    ItemTmpl::FindAll([](const ItemTmpl& item) { return item.IsEquipment(); }, equipment);
    // A null predicate matches nothing, and the two rows already collected stay in the list.
    ItemTmpl::FindAll(nullptr, equipment);
    EXPECT_THAT(Names(equipment), ElementsAre("Sharp sword", "Helm"));

    // A second load adds and overrides; rows already handed out stay readable.
    const ItemTmpl* oldPotion = ItemTmpl::Find(5);
    ItemTmpl::AddConfigsByJson(TableFile({R"({"id": 5, "name": "Big potion"})", R"({"id": 1, "name": "Ore"})"}));
    // The override put a new row in the table instead of writing into the old one, so the earlier
    // pointer still reads the old name.
    EXPECT_EQ(oldPotion->name, "Potion");
    EXPECT_EQ(ItemTmpl::Find(5)->name, "Big potion");
    // A new key goes to the end, even though 1 is the smallest id. Four rows plus this one make
    // five, as id 5 was replaced.
    EXPECT_EQ(ItemTmpl::Configs().back()->name, "Ore");
    EXPECT_EQ(ItemTmpl::Configs().size(), 5u);
}

TEST_F(ConfigTableTest, MissingOrEmptyFilesLeaveTheTableAsItWas) {
    FakeProvider provider;
    ItemTmpl::LoadConfigs(provider);
    EXPECT_TRUE(ItemTmpl::IsConfigsEmpty());

    ItemTmpl::AddConfigsByJson(TableFile({R"({"id": 1, "name": "Ore"})"}));
    // Empty text counts as a file without rows. The parser itself refuses it as not JSON, so it
    // has to be caught before parsing.
    provider.files["EquipTmpl"] = "";
    provider.files["ItemTmpl"] = TableFile({});
    ItemTmpl::LoadConfigs(provider);
    // A document without the data member adds no rows and raises no error.
    ItemTmpl::AddConfigsByJson(R"({"other": []})");
    ASSERT_EQ(ItemTmpl::Configs().size(), 1u);
    EXPECT_EQ(ItemTmpl::Find(1)->name, "Ore");
}

TEST_F(ConfigTableTest, ABadFileIsAnErrorThatNamesItAndStopsTheLoad) {
    FakeProvider provider;
    // The first row is valid and the second is not. The file is taken whole or not at all, so the
    // good row must not appear in the table either. Indexes in the message count from zero, hence
    // data[1].
    provider.files["EquipTmpl"] = TableFile({R"({"id": 9000001})", R"({"id": 9000002, "quality": "high"})"});
    provider.files["ItemTmpl"] = TableFile({R"({"id": 5})"});
    EXPECT_THAT([&] { ItemTmpl::LoadConfigs(provider); },
                test::Raises(sulo::ErrorKind::Data, "EquipTmpl.json: data[1].quality: an integer is expected"));
    EXPECT_TRUE(ItemTmpl::IsConfigsEmpty());
    EXPECT_THAT(provider.asked, ElementsAre("EquipTmpl"));
}

TEST_F(ConfigTableTest, LoadsFromTheFilesOfAFolder) {
    test::TempFolder folder;
    const std::string items = TableFile({R"({"id": 5, "name": "Potion"})"});
    // The folder provides no equipment file at this point, which is no error. The table name gets
    // the ending .json.
    sulo::WriteFile(folder / "ItemTmpl.json",
                    sulo::ByteView(reinterpret_cast<const std::uint8_t*>(items.data()), items.size()));
    ItemTmpl::LoadConfigs(folder.Path());
    ASSERT_EQ(ItemTmpl::Configs().size(), 1u);
    EXPECT_EQ(ItemTmpl::Find(5)->name, "Potion");

    // A single opening brace is broken JSON, not an empty file, so this load has to fail.
    sulo::WriteFile(folder / "EquipTmpl.json", sulo::ByteView(reinterpret_cast<const std::uint8_t*>("{"), 1));
    EXPECT_THAT([&] { ItemTmpl::LoadConfigs(folder.Path()); }, test::Raises(sulo::ErrorKind::Data, "EquipTmpl.json"));
}

TEST_F(ConfigTableTest, SkillsAreFoundByTheirLevelKeyAndTheirDisplayByTheFirstLevel) {
    SkillTmpl::AddConfigsByJson(
        TableFile({R"({"id": 1201, "skillName": "Fire 1"})", R"({"id": 1203, "skillName": "Fire 3"})"}));
    SkillShow::AddConfigsByJson(TableFile({R"({"id": 1201, "profession": 2, "UseType": 1})"}));
    // The key is the skill id times 100 plus the level: 12 and 3 give 1203.
    const auto* third = SkillTmpl::Find(*SkillTmpl::Key(12, 3));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->skillName, "Fire 3");
    EXPECT_EQ(third->SkillId(), 12);
    EXPECT_EQ(third->Level(), 3);
    // The display row is stored under level 1, so skill 12 leads to 1201 whatever level was found.
    ASSERT_NE(SkillShow::Find(*SkillShow::Key(third->SkillId())), nullptr);
    EXPECT_EQ(SkillShow::Find(1201)->profession, 2);
}

TEST_F(ConfigTableTest, ProductsAreFoundByTheirExactId) {
    Recharge::AddConfigsByJson(TableFile({R"({"productId": "gold.100", "goodsName": "100 gold", "goodsPrice": 6})",
                                          R"({"productId": "gold.500", "goodsPrice": 30})",
                                          R"({"productId": "gold.100", "goodsName": "Gold", "goodsPrice": 8})"}));
    ASSERT_NE(Recharge::Find("gold.100"), nullptr);
    // The third row repeats gold.100 and replaces the first, price 6 becoming 8, which leaves two
    // rows in the table.
    EXPECT_EQ(Recharge::Find("gold.100")->goodsPrice, 8);
    EXPECT_EQ(Recharge::Find("gold.500")->goodsPrice, 30);
    // Case and a trailing space both count as differences.
    EXPECT_EQ(Recharge::Find("GOLD.100"), nullptr);
    EXPECT_EQ(Recharge::Find("gold.100 "), nullptr);
    EXPECT_EQ(Recharge::Configs().size(), 2u);
}

TEST_F(ConfigTableTest, TheGuideKeepsEveryRowInFileOrder) {
    const auto file =
        TableFile({R"({"lvMin": 1, "lvMax": 10, "text": "a"})", R"({"lvMin": 5, "lvMax": 20, "text": "b"})"});
    PlayerGuide::AddConfigsByJson(file);
    // Loading the same file twice gives a, b, a, b, because these rows have no key by which one
    // could replace another.
    PlayerGuide::AddConfigsByJson(file);
    ASSERT_EQ(PlayerGuide::Configs().size(), 4u);
    const auto* first = PlayerGuide::Find([](const PlayerGuide& row) { return row.lvMax >= 15; });
    ASSERT_NE(first, nullptr);
    // The first row has lvMax 10 and fails the test; the second, with 20, is the first to pass.
    // Comparing pointers shows that it is the table's own row.
    EXPECT_EQ(first, PlayerGuide::Configs()[1]);
    EXPECT_EQ(PlayerGuide::Find(nullptr), nullptr);
    std::vector<const PlayerGuide*> texts;
    PlayerGuide::FindAll([](const PlayerGuide& row) { return row.text == "a"; }, texts);
    EXPECT_THAT(texts, ElementsAre(PlayerGuide::Configs()[0], PlayerGuide::Configs()[2]));
}

}  // namespace
}  // namespace game::data::config
