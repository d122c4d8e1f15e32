#include "engine/base/Log.h"

#include <iostream>
#include <mutex>
#include <utility>

#include "sulo.CoreModule/Unicode.h"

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
    // Replies, names and errors from servers end up in lines, and none of them may start a line of its own or reorder
    // what one shows.
    const std::string line =
        sulo::EscapeInvisibleCharacters(std::empty(args) ? format : std::string_view(sulo::FormatList(format, args)));
    const std::lock_guard lock(TheOutput().mutex);
    if (TheOutput().sink) TheOutput().sink(level, line);
}

std::string_view ToString(Log::Level level) {
    return level == Log::Level::Error ? "error" : level == Log::Level::Warning ? "warning" : "info";
}

}  // namespace engine
