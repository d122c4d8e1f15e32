/*
 * Pins down the two texts that can name a game master, a server and role name joined by a colon or
 * a bare role id, and which roles each form then matches.
 */
#include <gtest/gtest.h>

#include "sandbox/GameMasterRole.h"
#include "sandbox/ServerList.h"
#include "sandbox/Store.h"

namespace sandbox {
namespace {

TEST(GameMasterRole, IsOneRoleByServerAndNameOrById) {
    const std::int32_t ashford = ServerList::ServerId("Ashford");
    const std::int32_t thornwall = ServerList::ServerId("Thornwall");
    const auto named = GameMasterRole::Parse("Ashford:Ayla");
    ASSERT_TRUE(named);
    EXPECT_EQ(*named, (GameMasterRole{.serverId = ashford, .name = "Ayla"}));
    EXPECT_EQ(GameMasterRole::Parse("17"), (GameMasterRole{.roleId = 17}));
    // The server's name is matched with its case, so ashford fails where Ashford passes, and
    // neither half may be empty. An id must be above zero, and 99999999999 is too large to be one.
    for (const char* refused :
         {"Ayla", "ayla", "Nowhere:Ayla", "ashford:Ayla", "Ashford:", ":Ayla", "0", "-3", "99999999999", ""}) {
        EXPECT_EQ(GameMasterRole::Parse(refused), std::nullopt) << refused;
    }

    // Unlike the server, the role's name ignores case: AYLA on Ashford still matches, while Ayla
    // on Thornwall does not.
    const struct {
        Role role;
        bool isNamed;
        bool isSeventeen;
    } cases[] = {
        {{.id = 3, .serverId = ashford, .name = "Ayla"}, true, false},
        {{.id = 3, .serverId = ashford, .name = "AYLA"}, true, false},
        {{.id = 4, .serverId = thornwall, .name = "Ayla"}, false, false},
        {{.id = 17, .serverId = thornwall, .name = "Bryn"}, false, true},
        {{.id = 5, .serverId = ashford, .name = "Ayla2"}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(named->Is(c.role), c.isNamed) << c.role.id;
        EXPECT_EQ(GameMasterRole::Parse("17")->Is(c.role), c.isSeventeen) << c.role.id;
    }
}

}  // namespace
}  // namespace sandbox
