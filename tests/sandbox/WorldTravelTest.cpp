/*
 * Drives a stepped game world with client requests and text commands, then checks the messages
 * that come back for posthouse travel, repairs, weapon wear and a shrinking safe circle. Entering
 * a role yields a link that queues what its client would receive; TakeAll and Taken read that
 * queue, and Of picks one message type from a batch. The tests empty the queue before an action
 * whose answers they count, so earlier traffic cannot be mistaken for a reply. World time is moved
 * on with Pass, which the wear and circle tests depend on.
 */
#include <gmock/gmock.h>

#include "SteppedWorld.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/SafeCircle.h"
#include "gameProtocal/role/Money.h"
#include "gameProtocal/world/MapChange.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sandbox/ItemRules.h"

namespace test {
namespace {

using namespace nolt;
using namespace std::chrono_literals;
using game::data::config::ItemTmpl;
using testing::HasSubstr;

constexpr std::int32_t kWoods = 2;

class WorldTravelTest : public SteppedWorld {
protected:
    // The role is looked up with at, so a name without an id fails here instead of running the
    // command for a made-up one.
    std::string Command(std::string_view role, std::string_view command) {
        return mWorld.Command(mIds.at(std::string(role)), command);
    }
};

TEST_F(WorldTravelTest, APosthouseTakesTheRoleToItsMapAndTheOthersSeeItGo) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, {kSquare.x + 1, kSquare.y});
    ayla->TakeAll();
    bren->TakeAll();
    // The posthouse number is the map number times 1000 plus an index, so kWoods * 1000 + 1 = 2001
    // leads to map 2. Draining after the request returns the answers to this trip.
    const auto travel = [&](std::int32_t posthouse) {
        mWorld.TravelByPosthouse(mIds["Ayla"], NET_SIC_posthouse{0, 0, posthouse, 0});
        return ayla->TakeAll();
    };
    EXPECT_EQ(Of<NET_SIS_posthouse>(travel(99'001)).at(0).dw_error_code, 1);
    EXPECT_EQ(Of<NET_SIS_posthouse>(travel(0)).at(0).dw_error_code, 1);
    EXPECT_EQ(Of<NET_SIS_posthouse>(travel(-2'001)).at(0).dw_error_code, 1);
    EXPECT_EQ(Of<NET_SIS_posthouse>(travel(5'001)).at(0).dw_error_code, 3) << "the ring is the cross server's";
    // Bren stands beside Ayla, so an empty queue shows that the four refused trips told bystanders
    // nothing.
    EXPECT_TRUE(bren->TakeAll().empty());

    const auto sent = travel(kWoods * 1000 + 1);
    ASSERT_EQ(Of<NET_SIS_posthouse>(sent).at(0).dw_error_code, 0);
    const auto map = Of<NET_SIS_goto_new_map>(sent).at(0);
    EXPECT_EQ(map.dwMapID, kWoods);
    EXPECT_FALSE(map.bSameMap);
    EXPECT_THAT(Command("Ayla", "where"), HasSubstr("Goblin Woods"));
    EXPECT_EQ(Of<NET_SIS_remove_remote>(bren->TakeAll()).size(), 1U);

    // Elsewhere on its map it is a jump; the dead go nowhere.
    ASSERT_THAT(Command("Ayla", "goto 2 16.64 8.32"), HasSubstr("went"));
    // Drops whatever the goto command sent, so that the single map change counted next belongs to
    // the posthouse.
    ayla->TakeAll();
    const auto jump = Of<NET_SIS_goto_new_map>(travel(kWoods * 1000 + 1));
    ASSERT_EQ(jump.size(), 1U);
    EXPECT_TRUE(jump[0].bSameMap);
    ASSERT_THAT(Command("Ayla", "kill Ayla"), HasSubstr("dead"));
    const auto dead = travel(kTown * 1000 + 1);
    EXPECT_EQ(Of<NET_SIS_posthouse>(dead).at(0).dw_error_code, 2);
    EXPECT_TRUE(Of<NET_SIS_goto_new_map>(dead).empty());
}

TEST_F(WorldTravelTest, ARepairPaysForTheWearOfThePiecesAndMendsThem) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    const std::string worn = Command("Ayla", "items worn");
    // The weapon at 0 and the armour at 2: wear them by three durability points and one.
    const auto pieceAt = [&](std::int16_t position) {
        // The space after the position keeps 1 from matching 14. In "worn 0 123", line + 5 is at
        // the 0, the next space ends the position, and stoi reads 123 behind it.
        const auto line = worn.find(sulo::Format("worn {0} ", position));
        EXPECT_NE(line, std::string::npos) << worn;
        const auto tmpl = std::stoi(worn.substr(worn.find(' ', line + 5) + 1));
        return ItemTmpl::Find(tmpl);
    };
    const ItemTmpl* weapon = pieceAt(0);
    const ItemTmpl* armour = pieceAt(2);
    ASSERT_TRUE(weapon && armour);
    // Entry 1 of the price list is read below, so the list needs at least two entries.
    ASSERT_GE(weapon->durabilityCostMoney.size(), 2U);
    // One unit more than three whole points: with 10 units to a point this is 31, and the price
    // still counts three points, so the remainder costs nothing.
    ASSERT_THAT(Command("Ayla", sulo::Format("wear 0 {0}", 3 * weapon->WearPerDurability() + 1)), HasSubstr("wear"));
    ASSERT_THAT(Command("Ayla", sulo::Format("wear 2 {0}", armour->WearPerDurability())), HasSubstr("wear"));
    const std::int64_t cost = 3 * weapon->durabilityCostMoney[1] + armour->durabilityCostMoney[1];
    // With a price of zero, cost - 1 would be negative and the refusal for too little silver could
    // not be tested.
    ASSERT_GT(cost, 0);
    const auto repair = [&](std::uint8_t position) {
        ayla->TakeAll();
        // Position 255 stands for all worn pieces: one such request mends both the weapon and the
        // armour below.
        mWorld.Repair(mIds["Ayla"], NET_SIC_equip_repair{position, true});
        return ayla->TakeAll();
    };

    ASSERT_THAT(Command("Ayla", sulo::Format("silver {0}", cost - 1)), HasSubstr("silver"));
    EXPECT_EQ(Of<NET_SIS_equip_repair>(repair(255)).at(0).dw_error_code, 4);
    // The command sets the silver rather than adding to it. The two refusals that follow happen
    // with enough money in hand, so code 3 is about the piece and not the price.
    ASSERT_THAT(Command("Ayla", sulo::Format("silver {0}", cost + 10)), HasSubstr("silver"));
    EXPECT_EQ(Of<NET_SIS_equip_repair>(repair(5)).at(0).dw_error_code, 3) << "no piece is worn there";
    EXPECT_EQ(Of<NET_SIS_equip_repair>(repair(14)).at(0).dw_error_code, 3) << "the hair is not worn down";
    const auto sent = repair(255);
    EXPECT_EQ(Of<NET_SIS_equip_repair>(sent).at(0).dw_error_code, 0);
    EXPECT_EQ(PlaceOf<NET_SIS_equip_repair>(sent), sent.size() - 1) << "the answer comes last";
    const auto mended = Of<NET_S2C_update_item_info>(sent);
    ASSERT_EQ(mended.size(), 2U);
    EXPECT_EQ(mended[0].sInfo.nUseTimes, 0);
    EXPECT_EQ(mended[1].sInfo.nUseTimes, 0);
    // From cost + 10 exactly the price is gone, which also shows that the refused repairs charged
    // nothing.
    EXPECT_EQ(Of<NET_SIS_bag_silver>(sent).at(0).n64CurSilver, 10);
    EXPECT_EQ(Of<NET_SIS_equip_repair>(repair(255)).at(0).dw_error_code, 3) << "nothing is worn down now";
}

TEST_F(WorldTravelTest, BlowsWearTheWeaponDownAPointAtATime) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    const std::string worn = Command("Ayla", "items worn");
    const auto line = worn.find("worn 0 ");
    ASSERT_NE(line, std::string::npos);
    // "worn 0 " is seven characters long, so the template number starts at line + 7; the serial
    // follows the first # after it.
    const ItemTmpl* weapon = ItemTmpl::Find(std::stoi(worn.substr(line + 7)));
    const std::int64_t serial = std::stoll(worn.substr(worn.find('#', line) + 1));
    ASSERT_NE(weapon, nullptr);
    const std::int32_t point = weapon->WearPerDurability();
    // One unit short of a whole point, so the next unit of wear completes it.
    ASSERT_THAT(Command("Ayla", sulo::Format("wear 0 {0}", point - 1)), HasSubstr("wear"));
    ASSERT_THAT(Command("Ayla", "spawn 101"), HasSubstr("next to"));
    // The last creature state received is that of the goblin just spawned; its id becomes the
    // target of the blows.
    const auto goblin = ayla->Taken<NET_SIS_get_remote_creature_state>().back().CreatureData.dwID;

    // The weapon's wear reaches the client when it has lost a whole point of durability, and not before.
    std::vector<NET_S2C_update_item_info> told;
    // Stops at the first update for the weapon. The limit of 20 swings makes a weapon that never
    // reports its wear fail the size check rather than loop forever.
    for (int swing = 0; swing < 20 && told.empty(); ++swing) {
        NET_SIC_skill cast{};
        cast.dwTargetRoleID = goblin;
        cast.dwSkillID = 1001;
        mWorld.Cast(mIds["Ayla"], cast);
        Pass(1500ms);
        for (const auto& update : ayla->Taken<NET_S2C_update_item_info>()) {
            if (update.sInfo.n64Serial == serial) told.push_back(update);
        }
    }
    ASSERT_EQ(told.size(), 1U);
    // The wear began at point - 1, so a value of point means the message went out on the very unit
    // that completed the point.
    EXPECT_EQ(told[0].sInfo.nUseTimes, point);
}

TEST_F(WorldTravelTest, ASafeCircleReachesTheMapNowAndLaterComersAsItHasShrunk) {
    auto ayla = Enter("Ayla", kTown, kSquare);
    auto bren = Enter("Bren", kTown, {kSquare.x + 1, kSquare.y});
    auto woods = Enter("Woods", kWoods, {15.36F, 33.28F});
    for (auto* link : {ayla.get(), bren.get(), woods.get()}) link->TakeAll();

    ASSERT_THAT(Command("Ayla", "circle 10 12 8 0.5"), HasSubstr("safe circle"));
    for (auto* link : {ayla.get(), bren.get()}) {
        const auto circles = link->Taken<item::NET_S2C_tvt_map_center_pos>();
        ASSERT_EQ(circles.size(), 1U);
        EXPECT_FLOAT_EQ(circles[0].fPosX, 10);
        EXPECT_FLOAT_EQ(circles[0].fPosZ, 12);
        EXPECT_FLOAT_EQ(circles[0].fRadius, 8);
        EXPECT_FLOAT_EQ(circles[0].fSpeed, 0.5F);
    }
    EXPECT_TRUE(woods->Taken<item::NET_S2C_tvt_map_center_pos>().empty());

    // The radius shrinks by 0.5 a second: 8 - 4 * 0.5 = 6 is what Cole must be told, not the
    // original 8.
    Pass(4s);
    auto cole = Enter("Cole", kTown, kSquare);
    const auto late = cole->Taken<item::NET_S2C_tvt_map_center_pos>();
    ASSERT_EQ(late.size(), 1U);
    EXPECT_NEAR(late[0].fRadius, 6, 0.01);
    // A circle that has shrunk to nothing is gone.
    Pass(13s);
    EXPECT_TRUE(Enter("Dara", kTown, kSquare)->Taken<item::NET_S2C_tvt_map_center_pos>().empty());
    // With two arguments the first is the radius: zero is refused as out of range, and a word that
    // is no number gets an answer naming RADIUS.
    EXPECT_THAT(Command("Ayla", "circle 0 1"), HasSubstr("above 0"));
    EXPECT_THAT(Command("Ayla", "circle x 1"), HasSubstr("RADIUS"));
}

}  // namespace
}  // namespace test
