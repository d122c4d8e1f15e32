/*
 * Checks how dates are packed into 32 bits and which equipment a new role wears. The looks are
 * compared with the game's own EquipTmpl table, so a change of that table can fail these tests
 * too.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "sandbox/RoleRecord.h"

namespace sandbox {
namespace {

// From the top, the bits hold the year since 2000 (6), month (4), day (5), hour (5), minute (6)
// and second (6). 2024 gives 24, or 011000, and 2040 gives 40, or 101000, which makes the signed
// value negative.
TEST(RoleRecord, ServerDatesArePackedInTheServersZone) {
    // 2024-03-15 04:34:56 UTC is 12:34:56 in the server's zone.
    EXPECT_EQ(static_cast<std::uint32_t>(PackServerDate(1'710'477'296)), 0x60DEC8B8U);
    // 2040 sets the top bit.
    EXPECT_LT(PackServerDate(2'208'988'800), 0);
}

TEST(RoleRecord, NewRolesWearEquipmentOfTheirClassAndSexFromTheTables) {
    std::ifstream file(std::filesystem::path(DAVO_CONTENT_DIR) / "tables" / "EquipTmpl.json");
    const auto table = nlohmann::json::parse(file)["data"];
    const auto find = [&](std::int32_t id) {
        for (const auto& row : table) {
            if (row["id"] == id) return row;
        }
        // Null stands for a missing row; the is_object check stops the test before it reads fields
        // from it.
        return nlohmann::json();
    };
    for (std::int32_t classType = 1; classType <= 4; ++classType) {
        for (const std::uint8_t sex : {0, 1}) {
            for (const std::size_t position : {nolt::tagEquipDisplay::EAE_Upper, nolt::tagEquipDisplay::EAE_RWeapon,
                                               nolt::tagEquipDisplay::EAE_Hair}) {
                const auto row = find(StarterLook(classType, sex, position));
                ASSERT_TRUE(row.is_object()) << classType << "/" << int(sex) << " at " << position;
                // Hair is for every class.
                EXPECT_EQ(row["vocation_limit"], position == nolt::tagEquipDisplay::EAE_Hair ? 0 : classType);
                EXPECT_EQ(row["sex_limit"], sex);
                EXPECT_EQ(row["level"], 1);
                EXPECT_NE(row["resourceId"], 0);
            }
            EXPECT_EQ(StarterLook(classType, sex, nolt::tagEquipDisplay::EAE_Back), 0);
        }
    }
    // A class outside 1 to 4 gets 0, no equipment.
    EXPECT_EQ(StarterLook(5, 1, nolt::tagEquipDisplay::EAE_Upper), 0);
}

}  // namespace
}  // namespace sandbox
