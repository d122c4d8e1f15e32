#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "sulo.CoreModule/Bytes.h"

namespace httplib {
class Server;
}

namespace gamebase {

/// What the download server does wrong with one file.
enum class Fault {
    None,
    /// Answers 404.
    Missing,
    /// Sends half the body and hangs up.
    CutOff,
    /// Sends half the body and then nothing, until released or hung up on.
    Hold,
    /// Sends as many bytes, one of them changed.
    WrongBytes,
    /// Sends a whole reply that lacks the last byte.
    Short,
};

std::string_view ToString(Fault fault);

/// The download server on loopback. It serves a folder whose files lie, as on the real one, under "ab/PLATFORM/"
/// below its root, and can be told to fail with any of them.
class DownloadSite {
public:
    explicit DownloadSite(std::filesystem::path folder);
    ~DownloadSite();

    /// The download root that the updater is given.
    const std::string& Root() const { return mRoot; }

    /// `name` is a file's path below the root, such as "ab/android/ver".
    void SetFault(const std::string& name, Fault fault);
    /// Serves every file as it is, and releases held replies.
    void ClearFaults();
    /// Requests for that file so far, failed ones included.
    int Served(const std::string& name) const;
    /// Requests for any file so far.
    int ServedInAll() const;

private:
    struct File {
        Fault fault = Fault::None;
        int served = 0;
    };

    std::filesystem::path mFolder;
    std::unique_ptr<httplib::Server> mServer;
    std::string mRoot;
    mutable std::mutex mMutex;
    std::map<std::string, File> mFiles;
    std::atomic<bool> mIsHolding = true;
    std::thread mThread;
};

}  // namespace gamebase
