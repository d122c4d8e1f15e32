/*
 * Drives NetManager with a real connection to a test peer and checks who learns of a packet, a
 * lost channel or a queued task, and in which frame. A packet is offered to the listeners, newest
 * first, and goes to a waiting request if none takes it, while clock replies bypass the listeners.
 * Lost channels are announced through the queue of main-thread tasks, which runs one task a frame.
 * Listeners and tasks write into one diary, so its order is the order of events across all of
 * them.
 */
#include <thread>

#include "gameCore/app/ServerTime.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameProtocal/login/RoleList.h"
#include "gameProtocal/world/Names.h"
#include "support/WaitUntil.h"

namespace game {
namespace {

using sulo::ConnectResult;
using sulo::Packet;
using testing::ElementsAre;
using testing::IsEmpty;
using ErrorCode = NetManager::ErrorCode;

/// Notes what it is asked, under its name, into a shared diary.
class Listener final : public NetEventListener {
public:
    Listener(std::string name, std::vector<std::string>& diary) : mName(std::move(name)), mDiary(diary) {}

    bool OnNetDisconnected(ErrorCode ec) override {
        mDiary.push_back(mName + " heard " + std::string(sulo::ToString(ec)) + " in frame " +
                         std::to_string(engine::Clock::FrameCount()));
        // With false the next listener is told as well, as the test of the broken channel shows
        // with B and A.
        return false;
    }

    bool OnNetRecived(const Packet& p) override {
        mDiary.push_back(mName + " was asked");
        return p.msgDataTypeCode == takes;
    }

    // The type code of the packet to take. With the default of 0 the listener is asked but passes
    // on the packets these tests deliver.
    std::int32_t takes = 0;

private:
    std::string mName;
    std::vector<std::string>& mDiary;
};

/// Counts its runs into the shared diary.
class Task final : public ICallInMainThreadTask {
public:
    Task(std::string name, std::vector<std::string>& diary) : mName(std::move(name)), mDiary(diary) {}

    void Invoke() override { mDiary.push_back(mName + " ran in frame " + std::to_string(engine::Clock::FrameCount())); }

private:
    std::string mName;
    std::vector<std::string>& mDiary;
};

class NetManagerTest : public test::GameChannelTest {
protected:
    // Clears the diary after running frames, so a test sees only what happens after its setup. The
    // order of these calls is the order of registration, which decides who is asked first.
    Listener& AddListener(const std::string& name) {
        auto& listener = AddRoot(name).AddComponent<Listener>(name, diary);
        RunFrames();
        diary.clear();
        return listener;
    }

    // For requests that are refused at once. The callback writes to a local variable, so it must
    // run before ConnectGameChannel returns, and a refusal comes without a client.
    std::optional<ConnectResult> TryConnect() {
        std::optional<ConnectResult> result;
        manager.ConnectGameChannel(peer.Address(), [&result](ConnectResult cr, sulo::NetClient* client) {
            EXPECT_EQ(client, nullptr);
            result = cr;
        });
        return result;
    }

    // Gives the number of the current frame plus the delay as text, to be compared with the frame
    // numbers in the diary.
    std::string Frame(std::uint64_t delay = 0) const { return std::to_string(engine::Clock::FrameCount() + delay); }

