#pragma once

#include <string>

#include "sulo.CoreModule/Bytes.h"

namespace test {

/// The server's end of a TCP connection, on a free loopback port. Every call blocks, and throws after half a minute.
class LoopbackPeer {
public:
    enum class Mode { Listening, Refusing };

    explicit LoopbackPeer(Mode mode = Mode::Listening);
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    /// "127.0.0.1:port"
    const std::string& Address() const { return mAddress; }

    /// Closes the connection before.
    void Accept();
    void Write(sulo::ByteView bytes) const;
    /// Fewer bytes come only when the client closes.
    sulo::Bytes Read(std::size_t count) const;
    void Close();
    /// Closes so that the client sees an error.
    void Reset();

private:
    int mListener = -1;
    int mSocket = -1;
    std::string mAddress;
};

}  // namespace test
