/*
 * Stores a chosen role and a login result in the shared LoginDataCache and reads them back. The
 * cache is one object for the whole process, so each test clears what it set before it ends.
 */
#include <gmock/gmock.h>

#include "gameCore/app/LoginDataCache.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {
namespace {

TEST(LoginDataCache, TheChosenRoleNamesItsIdAndName) {
    LoginDataCache& cache = LoginDataCache::Instance();
    nolt::tagSimRole role{};
    role.dw_role_id = 42;
    // The role holds its name as an encoded array, so the expected "Ayla" also shows that the
    // cache decodes it.
    sulo::CodingHelper::EncodeUnicode("Ayla", role.szRoleName);
    cache.SetPlayerSimRoleData(role);
    EXPECT_EQ(cache.playerRoleId(), 42);
    EXPECT_EQ(cache.playerRoleName(), "Ayla");

    cache.SetPlayerSimRoleData(std::nullopt);
    EXPECT_EQ(cache.playerRoleId(), 0);
    EXPECT_EQ(cache.playerRoleName(), "");
    EXPECT_FALSE(cache.PlayerSimRoleData());
}

TEST(LoginDataCache, AChannelLoginsOwnDataIsFoundByItsType) {
    LoginDataCache& cache = LoginDataCache::Instance();
    // A null pointer here depends on no earlier test having left login data behind.
    EXPECT_EQ(cache.GetThirdLoginedData<std::string>(), nullptr);
    cache.SetLoginedData(
        {.error = {}, .userId = "ann", .token = "t", .verificationCode = 0, .thirdData = std::string("x")});
    ASSERT_NE(cache.GetThirdLoginedData<std::string>(), nullptr);
    EXPECT_EQ(*cache.GetThirdLoginedData<std::string>(), "x");
    // Asking for a type other than the stored one gives null, not a conversion or an exception, so
    // callers have to check the pointer.
    EXPECT_EQ(cache.GetThirdLoginedData<int>(), nullptr);
    cache.ClearLoginedData();
    EXPECT_TRUE(cache.HadNoLoginedData());
    EXPECT_EQ(cache.GetThirdLoginedData<std::string>(), nullptr);
}

}  // namespace
}  // namespace game
