#include "gameCore/state/dispatch/RowsFixture.h"
#include "gameCore/support/QuietWorldUI.h"
#include "gameCore/world/GameWorldUI.h"

namespace game {
namespace {

/// The interface as the experience numbers see it.
class ExpUI final : public ::test::QuietWorldUI {
public:
    bool HasRoot() const override { return false; }
    void ShowExpNumber(std::int32_t expNum, engine::Vec2 /*screenPosition*/) override { shown.push_back(expNum); }

    std::vector<std::int32_t> shown;
};

/// The player on a map, with its experience gains dispatched as the channel hands them.
class RoleRowsTest : public test::RowsFixture {
protected:
    RoleRowsTest() { GameWorldUI::Install(ui); }
    ~RoleRowsTest() override { GameWorldUI::Install(nullptr); }

    std::shared_ptr<ExpUI> ui = std::make_shared<ExpUI>();
};

TEST_F(RoleRowsTest, SmallExperienceGainsFloatOverThePlayerAndOthersDoNot) {
    ASSERT_NE(GameScene::Current()->playerActor(), nullptr);
    // The gain is read whole: neither the one whose low half is 42 nor the one whose low half is negative floats.
    for (const std::int64_t gain : {0LL, -5LL, 42LL, 99'999LL, 100'000LL, 3'000'000'000LL, 4'294'967'338LL}) {
        Receive(nolt::NET_SIS_change_role_exp{.nExp = 10, .nChange = gain});
    }
    EXPECT_THAT(ui->shown, testing::ElementsAre(42, 99'999));
}

}  // namespace
}  // namespace game
