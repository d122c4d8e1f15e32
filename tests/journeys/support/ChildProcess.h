#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace journey {

/// A program that a journey starts, and ends again by its process id. What it prints goes to a file, so that the
/// terminal stays quiet and a failure can quote it.
class ChildProcess {
public:
    struct Options {
        std::filesystem::path program;
        std::vector<std::string> arguments;
        /// Its standard output and error.
        std::filesystem::path output;
        /// Empty for this process's own.
        std::filesystem::path workingFolder;
        /// Set on top of this process's environment.
        std::vector<std::pair<std::string, std::string>> environment;
    };

    /// Throws when the program cannot be started.
    explicit ChildProcess(Options options);
    /// Stops it, if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return mId; }
    const Options& GetOptions() const { return mOptions; }

    bool IsRunning();
    /// Its exit status, or 128 + the signal that ended it; nothing while it runs.
    std::optional<int> ExitStatus();
    /// Waits for it to end by itself; false when it still runs after that long.
    bool WaitForExit(std::chrono::milliseconds patience);
    /// Asks it to end, and kills it when it has not after the grace period.
    void Stop(std::chrono::milliseconds grace = std::chrono::seconds(5));

    /// What it has printed so far.
    std::string Output() const;

private:
    void Reap(int status);

    Options mOptions;
    pid_t mId = -1;
    std::optional<int> mExitStatus;
};

}  // namespace journey
