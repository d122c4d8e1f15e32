#include "journeys/support/VirtualDisplay.h"

#include <stdexcept>
#include <thread>

namespace journey {
namespace {

constexpr auto kStartPatience = std::chrono::seconds(20);
constexpr auto kToolPatience = std::chrono::seconds(20);
constexpr auto kPollInterval = std::chrono::milliseconds(10);
const std::filesystem::path kServerProgram = "/usr/bin/Xvfb";
const std::filesystem::path kToolProgram = "/usr/bin/xdotool";

/// The display number that Xvfb writes on a line of its own once it takes connections.
std::optional<std::string> DisplayNumberIn(const std::string& output) {
    std::size_t start = 0;
    while (start < output.size()) {
        const auto end = output.find('\n', start);
        if (end == std::string::npos) break;
        const auto line = output.substr(start, end - start);
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return line;
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::filesystem::path& folder) : mFolder(folder) {
    for (const auto& program : {kServerProgram, kToolProgram}) {
        if (!std::filesystem::exists(program)) throw std::runtime_error(program.string() + " is not installed");
    }
    const std::string screen = std::to_string(kWidth) + 'x' + std::to_string(kHeight) + "x24";
    // The server picks a free number itself and writes it to its standard output when it is ready.
    mServer = std::make_unique<ChildProcess>(
        ChildProcess::Options{.program = kServerProgram,
                              .arguments = {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
                              .output = mFolder / "xvfb.log"});
    const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
    while (true) {
        if (const auto number = DisplayNumberIn(mServer->Output())) {
            mName = ':' + *number;
            return;
        }
        if (!mServer->IsRunning()) throw std::runtime_error("Xvfb did not start. It said:\n" + mServer->Output());
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("Xvfb took no connections in time. It said:\n" + mServer->Output());
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

std::optional<std::string> VirtualDisplay::Run(std::vector<std::string> arguments) {
    ChildProcess tool({.program = kToolProgram,
                       .arguments = std::move(arguments),
                       .output = mFolder / ("xdotool-" + std::to_string(++mToolRuns) + ".log"),
                       .environment = {{"DISPLAY", mName}}});
    if (!tool.WaitForExit(kToolPatience) || tool.ExitStatus() != 0) return std::nullopt;
    return tool.Output();
}

void VirtualDisplay::Click(int x, int y) {
    Run({"mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"});
}

void VirtualDisplay::TypeText(const std::string& text) {
    Run({"type", "--delay", "30", text});
}

void VirtualDisplay::PressKey(const std::string& key) {
    Run({"key", key});
}

}  // namespace journey
