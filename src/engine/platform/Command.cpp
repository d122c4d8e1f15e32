/*
 * Starts another program, either beside this process or in its place. Both ways build the same
 * argument list and look the program up in PATH, but a launched program gets a session of its own
 * with /dev/null as its standard files, while a replacing one keeps this process's standard files.
 * A start that fails is thrown with the system's error code.
 */
#include "engine/platform/Command.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int kFirstOwnFile = STDERR_FILENO + 1;

/// The system takes them as changeable, but only reads them.
std::vector<char*> WordsOf(const Command& command) {
    // The pointers lead into the command's own strings, so the list holds only while the command
    // lives unchanged.
    std::vector<char*> words{const_cast<char*>(command.program.c_str())};
    for (const auto& argument : command.arguments) words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);
    return words;
}

std::system_error Failure(const Command& command, int cause) {
    return {cause, std::generic_category(), "Cannot start " + command.program.string()};
}

}  // namespace

void Command::Launch() const {
    const auto words = WordsOf(*this);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (int file = 0; file < kFirstOwnFile; ++file) {
        posix_spawn_file_actions_addopen(&files, file, "/dev/null", O_RDWR, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&files, kFirstOwnFile);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    const int cause = posix_spawnp(&child, program.c_str(), &files, &attributes, words.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (cause != 0) throw Failure(*this, cause);
    // An ended child stays a zombie until it is waited for, and this thread does that without
    // holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void Command::ReplaceThisProcess() const {
    const auto words = WordsOf(*this);
    // Replacing the process discards whatever stdio still has buffered.
    std::fflush(nullptr);
    // The files are only marked to close on success, so they remain open if execvp returns.
    close_range(kFirstOwnFile, UINT_MAX, CLOSE_RANGE_CLOEXEC);
    execvp(program.c_str(), words.data());
    throw Failure(*this, errno);
}

}  // namespace engine
