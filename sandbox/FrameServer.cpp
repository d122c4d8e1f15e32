/*
 * Serves length-prefixed packet frames over loopback TCP, with one thread running all the network
 * handlers, sessions and timed tasks. A listener accepts a socket, and its factory makes the
 * session of the new connection. The connection then loops through reading a length, reading a
 * frame, handing the packet to the session and queueing the answers. Sessions send on their own
 * through a weak link, which shares that queue. Connection state has no locks, so work from other
 * threads has to come in through Run or Every. ClosedPort stands apart and holds a port on which
 * nothing listens.
 */
#include "sandbox/FrameServer.h"

#include <array>
#include <atomic>
#include <deque>
#include <future>
#include <thread>

#include <arpa/inet.h>
#include <boost/asio.hpp>
#include <boost/core/demangle.hpp>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "sandbox/ClientSteps.h"
#include "sandbox/SandboxOptions.h"
#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr std::size_t kLengthSize = 4;

const asio::ip::address kLoopback = asio::ip::address_v4::loopback();

/// The message's class, or its type code when it has none.
std::string MessageName(const sulo::Packet& packet) {
    const auto type = sulo::TypeCodeTable::Current().TryGetType(packet.msgDataTypeCode);
    return type ? boost::core::demangle(type->name()) : "message " + std::to_string(packet.msgDataTypeCode);
}

/// The frame's one packet; throws a sulo::Error when the bytes are not exactly one.
sulo::PacketPtr DecodeFrame(sulo::ByteView frame) {
    sulo::ByteReader reader(frame);
    sulo::PacketPtr packet = sulo::Packet::DecodePacket(reader, false);
    if (reader.Available() != 0) throw sulo::Error(sulo::ErrorKind::Data, "bytes after the packet of a frame");
    return packet;
}

// All the packets share one frame behind two length fields that do not count themselves: packets
// of 30 and 50 bytes give two lengths of 80 and a frame of 88 bytes. Incoming frames differ, with
// a single length in front.
sulo::Bytes EncodeFrame(const PacketSession::Replies& packets) {
    std::size_t size = 0;
    for (const auto& packet : packets) size += packet->CalculateFullSize();
    sulo::ByteBuffer frame(2 * kLengthSize + size);
    // Uncompressed, so the unpacked length is the same.
    frame.WriteInt32(static_cast<std::int32_t>(size));
    frame.WriteInt32(static_cast<std::int32_t>(size));
    for (const auto& packet : packets) packet->Encode(frame);
    const sulo::ByteView bytes = frame.GetAllReadBuff();
    return {bytes.begin(), bytes.end()};
}

}  // namespace

// Every handler runs on the server's thread, which ends before the server goes, so the handlers may hold the server
// itself; a connection keeps itself alive through its own handlers.
class FrameServer::Impl {
public:
    Impl(std::string name, Limits limits) : mName(std::move(name)), mLimits(limits) {}

    /// Before the start, or on the server's thread.
    std::uint16_t Listen(const std::string& name, std::uint16_t port, SessionFactory factory) {
        // Handlers keep a reference to the listener, so each one lives in its own allocation and
        // stays put when the vector grows.
        auto& listener = *mListeners.emplace_back(std::make_unique<Listener>(name, std::move(factory), mIo));
        boost::system::error_code error;
        const tcp::endpoint endpoint(kLoopback, port);
        // Each step runs only if the one before it succeeded, so `error` holds the first failure
        // of open, bind or listen.
        if (!listener.acceptor.open(endpoint.protocol(), error)) {
            listener.acceptor.set_option(tcp::acceptor::reuse_address(true), error);
            if (!listener.acceptor.bind(endpoint, error))
                listener.acceptor.listen(asio::socket_base::max_listen_connections, error);
        }
        if (error) {
            // The failed listener is still the last element, because the list changes on one
            // thread at a time.
            mListeners.pop_back();
            throw SandboxError("cannot listen for the " + name + " on 127.0.0.1:" + std::to_string(port) + ": " +
                               error.message());
        }
        // A running thread means that Start has already gone through the list, so a later listener
        // begins accepting here.
        if (mThread.joinable()) Accept(listener);
        // Asked of the socket, because with port 0 the system picks the number.
        return listener.acceptor.local_endpoint().port();
    }

