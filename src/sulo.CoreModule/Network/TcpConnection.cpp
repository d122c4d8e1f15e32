#include "sulo.CoreModule/Network/TcpConnection.h"

#include <atomic>
#include <cstddef>
#include <thread>

#include <boost/asio/bind_allocator.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>

#include "sulo.CoreModule/Network/PacketRcver.h"
#include "sulo.CoreModule/Network/PacketSnder.h"

namespace sulo {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

struct alignas(std::max_align_t) HandlerSlot {
    std::array<std::byte, 128> bytes;
};

/// Asio recycles handlers only on its own threads. This spares the main thread an allocation for each send.
template <class T>
struct SlotAllocator {
    using value_type = T;

    explicit SlotAllocator(HandlerSlot& place) : slot(&place) {}
    template <class Other>
    SlotAllocator(const SlotAllocator<Other>& other) : slot(other.slot) {}

    T* allocate(std::size_t) const {
        static_assert(sizeof(T) <= sizeof(HandlerSlot));
        return reinterpret_cast<T*>(slot);
    }
    void deallocate(T*, std::size_t) const {}
    bool operator==(const SlotAllocator&) const = default;

    HandlerSlot* slot;
};

}  // namespace

/// The socket thread's side. Only that thread touches the socket, and it keeps the worker alive while handlers run.
class TcpConnection::Worker {
public:
    Worker(const Options& options, std::shared_ptr<NetAnchor> anchor, Listener& listener)
        : mAnchor(std::move(anchor)),
          mListener(&listener),
          mReceiveArea(std::max<std::size_t>(options.rcvBuffSize, 1)),
          mSendArea(std::max<std::size_t>(options.sndBuffSize, 1)) {}

    void StartConnect(const tcp::endpoint& remote, bool isNoDelay) {
        mSocket.open(remote.protocol());
        mSocket.set_option(tcp::no_delay(isNoDelay));
        mSocket.non_blocking(true);
        mSocket.async_connect(remote, [this](const error_code& error) {
            if (error) return Tell([&](Listener& listener) { listener.OnConnectFailed(error.message()); });
            Receive();
            Tell(&Listener::OnConnected);
        });
    }

    void Run() {
        // Sends go on after the peer has stopped talking, when nothing else is pending.
        const auto work = asio::make_work_guard(mContext);
        mContext.run();
        error_code ignored;
        mSocket.close(ignored);
    }

    void Close() {
        mListener = nullptr;
        // Posted, so that it takes its turn behind a send.
        asio::post(mContext, [this] { mContext.stop(); });
    }

    void Send(const PacketPtr& packet) {
        mPacketSnder.Push(packet, false);
        if (mIsSendingData.exchange(true)) return;
        asio::post(mContext, asio::bind_allocator(SlotAllocator<void>(mSendSlot), [this] { DoSending(); }));
    }

    void TakeReceived(PacketQueue& packets) {
        const std::unique_lock lock(mRcvQueMutex, std::try_to_lock);
        if (lock) packets.Splice(mRcvQue);
    }

    /// Bytes that have come in count once the packets among them wait in the queue, so that a caller who sees the count
    /// grow finds those packets in its next take. Neither count waits for the socket thread.
    std::uint64_t TotalBytesReceived() const { return mReceivedBytes.load(std::memory_order_acquire); }
    std::uint64_t FramesCut() const { return mFramesCut.load(std::memory_order_acquire); }

private:
    template <class Call>
    void Tell(const Call& call) {
        const std::lock_guard lock(mAnchor->mutex);
        try {
            if (Listener* listener = mListener) std::invoke(call, *listener);
        } catch (const std::exception& e) {
            Logger::Error(e);
        }
    }

    void Fail(const std::exception& cause, void (Listener::*report)()) {
        Tell([&](Listener& listener) {
            Logger::Error(cause);
            (listener.*report)();
        });
    }

    void Receive() {
        mSocket.async_read_some(asio::buffer(mReceiveArea),
                                [this](const error_code& error, std::size_t count) { OnReceived(error, count); });
    }

