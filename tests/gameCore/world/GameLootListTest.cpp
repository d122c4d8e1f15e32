/*
 * Sends ground items to a scene's GameLootList as the server would and checks who may take them,
 * what they show, how they leave and which is nearest to the player. Drop builds the message,
 * Synced passes it to the list and gives back the listed item, and Gone reports items as vanished.
 * A vanished item's object is parked in GameLootItemPool for later items, while its model and
 * label return to pools of their own. Models arrive some frames after the item, so tests that look
 * at them run frames first. Server time and the pick-up filter are shared, and the fixture saves
 * and restores them.
 */
#include "engine/scene/Node.h"
#include "engine/text/WorldText.h"
#include "gameBase/ABManager.h"
#include "gameBase/ABObjectCacheNode.h"
#include "gameBase/ABObjectPool.h"
#include "gameBase/BundleShelf.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/state/GamePickItemFilterSetting.h"
#include "gameCore/world/GameLootItem.h"
#include "gameCore/world/GameLootItemPool.h"
#include "gameCore/world/GameLootList.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/HeadText.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameProtocal/item/GroundItems.h"

namespace game {
namespace {

using data::config::ItemTmpl;
using engine::Vec2;
using engine::Vec3;

constexpr std::int32_t kSword = 1;     // quality 3, model 501
constexpr std::int32_t kPotion = 2;    // quality 9, which names no colour, model 540
constexpr std::int32_t kUnknown = 77;  // no template row
constexpr std::int32_t kPlayerId = 900;
constexpr std::int32_t kTeam = 7;
/// 2024-03-15 12:34:56 on the server's wall clock, 04:34:56 UTC.
constexpr std::int32_t kMidMarch = 0x60DEC8B8;

// A drop with no owner, team or pick-up time unless given; fields not set here stay 0, the show
// time among them. The scene's y travels in vPos2. The message's quality of 2 differs from the
// sword row's 3 on purpose of the colour check, which expects the row's.
nolt::NET_SIS_synchronize_item Drop(std::int64_t serial, std::int32_t tmpl, Vec2 at, std::int32_t owner = -1,
                                    std::int32_t team = -1, std::int32_t pickUpTime = 0) {
    nolt::NET_SIS_synchronize_item data{};
    data.n64_serial = serial;
    data.dw_data_id = tmpl;
    data.vPos0 = at.x;
    data.vPos2 = at.y;
    data.dwOwnerID = owner;
    data.dwTeamID = team;
    data.n_num = 3;
    data.byQuality = 2;
    data.dwPickUpTime = pickUpTime;
    return data;
}

/// A map with its ground items and the player at the origin, the item models in real bundles, and the labels' pool.
class GameLootListTest : public gamebase::BundleShelf {
protected:
    GameLootListTest() {
        // The template table is shared, so rows left in it are cleared before the two rows are
        // added, and these are cleared again at the end.
        ItemTmpl::ClearConfigs();
        ItemTmpl::AddConfigsByJson(R"({"data": [
            {"id": 1, "name": "Longsword", "quality": 3, "modeId": 501},
            {"id": 2, "name": "Odd draught", "quality": 9, "modeId": 540}]})");
        Define("items/501", {}, {TemplateNamed("501")});
        Define("items/540", {}, {TemplateNamed("540")});
        ShipToGame({"items/501", "items/540"});
        AddRoot("gamestatic").AddComponent<HeadTextPool>();
        // A fresh server time and an empty filter, so that neither an earlier clock setting nor a
        // filtered template decides which item is nearest.
        ServerTime::Instance() = ServerTime();
        player.uid = kPlayerId;
        GamePickItemFilterSetting::Instance().filterSetting.clear();
    }

    ~GameLootListTest() override {
        ServerTime::Instance() = savedTime;
        GamePickItemFilterSetting::Instance().filterSetting = savedFilter;
        ItemTmpl::ClearConfigs();
    }

    GameLootList& Loot() { return scene.lootList(); }

