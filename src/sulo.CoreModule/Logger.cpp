/*
 * Keeps one handler per level and passes it finished lines. The setters change a handler and its
 * flag under one mutex, while IsEnabled reads only the flag, so a level that is off costs no lock.
 * Lines are formatted and escaped before Deliver takes the mutex, which it holds while the handler
 * runs.
 */
#include "sulo.CoreModule/Logger.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "sulo.CoreModule/NeverDestroyed.h"
#include "sulo.CoreModule/TypeUtil.h"
#include "sulo.CoreModule/Unicode.h"
#include "sulo.CoreModule/Utils.h"

namespace sulo::Logger {
namespace {

// Counts on Fatal being the last enumerator, as levels serve as array indexes.
constexpr std::size_t kLevelCount = static_cast<std::size_t>(Level::Fatal) + 1;

struct Handlers {
    // Re-entrant, and with shared handlers, because a handler may itself write or replace a handler.
    std::recursive_mutex mutex;
    std::array<std::shared_ptr<const Handler>, kLevelCount> byLevel;
};

// Starts out false, so each level is off until its setter is called.
std::array<std::atomic<bool>, kLevelCount> gIsEnabled;

Handlers& Installed() {
    static NeverDestroyed<Handlers> handlers;
    return *handlers;
}

void SetHandler(Level level, Handler handler) {
    const auto index = static_cast<std::size_t>(level);
    const std::lock_guard lock(Installed().mutex);
    gIsEnabled[index] = static_cast<bool>(handler);
    // An empty handler is stored as a null pointer, which Deliver can test.
    Installed().byLevel[index] = handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
}

void Deliver(Level level, std::string_view text) {
    // Texts from peers end up in lines, and one of them must not be able to start a line of its own.
    const std::string line = EscapeInvisibleCharacters(text);
    const std::lock_guard lock(Installed().mutex);
    // The level may have been switched off since the caller checked the flag, so the handler is
    // tested again under the lock. The local shared_ptr keeps it alive if it replaces itself while
    // it runs.
    if (const auto handler = Installed().byLevel[static_cast<std::size_t>(level)]) (*handler)(line);
}

void WriteException(Level level, const std::exception& e) {
    // Checked first, so that a level that is off does not pay for the stack trace.
    if (!IsEnabled(level)) return;
    Deliver(level, Format("{0}: {1}", TypeUtil::FullName(typeid(e)), e.what()));
    // Each Deliver locks for itself, so a line from another thread can land between these two.
    Deliver(level, Utils::GetCurrentStackTrace());
}

}  // namespace

void SetTraceHandler(Handler handler) {
    SetHandler(Level::Trace, std::move(handler));
}

void SetDebugHandler(Handler handler) {
    SetHandler(Level::Debug, std::move(handler));
}

void SetWarnHandler(Handler handler) {
    SetHandler(Level::Warn, std::move(handler));
}

void SetErrorHandler(Handler handler) {
    SetHandler(Level::Error, std::move(handler));
}

void SetFatalHandler(Handler handler) {
    SetHandler(Level::Fatal, std::move(handler));
}

bool IsEnabled(Level level) {
    // Relaxed order is enough, because the flag guards no data: the handler is read under the
    // mutex.
    return gIsEnabled[static_cast<std::size_t>(level)].load(std::memory_order_relaxed);
}

void WriteList(Level level, std::string_view str, std::span<const FormatArg> args) {
    if (str.empty() || !IsEnabled(level)) return;
    Deliver(level, args.empty() ? std::string(str) : FormatList(str, args));
}

void Error(const std::exception& e) {
    WriteException(Level::Error, e);
}

void Fatal(const std::exception& e) {
    WriteException(Level::Fatal, e);
}

}  // namespace sulo::Logger
