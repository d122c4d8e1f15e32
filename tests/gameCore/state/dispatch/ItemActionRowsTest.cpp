/*
 * Checks item messages whose data outlives the packet: purchase limits in the data cache and the
 * last described role in OtherRoleView. The second test installs a recording interface to see
 * which views the row opens.
 */
#include "gameCore/state/dispatch/RowsFixture.h"
#include "gameCore/support/QuietWorldUI.h"
#include "gameCore/views/items/OtherRoleView.h"
#include "gameProtocal/item/OtherRoleEquipment.h"
#include "gameProtocal/mall/Mall.h"

namespace game {
namespace {

using ItemActionRowsTest = test::RowsFixture;

TEST_F(ItemActionRowsTest, PurchaseLimitsKeepTheEntriesThatALaterSyncDoesNotName) {
    DataCache& cache = DataCache::Instance();
    // -1 stands for goods that no sync has named, while 0 is an entry of its own, as goods 6 show
    // below.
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

TEST_F(ItemActionRowsTest, AnotherRolesDescriptionReplacesTheLastOneAndOpensItsView) {
    struct Views final : ::test::QuietWorldUI {
        void OpenView(std::string_view name) override { opened.emplace_back(name); }
        std::vector<std::string> opened;
    };
    const auto ui = std::make_shared<Views>();
    GameWorldUI::Install(ui);
    nolt::NET_SIS_get_remote_role_equip_info first{.dw_role_id = 7, .nLevel = 30};
    first.sEquip = {{.dw_data_id = 9000001, .nPos = 0}};
    EXPECT_TRUE(Receive(first));
    EXPECT_TRUE(Receive(nolt::NET_SIS_get_remote_role_equip_info{.dw_role_id = 8, .nLevel = 12}));
    // The recorder is removed before the assertions, because a failed ASSERT leaves the test at
    // once and would keep it installed.
    GameWorldUI::Install(nullptr);

    ASSERT_TRUE(OtherRoleView::ShowRoleData);
    EXPECT_EQ(OtherRoleView::ShowRoleData->dw_role_id, 8);
    EXPECT_EQ(OtherRoleView::ShowRoleData->nLevel, 12);
    // The first role's piece of equipment must not linger in the second role's description.
    EXPECT_TRUE(OtherRoleView::ShowRoleData->sEquip.empty());
    EXPECT_EQ(ui->opened, (std::vector<std::string>{"OtherRoleView", "OtherRoleView"}));
    // The description is static and would otherwise carry over into later tests.
    OtherRoleView::ShowRoleData.reset();

    // The refusal is taken whatever its code, 0 included.
    EXPECT_TRUE(Receive(nolt::item::NET_SIS_get_remote_role_equip_info_offline{.dwError = 0}));
}

}  // namespace
}  // namespace game
