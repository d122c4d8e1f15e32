/*
 * Sorts the log's error lines into those that a registered text covers and those that none does,
 * under one mutex, so that logging threads and the journey can call in at the same time.
 */
#include "journeys/support/LogWatch.h"

#include <algorithm>

namespace journey {

void LogWatch::Expect(std::string text) {
    const std::lock_guard lock(mMutex);
    mExpected.push_back({std::move(text)});
}

void LogWatch::Tolerate(std::string text) {
    const std::lock_guard lock(mMutex);
    // The flags are isMet and isRequired: Unmet passes over this entry.
    mExpected.push_back({std::move(text), false, false});
}

std::vector<std::string> LogWatch::Unexpected() const {
    const std::lock_guard lock(mMutex);
    return mUnexpected;
}

std::vector<std::string> LogWatch::Unmet() const {
    const std::lock_guard lock(mMutex);
    std::vector<std::string> unmet;
    for (const auto& expectation : mExpected) {
        if (expectation.isRequired && !expectation.isMet) unmet.push_back(expectation.text);
    }
    return unmet;
}

void LogWatch::Hear(engine::Log::Level level, std::string_view line) {
    if (level != engine::Log::Level::Error) return;
    const std::lock_guard lock(mMutex);
    bool isExpected = false;
    // No early exit, as one line can meet several expectations: "login failed" meets both "login"
    // and "failed".
    for (auto& expectation : mExpected) {
        if (line.find(expectation.text) == std::string_view::npos) continue;
        expectation.isMet = true;
        isExpected = true;
    }
    if (!isExpected) mUnexpected.emplace_back(line);
}

}  // namespace journey
