#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// The steps of a client's way through the servers as they see them, each HTTP request and each message received,
/// so that a test can list them and then cut the connection at any one of them. A step is named by what it is, with
/// " #N" added from its second time on: "GET /files/davo_reks/1.0.1/config.md5", "PUT /account #2",
/// "login server: nolt::NET_C2L_login". Shared by every server's threads.
class ClientSteps {
public:
    /// Writes each step's name into `record`, a line each, when one is given; cuts at the first step named `cutAt`.
    ClientSteps(const std::filesystem::path& record, std::optional<std::string> cutAt);

    /// Takes a step of that kind; true when its connection is to be cut there, instead of being answered.
    bool Take(std::string_view kind);

private:
    std::mutex mMutex;
    std::ofstream mRecord;
    std::optional<std::string> mCutAt;
    std::map<std::string, int, std::less<>> mTimes;
};

}  // namespace sandbox