    // The first listener is the constructor's; the ports of later ones are known from what
    // AlsoListen returned.
    std::uint16_t Port() const { return mListeners.front()->acceptor.local_endpoint().port(); }

    void Start() {
        // The accepts have to be waiting before the thread begins, since run() returns as soon as
        // the io_context has no work left.
        for (const auto& listener : mListeners) Accept(*listener);
        mThread = std::thread([this] { mIo.run(); });
    }

    void Stop() {
        // Set before the loop stops, so that a handler still running no longer calls OnClosed on
        // its session. The join then waits for that handler, which uses this object.
        mStopping = true;
        mIo.stop();
        if (mThread.joinable()) mThread.join();
    }

    void Run(const Task& task) {
        // On the server's own thread the task runs at once: waiting there for a posted task would
        // block the one thread that could run it.
        if (std::this_thread::get_id() == mThread.get_id()) return task();
        std::promise<void> done;
        // Capturing by reference holds because the caller waits below until the promise is
        // fulfilled. An exception of the task travels through the promise and is thrown again in
        // the caller.
        asio::post(mIo, [&task, &done] {
            try {
                task();
                done.set_value();
            } catch (...) {
                done.set_exception(std::current_exception());
            }
        });
        done.get_future().get();
    }

    void Every(std::chrono::milliseconds period, Task task) {
        auto timer = std::make_shared<asio::steady_timer>(mIo);
        // The timer is first armed on the server's thread, whichever thread asked for it, so its
        // first run comes one period after that.
        asio::post(mIo, [this, timer, period, task = std::move(task)]() mutable {
            Rearm(std::move(timer), period, std::move(task));
        });
    }

private:
    class Connection;
    class ConnectionLink;

    /// A port and the sessions that its connections get.
    struct Listener {
        Listener(std::string name, SessionFactory factory, asio::io_context& io)
            : name(std::move(name)), factory(std::move(factory)), acceptor(io) {}

        const std::string name;
        const SessionFactory factory;
        tcp::acceptor acceptor;
    };

    void Accept(Listener& listener);

    void Rearm(std::shared_ptr<asio::steady_timer> timer, std::chrono::milliseconds period, Task task) {
        timer->expires_after(period);
        // The reference is taken before the shared_ptr moves into the handler, which from then on
        // keeps the timer alive.
        auto& waiting = *timer;
        waiting.async_wait(
            [this, timer = std::move(timer), period, task = std::move(task)](boost::system::error_code error) mutable {
                if (error) return;
                try {
                    task();
                } catch (const std::exception& e) {
                    sulo::Logger::Error("{0}: a timed task failed: {1}", mName, e.what());
                }
                // Armed again only after the task, failed or not, so runs never overlap: a period
                // of 100 ms and a task of 30 ms give starts about 130 ms apart.
                Rearm(std::move(timer), period, std::move(task));
            });
    }

    const std::string mName;
    const Limits mLimits;
    // Ahead of the io_context, whose end destroys the connections that still wait.
    std::atomic<std::size_t> mConnectionCount = 0;
    std::atomic<bool> mStopping = false;
    asio::io_context mIo;
    std::vector<std::unique_ptr<Listener>> mListeners;
    std::thread mThread;
};

/// One client, from the accept to the close. Its handlers keep it alive while they wait. Reading and writing run side
/// by side: answers and the session's own sends queue up in the order they were made.
class FrameServer::Impl::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Impl& server, const Listener& listener, tcp::socket socket)
        : mServer(server),
          mName(listener.name),
          mSocket(std::move(socket)),
          mIdleTimer(mSocket.get_executor()),
          mSession(listener.factory()) {
        // Counted in the body, once the factory has succeeded: if it throws, no destructor runs to
        // take the count back.
        ++mServer.mConnectionCount;
    }
    ~Connection() { --mServer.mConnectionCount; }

    void Start();

    void Send(const PacketSession::Replies& packets) {
        if (mIsClosed || packets.empty()) return;
        mOutgoing.push_back(EncodeFrame(packets));
        // A size of 1 means that no write was under way. Otherwise the handler of the current
        // write goes on to this frame, so two writes never mix their bytes on the socket.
        if (mOutgoing.size() == 1) WriteNext();
    }

    /// A reset instead of an orderly end, for a client that would not notice the end of its stream.
    void Close(const std::string& reason, bool reset = false) {
        if (mIsClosed) return;
        sulo::Logger::Warn("{0}: closed a connection: {1}", mName, reason);
        End(reset);
    }

