#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace test {

/// Collects what the core library logs, from any thread, for as long as it lives.
class LogCapture {
public:
    using Lines = std::vector<std::string>;

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Each gives the lines written since it was last called.
    Lines TakeTraces() { return Take(mTraces); }
    Lines TakeWarnings() { return Take(mWarnings); }
    Lines TakeErrors() { return Take(mErrors); }

private:
    Lines Take(Lines& lines);

    std::mutex mMutex;
    Lines mTraces;
    Lines mWarnings;
    Lines mErrors;
};

}  // namespace test
