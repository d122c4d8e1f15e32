/*
 * Starts a program with posix_spawn, then follows and ends it by its process id. The constructor
 * builds the argument and environment arrays and sends the child's output to a file, which Output
 * reads back. ExitStatus polls without blocking and keeps the status once the child is reaped;
 * IsRunning, WaitForExit and Stop all rest on it.
 */
#include "journeys/support/ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace journey {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(5);

/// This process's environment with the given names set; the system takes the words as changeable, but only reads them.
std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& changes) {
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) continue;
        // Splits at the first equals sign only, so "A=b=c" gives the name A and the value "b=c".
        merged[std::string(text.substr(0, equals))] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : changes) merged[name] = value;
    std::vector<std::string> words;
    for (const auto& [name, value] : merged) words.push_back(name + '=' + value);
    return words;
}

// The pointers borrow the strings' own storage, so the words must outlive the spawn call
// unchanged. The closing null marks the end of the array.
std::vector<char*> PointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (auto& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(Options options) : mOptions(std::move(options)) {
    std::vector<std::string> words{mOptions.program.string()};
    words.insert(words.end(), mOptions.arguments.begin(), mOptions.arguments.end());
    auto environment = EnvironmentWith(mOptions.environment);
    const auto argv = PointersTo(words);
    const auto envp = PointersTo(environment);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, mOptions.output.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    // Must follow the opening of standard output, since it copies that descriptor; both streams
    // then append to one file.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    if (!mOptions.workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&files, mOptions.workingFolder.c_str());
    // Keeps the child from inheriting this process's other open files and sockets.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    const int cause = posix_spawn(&mId, mOptions.program.c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns the error number itself instead of setting errno.
    if (cause != 0)
        throw std::system_error(cause, std::generic_category(), "Cannot start " + mOptions.program.string());
}

ChildProcess::~ChildProcess() {
    Stop();
}

void ChildProcess::Reap(int status) {
    // A child ended by SIGKILL, signal 9, gives 137.
    mExitStatus = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

bool ChildProcess::IsRunning() {
    return !ExitStatus();
}

std::optional<int> ChildProcess::ExitStatus() {
    // A child can be reaped only once, and its id may then be reused, so the kept status answers
    // from here on.
    if (mExitStatus) return mExitStatus;
    int status = 0;
    if (waitpid(mId, &status, WNOHANG) == mId) Reap(status);
    return mExitStatus;
}

bool ChildProcess::WaitForExit(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (IsRunning()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
    if (!IsRunning()) return;
    kill(mId, SIGTERM);
    if (WaitForExit(grace)) return;
    kill(mId, SIGKILL);
    // SIGKILL cannot be caught, so this wait may block; it also leaves no zombie.
    int status = 0;
    if (waitpid(mId, &status, 0) == mId) Reap(status);
}

std::string ChildProcess::Output() const {
    std::ifstream file(mOptions.output);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace journey