private:
    void ReadLength() {
        // The timer restarts once a frame, so the timeout covers waiting for the length and
        // receiving the whole body; bytes that trickle in do not extend it, nor do writes.
        RestartIdleTimer();
        asio::async_read(mSocket, asio::buffer(mLength),
                         [self = shared_from_this()](boost::system::error_code error, std::size_t) {
                             if (error) return self->End();
                             self->ReadFrame();
                         });
    }

    void ReadFrame() {
        // Little-endian: the bytes 2C 01 00 00 make 300. The top byte is shifted as unsigned
        // because it can reach the sign bit; FF FF FF FF becomes -1, which the lower bound
        // refuses.
        const auto length = static_cast<std::int32_t>(static_cast<std::uint32_t>(mLength[0]) | mLength[1] << 8 |
                                                      mLength[2] << 16 | static_cast<std::uint32_t>(mLength[3]) << 24);
        if (length < static_cast<std::int32_t>(sulo::Packet::HEAD_SIZE) ||
            static_cast<std::size_t>(length) > mServer.mLimits.maxFrameSize) {
            return Close(sulo::Format("a frame of {0} bytes", length));
        }
        // Resized only after the check, so a client's length cannot ask for more memory than
        // `maxFrameSize`.
        mFrame.resize(static_cast<std::size_t>(length));
        asio::async_read(mSocket, asio::buffer(mFrame),
                         [self = shared_from_this()](boost::system::error_code error, std::size_t) {
                             if (error) return self->End();
                             self->Handle();
                         });
    }

    void Handle() {
        PacketSession::Replies replies;
        try {
            const auto packet = DecodeFrame(mFrame);
            auto* const steps = mServer.mLimits.steps;
            // The step is named by listener and message, and a cut comes before the session sees
            // the packet.
            if (steps && steps->Take(mName + ": " + MessageName(*packet))) {
                return Close("cut at a step");
            }
            mSession->OnPacket(*packet, replies);
        } catch (const std::exception& e) {
            // A packet that does not decode and an exception from the session end this connection
            // alone; the server runs on.
            return Close(e.what());
        }
        // What the session sent through its link during OnPacket is queued already and goes out
        // ahead of these replies. If it dropped the connection there, Send does nothing and no
        // further read starts.
        Send(replies);
        if (!mIsClosed) ReadLength();
    }

    void WriteNext() {
        asio::async_write(mSocket, asio::buffer(mOutgoing.front()),
                          [self = shared_from_this()](boost::system::error_code error, std::size_t) {
                              if (error) return self->End();
                              if (self->mIsClosed) return;
                              // The frame leaves the queue only now, since the write was reading
                              // from its memory.
                              self->mOutgoing.pop_front();
                              if (!self->mOutgoing.empty()) self->WriteNext();
                          });
    }

    void RestartIdleTimer() {
        // Setting a new expiry cancels the earlier wait, whose handler then gets an error and does
        // nothing. The weak pointer keeps the timer from holding a finished connection alive.
        mIdleTimer.expires_after(mServer.mLimits.idleTimeout);
        mIdleTimer.async_wait([weak = weak_from_this()](boost::system::error_code error) {
            const auto self = weak.lock();
            if (!error && self) self->Close("nothing came for too long");
        });
    }

    /// The one way out, whoever ends the connection.
    void End(bool reset = false) {
        if (mIsClosed) return;
        // Set first, so that a Close or Send made from within OnClosed returns at once, and
        // OnClosed is called at most once.
        mIsClosed = true;
        boost::system::error_code ignored;
        if (reset) {
            // Lingering for zero seconds makes close() discard unsent data and send a reset.
            mSocket.set_option(asio::socket_base::linger(true, 0), ignored);
        } else {
            mSocket.shutdown(tcp::socket::shutdown_both, ignored);
        }
        mSocket.close(ignored);
        // A write on its way keeps its bytes until it has failed.
        mIdleTimer.cancel();
        if (!mServer.mStopping) mSession->OnClosed();
    }

    Impl& mServer;
    const std::string mName;
    // Declared ahead of the timer, which takes its executor from the socket during construction.
    tcp::socket mSocket;
    asio::steady_timer mIdleTimer;
    std::unique_ptr<PacketSession> mSession;
    std::array<std::uint8_t, kLengthSize> mLength{};
    sulo::Bytes mFrame;
    // The front frame is the one being written. A deque leaves its elements in place when others
    // are added at the back, so that write's buffer stays valid.
    std::deque<sulo::Bytes> mOutgoing;
    bool mIsClosed = false;
};

