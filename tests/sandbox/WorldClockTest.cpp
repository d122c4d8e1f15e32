/*
 * Checks how walks unfold on the test's clock, seen through the messages that a watching role
 * receives. The first test lets the monsters roam and pairs each walk with the stand that ends it.
 * The second moves the clock by hand between a role's requests and compares the positions the
 * world relays with those worked out from speed and time. Pass moves the clock and ticks the
 * world, while adding to mNow moves only the clock.
 */
#include <gmock/gmock.h>

#include "SteppedWorld.h"
#include "gameConfigs/MapFile.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sandbox/RoleState.h"

namespace test {
namespace {

using namespace nolt;
using game::data::config::MapFile;
using sandbox::World;

using WorldClockTest = SteppedWorld;

TEST_F(WorldClockTest, MonstersRoamOnOpenGroundAndEveryWalkEndsInAStand) {
    const auto link = Enter("Ayla", 2, {4, 4});
    // The ground is read from the map file directly, so the walks are judged by something other
    // than the world that chose them.
    const auto field = MapFile::Load(std::filesystem::path(DAVO_CONTENT_DIR) / "maps" / "goblin_woods.json");
    const auto isOpen = [&](float x, float y) {
        // The file counts in hundredths of the world's unit, so 4 becomes 400. A point off the map
        // has no cell and counts as closed.
        const auto cell = field.CellAt(x * 100, y * 100);
        return cell && field.BlockValue((*cell)[0], (*cell)[1]) != MapFile::kBlocked;
    };
    // Walks under way by monster: a walk adds an entry and its stand removes it. An entry still
    // there when the next walk comes means that a stand was left out. Walks unfinished when the
    // time is up are not judged.
    std::map<std::int32_t, std::pair<float, float>> walkingTo;
    std::set<std::int32_t> walked;
    for (int second = 0; second < 30; ++second) {
        Pass(std::chrono::seconds(1));
        for (const auto& [code, body] : link->TakeAll()) {
            if (code == sulo::kTypeCode<NET_SIS_synchronize_walk>) {
                const auto walk = Decoded<NET_SIS_synchronize_walk>(body);
                EXPECT_FALSE(walkingTo.contains(walk.dw_role_id)) << "a walk before the last one's stand";
                EXPECT_FALSE(walk.bIsWalk) << "monsters run";
                EXPECT_GT(walk.curTime, 0);
                EXPECT_TRUE(isOpen(walk.dstPos0, walk.dstPos2)) << walk.dstPos0 << ", " << walk.dstPos2;
                walkingTo[walk.dw_role_id] = {walk.dstPos0, walk.dstPos2};
                walked.insert(walk.dw_role_id);
            } else if (code == sulo::kTypeCode<NET_SIS_synchronize_stand>) {
                const auto stand = Decoded<NET_SIS_synchronize_stand>(body);
                const auto found = walkingTo.find(stand.dw_role_id);
                ASSERT_NE(found, walkingTo.end()) << "a stand ends a walk";
                EXPECT_FLOAT_EQ(stand.curPos0, found->second.first);
                EXPECT_FLOAT_EQ(stand.curPos2, found->second.second);
                walkingTo.erase(found);
            }
        }
    }
    // The field's spawns hold a dozen monsters; in half a minute each has rested and gone a few times.
    EXPECT_GE(walked.size(), 8U);
}

TEST_F(WorldClockTest, AWalkGoesOnFromWhereTheServerHoldsTheWalkerToBe) {
    const auto watcher = Enter("Ayla", 1, {15.36F, 12.16F});
    Enter("Bryn", 1, {15.36F, 12.16F});
    // Empties the link of what Bryn's arrival sent, so that the walks read below come from the
    // requests made here.
    watcher->Taken<NET_SIS_get_remote_role_state>();
    NET_SIC_mouse_walk walk{};
    walk.dstPos0 = 15.36F;
    walk.dstPos2 = 14.16F;
    walk.faceTo1 = 1;
    walk.dwMapID = 1;
    mWorld.Walk(mIds["Bryn"], walk);
    const auto first = watcher->Taken<NET_SIS_synchronize_walk>().at(0);
    const float speed = sandbox::VitalsOf(1, 1).speed;
    EXPECT_FLOAT_EQ(first.fXZSpeed, speed);

    // A quarter of a second later the client turns: the turn starts where the first walk had got to.
    mNow += std::chrono::milliseconds(250);
    walk.dstPos0 = 16.36F;
    // The turn's goal lies level with the point reached after a quarter of a second. What remains
    // is exactly 1 along x, which is why the time expected below is 1 / speed.
    walk.dstPos2 = 12.16F + speed * 0.25F;
    mWorld.Walk(mIds["Bryn"], walk);
    const auto turn = watcher->Taken<NET_SIS_synchronize_walk>().at(0);
    EXPECT_NEAR(turn.srcPos0, 15.36F, 1e-4);
    EXPECT_NEAR(turn.srcPos2, 12.16F + speed * 0.25F, 1e-4);
    EXPECT_NEAR(turn.curTime, 1 / speed, 1e-4);

    // A client's wildest claims go no farther than the ground allows.
    for (const auto& [x, y] : {std::pair{1e30F, 12.16F}, std::pair{std::nanf(""), 3.0F}}) {
        walk.dstPos0 = x;
        walk.dstPos2 = y;
        mWorld.Walk(mIds["Bryn"], walk);
        for (const auto& [code, body] : watcher->TakeAll()) {
            // The world may answer such a claim with a walk or with a stand, so whichever comes is
            // reduced to the one pair of coordinates checked below.
            const auto relayed = code == sulo::kTypeCode<NET_SIS_synchronize_walk>
                                     ? std::pair{Decoded<NET_SIS_synchronize_walk>(body).dstPos0,
                                                 Decoded<NET_SIS_synchronize_walk>(body).dstPos2}
                                     : std::pair{Decoded<NET_SIS_synchronize_stand>(body).curPos0,
                                                 Decoded<NET_SIS_synchronize_stand>(body).curPos2};
            EXPECT_TRUE(std::isfinite(relayed.first) && relayed.first < 100) << x;
            EXPECT_TRUE(std::isfinite(relayed.second)) << x;
        }
    }
    NET_SIC_stop_walk stop{};
    stop.curPos0 = std::nanf("");
    stop.faceTo0 = std::nanf("");
    stop.dwMapID = 1;
    mWorld.Stop(mIds["Bryn"], stop);
    const auto stand = watcher->Taken<NET_SIS_synchronize_stand>().at(0);
    EXPECT_TRUE(std::isfinite(stand.curPos0) && std::isfinite(stand.faceTo0) && std::isfinite(stand.faceTo1));
    walk.dstPos0 = 16.36F;
    walk.dstPos2 = 12.16F + speed * 0.25F;
    mWorld.Walk(mIds["Bryn"], walk);
    watcher->TakeAll();

    // Dropped halfway, the role is kept where it had got to.
    mNow += std::chrono::milliseconds(static_cast<int>(500 / speed));
    // The link handed over is a new one, not the one Bryn joined with. A late leave from an old
    // connection must not throw out a role that a newer one holds.
    mWorld.Leave(mIds["Bryn"], *std::make_shared<KeptLink>());
    EXPECT_TRUE(mWorld.IsOnline(mIds["Bryn"])) << "the leave of another connection";
    const auto where = mWorld.WhereIs(mIds["Bryn"]);
    ASSERT_TRUE(where);
    EXPECT_NEAR(where->second.x, 15.86F, 2e-3);
}

}  // namespace
}  // namespace test