    // Looks the item up by its serial after the sync, so a test holds the very object the list
    // keeps. After the item has vanished that object is parked, not destroyed, and the reference
    // may come to show another item.
    GameLootItem& Synced(const nolt::NET_SIS_synchronize_item& data) {
        Loot().SyncLootItem(data);
        GameLootItem* item = Loot().GetLootItem(data.n64_serial);
        EXPECT_NE(item, nullptr);
        return *item;
    }

    // The same SyncLootItem, overloaded for the message of vanished items, which carries any
    // number of serials.
    static void Gone(GameLootList& list, std::vector<std::int64_t> serials) {
        nolt::NET_SIS_role_ground_item_disappear gone{};
        gone.n64_serial = std::move(serials);
        list.SyncLootItem(gone);
    }

    // Only the player's pickable items count unless others is set; the serials that are keys of
    // ignore are passed over.
    GameLootItem* Nearest(float range, bool others = false, const std::map<std::int64_t, float>* ignore = nullptr) {
        return scene.GetNearestPickableItem(player, range, ignore, others);
    }

    // Moves the engine's clock, against which an item's pick-up time is measured.
    static void SetUtcNow(ServerTime::UtcTime now) { engine::Clock::Instance().SetUtcNow(now); }

    // This and the filter are copied before the constructor's body resets the shared ones, so the
    // destructor can put back what was there.
    ServerTime savedTime = ServerTime::Instance();
    std::map<std::int32_t, std::uint8_t> savedFilter = GamePickItemFilterSetting::Instance().filterSetting;
    // Must be declared before the player, whose node is added below the scene's.
    GameScene& scene = AddRoot("map").AddComponent<GameScene>();
    CPlayerEntity& player = scene.GetNode().AddChild("player").AddComponent<CPlayerEntity>();
};

TEST_F(GameLootListTest, WhoMayTakeAnItem) {
    struct Case {
        std::int32_t owner;
        std::int32_t team;
        std::int32_t playerTeam;
        bool belongs;
    };
    // Being the owner or being in the owning team is enough. Where neither owner nor team is
    // named, by -1 or by 0, the item is free to everybody, even to a player without a team.
    const Case cases[] = {
        {-1, -1, 0, true},         // nobody's: everybody's
        {0, 0, 0, true},           //
        {kPlayerId, -1, 0, true},  // the player's own
        {55, -1, 0, false},        // another role's
        {0, kTeam, kTeam, true},   // the player's team's
        {0, kTeam, 0, false},      // another team's
        {55, kTeam, kTeam, true},  // a teammate's
    };
    std::int64_t serial = 100;
    for (const Case& c : cases) {
        player.teamId = c.playerTeam;
        // A new serial for each case, 101 to 107, so that no case meets an item already listed.
        const GameLootItem& item = Synced(Drop(++serial, kSword, {1, 1}, c.owner, c.team));
        EXPECT_EQ(item.IsBelongTo(player), c.belongs) << "owner " << c.owner << ", team " << c.team;
        EXPECT_GE(item.ownerID, 0);
        EXPECT_GE(item.teamID, 0) << "the server's -1 is kept as 0";
    }
}

