/*
 * Installs log handlers that append to one list per level, all under one mutex.
 */
#include "support/LogCapture.h"

#include <utility>

#include "sulo.CoreModule/Logger.h"

namespace test {

LogCapture::LogCapture() {
    const auto collectIn = [this](Lines& lines) {
        return [this, &lines](std::string_view line) {
            const std::lock_guard lock(mMutex);
            lines.emplace_back(line);
        };
    };
    sulo::Logger::SetTraceHandler(collectIn(mTraces));
    sulo::Logger::SetWarnHandler(collectIn(mWarnings));
    sulo::Logger::SetErrorHandler(collectIn(mErrors));
}

LogCapture::~LogCapture() {
    // The handlers hold a pointer to this object, so they must be gone before it is.
    sulo::Logger::SetTraceHandler({});
    sulo::Logger::SetWarnHandler({});
    sulo::Logger::SetErrorHandler({});
}

LogCapture::Lines LogCapture::Take(Lines& lines) {
    const std::lock_guard lock(mMutex);
    // Leaves the list empty, so no line is given twice.
    return std::exchange(lines, {});
}

}  // namespace test
