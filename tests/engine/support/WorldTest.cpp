/*
 * Runs a world on a clock of fixed steps and gathers the log's error lines while a test lasts. Any
 * thread may log, so a mutex guards the gathered lines.
 */
#include "engine/support/WorldTest.h"

#include <thread>

namespace test {

using engine::Log;

WorldTest::WorldTest() {
    engine::Clock::Instance().SetStep(kFrame);
    mPreviousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        const std::lock_guard lock(mErrorsMutex);
        if (level == Log::Level::Error) mErrors.emplace_back(line);
    });
}

WorldTest::~WorldTest() {
    // The sink captures `this`, so the former one has to be back before the members go.
    Log::SetSink(mPreviousSink);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "unexpected errors in the log";
}

void WorldTest::RunFrames(int count) {
    while (count-- > 0) world.RunFrame();
}

void WorldTest::RunUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    // Measured in real time, since other threads do not follow the stepped clock.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
        RunFrames();
        std::this_thread::sleep_for(1ms);
    }
}

std::vector<std::string> WorldTest::TakeErrors() {
    const std::lock_guard lock(mErrorsMutex);
    // Leaves the list empty, so an error that was taken no longer fails the test.
    return std::exchange(mErrors, {});
}

}  // namespace test