TEST_F(GameLootListTest, AnItemShowsItsNameInItsQualityColourAndALaterSyncChangesOnlyItsOwners) {
    GameLootItem& sword = Synced(Drop(11, kSword, {2, 3}, 55, -1, kMidMarch));
    EXPECT_EQ(sword.Trans().Name(), "11");
    EXPECT_EQ(sword.Trans().LocalPosition(), Vec3(2, 3, Constants::kLootItemZOrder));
    EXPECT_EQ(sword.pickUpTime, ServerTime::ConvertToUTCTime(kMidMarch));
    EXPECT_EQ(sword.showTime, ServerTime::MinUtcDate) << "a packed 0 is no date";
    ASSERT_NE(sword.headInfo(), nullptr);
    EXPECT_TRUE(sword.headInfo()->GetNode().IsShown());
    EXPECT_EQ(sword.headInfo()->Text()->Text(), "Longsword");
    EXPECT_EQ(sword.headInfo()->Text()->GetColor(), Constants::ItemQualityColors[3]);

    // The repeated sync differs in place, owner, team, number and pick-up time. Only owner and
    // team are taken over: the number stays 3, not 1, the place (2, 3), not (9, 9), and the
    // pick-up time is not reset by the new 0.
    nolt::NET_SIS_synchronize_item again = Drop(11, kSword, {9, 9}, kPlayerId, kTeam);
    again.n_num = 1;
    Loot().SyncLootItem(again);
    EXPECT_EQ(Loot().Count(), 1U);
    EXPECT_EQ(sword.ownerID, kPlayerId);
    EXPECT_EQ(sword.teamID, kTeam);
    EXPECT_EQ(sword.num, 3);
    EXPECT_EQ(sword.Position(), Vec2(2, 3));
    EXPECT_EQ(sword.pickUpTime, ServerTime::ConvertToUTCTime(kMidMarch));

    // A quality past the table's colours, as a table may hold, shows plain rather than reading past them.
    const GameLootItem& potion = Synced(Drop(12, kPotion, {1, 1}));
    ASSERT_NE(potion.headInfo(), nullptr);
    EXPECT_EQ(potion.headInfo()->Text()->GetColor(), engine::kWhite);

    const GameLootItem& unknown = Synced(Drop(13, kUnknown, {1, 1}));
    EXPECT_EQ(unknown.headInfo(), nullptr) << "no row: neither a label nor a model, but still listed";
    EXPECT_EQ(unknown.currentModelId(), -1);
}

TEST_F(GameLootListTest, ItemsThatLeaveTheGroundAreEmptiedAndTheirObjectsReused) {
    GameLootItem& first = Synced(Drop(21, kSword, {1, 1}));
    Synced(Drop(22, kSword, {2, 2}));
    Synced(Drop(23, kUnknown, {3, 3}));
    // Lets the models arrive, so that there is something to hand back when the items go.
    Frames(5);
    ASSERT_NE(first.Model(), nullptr);
    HeadText* label = first.headInfo();

    // Serial 404 is not listed and must not keep the ones after it from going. 23 has neither
    // label nor model, yet its object is parked like the others.
    Gone(Loot(), {404, 23, 21, 22});
    EXPECT_EQ(Loot().Count(), 0U);
    EXPECT_EQ(Loot().GetLootItem(21), nullptr);
    EXPECT_EQ(first.n64_serial, 0);
    EXPECT_EQ(first.Model(), nullptr);
    EXPECT_EQ(first.headInfo(), nullptr);
    EXPECT_FALSE(label->GetNode().IsShown()) << "the label went back to its pool";
    EXPECT_EQ(first.Trans().Parent(), &GameLootItemPool::Instance().GetNode()) << "the object waits for reuse";
    EXPECT_EQ(GameLootItemPool::Instance().ParkedCount(), 3U);
    // Two idle models for the two swords; the unknown item never had one.
    EXPECT_EQ(gamebase::ABObjectPool::Instance().GetCacheNode("items/501")->IdleCount(), 2U);

    // The pool keeps one back; the others serve the next items.
    Synced(Drop(31, kSword, {5, 5}));
    Synced(Drop(32, kSword, {5, 5}));
    EXPECT_EQ(GameLootItemPool::Instance().ParkedCount(), 1U);
    // Three objects were parked, and items 31 and 32 took two. Item 33 leaves the last one where
    // it is, so the count stays 1.
    GameLootItem& third = Synced(Drop(33, kSword, {5, 5}));
    EXPECT_EQ(GameLootItemPool::Instance().ParkedCount(), 1U);
    EXPECT_EQ(third.Trans().Parent(), &Loot().Trans());
    EXPECT_EQ(third.headInfo()->Text()->Text(), "Longsword") << "a reused object shows its new item";
}

