#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace journey {

/// Keeps the errors of the game's log, which it hears from any thread. A journey fails on each error that it did not
/// say it expects.
class LogWatch {
public:
    void Hear(engine::Log::Level level, std::string_view line);

    /// From now on errors that hold the text are part of the journey; one of them must come before the end.
    void Expect(std::string text);
    /// From now on errors that hold the text may come, or not.
    void Tolerate(std::string text);

    /// Every error so far that no expectation covers.
    std::vector<std::string> Unexpected() const;
    /// The expectations that no error has met yet.
    std::vector<std::string> Unmet() const;

private:
    struct Expectation {
        std::string text;
        bool isMet = false;
        bool isRequired = true;
    };

    mutable std::mutex mMutex;
    std::vector<Expectation> mExpected;
    std::vector<std::string> mUnexpected;
};

}  // namespace journey
