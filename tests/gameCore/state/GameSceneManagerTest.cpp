/*
 * Feeds server messages to the scene manager and reads what the client sends back over a connected
 * test channel. The messages go directly to the manager, while its requests travel through the
 * channel and are collected up to a marker. Since no shell is there, an attempted map load shows
 * up as a logged error, and counting these errors tells whether a map change tried to load. The
 * data cache links the steps: the role data that has arrived in it has a say in whether a later
 * map asks for the role again.
 */
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameSceneManager.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameProtocal/guild/Guild.h"
#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/login/RoleList.h"
#include "gameProtocal/role/InitState.h"
#include "gameProtocal/session/CrossServer.h"
#include "gameProtocal/session/ServerClock.h"
#include "gameProtocal/session/Settings.h"
#include "gameProtocal/world/Movement.h"

namespace game {
namespace {

using data::config::SceneTmpl;
using testing::ElementsAre;
using testing::IsEmpty;

/// The scene manager on a connected game channel, without a shell: a map loads nothing, and says so.
class GameSceneManagerTest : public test::GameChannelTest {
protected:
    GameSceneManagerTest() {
        DataCache::ClearInstance();
        SceneTmpl::ClearConfigs();
        SceneTmpl::AddConfigsByJson(R"({"data": [{"id": 1, "sceneAsset": "town"}, {"id": 2, "sceneAsset": "field"},
                                                 {"id": 3, "sceneAsset": "arena"}]})");
        // The channel is connected before the manager is first fetched, and the frames let both
        // settle before a test starts.
        ConnectChannel();
        GameSceneManager::Instance();
        RunFrames();
    }

    ~GameSceneManagerTest() override {
        SceneTmpl::ClearConfigs();
        DataCache::ClearInstance();
    }

    /// What the client sent in reply to the messages, by short names and, for the state requests, their kind; up
    /// to a marker that it sends last.
    template <sulo::DataObject... T>
    std::vector<std::string> SentAfter(const T&... messages) {
        Receive(messages...);
        // The messages have been handled by now, so their replies are already on the way and the
        // marker follows them. An empty list thus means that nothing was sent, without waiting for
        // a timeout.
        NetManager::Send(nolt::NET_SIC_enum_role{});
        std::vector<std::string> sent;
        for (auto packet = ReadPacket(); packet && packet->msgDataTypeCode != sulo::kTypeCode<nolt::NET_SIC_enum_role>;
             packet = ReadPacket()) {
            // The clock's own requests come whenever it likes.
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_synchronize_time>) continue;
            nolt::NET_SIC_get_role_init_state request;
            // A state request that does not decode falls through to the other branch and appears
            // under its code, so it cannot pass for a valid one.
            if (packet->msgDataTypeCode == sulo::kTypeCode<nolt::NET_SIC_get_role_init_state> &&
                packet->TryGet(request)) {
                sent.push_back("state " + std::to_string(request.eType));
            } else {
                sent.push_back(NameOf(packet->msgDataTypeCode));
            }
        }
        // Each map that loads nothing here says so.
        loadErrors += static_cast<int>(TakeErrors().size());
        return sent;
    }

    // An unlisted code comes back as its number, so an unexpected message shows in a failed
    // comparison instead of being lost.
    static std::string NameOf(std::int32_t code) {
        const std::pair<std::int32_t, std::string_view> names[] = {
            {sulo::kTypeCode<nolt::NET_C2S_Get_Operation_Data>, sulo::kShortName<nolt::NET_C2S_Get_Operation_Data>},
            {sulo::kTypeCode<nolt::NET_C2S_join_cross_request>, sulo::kShortName<nolt::NET_C2S_join_cross_request>},
            {sulo::kTypeCode<nolt::NET_C2S_quit_cross_request>, sulo::kShortName<nolt::NET_C2S_quit_cross_request>},
        };
        for (const auto& [known, name] : names) {
            if (known == code) return std::string(name);
        }
        return std::to_string(code);
    }

    static nolt::NET_SIS_goto_new_map Map(std::int32_t mapId, bool sameMap = false, std::uint8_t crossType = 0) {
        return {.dwMapID = mapId, .bSameMap = sameMap, .byCrossType = crossType};
    }

    /// Hands the messages to the manager as the channel would.
    template <sulo::DataObject... T>
    static void Receive(const T&... messages) {
        (GameSceneManager::Instance().OnNetRecived(*sulo::Packet::Creat(messages, false)), ...);
    }

    // Sends a bare code with an empty body and returns whether the manager took it.
    static bool Offer(std::int32_t code) {
        const auto packet = sulo::Packet::Creat(false);
        packet->Put(code, {});
        return GameSceneManager::Instance().OnNetRecived(*packet);
    }

    // Adds up over the calls of SentAfter, which counts all errors logged by then. A test that
    // wants the errors from some point on sets it to 0 there.
    int loadErrors = 0;
};

