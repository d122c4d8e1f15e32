/*
 * Times the three steps by which a window comes about, using the same JSON text for all: reading
 * it into a template, building nodes from that, and copying the built tree. Whatever a step starts
 * from is prepared outside its loop and so is not timed.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/Template.h"
#include "engine/scene/Clone.h"

namespace {

using namespace engine;

/// A hundred buttons, each with a picture of its own below it.
std::string WindowJson() {
    // The empty first child lets each slot be added with a comma before it, so the root has 101
    // children.
    std::string json = R"({"rect": {}, "children": [{})";
    for (int i = 0; i < 100; ++i) {
        json += R"(, {"name": "slot", "rect": {"position": [4, 8], "sizeDelta": [64, 64]},
            "components": [{"component": "Image", "fields": {"color": "#402010"}}, {"component": "Button"}],
            "children": [{"name": "icon", "rect": {}, "components": [{"component": "Image"}]}]})";
    }
    return json + "]}";
}

void TemplateRead(benchmark::State& state) {
    const std::string json = WindowJson();
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Template("window", json));
}
BENCHMARK(TemplateRead);

void TemplateBuild(benchmark::State& state) {
    const Template window("window", WindowJson());
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(window.Build());
}
BENCHMARK(TemplateBuild);

void TemplateClone(benchmark::State& state) {
    const auto window = Template("window", WindowJson()).Build();
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Clone(*window));
}
BENCHMARK(TemplateClone);

}  // namespace
