/*
 * Runs a NetClientIOCP against a loopback peer and checks connecting, sending, dispatching,
 * pinging and closing. Bytes from the peer are cut into packets on the client's socket thread and
 * wait there until Update dispatches them on the calling thread. The fixture is itself the event
 * handler, so packets land in dispatched and disconnects in a counter. Many tests race the two
 * threads on purpose, so they wait for a condition instead of sleeping. Errors that a test expects
 * must be taken from the log before it ends.
 */
#include <atomic>
#include <chrono>
#include <future>

#include <gmock/gmock.h>

#include "sulo.CoreModule/Logger.h"
#include "sulo.CoreModule/Network/INetEventHandler.h"
#include "sulo.CoreModule/Network/NetClientIOCP.h"
#include "sulo.CoreModule/Network/TestMessages.h"
#include "support/Hex.h"
#include "support/LogCapture.h"
#include "support/LoopbackPeer.h"
#include "support/WaitUntil.h"

namespace sulo {
namespace {

using test::Hex;
using test::WaitUntil;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using wire::Answer;
using wire::Question;
using ErrorCode = NetClient::ErrorCode;
using Status = NetClient::Status;

// Both limits are in the units passed to Update, and a limit must be exceeded, not just reached,
// before anything happens.
constexpr int kHeartbeatTimeout = 1000;
constexpr int kPingTimeSpan = 100;
// A 4-byte frame length, then the packet's code, its length and the question's number, 4 bytes
// each.
constexpr std::size_t kQuestionFrameSize = 16;

/// One frame from the server, with the answers from `first` to `last`.
Bytes Answers(int first, int last) {
    // A frame from the server starts with two lengths, which are equal when the content is not
    // compressed. An answer takes 12 bytes for code, length and number, so Answers(1, 4) announces
    // 48 and is 56 bytes long.
    ByteBuffer frame;
    frame.WriteInt32((last - first + 1) * 12);
    frame.WriteInt32((last - first + 1) * 12);
    for (int number = first; number <= last; ++number) Packet::Creat(Answer{number}, false)->Encode(frame);
    return {frame.GetAllReadBuff().begin(), frame.GetAllReadBuff().end()};
}

// Owns the client, the peer it talks to and the link that registers the fixture as handler. Tests
// change behaviour through onPacket and onDisconnect instead of deriving further handlers.
class NetClientTest : public testing::Test, public INetEventHandler {
protected:
    NetClientTest() { MakeClient(); }

    // The link goes first, so that no event reaches the fixture while the client is being
    // destroyed. Any error line that a test has not taken fails it here.
    void TearDown() override {
        link = {};
        client.reset();
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }

    void MakeClient() {
        client = std::make_unique<NetClientIOCP>(kHeartbeatTimeout, kPingTimeSpan, 512, 512, true);
        link = client->SetNetEventHandler(*this);
    }

    // Blocks until the callback reports. The callback shares ownership of the promise because
    // get() can return while set_value is still finishing on the socket thread.
    ConnectResult TryConnect(std::string_view address) {
        const auto result = std::make_shared<std::promise<ConnectResult>>();
        auto future = result->get_future();
        client->Connect(address, [result](ConnectResult cr, NetClient*) { result->set_value(cr); });
        return future.get();
    }

    void Connect() {
        ASSERT_EQ(TryConnect(peer.Address()), ConnectResult::success);
        peer.Accept();
    }

    /// Returns once the client has the bytes.
    void Deliver(ByteView bytes) {
        // Read before writing, or bytes that arrive at once would be counted twice and the wait
        // would never end. A malformed frame resets the count to 0, so such frames are written to
        // the peer directly.
        const auto expected = client->TotalRecivedBytes() + bytes.size();
        peer.Write(bytes);
        WaitUntil([&] { return client->TotalRecivedBytes() == expected; });
    }

    // Update(0) dispatches without moving the ping and heartbeat clocks. More packets than count
    // may have come by the time it returns.
    void UpdateUntilDispatched(std::size_t count) {
        WaitUntil([&] {
            client->Update(0);
            return dispatched.size() >= count;
        });
    }

