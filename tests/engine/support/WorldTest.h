#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/World.h"

namespace test {

/// A world without a screen, on a stepped clock. An error in the log fails the test unless the test takes it.
class WorldTest : public testing::Test {
protected:
    /// A power of two, so that sums of frames are exact.
    static constexpr double kFrame = 1.0 / 64;

    WorldTest();
    ~WorldTest() override;

    /// Empties the world while a derived fixture's services still run.
    void TearDown() override { world.Clear(); }

    template <class T = engine::Node>
    T& AddRoot(std::string name) {
        return world.CurrentScene().AddRoot<T>(std::move(name));
    }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds / kFrame))); }
    /// Runs frames until something on another thread has happened; fails the test if it never does.
    void RunUntil(const std::function<bool()>& condition);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    engine::World world;

private:
    std::mutex mErrorsMutex;
    std::vector<std::string> mErrors;
    engine::Log::Sink mPreviousSink;
};

}  // namespace test
