/*
 * Runs small Lua modules through a script state and checks the edge between the two languages: how
 * classes and methods are looked up, how values and errors cross, and which limits a script runs
 * under. Short pieces of Lua are wrapped in a function, loaded as a module and called, and the
 * std::any that comes back is read with a default for a result of the wrong kind. The fixture's
 * state lives for one test, so what its modules define piles up from call to call.
 */
#include <gmock/gmock.h>
#include <lua.hpp>

#include "engine/base/Clock.h"
#include "gameCore/app/HotFix.h"
#include "startup/script/ScriptState.h"
#include "support/TempFolder.h"

namespace startup::script {
namespace {

using game::HotFix;
using ScriptError = HotFix::ScriptError;
using testing::HasSubstr;
using testing::StartsWith;

class ScriptStateTest : public testing::Test {
protected:
    // Runs before the members go, so the state is still alive here. A call that left a value
    // behind, on success or on error, shows up as a height above 0.
    ~ScriptStateTest() override { EXPECT_EQ(lua_gettop(state.L()), 0) << "the stack was left unbalanced"; }

    /// Runs `body` as the function of a module file "Probe.lua" whose body starts on line 3.
    std::any Evaluate(const std::string& body) {
        state.LoadModule("--@file Probe.lua\nProbe = class('Probe')\nfunction Probe.Run()\n" + body + "\nend\n");
        return state.Call(state.FindStaticMethod(state.FindClass("Probe"), "Run", 0), {});
    }

    /// What a failing call raises.
    std::string ErrorOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const ScriptError& error) {
            return error.what();
        }
        ADD_FAILURE() << "no script error";
        return {};
    }

    test::TempFolder folder;
    /// The script's clock is the engine's.
    engine::Clock clock;
    // Declared after the folder because its path is built from it; it also goes first when the
    // test ends.
    ScriptState state{folder / "scripts"};
};

// Covers the shapes a lookup has to tell apart: a list of functions with 0, 1 and 2 parameters, a
// vararg function, and a derived class whose constructor and methods take self.
constexpr std::string_view kClasses = R"(--@file Main.lua
local Main = class("DAVOHotFix.Main")
Main.Hit = { function() return "none" end, function(a) return a end, function(a, b) return a + b end }
function Main.Count(...) return select("#", ...) end
--@file ui.lua
local Base = class("DAVOHotFix.ui.Base")
function Base:Name() return "base" end
function Base:__tostring() return "view " .. self.n end
local View = class("DAVOHotFix.ui.View", Base)
function View:ctor(n) self.n = n end
function View:Get() return self.n end
local Plain = class("DAVOHotFix.ui.Plain")
)";

TEST_F(ScriptStateTest, ClassesAreFoundByDottedNameAndMethodsByNameAndNumberOfParameters) {
    state.LoadModule(kClasses);
    const ScriptRef main = state.FindClass("DAVOHotFix.Main");
    ASSERT_TRUE(main);
    EXPECT_FALSE(state.FindClass("DAVOHotFix.Nobody"));
    // An empty part in the dotted name, and a path that leads to a library function, both give an
    // empty reference.
    EXPECT_FALSE(state.FindClass("DAVOHotFix..Main"));
    EXPECT_FALSE(state.FindClass("string.format"));

    // A list of functions is one method per number of parameters; a vararg one takes any number.
    EXPECT_EQ(HotFix::ResultOr<std::string>(state.Call(state.FindStaticMethod(main, "Hit", 0), {}), ""), "none");
    const std::array<std::any, 2> two{std::int32_t{3}, std::int64_t{4}};
    EXPECT_EQ(HotFix::ResultOr(state.Call(state.FindStaticMethod(main, "Hit", 1), std::span(two).first(1)), 0), 3);
    EXPECT_EQ(HotFix::ResultOr(state.Call(state.FindStaticMethod(main, "Hit", 2), two), 0), 7);
    EXPECT_FALSE(state.FindStaticMethod(main, "Hit", 3));
    EXPECT_EQ(HotFix::ResultOr(state.Call(state.FindStaticMethod(main, "Count", 2), two), 0), 2);
    EXPECT_FALSE(state.FindStaticMethod(main, "Nothing", 0));

    // An instance's method counts its parameters without self, and finds the base's methods too.
    const ScriptRef view = state.FindClass("DAVOHotFix.ui.View");
    const std::array<std::any, 1> five{std::uint8_t{5}};
    const ScriptRef instance = state.New(view, five);
    EXPECT_EQ(HotFix::ResultOr(state.CallMethod(state.FindMethod(instance, "Get", 0), instance, {}), 0), 5);
    EXPECT_EQ(HotFix::ResultOr<std::string>(state.CallMethod(state.FindMethod(instance, "Name", 0), instance, {}), ""),
              "base");
    // Looked up as static, self counts as a parameter: View:Get() has none of its own, so it is
    // found under 1 and not under 0.
    EXPECT_FALSE(state.FindStaticMethod(view, "Get", 0));
    EXPECT_TRUE(state.FindStaticMethod(view, "Get", 1));

    EXPECT_EQ(state.ClassName(instance), "DAVOHotFix.ui.View");
    EXPECT_EQ(state.ClassName(view), "DAVOHotFix.ui.View");
    EXPECT_EQ(state.ToText(instance), "view 5");
    EXPECT_EQ(state.ToText(state.New(state.FindClass("DAVOHotFix.ui.Plain"), {})), std::nullopt);
}