    // Dropping the link before the checks keeps a second event from slipping in between them.
    void ExpectOneDisconnect(ErrorCode expected) {
        WaitUntil([&] { return disconnects > 0; });
        link = {};
        EXPECT_EQ(disconnects, 1);
        EXPECT_EQ(lastError, expected);
    }

    // Records the answer's number, or -1 for a packet that gives no Answer. An empty body is not
    // decoded here, as the attempt would log an error of its own. The number is stored before
    // onPacket runs, so a packet whose handler throws still counts.
    bool Dispatch(const Packet& p) override {
        const auto answer = p.msgData.Length() > 0 ? p.TryGet<Answer>() : nullptr;
        dispatched.push_back(answer ? answer->number : -1);
        return onPacket(dispatched.back());
    }

    bool OnNetDisconnect(ErrorCode ec) override {
        // Written before the atomic counter goes up, so a test thread that sees the new count also
        // sees this error.
        lastError = ec;
        ++disconnects;
        return onDisconnect();
    }

    test::LogCapture log;
    test::LoopbackPeer peer;
    // False leaves the packet to a waiting reply handler; true uses it up.
    std::function<bool(int)> onPacket = [](int) { return false; };
    // True marks the disconnect as handled; after false the client logs an OnNetError line itself.
    std::function<bool()> onDisconnect = [] { return true; };
    std::vector<int> dispatched;
    std::atomic<int> disconnects = 0;
    ErrorCode lastError = ErrorCode::None;
    std::unique_ptr<NetClient> client;
    NetEventLink link;
};

// An address that cannot be parsed is reported through the result alone, while a failed lookup or
// a refused connection also logs. None of these failures spoils the client, which connects
// normally afterwards.
TEST_F(NetClientTest, ConnectReportsWhyItCannot) {
    EXPECT_EQ(TryConnect("127.0.0.1"), ConnectResult::invalidAddress);
    EXPECT_EQ(TryConnect("127.0.0.1:65536"), ConnectResult::invalidAddress);
    EXPECT_EQ(TryConnect(":80"), ConnectResult::failed);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot find the host"), _));

    const test::LoopbackPeer refusing(test::LoopbackPeer::Mode::Refusing);
    EXPECT_EQ(TryConnect(refusing.Address()), ConnectResult::failed);
    EXPECT_EQ(client->CurrentStatus(), Status::ConnectFailed);
    client->SendPacket(Question{});
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("connect[" + refusing.Address() + "] failed! "),
                                              "SendPacket failed! Client status = [ConnectFailed]"));

    Connect();
    EXPECT_EQ(TryConnect(peer.Address()), ConnectResult::duplicateLink);
    EXPECT_EQ(client->RemoteEndPoint()->ToString(), peer.Address());
    // The refused second connect must leave the existing connection untouched.
    EXPECT_EQ(disconnects, 0);
}

TEST_F(NetClientTest, APendingConnectRefusesASecondAndEndsWithDisconnect) {
    // While a callback runs the client is locked, so the attempt stays pending.
    client->Connect("", [&](ConnectResult, NetClient*) {
        client->Connect(peer.Address(), [](ConnectResult, NetClient*) { ADD_FAILURE() << "it was abandoned"; });
        EXPECT_EQ(TryConnect(peer.Address()), ConnectResult::connecting);
        peer.Accept();
        client->Disconnect();
    });
    // An empty read shows that the abandoned socket was closed, although the peer had already
    // accepted it.
    EXPECT_THAT(peer.Read(1), IsEmpty());
    EXPECT_EQ(client->CurrentStatus(), Status::Disconnect);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("NetClientIOCP is in Connecting!"));
}