TEST_F(GameLootListTest, AModelThatArrivesAfterItsItemLeftGoesBackToItsPool) {
    Synced(Drop(40, kSword, {1, 1}));
    GameLootItem& item = Synced(Drop(41, kSword, {1, 1}));
    // Both loads are still under way. 41 goes first and so is the first object the pool hands out
    // again; 40 is there because the pool gives nothing while it holds a single one.
    Gone(Loot(), {41, 40});
    // Before the models have arrived the object is taken again, for another item with another model.
    GameLootItem& reused = Synced(Drop(42, kPotion, {1, 1}));
    ASSERT_EQ(&reused, &item);
    Frames(5);
    ASSERT_NE(reused.Model(), nullptr);
    EXPECT_EQ(reused.Model()->Name(), "540");
    EXPECT_EQ(reused.Model()->Parent(), &reused.Trans());
    // One child, the potion's model: the sword's model that was still on its way to this object
    // has not been hung on it as well.
    EXPECT_EQ(reused.Trans().ChildCount(), 1U);
    // Both swords' models went back as they came, the second of them the first one again.
    EXPECT_EQ(gamebase::ABObjectPool::Instance().GetCacheNode("items/501")->IdleCount(), 1U);
}

TEST_F(GameLootListTest, TheNearestPickableItem) {
    // The distances from the player at the origin are 3, 2, 4 and 4 for serials 1 to 4.
    SetUtcNow(ServerTime::ConvertToUTCTime(kMidMarch) - std::chrono::seconds(10));
    Synced(Drop(1, kSword, {3, 0}, 55, -1, kMidMarch));  // another role's, protected for ten more seconds
    Synced(Drop(2, kSword, {2, 0}, 55));                 // another role's, free from the start
    Synced(Drop(3, kSword, {0, 4}));                     // nobody's, at the edge of a range of 4
    Synced(Drop(4, kPotion, {0, -4}));                   // as far, but later
    EXPECT_EQ(Nearest(4)->n64_serial, 3) << "the range includes its edge, and the first met wins a tie";
    EXPECT_EQ(Nearest(3.9F), nullptr) << "others' items only when asked for";
    EXPECT_EQ(Nearest(3.9F, true)->n64_serial, 2) << "a pick-up time of 0 frees the item at once";

    // With 2 and 3 passed over, sword 1 at distance 3 is nearer but still protected, which leaves
    // potion 4.
    const std::map<std::int64_t, float> ignored{{2, 0}, {3, 0}};
    EXPECT_EQ(Nearest(4, true, &ignored)->n64_serial, 4);
    GamePickItemFilterSetting::Instance().SetItemFilterValue(kPotion, 1);
    EXPECT_EQ(Nearest(4, true, &ignored), nullptr) << "the filter leaves the potion, and the sword is protected";

    // One second after the pick-up time sword 1 is open to others. Without others it still does
    // not count, and the potion stays filtered, so the last call finds nothing.
    SetUtcNow(ServerTime::ConvertToUTCTime(kMidMarch) + std::chrono::seconds(1));
    EXPECT_EQ(Nearest(4, true, &ignored)->n64_serial, 1);
    EXPECT_EQ(Nearest(4, false, &ignored), nullptr);
}

TEST_F(GameLootListTest, ThePoolGivesNothingWhileItHoldsOneItem) {
    GameLootItem& item = Synced(Drop(1, kSword, {1, 1}));
    Gone(Loot(), {1});
    ASSERT_EQ(GameLootItemPool::Instance().ParkedCount(), 1U);
    // The one parked object is held back, so the next item needs a new object rather than the one
    // just given up.
    EXPECT_EQ(GameLootItemPool::Instance().Pick(Loot().Trans()), nullptr);
    EXPECT_NE(&Synced(Drop(2, kSword, {1, 1})), &item);
}

}  // namespace
}  // namespace game
