/*
 * Checks that the script can look up rows of five configuration tables by key and read their
 * fields. The fixture fills the static tables from small JSON texts before each test and empties
 * them afterwards, so the rows seen here are the ones written here. Lookups go through the probe,
 * and the last test also reads the C++ table to show that a script's write does not reach it.
 */
#include <gmock/gmock.h>

#include "gameConfigs/EquipBestValue.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/RoleTitle.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameConfigs/WeaponUpgrade.h"
#include "startup/script/ScriptProbe.h"

namespace startup::script {
namespace {

using namespace game::data::config;

class ConfigTableBindingsTest : public testing::Test {
protected:
    ConfigTableBindingsTest() {
        ItemTmpl::AddConfigsByJson(
            R"({"data": [{"id": 9000101, "name": "Bronze sword", "forgingNextId": 9000102,
                          "durabilityCostMoney": [10, 20]}]})");
        SceneTmpl::AddConfigsByJson(R"({"data": [{"id": 2, "name": "Ashford", "mapDec1": "A quiet town"}]})");
        RoleTitle::AddConfigsByJson(R"({"data": [{"id": 7, "nameStr": "Wolf slayer"}]})");
        EquipBestValue::AddConfigsByJson(R"({"data": [{"id": 3, "describeText": "Keen edge"}]})");
        WeaponUpgrade::AddConfigsByJson(R"({"data": [{"id": 41, "costCoin": 5000}]})");
    }
    // The rows live in static tables, not in the fixture, and would otherwise be found by later
    // tests.
    ~ConfigTableBindingsTest() override {
        ItemTmpl::ClearConfigs();
        SceneTmpl::ClearConfigs();
        RoleTitle::ClearConfigs();
        EquipBestValue::ClearConfigs();
        WeaponUpgrade::ClearConfigs();
    }

    test::ScriptProbe probe;
};

TEST_F(ConfigTableBindingsTest, EachTableFindsItsRowsByKeyAndNilForAMissingOne) {
    // Each pair is a script expression and the text of its result. The list element [2] is 20, the
    // second of [10, 20], because script lists count from 1.
    const test::ScriptProbe::Case cases[] = {
        {"ItemTmpl.Find(9000101).forgingNextId", "9000102"},
        {"ItemTmpl.Find(9000101).name", "Bronze sword"},
        {"ItemTmpl.Find(9000101).durabilityCostMoney[2]", "20"},
        {"SceneTmpl.Find(2).mapDec1", "A quiet town"},
        {"RoleTitle.Find(7).nameStr", "Wolf slayer"},
        {"EquipBestValue.Find(3).describeText", "Keen edge"},
        {"WeaponUpgrade.Find(41).costCoin", "5000"},
    };
    probe.ExpectTexts(cases);
    EXPECT_TRUE(probe.Flag("return ItemTmpl.Find(1) == nil and SceneTmpl.Find(3) == nil and RoleTitle.Find(8) == nil"));
}

TEST_F(ConfigTableBindingsTest, ARowIsTheScriptsOwnCopyAndWritingItLeavesTheTableAlone) {
    // The second Find makes a new copy from the table, so it shows the old name although the
    // script has just renamed its first copy.
    EXPECT_EQ(probe.Text("local row = ItemTmpl.Find(9000101)\n"
                         "row.name = 'Forged sword'\n"
                         "return row.name .. '/' .. ItemTmpl.Find(9000101).name"),
              "Forged sword/Bronze sword");
    EXPECT_EQ(ItemTmpl::Find(9000101)->name, "Bronze sword");
}

}  // namespace
}  // namespace startup::script
