/*
 * Measures how many packets per second a client takes from a loopback peer and hands to its
 * handler, and how many allocations each one costs. Channel owns both ends: SendBurst writes a
 * prebuilt burst, and DispatchAll updates the client until Dispatch has counted every packet sent.
 * The counts run on over all bursts, and IsSound compares them at the end. WarmUp has to come
 * before the first reading of the allocation count.
 */
#include <benchmark/benchmark.h>

#include "gameProtocal/world/Movement.h"
#include "sulo.CoreModule/Network/INetEventHandler.h"
#include "sulo.CoreModule/Network/NetClientIOCP.h"
#include "support/Allocations.h"
#include "support/Figure.h"
#include "support/LoopbackPeer.h"
#include "support/WaitUntil.h"

namespace bench {
namespace {

using namespace sulo;
using nolt::NET_SIS_synchronize_stand;

constexpr int kBurstSize = 4096;

/// Each packet has a frame of its own, which is the most work to cut.
Bytes MakeBurst() {
    Bytes burst;
    for (int unit = 0; unit < kBurstSize; ++unit) {
        // The ids run from 0 to 4095 in sending order, which lets Dispatch see whether a packet
        // came in its place.
        const auto packet = Packet::Creat(NET_SIS_synchronize_stand{.dw_role_id = unit}, false);
        ByteBuffer frame;
        frame.WriteInt32(static_cast<std::int32_t>(packet->CalculateFullSize()));
        frame.WriteInt32(static_cast<std::int32_t>(packet->CalculateFullSize()));
        packet->Encode(frame);
        std::ranges::copy(frame.GetAllReadBuff(), std::back_inserter(burst));
    }
    return burst;
}

/// A client with the game channel's buffer sizes, and a handler that decodes every packet.
class Channel final : public INetEventHandler {
public:
    Channel() {
        mClient.Connect(mServer.Address(), nullptr);
        mServer.Accept();
        // DispatchAll stops while the client is not connected, so nothing may be sent before this.
        test::WaitUntil([this] { return mClient.Connected(); });
    }

    /// Grows the two queues that take turns to the most that a burst can need.
    void WarmUp() {
        for (int round = 0; round < 4; ++round) {
            SendBurst();
            // All bytes must be in before the first dispatch, so that the whole burst piles up.
            // After the second round that is 8192 / 4096 = 2 bursts.
            test::WaitUntil([this] { return mClient.TotalRecivedBytes() == mSent / kBurstSize * mBurst.size(); });
            DispatchAll();
        }
    }

    void SendBurst() {
        mServer.Write(mBurst);
        mSent += kBurstSize;
    }

    // Ends on a lost connection too, which IsSound then reports.
    void DispatchAll() {
        while (mDispatched < mSent && mClient.Connected()) mClient.Update(0);
    }

    bool IsSound() const { return mClient.Connected() && mInOrder == mSent; }

private:
    bool OnNetDisconnect(NetClient::ErrorCode) override { return true; }

    bool Dispatch(const Packet& p) override {
        const auto stand = p.TryGet<NET_SIS_synchronize_stand>();
        // The expected id starts again with each burst: after 4096 packets it is 0. A wrong packet
        // still counts as dispatched, or DispatchAll would wait for it forever.
        if (stand && std::cmp_equal(stand->dw_role_id, mDispatched % kBurstSize)) ++mInOrder;
        ++mDispatched;
        return true;
    }

    const Bytes mBurst = MakeBurst();
    std::size_t mSent = 0;
    std::size_t mDispatched = 0;
    std::size_t mInOrder = 0;
    test::LoopbackPeer mServer;
    NetClientIOCP mClient{30000, 5000, 2048, 1024, true};
    // Declared last, so the handler is set before the constructor connects, and the link is
    // destroyed before the client.
    NetEventLink mLink = mClient.SetNetEventHandler(*this);
};

void ReceivePackets(benchmark::State& state) {
    Channel channel;
    channel.WarmUp();
    const std::uint64_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        channel.SendBurst();
        channel.DispatchAll();
    }
    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    // A run that lost packets gives an error and no counters.
    if (!channel.IsSound()) return state.SkipWithError("packets were lost or out of order");

    const auto packets = static_cast<double>(state.iterations() * kBurstSize);
    state.counters["packet_allocations"] = allocations / packets;
    state.counters["packets_per_second"] = benchmark::Counter(packets, benchmark::Counter::kIsRate);
}
BENCHMARK(ReceivePackets)->UseRealTime();

const Figure kAllocations = Figure::Counter("packet_allocations", "ReceivePackets");
const Figure kThroughput = Figure::Counter("packets_per_second", "ReceivePackets");

}  // namespace
}  // namespace bench
