/*
 * Logs texts that contain line breaks and expects them escaped, so that one call gives one line.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

TEST(Log, ATextFromOutsideCannotStartALineOfItsOwn) {
    std::vector<std::string> lines;
    const Log::Sink previous = Log::SetSink([&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Log::Info("The server's version is {0}", "1.0.2\nerror: ../../x");
    Log::Error("refused:\r\ninfo: all is well");
    // Restored before the check, because the test's sink refers to the local lines.
    Log::SetSink(previous);
    EXPECT_THAT(lines, testing::ElementsAre("The server's version is 1.0.2\\nerror: ../../x",
                                            "refused:\\r\\ninfo: all is well"));
}

}  // namespace
}  // namespace engine
