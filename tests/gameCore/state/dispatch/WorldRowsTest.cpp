/*
 * Checks the messages about units in view: walking and standing, leaving, names, PK mode and
 * health. Units are brought in with Role, messages are sent through Receive, and the results are
 * read from the scene, the caches or an installed interface that counts its calls. Two rules
 * recur: the server's word moves other roles but not the player, and a blow is only shown while
 * attribute messages set the health.
 */
#include "gameCore/app/Constants.h"
#include "gameCore/state/dispatch/RowsFixture.h"
#include "gameCore/support/QuietWorldUI.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/combat/PKMode.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/Names.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {
namespace {

using engine::Vec2;

/// The interface as the PK mode's drop-down sees it.
class PkModeUI final : public ::test::QuietWorldUI {
public:
    bool HasRoot() const override { return hasRoot; }
    void RefreshPkMode() override { ++refreshes; }

    bool hasRoot = true;
    int refreshes = 0;
};

/// The rows of the units in view, handed their messages as the channel hands them, on a map with the player in it.
class WorldRowsTest : public test::RowsFixture {
protected:
    static nolt::NET_SIS_synchronize_walk Walk(std::int32_t id, Vec2 to) {
        return {.dw_role_id = id, .dstPos0 = to.x, .dstPos2 = to.y, .curTime = 0.25F};
    }
};

TEST_F(WorldRowsTest, OtherRolesWalkAsTheServerSaysAndThePlayerWalksOnlyByItself) {
    ASSERT_NE(Scene().playerActor(), nullptr);
    Role(7, {2, 2});

    EXPECT_TRUE(Receive(Walk(7, {3, 2})));
    // This message is taken as well, although it must have no effect on the player.
    EXPECT_TRUE(Receive(Walk(kPlayerId, {9, 9})));
    RunSeconds(0.5);
    // The role set out from x = 2 towards 3 and must be past the middle after half a second.
    EXPECT_GT(Scene().GetUnit(7)->Position().x, 2.5F);
    EXPECT_EQ(Scene().GetUnit(kPlayerId)->Position(), Vec2(4, 5));

    // The role is told to stand at (1, 1), away from where it walked. It gets two seconds to
    // arrive, and the check allows a distance of 0.1.
    nolt::NET_SIS_synchronize_stand stand{.dw_role_id = 7, .curPos0 = 1, .curPos2 = 1};
    EXPECT_TRUE(Receive(stand));
    RunSeconds(2);
    EXPECT_LT(glm::distance(Scene().GetUnit(7)->Position(), Vec2(1, 1)), 0.1F);
}

TEST_F(WorldRowsTest, UnitsLeaveTheViewAndNamesReachTheCacheAndTheScene) {
    Role(7, {2, 2});
    Role(8, {3, 3});
    nolt::NET_SIS_role_get_some_name names{};
    names.IdName.resize(1);
    names.IdName[0].dwID = 7;
    sulo::CodingHelper::EncodeUTF8("Kestrel", names.IdName[0].szName);
    EXPECT_TRUE(Receive(names));
    EXPECT_EQ(DataPool::Instance().TryGetRoleName(7), "Kestrel");

    nolt::NET_SIS_remove_remote gone{};
    // The ids come in another order than the units entered, and 404 was never in view; neither
    // keeps the message from being taken.
    gone.dw_role_id = {8, 7, 404};
    EXPECT_TRUE(Receive(gone));
    EXPECT_EQ(Scene().GetUnit(7), nullptr);
    EXPECT_EQ(Scene().GetUnit(8), nullptr);
    EXPECT_NE(Scene().GetUnit(kPlayerId), nullptr);
}

TEST_F(WorldRowsTest, ARefusedPkModeRestoresTheDropDownAndAGrantedOneReachesThePlayer) {
    auto ui = std::make_shared<PkModeUI>();
    GameWorldUI::Install(ui);
    // Both constants are 2 but go into different fields, one as the mode asked for and the other
    // as the reason for the refusal.
    constexpr std::int32_t kAll = 2;
    constexpr std::int32_t kPeacefulMap = 2;

    EXPECT_TRUE(
        Receive(nolt::NET_SIS_change_pk_state{.dw_role_id = kPlayerId, .ePKState = kAll, .dwError = kPeacefulMap}));
    // The refusal has the interface read the mode again, so the drop-down falls back to the one in
    // force.
    EXPECT_EQ(ui->refreshes, 1);
    EXPECT_NE(Player().pkMode, kAll);
    ui->hasRoot = false;
    EXPECT_TRUE(
        Receive(nolt::NET_SIS_change_pk_state{.dw_role_id = kPlayerId, .ePKState = kAll, .dwError = kPeacefulMap}));
    // Without an interface root there is nothing to refresh, so the count stays at 1.
    EXPECT_EQ(ui->refreshes, 1);

    // Another role's mode is not the player's.
    EXPECT_TRUE(Receive(nolt::NET_SIS_change_pk_state{.dw_role_id = 7, .ePKState = kAll}));
    EXPECT_NE(Player().pkMode, kAll);
    EXPECT_TRUE(Receive(nolt::NET_SIS_change_pk_state{.dw_role_id = kPlayerId, .ePKState = kAll}));
    EXPECT_EQ(Player().pkMode, kAll);
    // A granted mode is written twice, to the unit and to the attribute data, and the two have to
    // agree.
    EXPECT_EQ(DataCache::Instance().PlayerRoleAttData()->ePKState, kAll);
    GameWorldUI::Install(nullptr);
}

/// The interface as the target panel and the floating numbers see it.
class PanelUI final : public ::test::QuietWorldUI {
public:
    bool HasRoot() const override { return false; }
    void ShowBattleNum(BattleNum /*kind*/, bool /*isFriend*/, std::int32_t amount, engine::Vec2 /*at*/) override {
        numbers.push_back(amount);
    }
    void RefreshTargetPanel(std::int32_t unitId) override { refreshed.push_back(unitId); }

