/*
 * Puts two items on the ground through messages, takes one away again and checks that the other
 * stays.
 */
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/state/dispatch/RowsFixture.h"
#include "gameCore/world/GameLootItem.h"
#include "gameCore/world/GameLootList.h"
#include "gameProtocal/item/GroundItems.h"

namespace game {
namespace {

using LootRowsTest = test::RowsFixture;

TEST_F(LootRowsTest, ItemsComeToTheGroundAndLeaveIt) {
    nolt::NET_SIS_synchronize_item drop{.n64_serial = 31, .dwOwnerID = kPlayerId, .dw_data_id = 77};
    drop.vPos0 = 2;
    drop.vPos2 = 3;
    EXPECT_TRUE(Receive(drop));
    // Only the serial differs, so the two items share their place and data, and the removal below
    // can tell them apart by serial alone.
    drop.n64_serial = 32;
    EXPECT_TRUE(Receive(drop));
    const GameLootItem* item = Scene().lootList().GetLootItem(31);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Position(), engine::Vec2(2, 3));
    EXPECT_TRUE(item->IsBelongTo(Player()));

    nolt::NET_SIS_role_ground_item_disappear gone{};
    // No item 404 was dropped here; the row removes 31 all the same.
    gone.n64_serial = {31, 404};
    EXPECT_TRUE(Receive(gone));
    EXPECT_EQ(Scene().lootList().GetLootItem(31), nullptr);
    EXPECT_NE(Scene().lootList().GetLootItem(32), nullptr);
    EXPECT_TRUE(Receive(nolt::NET_SIS_role_pickup_item{.n64_serial = 32, .dw_error_code = 4}));
}

}  // namespace
}  // namespace game
