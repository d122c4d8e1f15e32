#pragma once

#include <any>
#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/support/WorldTest.h"
#include "gameCore/app/HotFix.h"
#include "startup/script/ScriptState.h"

namespace startup::script::test {

/// A fresh script state in a world without a screen, in which a test runs short texts of the module's kind.
class BindingTest : public ::test::WorldTest {
protected:
    BindingTest() : state(FreshFolder()) {}
    ~BindingTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    /// Runs `body` as a function of the arguments `...`, and gives what it returns as text: nothing is "nil", and a
    /// script error is "error: " and its message.
    std::string Run(std::string_view body, std::vector<std::any> args = {}) {
        try {
            state.LoadModule("BindingCase = {}\nfunction BindingCase.Run(...)\n" + std::string(body) + "\nend\n");
            const ScriptRef run = state.FindStaticMethod(state.FindClass("BindingCase"), "Run", 0);
            return Text(state.Call(run, args));
        } catch (const game::HotFix::ScriptError& error) {
            return std::string("error: ") + error.what();
        }
    }

    std::filesystem::path folder;
    ScriptState state;

private:
    std::filesystem::path FreshFolder() {
        static std::atomic<int> count = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("davo-bindings-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        return folder;
    }

    static std::string Text(const std::any& result) {
        if (!result.has_value()) return "nil";
        if (const auto* text = std::any_cast<std::string>(&result)) return *text;
        if (const auto* number = std::any_cast<std::int64_t>(&result)) return std::to_string(*number);
        if (const auto* flag = std::any_cast<bool>(&result)) return *flag ? "true" : "false";
        if (const auto* real = std::any_cast<double>(&result)) return std::to_string(*real);
        return "a script value";
    }
};

}  // namespace startup::script::test
