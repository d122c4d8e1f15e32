/*
 * JSON text is parsed into plain structs whose members are described with Boost.Describe, and both
 * the filled values and the error messages are checked. Sheet, Sample and Base together cover
 * nested objects, arrays, inherited columns and each scalar type. Unknown or missing keys are
 * accepted, while a value of the wrong kind or size raises a data error that gives its path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/JsonHelper.h"
#include "support/Raises.h"

namespace game::data::config {
namespace {

using sulo::ErrorKind;
using test::Raises;

/// A row of every kind of column, inheriting some.
struct Base {
    std::int32_t id{};
    std::string name;
};
// The described names are the keys looked up in the JSON, so a member left out of this list would
// not be filled.
BOOST_DESCRIBE_STRUCT(Base, (), (id, name))

struct Sample : Base {
    float attackRange{};
    std::vector<std::int32_t> items;
    std::vector<float> bornPosition;
    std::vector<std::string> sound;
    // The spelling is the key itself. The sample row has both weigth and weight, and the 3 must
    // arrive here, not the 99.
    std::int32_t weigth{};
};
// Naming Base in the second argument is what makes id and name reachable for a Sample.
BOOST_DESCRIBE_STRUCT(Sample, (Base), (attackRange, items, bornPosition, sound, weigth))

struct Sheet {
    std::vector<Sample> data;
};
BOOST_DESCRIBE_STRUCT(Sheet, (), (data))

TEST(JsonHelper, FillsMembersByTheirExactNamesAndLeavesTheRestEmpty) {
    const auto sheet = JsonHelper::Parse<Sheet>(R"({"data": [
        {"id": -7, "name": "Axe", "attackRange": 2.5, "items": [1, 2], "bornPosition": [1, 0.5],
         "sound": ["a", "b"], "weigth": 3, "weight": 99, "Name": "wrong case", "extra": {"x": [1]}},
        {"id": 2147483647, "items": null},
        {}
    ], "other": 1})");
    ASSERT_EQ(sheet.data.size(), 3u);
    const auto& axe = sheet.data[0];
    EXPECT_EQ(axe.id, -7);
    EXPECT_EQ(axe.name, "Axe");
    EXPECT_EQ(axe.attackRange, 2.5f);
    EXPECT_THAT(axe.items, testing::ElementsAre(1, 2));
    EXPECT_THAT(axe.bornPosition, testing::ElementsAre(1.0f, 0.5f));
    EXPECT_THAT(axe.sound, testing::ElementsAre("a", "b"));
    EXPECT_EQ(axe.weigth, 3);
    EXPECT_EQ(sheet.data[1].id, 2147483647);
    // A row with null items and a row with no keys at all give the same empty members, so null is
    // treated like a missing array.
    for (const auto& bare : {sheet.data[1], sheet.data[2]}) {
        EXPECT_TRUE(bare.name.empty());
        EXPECT_EQ(bare.attackRange, 0.0f);
        EXPECT_TRUE(bare.items.empty());
        EXPECT_TRUE(bare.sound.empty());
    }
    EXPECT_EQ(sheet.data[2].id, 0);
    EXPECT_TRUE(JsonHelper::Parse<Sheet>("{}").data.empty());
}

TEST(JsonHelper, RefusesValuesOfTheWrongKindOrSizeAndSaysWhere) {
    // Indexes in the paths count from zero. The two integers that do not fit are one step beyond
    // each end of the 32-bit range. 1e300 is a valid double but too large for a float, so it gets
    // a message with a path, whereas -1e360 exceeds even a double and is refused by the parser
    // before any path is known.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"data": [{"id": "1"}]})", "data[0].id: an integer is expected"},
        {R"({"data": [{}, {"id": 1.5}]})", "data[1].id: an integer is expected"},
        {R"({"data": [{"id": true}]})", "data[0].id: an integer is expected"},
        {R"({"data": [{"id": 2147483648}]})", "data[0].id: the number does not fit 32 bits"},
        {R"({"data": [{"id": -2147483649}]})", "data[0].id: the number does not fit 32 bits"},
        {R"({"data": [{"attackRange": 1e300}]})", "data[0].attackRange: the number does not fit a float"},
        {R"({"data": [{"attackRange": "far"}]})", "data[0].attackRange: a number is expected"},
        {R"({"data": [{"name": 5}]})", "data[0].name: a text is expected"},
        {R"({"data": [{"items": 5}]})", "data[0].items: an array is expected"},
        {R"({"data": [{"items": [1, "2"]}]})", "data[0].items[1]: an integer is expected"},
        {R"({"data": [{"sound": ["a", 1]}]})", "data[0].sound[1]: a text is expected"},
        {R"({"data": [7]})", "data[0]: an object is expected"},
        {R"({"data": {"id": 1}})", "data: an array is expected"},
        {R"([{"id": 1}])", "the document is not a JSON object"},
        {R"({"data": [{"id": 1}])", "not JSON"},
        {"", "not JSON"},
        {R"({"data": [{"attackRange": -1e360}]})", "not JSON"},
    };
    // The JSON text is printed on failure, since the loop would otherwise not show which case
    // broke.
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { JsonHelper::Parse<Sheet>(json); }, Raises(ErrorKind::Data, message)) << json;
    }
}

TEST(JsonHelper, ReadsTheColumnsOfABaseOfALongRow) {
    // The text names four of the row's many columns, one of them an array; the others keep their
    // defaults.
    const auto file = JsonHelper::Parse<ItemTmplFileData>(
        R"({"data": [{"id": 9000001, "can_sell": 1, "realName": "Sword", "durabilityCostMoney": [3, 4]}]})");
    ASSERT_EQ(file.data.size(), 1u);
    EXPECT_EQ(file.data[0].id, 9000001);
    EXPECT_EQ(file.data[0].can_sell, 1);
    EXPECT_EQ(file.data[0].realName, "Sword");
    EXPECT_THAT(file.data[0].durabilityCostMoney, testing::ElementsAre(3, 4));
}

}  // namespace
}  // namespace game::data::config