TEST_F(ScriptStateTest, ErrorsNameTheFileAndLineOfTheScriptAndLeaveTheStateUsable) {
    EXPECT_THAT(ErrorOf([&] { state.LoadModule("a = 1\n--@file B.lua\n\nlocal b = nil + 1\n"); }),
                StartsWith("B.lua:2: attempt to perform arithmetic on a nil value"));
    EXPECT_THAT(ErrorOf([&] { state.LoadModule("--@file C.lua\nlocal x =\n\n"); }), StartsWith("C.lua:3:"));
    // What the file before the failing one defined stays.
    EXPECT_EQ(HotFix::ResultOr(Evaluate("return a"), 0), 1);

    EXPECT_EQ(ErrorOf([&] { Evaluate("error('boom')"); }), "Probe.lua:3: boom");
    EXPECT_EQ(ErrorOf([&] { Evaluate("\nerror({})"); }), "Probe.lua:4: (error object is a table value)");
    // An error of the client's side takes the place of the script line that called it.
    EXPECT_THAT(ErrorOf([&] { Evaluate("return string.rep()"); }), StartsWith("Probe.lua:3: bad argument #1 to 'rep'"));
    EXPECT_THAT(ErrorOf([&] { Evaluate("return File.ReadText('../x')"); }),
                StartsWith("Probe.lua:3: File: \"../x\" is not a plain file name"));

    EXPECT_EQ(HotFix::ResultOr(Evaluate("return 6 * 7"), 0), 42);
}

TEST_F(ScriptStateTest, TheClockAndTheTimeZoneAreTheEngines) {
    clock.SetUtcNow(engine::Clock::DateTime(std::chrono::seconds(1767225600)));  // 2026-01-01 00:00 UTC
    clock.SetZoneOffset(std::chrono::hours(8));
    EXPECT_EQ(HotFix::ResultOr<std::int64_t>(Evaluate("return os.time()"), 0), 1767225600);
    EXPECT_EQ(HotFix::ResultOr<std::string>(Evaluate("return os.date('!%Y-%m-%d %H:%M')"), ""), "2026-01-01 00:00");
    // Without the leading ! the date is in the zone set above: midnight plus 8 hours and 60
    // seconds is 08:01.
    EXPECT_EQ(HotFix::ResultOr<std::string>(Evaluate("return os.date('%d %H:%M', os.time() + 60)"), ""), "01 08:01");
}

TEST_F(ScriptStateTest, AResultOfAnotherKindCountsAsTheDefault) {
    EXPECT_FALSE(HotFix::ResultOr(Evaluate("return 'true'"), false));
    EXPECT_FALSE(HotFix::ResultOr(Evaluate("return 1"), false));
    // 300 is past the 255 that a uint8_t holds, so the default 9 comes back and not a wrapped 44.
    // The same number fits an int32_t.
    EXPECT_EQ(HotFix::ResultOr<std::uint8_t>(Evaluate("return 300"), 9), 9);
    EXPECT_EQ(HotFix::ResultOr<std::int32_t>(Evaluate("return 300"), 9), 300);
    EXPECT_EQ(HotFix::ResultOr<std::int32_t>(Evaluate("return 2.5"), 9), 9);
    EXPECT_FALSE(Evaluate("return nil").has_value());
    EXPECT_FALSE(Evaluate("").has_value());
    EXPECT_TRUE(std::any_cast<ScriptRef>(Evaluate("return {}")));
}

