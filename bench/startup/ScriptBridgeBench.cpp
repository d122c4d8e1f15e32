#include <any>
#include <array>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "startup/script/ScriptState.h"
#include "support/Figure.h"

namespace bench {
namespace {

using startup::script::ScriptRef;
using startup::script::ScriptState;

constexpr std::string_view kModule = R"(--@file Main.lua
local Main = class("DAVOHotFix.Main")
local total = 0
function Main.OnMoneyChange(coinType, value, change) total = total + change end
)";

/// The time of one iteration in nanoseconds, as a counter that figures.txt can name.
benchmark::Counter NanosecondsPerIteration(const benchmark::State& state) {
    return benchmark::Counter(static_cast<double>(state.iterations()) * 1e-9,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// What one hook of the model costs with the module: the lookup by name and number of parameters that every call
/// makes, and the call with three boxed integers.
void ScriptHookCall(benchmark::State& state) {
    ScriptState script({});
    script.LoadModule(kModule);
    const ScriptRef main = script.FindClass("DAVOHotFix.Main");
    const std::array<std::any, 3> args{std::uint8_t{1}, std::int64_t{500}, std::int64_t{20}};
    for (auto _ : state) {
        const ScriptRef method = script.FindStaticMethod(main, "OnMoneyChange", 3);
        benchmark::DoNotOptimize(script.Call(method, args));
    }
    state.counters["script_hook_call_ns"] = NanosecondsPerIteration(state);
}
BENCHMARK(ScriptHookCall);

/// What a hook costs that the module does not have, the common case: only the lookup.
void ScriptHookMissing(benchmark::State& state) {
    ScriptState script({});
    script.LoadModule(kModule);
    const ScriptRef main = script.FindClass("DAVOHotFix.Main");
    for (auto _ : state) benchmark::DoNotOptimize(script.FindStaticMethod(main, "OnItemNewAdded", 4));
    state.counters["script_hook_missing_ns"] = NanosecondsPerIteration(state);
}
BENCHMARK(ScriptHookMissing);

const Figure kHookCall = Figure::Counter("script_hook_call_ns", "ScriptHookCall");
const Figure kHookMissing = Figure::Counter("script_hook_missing_ns", "ScriptHookMissing");

}  // namespace
}  // namespace bench
