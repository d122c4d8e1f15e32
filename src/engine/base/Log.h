#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "sulo.CoreModule/Format.h"

namespace engine {

/// The engine's and the game's log, usable from any thread. A text without arguments is written as it stands.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    /// Returns the previous sink; at first lines go to the standard error. A sink gets one line at a time.
    static Sink SetSink(Sink sink);

    template <class... Args>
    static void Info(std::string_view format, const Args&... args) {
        Write(Level::Info, format, {sulo::FormatArg(args)...});
    }

    template <class... Args>
    static void Warning(std::string_view format, const Args&... args) {
        Write(Level::Warning, format, {sulo::FormatArg(args)...});
    }

    template <class... Args>
    static void Error(std::string_view format, const Args&... args) {
        Write(Level::Error, format, {sulo::FormatArg(args)...});
    }

    /// Runs somebody else's code. If it throws, that is logged and the caller goes on.
    template <class Action>
    static void Guard(Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            Error(error.what());
        }
    }

private:
    static void Write(Level level, std::string_view format, std::initializer_list<sulo::FormatArg> args);
};

std::string_view ToString(Log::Level level);

}  // namespace engine
