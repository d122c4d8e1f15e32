#include "engine/base/Log.h"

#include <iostream>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Output {
    std::recursive_mutex mutex;
    Log::Sink sink = [](Log::Level level, std::string_view line) {
        std::cerr << ToString(level) << ": " << line << '\n';
    };
};

Output& TheOutput() {
    static Output output;
    return output;
}

}  // namespace

Log::Sink Log::SetSink(Sink sink) {
    const std::lock_guard lock(TheOutput().mutex);
    return std::exchange(TheOutput().sink, std::move(sink));
}

void Log::Write(Level level, std::string_view format, std::initializer_list<sulo::FormatArg> args) {
    const std::string line = std::empty(args) ? std::string(format) : sulo::FormatList(format, args);
    const std::lock_guard lock(TheOutput().mutex);
    if (TheOutput().sink) TheOutput().sink(level, line);
}

std::string_view ToString(Log::Level level) {
    return level == Log::Level::Error ? "error" : level == Log::Level::Warning ? "warning" : "info";
}

}  // namespace engine