    std::vector<std::int32_t> numbers;
    std::vector<std::int32_t> refreshed;
};

TEST_F(WorldRowsTest, AUnitsHealthChangesWithItsAttributesWhileTheBlowOnlyShows) {
    const auto ui = std::make_shared<PanelUI>();
    GameWorldUI::Install(ui);
    Role(7, {2, 2});
    const CEntity& unit = *Scene().GetUnit(7);
    // The values are role id, attribute and new value. The maximum goes first, so the health that
    // follows already has something to be measured against.
    EXPECT_TRUE(Receive(nolt::NET_SIS_single_remote_att_change{7, Constants::ERRA_MaxHP, 120}));
    EXPECT_TRUE(Receive(nolt::NET_SIS_single_remote_att_change{7, Constants::ERRA_HP, 120}));

    EXPECT_TRUE(Receive(nolt::NET_SIS_role_hp_change{
        .dw_role_id = 7, .eCause = nolt::NET_SIS_role_hp_change::ERHPCC_Other, .nHPChange = -20}));
    // This check has to come before the next message. That one sets 100, which is also 120 - 20,
    // and would hide a blow that had changed the health itself.
    EXPECT_EQ(unit.hp, 120);
    nolt::NET_SIS_mutiple_remote_att_change after{.dw_role_id = 7};
    after.value.push_back({Constants::ERRA_HP, 100});
    EXPECT_TRUE(Receive(after));
    EXPECT_EQ(unit.hp, 100);
    // The share follows from both attributes: 100 of 120 is about 0.83.
    EXPECT_FLOAT_EQ(unit.hpPercent, 100.0F / 120);
    GameWorldUI::Install(nullptr);

    EXPECT_EQ(ui->numbers, std::vector<std::int32_t>{-20});
    // Each attribute change, and only those, has the target panel read the unit again.
    EXPECT_EQ(ui->refreshed, (std::vector<std::int32_t>{7, 7, 7}));
}

}  // namespace
}  // namespace game
