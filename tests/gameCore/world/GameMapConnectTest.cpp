/*
 * Checks the map trigger that asks the server for a change of map when the player steps into its
 * area. Each hit is tested twice over, by what TestCollision returns and by the message ExpectSent
 * reads from the channel, so the channel has to be connected first.
 */
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/world/GameMapConnect.h"
#include "gameProtocal/map/Triggers.h"

namespace game {
namespace {

using nolt::map::NET_SIC_role_map_trigger;
using nolt::map::tag_map_trigger_info;

// Differs from the destination map 3 in the trigger's data, so a message naming the wrong one of
// the two would show.
constexpr std::int32_t kMapId = 2;
// A quarter adds up exactly in a float, so the waiting loop takes no extra or missing frame
// through rounding.
constexpr float kFrame = 0.25F;

tag_map_trigger_info Trigger(std::int32_t id) {
    // Centred on (10, 20) of the scene plane, 4 wide and 2 deep; the server's height is not the scene's.
    return {.dw_att_id = id,
            .e_type = 1,
            .boxPos = {10, 99, 20},
            .boxSize = {4, 50, 2},
            .dw_map_id = 3,
            .dw_way_point_id = 4,
            .dw_quest_id = 5};
}

class GameMapConnectTest : public test::GameChannelTest {
protected:
    void ExpectSent(std::int32_t triggerId) {
        const auto sent = Read<NET_SIC_role_map_trigger>();
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->dwTriggerID, triggerId);
        EXPECT_EQ(sent->dwMapID, kMapId);
        EXPECT_EQ(sent->dwMisc, 0);
    }
};

TEST_F(GameMapConnectTest, TakesItsAreaAndDestinationFromTheServersBox) {
    const GameMapConnect trigger(Trigger(7), kMapId);
    // The centre less half the size: 10 - 4 / 2 = 8 and 20 - 2 / 2 = 19.
    EXPECT_EQ(trigger.areaRect, (engine::Rect{8, 19, 4, 2}));
    EXPECT_EQ(trigger.uid, 7);
    EXPECT_EQ(trigger.mapId, kMapId);
    EXPECT_EQ(trigger.e_type, 1);
    EXPECT_EQ(trigger.dst_map_id, 3);
    EXPECT_EQ(trigger.dst_way_point_id, 4);
    EXPECT_EQ(trigger.dst_quest_id, 5);
}

TEST_F(GameMapConnectTest, FiresOnItsLowerAndLeftEdgesButNotOnTheOthers) {
    ConnectChannel();
    struct Case {
        float x;
        float y;
        bool isInside;
    };
    for (const Case c : {Case{8, 19, true}, Case{11.99F, 20.99F, true}, Case{12, 20, false}, Case{10, 21, false},
                         Case{7.99F, 20, false}, Case{std::nanf(""), 20, false}}) {
        // A new trigger for each point, since one that has fired would wait before firing again.
        // The area takes 8 <= x < 12 and 19 <= y < 21, and a NaN fails these comparisons.
        GameMapConnect trigger(Trigger(1), kMapId);
        EXPECT_EQ(trigger.TestCollision(c.x, c.y, kFrame), c.isInside) << c.x << "," << c.y;
    }
    ExpectSent(1);
    ExpectSent(1);
}

TEST_F(GameMapConnectTest, FiresAgainOnlyAfterItsWaitAndOnlyWhereThePlayerHasMoved) {
    ConnectChannel();
    GameMapConnect trigger(Trigger(9), kMapId);
    EXPECT_TRUE(trigger.TestCollision(10, 20, kFrame));
    ExpectSent(9);

    // Walking on inside while it waits.
    for (float waited = 0; waited < GameMapConnect::kTrigWaitTime; waited += kFrame) {
        EXPECT_FALSE(trigger.TestCollision(10.5F, 20, kFrame));
    }
    // Back where it fired, standing still.
    for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(trigger.TestCollision(10, 20, kFrame));
    // The wait was over before the ten frames of standing still, so it is the half unit of
    // movement that lets it fire.
    EXPECT_TRUE(trigger.TestCollision(10.5F, 20, kFrame));
    ExpectSent(9);
}

}  // namespace
}  // namespace game