TEST_F(NetClientTest, NoSendIsStrandedAndTheLastOnesOutliveDisconnect) {
    Connect();
    for (int i = 0; i < 2000; ++i) {
        // The second and third meet the socket thread at every stage of sending the first.
        for (int k = 0; k < 3; ++k) client->SendPacket(Question{i});
        // A packet that was queued but never started would leave this read short.
        ASSERT_EQ(peer.Read(3 * kQuestionFrameSize).size(), 3 * kQuestionFrameSize);
    }
    client->SendPacket(Question{1});
    client->SendPacket(Question{2});
    client->Disconnect();
    // Asks for more than the two frames, so the read ends at the close and proves that nothing
    // else was sent.
    EXPECT_EQ(peer.Read(100), Hex("0C000000 A1000000 0C000000 01000000  0C000000 A1000000 0C000000 02000000"));
}

// The client queues 400 × 30,000 bytes, about 12 MB, before the peer reads the first of them, so
// sends are left partly done and must resume at the right byte.
TEST_F(NetClientTest, SendsThatOverflowTheSocketAreFinishedInOrder) {
    constexpr int kCount = 400;
    constexpr std::size_t kSize = 30000;
    Connect();
    for (int i = 0; i < kCount; ++i) client->SendPacket(wire::Unlisted{Bytes(kSize, static_cast<std::uint8_t>(i))});
    for (int i = 0; i < kCount; ++i) {
        // The length 0x753A is 30,010: 8 bytes of packet header, a 2-byte array length 0x7530 =
        // 30,000 and the array itself.
        ASSERT_EQ(peer.Read(14), Hex("3A750000 00000000 3A750000 3075"));
        ASSERT_TRUE(peer.Read(kSize) == Bytes(kSize, static_cast<std::uint8_t>(i))) << i;
    }
}

// The burst is a single frame with 60,000 bytes of small packets.
TEST_F(NetClientTest, ABurstArrivesInOrderWithNothingInTheLog) {
    constexpr int kCount = 5000;
    Connect();
    Deliver(Answers(0, kCount - 1));
    UpdateUntilDispatched(kCount);
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(dispatched[i], i);
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

// The handler for question 6 replaces the one for 5, since both wait for an Answer. Answer 1 is
// used up by the event handler, 2 goes to the waiting handler, which registers another, and 3 goes
// to that one. Answer 4 finds no handler left.
TEST_F(NetClientTest, AReplyHandlerGetsOnePacketThatTheEventHandlerLeft) {
    std::vector<int> replies;
    onPacket = [](int number) { return number == 1; };
    Connect();
    client->Request<Question, Answer>(Question{5}, [](Pooled<Answer>) { ADD_FAILURE() << "it was replaced"; });
    client->Request<Question, Answer>(Question{6}, [&](Pooled<Answer> first) {
        replies.push_back(first->number);
        client->Request<Question, Answer>([](Question& question) { question.number = 7; },
                                          [&](Pooled<Answer> second) { replies.push_back(second->number); });
    });
    Deliver(Answers(1, 4));
    UpdateUntilDispatched(4);

    EXPECT_THAT(replies, ElementsAre(2, 3));
    // Byte 12 of the third frame is the low byte of its question's number.
    EXPECT_EQ(peer.Read(3 * kQuestionFrameSize)[2 * kQuestionFrameSize + 12], 7);
}

TEST_F(NetClientTest, AReplyThatDoesNotDecodeArrivesAsNull) {
    bool wasNull = false;
    Connect();
    // Unlisted has no type code, so this request just logs the TryGetCode line.
    client->Request<Question, wire::Unlisted>(Question{}, nullptr);
    client->Request<Question, Answer>(Question{}, [&](Pooled<Answer> reply) { wasNull = !reply; });
    // The packet length 8 covers the header alone, so the body is empty and an Answer cannot be
    // read from it.
    Deliver(Hex("08000000 08000000  B2000000 08000000"));
    UpdateUntilDispatched(1);
    EXPECT_TRUE(wasNull);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("TryGetCode failed![Unlisted]", StartsWith("sulo::Error"), _));
}

// Packet 2 ends its Update with an exception, which the client logs. Packet 3 must stay queued and
// come out ahead of 4 and 5.
TEST_F(NetClientTest, AFailingHandlerLeavesTheRestForTheNextUpdate) {
    onPacket = [](int number) { return number == 2 ? throw std::runtime_error("broken") : true; };
    Connect();
    Deliver(Answers(1, 3));
    UpdateUntilDispatched(2);
    EXPECT_THAT(dispatched, ElementsAre(1, 2));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("std::runtime_error: broken", _));

    Deliver(Answers(4, 5));
    UpdateUntilDispatched(5);
    EXPECT_THAT(dispatched, ElementsAre(1, 2, 3, 4, 5));
}

