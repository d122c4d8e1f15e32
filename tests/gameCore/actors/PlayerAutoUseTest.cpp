/*
 * Checks when low health or mana makes the player send a request to use a potion. The fixture
 * fills the shared tables and settings and puts two potions in the bag; a test then sets a
 * threshold and changes attributes. The second health threshold answers to the attribute change
 * itself, while the other rules need a frame to run first. Used() reads the requests back and
 * drains them, so an expectation covers only what happened since the call before it.
 */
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
        // Row 1 is the health potion, row 2 the mana potion, row 6 the one of the second health threshold.
        AutoUseItem::AddConfigsByJson(
            R"({"data": [{"id": 1, "items": [10]}, {"id": 2, "items": [10]}, {"id": 6, "items": [20]}]})");
        // These start at zero so that a test switches on just the threshold it checks; the
        // destructor puts the saved settings back.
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
        // The serials tell the potions apart in the expectations: 1 is item 10, named by rows 1
        // and 2, and 2 is item 20, named by row 6 alone.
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
        // This request marks the end: whatever was sent earlier is read before it, so the loop can
        // stop there without waiting for more.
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

    void SetHp(std::int32_t hp) const { Set(Constants::ERA_HP, hp); }
    void Set(std::int32_t att, std::int32_t value) const { player->SetPlayerRemoteAttribute(att, value); }

    // Copied while the members are initialised, which is before the constructor's body zeroes the
    // thresholds.
    const PlayerSetting savedSetting = PlayerSetting::Instance();
};

TEST_F(PlayerAutoUseTest, TheSecondThresholdFiresOnceAsTheHealthFallsThroughIt) {
    PlayerSetting::Instance().autoUseTpItem = 50;
    SetHp(120);
    EXPECT_TRUE(Used().empty());
    SetHp(80);
    EXPECT_EQ(Used(), std::vector<std::int64_t>{2});
    // Already below the threshold, a further fall from 80 to 60 crosses nothing, and neither does
    // the rise to 110.
    SetHp(60);
    SetHp(110);
    EXPECT_TRUE(Used().empty());
    // A dead player drinks nothing.
    SetHp(120);
    // Health is back at 120 first, so the drop to 80 crosses the threshold again and only the
    // death holds the potion back.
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

TEST_F(PlayerAutoUseTest, NoThresholdFiresWhileItsMaximumIsNothing) {
    struct Case {
        const char* what;
        std::uint8_t PlayerSetting::*threshold;
        std::int32_t maximum;
        std::int32_t full;
        /// What brings the share below the threshold once the maximum is back.
        std::int32_t att;
        std::int32_t low;
        // The serial in the bag, not the item's id.
        std::int64_t potion;
    };
    const Case cases[] = {
        {"health", &PlayerSetting::autoUseHpItem, Constants::ERA_MaxHP, 200, Constants::ERA_HP, 80, 1},
        {"health falling", &PlayerSetting::autoUseTpItem, Constants::ERA_MaxHP, 200, Constants::ERA_HP, 80, 2},
        {"mana", &PlayerSetting::autoUseMpItem, Constants::ERA_MaxMP, 80, Constants::ERA_MP, 20, 1},
    };
    // The constructor does not clear this threshold, and left on it could add potion 2 to the
    // first round's fall from 200 to 80.
    PlayerSetting::Instance().autoUseTpItem = 0;
    for (const Case& c : cases) {
        // Lifts health above half while the round's threshold is still off, since the round before
        // may have left it at 80.
        SetHp(150);
        PlayerSetting::Instance().*c.threshold = 50;
        Set(c.maximum, 0);
        Set(c.att, c.low);
        Frames(3);
        EXPECT_TRUE(Used().empty()) << c.what;
        // The same share with a maximum is low.
        Set(c.maximum, c.full);
        // Going through the full value gives the falling rule a crossing: 200 to 80 is 40 percent,
        // and mana's 80 to 20 is 25.
        Set(c.att, c.full);
        Set(c.att, c.low);
        Frames();
        EXPECT_EQ(Used(), std::vector<std::int64_t>{c.potion}) << c.what;
        PlayerSetting::Instance().*c.threshold = 0;
        // Anything sent during these frames would fail the next round's first expectation, which
        // wants no request.
        Frames(64);
    }
}

}  // namespace
}  // namespace game
