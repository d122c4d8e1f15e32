/*
 * Wraps a test's Lua text in a global function, loads it into a script state and calls it, then
 * unpacks the result as the C++ type the test asked for.
 */
#include "startup/script/ScriptProbe.h"

#include <gtest/gtest.h>

namespace test {
namespace {

template <class T>
T As(const std::any& result) {
    // The pointer form of any_cast gives null for another type, so a wrong or empty result fails
    // the test and hands back a default instead of throwing.
    const T* value = std::any_cast<T>(&result);
    if (!value) {
        ADD_FAILURE() << "the body gave a " << result.type().name();
        return T();
    }
    return *value;
}

}  // namespace

ScriptProbe::ScriptProbe() : mState(std::make_unique<startup::script::ScriptState>(mFolder / "scripts")) {}

ScriptProbe::~ScriptProbe() = default;

std::any ScriptProbe::Run(std::string_view body, std::span<const std::any> args) {
    // Replaces the Probe of the body before it, while other globals stay.
    mState->LoadModule("Probe = {}\nfunction Probe.Run(...)\n" + std::string(body) + "\nend\n");
    const auto probe = mState->FindClass("Probe");
    return mState->Call(mState->FindStaticMethod(probe, "Run", static_cast<int>(args.size())), args);
}

std::string ScriptProbe::Text(std::string_view body, std::span<const std::any> args) {
    return As<std::string>(Run(body, args));
}

std::int64_t ScriptProbe::Number(std::string_view body, std::span<const std::any> args) {
    return As<std::int64_t>(Run(body, args));
}

bool ScriptProbe::Flag(std::string_view body, std::span<const std::any> args) {
    return As<bool>(Run(body, args));
}

void ScriptProbe::ExpectTexts(std::span<const Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(Text("return tostring(" + std::string(c.expression) + ")"), c.text);
    }
}

}  // namespace test
