#include "sandbox/ClientSteps.h"

#include "sulo.CoreModule/Logger.h"

namespace sandbox {

ClientSteps::ClientSteps(const std::filesystem::path& record, std::optional<std::string> cutAt)
    : mCutAt(std::move(cutAt)) {
    if (!record.empty()) mRecord.open(record, std::ios::app);
}

bool ClientSteps::Take(std::string_view kind) {
    const std::lock_guard lock(mMutex);
    auto times = mTimes.find(kind);
    if (times == mTimes.end()) times = mTimes.emplace(std::string(kind), 0).first;
    ++times->second;
    std::string name(kind);
    if (times->second > 1) name += " #" + std::to_string(times->second);
    if (mRecord.is_open()) mRecord << name << std::endl;
    if (!mCutAt || *mCutAt != name) return false;
    // Once only: the client's next try goes through, as it would once the network is back.
    mCutAt.reset();
    sulo::Logger::Warn("sandbox: cuts the connection at the step {0}", name);
    return true;
}

}  // namespace sandbox
