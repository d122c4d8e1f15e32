#pragma once

#include <chrono>
#include <source_location>
#include <stdexcept>
#include <string>
#include <thread>

namespace test {

/// Polls until another thread has made the condition true. Throws after half a minute.
template <class Condition>
void WaitUntil(Condition condition, std::source_location caller = std::source_location::current()) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(caller.file_name() + (':' + std::to_string(caller.line())) + " waited in vain");
        }
        std::this_thread::sleep_for(100us);
    }
}

}  // namespace test