/// The session's hold on its connection, which lets go when the connection goes.
class FrameServer::Impl::ConnectionLink final : public PacketSession::Link {
public:
    explicit ConnectionLink(std::weak_ptr<Connection> connection) : mConnection(std::move(connection)) {}

    void Send(PacketSession::Replies packets) override {
        // Once the connection is gone, the packets are dropped without an error.
        if (const auto connection = mConnection.lock()) connection->Send(packets);
    }
    void Drop(const std::string& reason) override {
        if (const auto connection = mConnection.lock()) connection->Close(reason, true);
    }

private:
    std::weak_ptr<Connection> mConnection;
};

// Separate from the constructor because weak_from_this() gives an empty pointer until a shared_ptr
// owns the object. The session gets its link before the first packet can arrive.
void FrameServer::Impl::Connection::Start() {
    mSession->OnOpened(std::make_shared<ConnectionLink>(weak_from_this()));
    ReadLength();
}

void FrameServer::Impl::Accept(Listener& listener) {
    listener.acceptor.async_accept([this, &listener](boost::system::error_code error, tcp::socket socket) {
        if (error) return;
        // One limit for all listeners together. A connection counts until it is destroyed, not
        // just closed; a refused socket closes when this handler ends.
        if (mConnectionCount >= mLimits.maxConnections) {
            sulo::Logger::Warn("{0}: refused a connection: too many", listener.name);
        } else {
            std::make_shared<Connection>(*this, listener, std::move(socket))->Start();
        }
        Accept(listener);
    });
}

FrameServer::FrameServer(std::string name, std::uint16_t port, SessionFactory factory, Limits limits)
    : mImpl(std::make_unique<Impl>(name, limits)) {
    mImpl->Listen(name, port, std::move(factory));
    mImpl->Start();
}

FrameServer::~FrameServer() {
    mImpl->Stop();
}

std::uint16_t FrameServer::Port() const {
    return mImpl->Port();
}

std::uint16_t FrameServer::AlsoListen(std::string name, std::uint16_t port, SessionFactory factory) {
    std::uint16_t listening = 0;
    // The listener list is changed on the server's thread, and a failure to listen is thrown to
    // the caller through Run.
    mImpl->Run([&] { listening = mImpl->Listen(name, port, std::move(factory)); });
    return listening;
}

void FrameServer::Run(const Task& task) {
    mImpl->Run(task);
}

void FrameServer::Every(std::chrono::milliseconds period, Task task) {
    mImpl->Every(period, std::move(task));
}

// The socket is bound but never listens, so the system refuses connections to the port while no
// other program can bind it.
ClosedPort::ClosedPort(std::uint16_t wanted) : mPort(wanted), mSocket(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (mSocket < 0) throw SandboxError("cannot hold a closed port: no socket");
    // Without address reuse, so that no listener of another program can share the port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(wanted);
    socklen_t length = sizeof(address);
    if (::bind(mSocket, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(mSocket);
        mSocket = -1;
        // A wanted port that is taken stays the one named: connections to it go wherever they go.
        if (wanted == 0) throw SandboxError("cannot hold a closed port: no free one");
        return;
    }
    // For a wanted port of 0, getsockname has filled in the number that the system chose.
    mPort = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort() {
    // A negative socket means that the wanted port was taken and nothing is held.
    if (mSocket >= 0) ::close(mSocket);
}

}  // namespace sandbox