    std::vector<std::string> diary;
};

TEST_F(NetManagerTest, LivesOnItsOwnPersistentNodeAndRefusesASecond) {
    EXPECT_EQ(&NetManager::InitInstance(), &manager);
    EXPECT_EQ(manager.GetNode().Name(), "NetManager");
    EXPECT_EQ(NetManager::GameChannel(), nullptr);

    world.PersistentScene().AddRoot("another").AddComponent<NetManager>();
    // The second manager reports the error and leaves the first one in place as the instance.
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("NetManager is Singleton!"));
    EXPECT_EQ(NetManager::Instance(), &manager);
}

TEST_F(NetManagerTest, ConnectRequestsAreSpacedTwoSecondsApart) {
    ConnectChannel();
    const auto connected = NetManager::GameChannel();
    ASSERT_TRUE(connected && connected->Connected());

    RunSeconds(1.5);
    EXPECT_EQ(TryConnect(), ConnectResult::connecting);
    // The refused request did not renew the time, so this one passes the guard, and finds the channel connected.
    RunSeconds(0.6);
    // About 2.1 seconds have passed since the first request. This one gets through the guard and
    // so renews the time, although it finds the channel already connected. That is why the request
    // one second later is refused as connecting again.
    EXPECT_EQ(TryConnect(), ConnectResult::duplicateLink);
    RunSeconds(1);
    EXPECT_EQ(TryConnect(), ConnectResult::connecting);
    EXPECT_EQ(NetManager::GameChannel(), connected);
}

TEST_F(NetManagerTest, ListenersAreAskedLastRegisteredFirstUntilOneTakesThePacket) {
    AddListener("A");
    AddListener("B").takes = sulo::kTypeCode<nolt::NET_SIS_enum_role>;
    AddListener("C");
    ConnectChannel();
    std::vector<std::int32_t> replies;
    EXPECT_TRUE((NetManager::Request<nolt::NET_SIC_enum_role, nolt::NET_SIS_enum_role>(
        {}, [&](sulo::Pooled<nolt::NET_SIS_enum_role> reply) { replies.push_back(reply->dw_error_code); })));
    // Takes the request off the connection at the peer's end, which shows that it was really sent
    // before the reply is delivered.
    EXPECT_TRUE(test::GameChannelTest::Read<nolt::NET_SIC_enum_role>());

    Deliver(nolt::NET_SIS_enum_role{.dw_error_code = 1});
    RunUntil([&] { return !diary.empty(); });
    // B takes the packet, so A is never asked and the waiting request gets no reply.
    EXPECT_THAT(diary, ElementsAre("C was asked", "B was asked"));
    EXPECT_THAT(replies, IsEmpty());
}

TEST_F(NetManagerTest, APacketThatNoListenerTakesGoesOnceToTheWaitingRequest) {
    AddListener("A");
    ConnectChannel();
    std::vector<std::int32_t> replies;
    ASSERT_TRUE((NetManager::Request<nolt::NET_SIC_enum_role, nolt::NET_SIS_enum_role>(
        {}, [&](sulo::Pooled<nolt::NET_SIS_enum_role> reply) { replies.push_back(reply->dw_error_code); })));

    Deliver(nolt::NET_SIS_enum_role{.dw_error_code = 7}, nolt::NET_SIS_enum_role{.dw_error_code = 8});
    // Waits for both packets, since the listener is asked about each. The first one uses up the
    // request, so the 8 finds nobody waiting.
    RunUntil([&] { return diary.size() == 2; });
    EXPECT_THAT(replies, ElementsAre(7));
}

TEST_F(NetManagerTest, TheClockRepliesGoToTheServerTimeAndNeverToAListener) {
    config.pingTimeGap = 100;
    // The listener would take the ping reply if it were offered one, so an unwanted offer would
    // show in the diary.
    AddListener("A").takes = NetManager::NET_CODE_PONG;
    ServerTime& clock = ServerTime::Instance();
    clock.RequestAdjustTime();
    ConnectChannel();

    // The pump sends the requested synchronisation, and the ping is the clock's heartbeat.
    RunFrames();
    const auto synchronize = Read<nolt::NET_SIC_synchronize_time>();
    ASSERT_TRUE(synchronize);
    RunSeconds(0.2);
    const auto ping = Read<nolt::NET_SIC_heartbeat>();
    ASSERT_TRUE(ping);

    const std::int64_t now = ServerTime::GetUnixTime();
    // The last packet serves as a marker. It comes after both clock replies, so when the listener
    // is asked about it and the diary holds one entry, neither reply was offered.
    Deliver(nolt::NET_SIS_synchronize_time{.cTime = synchronize->cTime, .sTime = now + clock.TimeOffsetMs()},
            nolt::NET_SIS_heartbeat{.sendTime = ping->sendTime}, nolt::NET_SIS_role_get_some_name{});
    RunUntil([&] { return !diary.empty(); });
    EXPECT_THAT(diary, ElementsAre("A was asked"));
    EXPECT_TRUE(clock.HadSetTimeOffset());
}

TEST_F(NetManagerTest, SendsWithoutAConnectedChannelAreSkipped) {
    bool replied = false;
    EXPECT_FALSE(NetManager::Send(nolt::NET_SIC_enum_role{}));
    EXPECT_FALSE((NetManager::Request<nolt::NET_SIC_enum_role, nolt::NET_SIS_enum_role>(
        {}, [&](sulo::Pooled<nolt::NET_SIS_enum_role>) { replied = true; })));

    ConnectChannel();
    EXPECT_TRUE(NetManager::Send(nolt::NET_SIC_enum_role{.dw_world_name_crc = 5}));
    EXPECT_EQ(Read<nolt::NET_SIC_enum_role>()->dw_world_name_crc, 5);
    // A request that could not be sent is dropped together with its callback. Connecting later
    // does not revive it.
    EXPECT_FALSE(replied);
}

TEST_F(NetManagerTest, ABrokenChannelIsDroppedAtOnceAndTheListenersHearInTheNextFrame) {
    AddListener("A");
    AddListener("B");
    ConnectChannel();

    peer.Reset();
    test::WaitUntil([] { return NetManager::GameChannel() == nullptr; });
    // The channel is already gone, but the listeners have not been told. They hear in the next
    // frame, so their code runs on the main thread.
    EXPECT_THAT(diary, IsEmpty());
    const std::string next = Frame(1);
    RunFrames();
    EXPECT_THAT(diary, ElementsAre("B heard RecivedError in frame " + next, "A heard RecivedError in frame " + next));
    EXPECT_THAT(TakeErrors(), ElementsAre("OnNetError:RecivedError"));
}

TEST_F(NetManagerTest, AHeartbeatTimeoutReachesTheListenersAfterTheTasksBeforeIt) {
    AddListener("A");
    config.heartbeatTimeout = 500;
    for (const std::size_t olderTasks : {0U, 2U}) {
        SCOPED_TRACE(olderTasks);
        // Lets the guard time since the last connection pass, because the second round would
        // otherwise be refused.
        RunSeconds(NetManager::kConnectGuardSeconds);
        ConnectChannel();
        diary.clear();

        // Keeps that many tasks waiting until the frame in which the channel times out.
        std::size_t queued = 0;
        std::uint64_t timedOutIn = 0;
        while (NetManager::GameChannel()) {
            // The diary's size is the number of tasks run so far, so this tops up the queue to
            // olderTasks before each frame.
            for (; queued < diary.size() + olderTasks; ++queued) {
                manager.RunInMainThread(std::make_unique<Task>("older", diary));
            }
            RunFrames();
            timedOutIn = engine::Clock::FrameCount();
        }
        RunFrames(static_cast<int>(olderTasks));
        ASSERT_FALSE(diary.empty());
        // The notice queues behind the older tasks. With two waiting, the timeout frame N runs the
        // first, N + 1 the second and N + 2 the notice. With none waiting, it runs in frame N
        // itself.
        EXPECT_EQ(diary.back(), "A heard HeartbeatTimeout in frame " + std::to_string(timedOutIn + olderTasks));
        EXPECT_THAT(TakeErrors(), ElementsAre("OnNetError:HeartbeatTimeout"));
    }
}

TEST_F(NetManagerTest, ClearingTheChannelTellsNobody) {
    AddListener("A");
    ConnectChannel();
    manager.ClearGameChannel();
    EXPECT_EQ(NetManager::GameChannel(), nullptr);
    // An empty read means that the connection was closed at the peer's end. The frames after it
    // would run a notice if one had been queued.
    EXPECT_TRUE(peer.Read(1).empty());
    RunFrames(3);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(NetManagerTest, QueuedTasksRunOneAFrameOldestFirstFromAnyThread) {
    // Joining the thread before the check means that both tasks are queued by then. The empty
    // diary shows that queuing runs nothing on the calling thread.
    std::thread([&] {
        manager.RunInMainThread(std::make_unique<Task>("first", diary));
        manager.RunInMainThread(std::make_unique<Task>("second", diary));
    }).join();
    EXPECT_THAT(diary, IsEmpty());

    const std::string next = Frame(1);
    const std::string after = Frame(2);
    RunFrames(3);
    EXPECT_THAT(diary, ElementsAre("first ran in frame " + next, "second ran in frame " + after));
}

TEST_F(NetManagerTest, AListenerThatOutlivesTheManagerLeavesQuietly) {
    auto& listener = world.PersistentScene().AddRoot("late").AddComponent<Listener>("late", diary);
    RunFrames();
    manager.GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(NetManager::Instance(), nullptr);
    // Destroying the listener must not rely on the manager, whose instance is already null here.
    // This can happen at shutdown, when nodes are destroyed in either order.
    listener.GetNode().Destroy();
    RunFrames();
}

}  // namespace
}  // namespace game
