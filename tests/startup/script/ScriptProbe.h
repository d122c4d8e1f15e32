#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "startup/script/ScriptState.h"
#include "support/TempFolder.h"

namespace test {

/// A fresh script state in which a test tries the client's classes from Lua. Each Run takes a function body, which
/// sees its arguments as `...`; the globals stay from one Run to the next, so one body can keep a handle that a later
/// one uses.
class ScriptProbe {
public:
    ScriptProbe();
    ~ScriptProbe();

    /// The body's first result. Raises game::HotFix::ScriptError for an error in it.
    std::any Run(std::string_view body, std::span<const std::any> args = {});
    /// The same for a body that gives a text, a whole number or a bool.
    std::string Text(std::string_view body, std::span<const std::any> args = {});
    std::int64_t Number(std::string_view body, std::span<const std::any> args = {});
    bool Flag(std::string_view body, std::span<const std::any> args = {});

    /// An expression and the text that tostring makes of its value.
    struct Case {
        std::string_view expression;
        std::string_view text;
    };
    /// Expects each, and names the expression of one that fails.
    void ExpectTexts(std::span<const Case> cases);

    startup::script::ScriptState& State() { return *mState; }

private:
    TempFolder mFolder;
    std::unique_ptr<startup::script::ScriptState> mState;
};

}  // namespace test
