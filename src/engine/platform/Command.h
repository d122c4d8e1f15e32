#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// A program with its arguments, which reach it as they stand: no shell reads them. A bare name is looked up in PATH.
/// Of this process's open files it gets the standard three at most. Failing to start it throws.
struct Command {
    /// Starts it silenced and on its own, so that it may outlive this process.
    void Launch() const;
    /// Makes this process that program. Whoever waits for the process goes on waiting.
    [[noreturn]] void ReplaceThisProcess() const;

    std::filesystem::path program;
    std::vector<std::string> arguments;
};

}  // namespace engine
