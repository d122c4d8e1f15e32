/*
 * Checks that ClassList gives the message classes codes made from their short names, that
 * registering again changes nothing, and that debug text hides secrets. The type table is shared
 * between tests, so those that need it run the registration themselves and do not depend on their
 * order.
 */
#include <cctype>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gameProtocal/AllClasses.h"
#include "gameProtocal/ClassList.h"
#include "sulo.CoreModule/DataCore/TypeCodeTable.h"
#include "support/LogCapture.h"

namespace nolt {
namespace {

using testing::HasSubstr;

TEST(ClassList, RegistersEveryClassUnderTheChecksumOfItsShortName) {
    ClassList::OnRuntimeInitialize();
    const auto& table = sulo::TypeCodeTable::Current();
    // The checksum is above the largest int32, so the stored code is negative and the literal
    // needs the cast.
    EXPECT_EQ(table.TryGetCode<MaterialCopyLimit>(), static_cast<std::int32_t>(0xA6774F43));
    EXPECT_EQ(table.TryGetCode<NET_L2C_proof_result>(), 0x173AF946);
    EXPECT_EQ(table.TryGetCode<NET_SIS_heartbeat>(), 0x47246B02);
    EXPECT_EQ(table.TryGetCode<NET_SIC_join_game>(), 0x11280F47);
    // The namespace is not part of the name that is summed.
    EXPECT_EQ(table.TryGetCode<team::SRolePos>(), sulo::CRC32::GetCRC32ASCII("SRolePos"));

    std::vector<std::int32_t> codes;
    ForEachClass([&]<class T>() { codes.push_back(table.TryGetCode<T>()); });
    EXPECT_THAT(codes, testing::Each(testing::Ne(0)));
    // Two classes with the same code would make the set smaller than 332.
    EXPECT_EQ(std::set(codes.begin(), codes.end()).size(), 332U);
}

TEST(ClassList, ASecondRunOnlyLogsEachClass) {
    ClassList::OnRuntimeInitialize();
    const std::string before = sulo::TypeCodeTable::Current().ToString();
    // Capturing starts after the first run, so the count below covers the second run alone.
    test::LogCapture log;
    ClassList::OnRuntimeInitialize();

    EXPECT_EQ(sulo::TypeCodeTable::Current().ToString(), before);
    const auto errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 332U);
    EXPECT_THAT(errors.front(), HasSubstr("MaterialCopyLimit"));
    EXPECT_THAT(errors.back(), HasSubstr("tagTradingItemDataMsg"));
}

// Goes by the fields' names, so that it also catches a new message whose secret nobody marked.
TEST(DebugText, MasksTicketsPasswordsCodesAndPhoneNumbers) {
    std::vector<std::string (*)()> texts;
    ForEachClass([&]<class T>() { texts.push_back([] { return sulo::ToFormatString(T{}); }); });

    // Names are lowered first, so one spelling is enough. A match is such a field whose value does
    // not begin with a star; the messages are default-made, so even unset secrets must show stars.
    const std::string secretField =
        "\t(\\w*(ticket|psd|passw|(sz|safe_?|verify_?|verification_?)code|phone)\\w*|n64number|nkey) = ";
    for (const auto makeText : texts) {
        std::string text = makeText();
        for (char& letter : text) letter = static_cast<char>(std::tolower(letter));
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex(secretField + "[^*]")));
    }
    EXPECT_EQ(sulo::ToFormatString(NET_S2C_VerifyPhoneResult{.nError = 22, .n64Phone = 13800138000}),
              "NET_S2C_VerifyPhoneResult{\r\n\tnError = 22,\r\n\tn64Phone = ***,\r\n}");
}

}  // namespace
}  // namespace nolt