// Each ending is tried from the event handler and from the reply handler. When the event handler
// ends the client, the reply handler must not run for the same packet, and packets 2 and 3 are
// never dispatched. Update has to return cleanly even if its own client was destroyed during the
// call.
TEST_F(NetClientTest, DispatchStopsWhereAHandlerDisconnectsOrDestroysTheClient) {
    const std::function<void()> endings[] = {[&] { client->Disconnect(); }, [&] { client.reset(); }};
    for (const auto& end : endings) {
        for (const bool inReplyHandler : {false, true}) {
            dispatched.clear();
            MakeClient();
            Connect();
            onPacket = [&](int) {
                if (!inReplyHandler) end();
                return false;
            };
            client->Request<Question, Answer>(Question{}, [&](Pooled<Answer>) {
                EXPECT_TRUE(inReplyHandler);
                end();
            });
            Deliver(Answers(1, 3));
            UpdateUntilDispatched(1);
            EXPECT_THAT(dispatched, ElementsAre(1));
            EXPECT_EQ(peer.Read(100).size(), kQuestionFrameSize) << "closed after the request";
        }
    }
    // A close that the program asks for itself raises no disconnect event.
    EXPECT_EQ(disconnects, 0);
}

// The client is destroyed from inside its own callbacks, first from a connect callback and then
// from the disconnect event.
TEST_F(NetClientTest, TheSocketThreadMayDestroyTheClient) {
    client->Connect("", [&](ConnectResult, NetClient* self) {
        self->Connect(peer.Address(), [&](ConnectResult, NetClient*) { client.reset(); });
    });
    peer.Accept();
    EXPECT_THAT(peer.Read(1), IsEmpty());
    link = {};

    MakeClient();
    onDisconnect = [&] {
        client.reset();
        return true;
    };
    Connect();
    peer.Reset();
    ExpectOneDisconnect(ErrorCode::RecivedError);
    EXPECT_FALSE(client);
}

// Repeats a race between arriving data, a reset by the peer and the owner letting go. Even rounds
// destroy the client, odd rounds only drop the link.
TEST_F(NetClientTest, NothingIsCalledOnceTheLinkOrTheClientIsGone) {
    for (int i = 0; i < 200; ++i) {
        MakeClient();
        // Shared with the callback, so that a call arriving too late reads a valid false and fails
        // the test.
        const auto isOwnerAlive = std::make_shared<bool>(true);
        onDisconnect = [isOwnerAlive] {
            EXPECT_TRUE(*isOwnerAlive);
            return true;
        };
        Connect();
        peer.Write(Answers(1, 100));
        peer.Reset();
        if (i % 2 == 0) {
            client.reset();
        } else {
            link = {};
        }
        *isOwnerAlive = false;
        if (client) WaitUntil([&] { return !client->Connected(); });
        client.reset();
    }
    // With the link gone no handler can take the error, so the client may log it; rounds that end
    // earlier log nothing.
    EXPECT_THAT(log.TakeErrors(), testing::Each("OnNetError:RecivedError"));
}

// The first ping comes at 101, not at 100, and restarts its clock, so 100 more bring no second. By
// the later Update(1000) the clock has moved 1201 in total, yet the client stays connected because
// the answer restarted the heartbeat. One more unit makes 1001 since that answer and ends the
// connection.
TEST_F(NetClientTest, PingsOnItsClockAndTimesOutAfterTheLastWholeFrame) {
    int pings = 0;
    client->pingCreator = [&] { return Packet::Creat(Question{++pings}, true); };
    Connect();
    client->Update(kPingTimeSpan);
    EXPECT_EQ(pings, 0);
    client->Update(1);
    EXPECT_EQ(peer.Read(kQuestionFrameSize), Hex("0C000000 A1000000 0C000000 01000000"));
    client->Update(kPingTimeSpan);
    EXPECT_EQ(pings, 1);

    Deliver(Answers(1, 1));
    client->Update(kHeartbeatTimeout);
    EXPECT_TRUE(client->Connected());
    // A frame that promises more than comes: bytes go on arriving, but no packet does.
    Deliver(Hex("64000000 64000000  B2000000"));
    client->Update(1);
    ExpectOneDisconnect(ErrorCode::HeartbeatTimeout);
    EXPECT_THAT(dispatched, ElementsAre(1));
}