    void OnReceived(const error_code& error, std::size_t count) {
        // A peer that closes is not reported: its last packets are still dispatched, and the heartbeat runs out.
        if (error == asio::error::eof || !mListener) return;
        if (error) return Tell(&Listener::OnReceiveFailed);
        try {
            const std::lock_guard lock(mRcvQueMutex);
            mPacketRcver.PushData(ByteView(mReceiveArea).first(count));
            std::uint64_t frames = 0;
            while (mPacketRcver.Build(mRcvQue)) ++frames;
            mFramesCut.fetch_add(frames, std::memory_order_release);
            mReceivedBytes.store(mPacketRcver.TotalBytes(), std::memory_order_release);
        } catch (const std::exception& e) {
            return Fail(e, &Listener::OnReceiveFailed);
        }
        Receive();
    }

    void DoSending() {
        error_code error;
        try {
            while (!error && (!mUnsent.empty() || Gather())) {
                mUnsent = mUnsent.subspan(mSocket.write_some(asio::buffer(mUnsent.data(), mUnsent.size()), error));
            }
        } catch (const std::exception& e) {
            return Fail(e, &Listener::OnSendFailed);
        }
        if (error == asio::error::would_block) {
            // If the wait fails, so does the next write.
            mSocket.async_wait(tcp::socket::wait_write, [this](const error_code&) { DoSending(); });
        } else if (error) {
            Tell([&](Listener& listener) {
                Logger::Error("SocketError:{0}", error.message());
                listener.OnSendFailed();
            });
        }
    }

    /// Fills the send area, or gives up the sending flag.
    bool Gather() {
        do {
            mUnsent = ByteView(mSendArea).first(mPacketSnder.WriteTo(mSendArea));
            if (!mUnsent.empty()) return true;
            mIsSendingData = false;
            // A packet that was pushed just now saw the flag still set, and woke nobody.
        } while (mPacketSnder.HasSendingData() && !mIsSendingData.exchange(true));
        return false;
    }

    const std::shared_ptr<NetAnchor> mAnchor;
    std::atomic<Listener*> mListener;

    Bytes mReceiveArea;
    PacketRcver mPacketRcver;
    std::mutex mRcvQueMutex;
    PacketQueue mRcvQue;
    std::atomic<std::uint64_t> mReceivedBytes = 0;
    std::atomic<std::uint64_t> mFramesCut = 0;

    PacketSnder mPacketSnder{true};
    Bytes mSendArea;
    ByteView mUnsent;
    /// Whoever sets it has the slot, and sees to it that DoSending runs.
    std::atomic<bool> mIsSendingData = false;
    HandlerSlot mSendSlot{};

    // Last, because the handlers that never ran use the members above as they are destroyed.
    asio::io_context mContext;
    tcp::socket mSocket{mContext};
};

TcpConnection::TcpConnection(IPEndPoint remote, const Options& options, std::shared_ptr<NetAnchor> anchor,
                             Listener& listener)
    : mRemote(std::move(remote)), mWorker(std::make_shared<Worker>(options, std::move(anchor), listener)) {
    mWorker->StartConnect({asio::ip::make_address(mRemote.address), mRemote.port}, options.isNoDelay);
    // Nobody can join it: the connection may be destroyed on this very thread, or while it waits for the anchor's lock.
    std::thread([worker = mWorker] { worker->Run(); }).detach();
}

TcpConnection::~TcpConnection() {
    mWorker->Close();
}

std::uint64_t TcpConnection::TotalBytesReceived() const {
    return mWorker->TotalBytesReceived();
}

std::uint64_t TcpConnection::FramesCut() const {
    return mWorker->FramesCut();
}

void TcpConnection::Send(const PacketPtr& packet) {
    mWorker->Send(packet);
}

void TcpConnection::TakeReceived(PacketQueue& packets) {
    mWorker->TakeReceived(packets);
}

}  // namespace sulo