// Bytecode from string.dump is turned down even when mode 'b' asks for it, while source text still
// loads, with or without an environment. collectgarbage answers 'count' but raises for 'stop' and
// for no argument.
TEST_F(ScriptStateTest, TheModuleReachesNeitherTheProcessNorTheInterpreterNorCompiledCode) {
    // Each line is true in the script.
    for (const char* check : {
             "io == nil and package == nil and debug == nil and require == nil",
             "dofile == nil and loadfile == nil",
             "os.execute == nil and os.exit == nil and os.getenv == nil and os.remove == nil and os.tmpname == nil",
             "type(os.time()) == 'number' and type(os.clock()) == 'number' and type(os.date('%Y')) == 'string'",
             "load(string.dump(function() return 1 end)) == nil",
             "load(string.dump(function() return 1 end), 'x', 'b') == nil",
             "load('return 1 + 1')() == 2",
             "load('return x', 'x', 't', { x = 3 })() == 3",
             "type(collectgarbage('count')) == 'number' and not pcall(collectgarbage, 'stop')",
             "not pcall(collectgarbage)",
             "getmetatable('').__index == string and getmetatable(setmetatable({}, { __metatable = 1 })) == 1",
         }) {
        EXPECT_TRUE(HotFix::ResultOr(Evaluate(std::string("return ") + check), false)) << check;
    }
}

TEST_F(ScriptStateTest, ACallThatRunsAwayIsStopped) {
    EXPECT_THAT(ErrorOf([&] { Evaluate("while true do end"); }), StartsWith("Probe.lua:3: the script ran too long"));
    // A coroutine runs on a Lua thread of its own, and what it does must count towards the limit
    // as well.
    EXPECT_THAT(ErrorOf([&] { Evaluate("coroutine.wrap(function() while true do end end)()"); }),
                HasSubstr("the script ran too long"));
    // Not even when the script catches the error itself.
    EXPECT_THAT(ErrorOf([&] { Evaluate("while true do pcall(function() while true do end end) end"); }),
                HasSubstr("the script ran too long"));
    // A long but finite loop must pass: 100000 * 100001 / 2 = 5000050000, which needs the 64-bit
    // result type.
    EXPECT_EQ(HotFix::ResultOr<std::int64_t>(Evaluate("local n = 0 for i = 1, 100000 do n = n + i end return n"), 0),
              5000050000);
}

TEST_F(ScriptStateTest, AScriptCannotTakeMoreThanItsMemory) {
    // One huge block hits the limit here, and many small tables hit it on the next line. The small
    // request after them shows that the state can still allocate.
    EXPECT_EQ(ErrorOf([&] { Evaluate("return string.rep('x', 100 * 1024 * 1024)"); }), "not enough memory");
    EXPECT_EQ(ErrorOf([&] { Evaluate("local t = {} while true do t[#t + 1] = {} end"); }), "not enough memory");
    EXPECT_EQ(HotFix::ResultOr<std::string>(Evaluate("return string.rep('x', 3)"), ""), "xxx");
}

TEST_F(ScriptStateTest, ReferencesAreEmptyOnceTheStateHasGone) {
    ScriptRef kept;
    {
        ScriptState other(folder / "other");
        other.LoadModule("Kept = class('Kept')");
        kept = other.FindClass("Kept");
        EXPECT_EQ(kept.State(), &other);
        EXPECT_TRUE(kept == other.FindClass("Kept"));
        EXPECT_FALSE(kept == ScriptRef());
    }
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.State(), nullptr);
    EXPECT_TRUE(kept == ScriptRef());
}

TEST_F(ScriptStateTest, JsonTurnsTheScriptsValuesIntoTextAndBack) {
    EXPECT_EQ(HotFix::ResultOr<std::string>(Evaluate("return Json.Encode({ 1, 'two', true, { a = 1.5 } })"), ""),
              R"([1,"two",true,{"a":1.5}])");
    // A JSON null reads as nil in the table, and -7 must come back as an integer, not as the float
    // -7.0.
    EXPECT_TRUE(HotFix::ResultOr(Evaluate(R"(
        local v = Json.Decode('{"list":[1,2,3],"name":"x","none":null,"deep":{"n":-7}}')
        return #v.list == 3 and v.list[3] == 3 and v.name == 'x' and v.none == nil and v.deep.n == -7
            and math.type(v.deep.n) == 'integer')"),
                                 false));
    // The table holds itself, so without a depth limit the encoder would never end.
    EXPECT_THAT(ErrorOf([&] { Evaluate("local t = {} t.t = t return Json.Encode(t)"); }), HasSubstr("nested too deep"));
    EXPECT_THAT(ErrorOf([&] { Evaluate("return Json.Encode({ print })"); }), HasSubstr("function"));
    EXPECT_THAT(ErrorOf([&] { Evaluate("return Json.Decode('{')"); }), StartsWith("Probe.lua:3: Json.Decode:"));
}

}  // namespace
}  // namespace startup::script
