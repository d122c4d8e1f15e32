#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "sulo.CoreModule/Format.h"

/// The core library's diagnostics. A level is on while it has a handler; one that is off formats nothing.
namespace sulo::Logger {

enum class Level { Trace, Debug, Warn, Error, Fatal };

/// Takes one finished line. Socket threads write too, but never two threads at once.
using Handler = std::function<void(std::string_view)>;

/// An empty handler switches the level off. The old handler is not running when the call returns.
void SetTraceHandler(Handler handler);
void SetDebugHandler(Handler handler);
void SetWarnHandler(Handler handler);
void SetErrorHandler(Handler handler);
void SetFatalHandler(Handler handler);

bool IsEnabled(Level level);

/// Without arguments the text is passed on as it is, braces included.
void WriteList(Level level, std::string_view str, std::span<const FormatArg> args);

template <class... Args>
void Write(Level level, std::string_view str, const Args&... args) {
    if (IsEnabled(level)) WriteList(level, str, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

template <class... Args>
void Trace(std::string_view str, const Args&... args) {
    Write(Level::Trace, str, args...);
}

template <class... Args>
void Debug(std::string_view str, const Args&... args) {
    Write(Level::Debug, str, args...);
}

template <class... Args>
void Warn(std::string_view str, const Args&... args) {
    Write(Level::Warn, str, args...);
}

template <class... Args>
void Error(std::string_view str, const Args&... args) {
    Write(Level::Error, str, args...);
}

template <class... Args>
void Fatal(std::string_view str, const Args&... args) {
    Write(Level::Fatal, str, args...);
}

/// Two lines: the exception's class and message, then the stack of the code that caught it.
void Error(const std::exception& e);
void Fatal(const std::exception& e);

}  // namespace sulo::Logger
