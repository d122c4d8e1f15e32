/*
 * Checks the ranking of roles in two stages. The store tests fill a temporary database and call
 * Answer directly, which makes order, limits and server easy to control; the server test then
 * sends the same request over a game connection to see that it is passed on once a role is chosen.
 */
#include <gmock/gmock.h>

#include "SandboxFixture.h"
#include "gameProtocal/login/RoleList.h"
#include "gameProtocal/world/MapChange.h"
#include "sandbox/HallOfFame.h"
#include "sandbox/Store.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Unicode.h"

namespace test {
namespace {

using sandbox::NET_SIC_get_hall_of_fame;
using sandbox::NET_SIS_get_hall_of_fame;
using sandbox::HallOfFame::Answer;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Requests are made for kHome; roles placed on kElsewhere are there to be left out.
constexpr std::int32_t kHome = 11;
constexpr std::int32_t kElsewhere = 12;

std::string NameOf(const sandbox::tagHallOfFameRole& role) {
    return sulo::ToUtf8(std::u16string(role.szName.begin(), role.szName.end()));
}

std::vector<std::string> Names(const NET_SIS_get_hall_of_fame& answer) {
    std::vector<std::string> names;
    for (const auto& role : answer.roles) names.push_back(NameOf(role));
    return names;
}

class HallOfFameStoreTest : public ::testing::Test {
protected:
    std::int32_t Add(std::int32_t account, std::int32_t server, std::string name, std::uint8_t level) {
        auto& accountId = accounts[account];
        // Test accounts are numbered, and the map starts each at 0, which means not made yet. The
        // store's own id replaces it on first use, so later roles with that number share the
        // account.
        if (!accountId) accountId = *store.AddAccount({0, "account" + std::to_string(account), 0, {}}, "", "");
        sandbox::Role role;
        role.accountId = accountId;
        role.serverId = server;
        role.name = std::move(name);
        role.classType = 3;
        role.sex = 1;
        const auto made = store.CreateRole(role, 100);
        // Throws if the store refused the role, so a mistake in the test's data ends the test at
        // once.
        const auto id = std::get<sandbox::Role>(made).id;
        store.SetRoleProgress(id, level, 0);
        return id;
    }
    NET_SIS_get_hall_of_fame Ask(std::int32_t count) { return Answer(store, kHome, NET_SIC_get_hall_of_fame{count}); }

    // The folder comes before the store because members are destroyed in reverse order: the store
    // has to let go of its file before the folder goes.
    TempFolder folder;
    sandbox::Store store{folder / "store.db"};
    std::map<std::int32_t, std::int32_t> accounts;
};

TEST_F(HallOfFameStoreTest, TheHighestLevelsOfEveryAccountComeFirstThenTheNames) {
    const std::int32_t brom = Add(1, kHome, "Brom", 7);
    Add(2, kHome, "Ayla", 7);
    Add(2, kHome, "Cole", 3);
    Add(3, kHome, "Dara", 12);
    // Eryk has the highest level of all but is on the other server, so he may not show up.
    Add(4, kElsewhere, "Eryk", 40);

    const auto answer = Ask(10);
    EXPECT_EQ(answer.dwErrorCode, 0);
    // Ayla and Brom share level 7 and are put in order by name, although Brom was added first.
    // Account 2 appears twice, so roles are ranked and not accounts.
    EXPECT_THAT(Names(answer), ElementsAre("Dara", "Ayla", "Brom", "Cole"));
    const auto& record = answer.roles[2];
    EXPECT_EQ(record.dwRoleID, brom);
    EXPECT_EQ(record.nLevel, 7);
    EXPECT_EQ(record.byClass, 3);
    EXPECT_EQ(record.bySex, 1);

    // A count outside 1 to 50 is taken to the nearer end.
    const std::pair<std::int32_t, std::vector<std::string>> counts[] = {
        {2, {"Dara", "Ayla"}}, {1, {"Dara"}}, {0, {"Dara"}}, {-5, {"Dara"}}};
    for (const auto& [count, names] : counts) {
        EXPECT_THAT(Names(Ask(count)), ElementsAreArray(names)) << count;
    }
}

TEST_F(HallOfFameStoreTest, NoMoreThanFiftyRolesAnswer) {
    // Starting at 100 gives every name three digits, so the order by name is also the order by
    // number. With equal levels the fiftieth role is then Role149.
    for (int i = 0; i < 55; ++i) Add(i + 1, kHome, "Role" + std::to_string(100 + i), 1);
    EXPECT_EQ(Ask(1'000'000).roles.size(), 50U);
    EXPECT_EQ(NameOf(Ask(1'000'000).roles.back()), "Role149");
}

class HallOfFameServerTest : public SandboxTest {};

TEST_F(HallOfFameServerTest, AChosenRoleIsAnswered) {
    const auto game = Enter("ayla");
    // Before a role is chosen the request is read and left unanswered.
    game->Send(NET_SIC_get_hall_of_fame{5});
    // That no answer comes can only be shown by waiting for a while, and this wait is spent in
    // full whenever the test passes.
    EXPECT_TRUE(game->AllOf<NET_SIS_get_hall_of_fame>(std::chrono::milliseconds(200)).empty());

    nolt::NET_SIC_create_role creation{};
    sulo::CodingHelper::EncodeUnicode("Ayla", creation.szRoleName);
    creation.eClassType = 2;
    const auto created = game->Ask<nolt::NET_SIS_create_role>(creation);
    ASSERT_EQ(created.bySimRoleInfo.size(), 1U);
    const std::int32_t roleId = created.bySimRoleInfo[0].dw_role_id;
    ASSERT_EQ(game->Ask<nolt::NET_SIS_select_role>(nolt::NET_SIC_select_role{roleId, 0}).dw_error_code, 0);

    game->Send(NET_SIC_get_hall_of_fame{5});
    // Picks the answer by its type, because the messages that follow the choice of a role were not
    // read before.
    const auto answer = game->NextOf<NET_SIS_get_hall_of_fame>();
    ASSERT_EQ(answer.roles.size(), 1U);
    EXPECT_EQ(NameOf(answer.roles[0]), "Ayla");
    EXPECT_EQ(answer.roles[0].dwRoleID, roleId);
    EXPECT_EQ(answer.roles[0].byClass, 2);
}

}  // namespace
}  // namespace test
