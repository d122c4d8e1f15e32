/*
 * Plays the server for client tests with plain blocking sockets. The constructor binds the
 * listener, Accept takes a client, and Read and Write then work on that connection until Close or
 * Reset ends it.
 */
#include "support/LoopbackPeer.h"

#include <system_error>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {
namespace {

template <class Result>
Result Checked(Result result) {
    // Turns the -1 of a failed socket call, timeouts included, into an exception.
    if (result < 0) throw std::system_error(errno, std::generic_category(), "loopback peer");
    return result;
}

template <class Value>
void SetOption(int socket, int level, int name, const Value& value) {
    Checked(setsockopt(socket, level, name, &value, sizeof(value)));
}

}  // namespace

LoopbackPeer::LoopbackPeer(Mode mode) : mListener(Checked(socket(AF_INET, SOCK_STREAM, 0))) {
    // Accepted sockets inherit these.
    constexpr timeval kPatience{.tv_sec = 30};
    SetOption(mListener, SOL_SOCKET, SO_RCVTIMEO, kPatience);
    SetOption(mListener, SOL_SOCKET, SO_SNDTIMEO, kPatience);
    SetOption(mListener, IPPROTO_TCP, TCP_NODELAY, 1);

    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    Checked(bind(mListener, reinterpret_cast<sockaddr*>(&address), size));
    // The port was bound as 0, so the system chose one, and this call finds out which.
    Checked(getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size));
    // In Refusing mode the port stays bound but nobody listens, so connecting fails.
    if (mode == Mode::Listening) Checked(listen(mListener, SOMAXCONN));
    mAddress = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

LoopbackPeer::~LoopbackPeer() {
    Close();
    close(mListener);
}

void LoopbackPeer::Accept() {
    Close();
    mSocket = Checked(accept(mListener, nullptr, nullptr));
}

void LoopbackPeer::Write(sulo::ByteView bytes) const {
    while (!bytes.empty()) bytes = bytes.subspan(Checked(send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
}

sulo::Bytes LoopbackPeer::Read(std::size_t count) const {
    sulo::Bytes bytes(count);
    std::size_t size = 0;
    // TCP may deliver the bytes in pieces, and 0 means that the client has closed.
    while (size < count) {
        const auto received = Checked(recv(mSocket, &bytes[size], count - size, 0));
        if (received == 0) break;
        size += received;
    }
    bytes.resize(size);
    return bytes;
}

void LoopbackPeer::Close() {
    // Forgetting the descriptor makes a second Close do nothing.
    if (mSocket >= 0) close(std::exchange(mSocket, -1));
}

void LoopbackPeer::Reset() {
    // Lingering for zero seconds makes close send a reset instead of the normal ending.
    SetOption(mSocket, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
    Close();
}

}  // namespace test
