#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace test {

/// Collects the tips that the player would see, for as long as it lives. Without a shell a tip goes to the log, and
/// is taken from there; every other line goes on to the sink before.
class ShownTips {
public:
    ShownTips() {
        mPreviousSink = engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Warning && line.starts_with(kTipLine)) {
                line.remove_prefix(kTipLine.size());
                mTips.emplace_back(line.substr(0, line.size() - 1));
                return;
            }
            if (mPreviousSink) mPreviousSink(level, line);
        });
    }
    ~ShownTips() { engine::Log::SetSink(mPreviousSink); }
    ShownTips(const ShownTips&) = delete;
    ShownTips& operator=(const ShownTips&) = delete;

    /// The tips shown since the last call.
    std::vector<std::string> Take() { return std::exchange(mTips, {}); }

private:
    static constexpr std::string_view kTipLine = "No shell to show the tip \"";

    engine::Log::Sink mPreviousSink;
    std::vector<std::string> mTips;
};

}  // namespace test