// The order counts, since the lists are compared element by element. The number after "state" is
// the eType of the request.
const std::vector<std::string> kAllRequests{"NET_C2S_Get_Operation_Data",
                                            "state 0",
                                            "state 13",
                                            "state 14",
                                            "state 1",
                                            "state 7",
                                            "state 2",
                                            "state 4",
                                            "state 10",
                                            "state 20",
                                            "state 5",
                                            "state 6"};

TEST_F(GameSceneManagerTest, TheFirstMapAsksForTheRoleAndLaterOnesOnlyWhenTheKindOfServerChanges) {
    // The first map loads and asks for everything even though its same-map flag is set, as there
    // is no earlier map to stay on.
    EXPECT_EQ(SentAfter(Map(1, true, 2)), kAllRequests);
    EXPECT_EQ(DataCache::Instance().playerMapId(), 1);
    // These answers fill the cache. Once the role is there, a map change alone is no reason to ask
    // again.
    Receive(nolt::NET_SIS_get_role_init_state_att{.dwRoleId = 9}, nolt::NET_SIS_get_role_init_state_money{},
            nolt::NET_SIS_get_role_init_state_skill{}, nolt::NET_SIS_get_role_init_state_item{},
            nolt::social::NET_SIS_send_friend_list{}, nolt::master::NET_SIS_master_and_prentices{},
            nolt::social::NET_S2C_SyncBrotherMemberList{});
    EXPECT_THAT(SentAfter(Map(2, false, 2)), IsEmpty());
    EXPECT_EQ(DataCache::Instance().playerRoleId(), 9);
    // Cross types 2 and 1 differ, yet going from one to the other does not count as a change of
    // kind, so nothing is asked.
    EXPECT_THAT(SentAfter(Map(3, false, 1)), IsEmpty());
    // One error for each of the three maps: all of them tried to load, whether or not they asked
    // for the role.
    EXPECT_EQ(loadErrors, 3);
}

TEST_F(GameSceneManagerTest, AJumpWithinTheMapLoadsNothingAndAsksForNothing) {
    SentAfter(Map(1));
    // The first map's own load error is dropped, so that the count covers the jump alone.
    loadErrors = 0;
    EXPECT_THAT(SentAfter(Map(1, true)), IsEmpty());
    EXPECT_EQ(loadErrors, 0);
    EXPECT_EQ(DataCache::Instance().PreGoToNewMapData()->dwMapID, 1);
    // The same flag with another map is a change of map.
    SentAfter(Map(2, true));
    // Still counted from the reset above: the jump added nothing and the change to map 2 added
    // one.
    EXPECT_EQ(loadErrors, 1);
}

TEST_F(GameSceneManagerTest, AMapOfAnUnknownIdIsLoggedAndLoadsNothing) {
    // Received without SentAfter, which would take the error away before it can be looked at.
    Receive(Map(77));
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0], testing::HasSubstr("77"));
}

TEST_F(GameSceneManagerTest, AfterAHopTheEmptiedRoleIsAskedForAgainEvenOnTheSameKindOfServer) {
    SentAfter(Map(1));
    Receive(nolt::NET_SIS_get_role_init_state_att{.dwRoleId = 9}, nolt::NET_SIS_get_role_init_state_money{});
    // Both maps have cross type 0, so the kind of server stays the same; the emptied cache alone
    // must bring the full list again. Without this call the second map would have a role to keep.
    DataCache::Instance().ClearData();
    EXPECT_EQ(SentAfter(Map(2)), kAllRequests);
}

TEST_F(GameSceneManagerTest, TheServersAnswerToAHopAsksToJoinOrToLeave) {
    // The bCross flag picks the request: true joins, false leaves. The error code 3 in the second
    // answer does not hold the request back.
    EXPECT_THAT(SentAfter(nolt::NET_S2C_can_connect_ret{.dwErrorCode = 0, .bCross = true, .nJoinType = 4}),
                ElementsAre("NET_C2S_join_cross_request"));
    EXPECT_THAT(SentAfter(nolt::NET_S2C_can_connect_ret{.dwErrorCode = 3, .bCross = false}),
                ElementsAre("NET_C2S_quit_cross_request"));
}

TEST_F(GameSceneManagerTest, CodesWithoutARowAreLeftToTheOthersAndTheirBodiesAlone) {
    // False leaves the packet to other receivers. This holds for a real message that belongs
    // elsewhere as well as for a number that stands for none here.
    EXPECT_FALSE(Offer(sulo::kTypeCode<nolt::guild::NET_SIS_get_role_init_state_guild>));
    EXPECT_FALSE(Offer(12345));
    // A body that does not decode is still taken by its row, and so is a unit's message without a map.
    EXPECT_TRUE(Offer(sulo::kTypeCode<nolt::NET_SIS_get_world_level>));
    // No map has arrived in this test, so true means that the code has a row, not that a unit
    // moved.
    EXPECT_TRUE(Offer(sulo::kTypeCode<nolt::NET_SIS_synchronize_walk>));
    TakeErrors();
}

}  // namespace
}  // namespace game