TEST_F(NetClientTest, UpdateAndTheByteCountNeverWaitForTheSocketThreadsCutting) {
    std::promise<void> cutting;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    // The warning for a large body comes while the socket thread is cutting, and holds it there.
    Logger::SetWarnHandler([&cutting, released](std::string_view line) {
        if (!line.starts_with("Packet Decode Warning!")) return;
        cutting.set_value();
        released.wait();
    });
    Connect();
    // With 8 bytes of packet header and 8 of frame lengths, the frame comes to 65,551 bytes.
    constexpr std::int32_t kBodySize = 0xFFFF;
    ByteBuffer frame;
    frame.WriteInt32(kBodySize + 8);
    frame.WriteInt32(kBodySize + 8);
    frame.WriteInt32(0xB2);
    frame.WriteInt32(kBodySize + 8);
    frame.Write(Bytes(kBodySize));
    peer.Write(frame.GetAllReadBuff());
    cutting.get_future().wait();

    auto update = std::async(std::launch::async, [&] {
        client->Update(0);
        return client->TotalRecivedBytes();
    });
    // Generous: a wait for the lock would last until the release.
    const bool isReturned = update.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // Released before the checks, so that an update stuck on the lock can still finish and the
    // test fails instead of hanging.
    release.set_value();
    EXPECT_TRUE(isReturned);
    EXPECT_LT(update.get(), frame.Length()) << "the frame's last bytes count once it is cut";
    EXPECT_THAT(dispatched, IsEmpty());
    UpdateUntilDispatched(1);
    // The handler refers to the local promise and must be gone before that is destroyed.
    Logger::SetWarnHandler(nullptr);
}

// Data sent before the close is still delivered, and the client stays connected until a send
// fails. The first send may still succeed, hence the loop.
TEST_F(NetClientTest, APeerThatClosesIsNoticedOnlyBySendingToIt) {
    Connect();
    peer.Write(Answers(1, 1));
    peer.Close();
    UpdateUntilDispatched(1);
    EXPECT_TRUE(client->Connected());

    WaitUntil([&] {
        client->SendPacket(Question{});
        return !client->Connected();
    });
    // The receive learns of the failed send first if it has not yet seen the close.
    WaitUntil([&] { return disconnects > 0; });
    link = {};
    // Sending and receiving can both notice the failure, but just one event may result.
    EXPECT_EQ(disconnects, 1);
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::AnyOf(StartsWith("SocketError:"), StartsWith("SendPacket"))));
}

TEST_F(NetClientTest, AMalformedFrameBreaksTheConnectionAndTheNextStartsClean) {
    onDisconnect = [] { return false; };
    Connect();
    Deliver(Answers(1, 1));
    // F8FFFFFF is -8 as a little-endian length.
    peer.Write(Hex("F8FFFFFF F8FFFFFF  01000000 08000000"));
    ExpectOneDisconnect(ErrorCode::RecivedError);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("negative"), _, "OnNetError:RecivedError"));
    EXPECT_EQ(client->TotalRecivedBytes(), 0U);

    link = client->SetNetEventHandler(*this);
    // The new link is made before the assignment drops the old one, so the old link must not
    // remove the new registration as it goes.
    link = client->SetNetEventHandler(*this);
    Connect();
    Deliver(Answers(2, 2));
    UpdateUntilDispatched(1);
    // Answer 1 was received but never dispatched, and must not surface on the new connection.
    EXPECT_THAT(dispatched, ElementsAre(2));
}

}  // namespace
}  // namespace sulo
