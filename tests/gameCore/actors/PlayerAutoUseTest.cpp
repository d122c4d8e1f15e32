#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "gameConfigs/AutoUseItem.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/PlayerSetting.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/ItemUse.h"
#include "gameProtocal/mall/Mall.h"
#include "gameProtocal/role/InitState.h"

namespace game {
namespace {

using data::config::AutoUseItem;
using data::config::ItemTmpl;

/// The player drinks the potions of the role's settings as its health and mana run low.
class PlayerAutoUseTest : public test::PlayerFixture {
protected:
    PlayerAutoUseTest() {
        ItemTmpl::AddConfigsByJson(R"({"data": [{"id": 10}, {"id": 20}]})");
        // Row 1 is the health potion, row 6 the one of the second health threshold.
        AutoUseItem::AddConfigsByJson(R"({"data": [{"id": 1, "items": [10]}, {"id": 6, "items": [20]}]})");
        PlayerSetting& setting = PlayerSetting::Instance();
        setting.autoUseHpItem = 0;
        setting.autoUseHp2Item = 0;
        setting.autoUseMpItem = 0;
        setting.autoUseMp2Item = 0;
        setting.autoUseRpItem = 0;
        ConnectChannel();
        OpenMap();
        Enter(CenterOf(5, 20));
        nolt::NET_SIS_get_role_init_state_item block{.n16SzBag = 4};
        block.byData = {
            {.n64_serial = 1, .dw_data_id = 10, .n16Num = 5, .eConType = Constants::EICT_Bag},
            {.n64_serial = 2, .dw_data_id = 20, .n16Num = 5, .eConType = Constants::EICT_Bag, .n16Index = 1}};
        DataCache::Instance().InitPlayerRoleItemsData(std::move(block));
    }

    ~PlayerAutoUseTest() override {
        PlayerSetting::Instance() = savedSetting;
        ItemTmpl::ClearConfigs();
        AutoUseItem::ClearConfigs();
    }

    /// The serial of each use request sent since the last call.
    std::vector<std::int64_t> Used() const {
        NetManager::Send(nolt::NET_SIC_mall_get{.time = 77});
        std::vector<std::int64_t> used;
        while (const auto packet = ReadPacket()) {
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_mall_get>) break;
            nolt::NET_SIC_use_item use{};
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_use_item> && packet->TryGet(use)) {
                used.push_back(use.n64ItemID);
            }
        }
        return used;
    }

    void SetHp(std::int32_t hp) const { player->SetPlayerRemoteAttribute(Constants::ERA_HP, hp); }

    const PlayerSetting savedSetting = PlayerSetting::Instance();
};

TEST_F(PlayerAutoUseTest, TheSecondThresholdFiresOnceAsTheHealthFallsThroughIt) {
    PlayerSetting::Instance().autoUseTpItem = 50;
    SetHp(120);
    EXPECT_TRUE(Used().empty());
    SetHp(80);
    EXPECT_EQ(Used(), std::vector<std::int64_t>{2});
    SetHp(60);
    SetHp(110);
    EXPECT_TRUE(Used().empty());
    // A dead player drinks nothing.
    SetHp(120);
    player->dwState = Constants::ES_Dead;
    SetHp(80);
    EXPECT_TRUE(Used().empty());
}

TEST_F(PlayerAutoUseTest, EachFrameOfALivingPlayerTriesThePotionRules) {
    PlayerSetting::Instance().autoUseHpItem = 50;
    Frames();
    EXPECT_TRUE(Used().empty());
    SetHp(80);
    Frames();
    EXPECT_EQ(Used(), std::vector<std::int64_t>{1});
    player->dwState = Constants::ES_Dead;
    Frames();
    EXPECT_TRUE(Used().empty());
}

}  // namespace
}  // namespace game
