#include "gameCore/state/dispatch/RowsFixture.h"
#include "gameProtocal/item/OtherRoleEquipment.h"
#include "gameProtocal/mall/Mall.h"

namespace game {
namespace {

using ItemActionRowsTest = test::RowsFixture;

TEST_F(ItemActionRowsTest, PurchaseLimitsKeepTheEntriesThatALaterSyncDoesNotName) {
    DataCache& cache = DataCache::Instance();
    EXPECT_EQ(cache.TryGetBuyLimit(5), -1);
    nolt::NET_SIS_sync_mall_limit_buy_info sync;
    sync.sGoodsInfo = {{.dwId = 5, .n16BuyNum = 2}, {.dwId = 6, .n16BuyNum = 0}};
    EXPECT_TRUE(Receive(sync));
    sync.sGoodsInfo = {{.dwId = 5, .n16BuyNum = 3}};
    EXPECT_TRUE(Receive(sync));
    EXPECT_EQ(cache.TryGetBuyLimit(5), 3);
    EXPECT_EQ(cache.TryGetBuyLimit(6), 0);
    EXPECT_EQ(cache.TryGetBuyLimit(7), -1);
    // The limits outlive the data of a server hop.
    cache.ClearData();
    EXPECT_EQ(cache.TryGetBuyLimit(5), 3);
}

}  // namespace
}  // namespace game
