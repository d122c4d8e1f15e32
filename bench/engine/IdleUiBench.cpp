/*
 * Measures what an interface costs while nobody touches it: 500 widgets of eight kinds on one
 * canvas, run frame after frame. Stage builds the widgets together with the world, screen, input
 * and toolkit they live in. One benchmark draws into an offscreen window and counts allocations;
 * the other has no window and stops at the camera's collected draw list.
 */
#include <benchmark/benchmark.h>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/GroupOpacity.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Toolkit.h"
#include "support/Allocations.h"
#include "support/Figure.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kWidgetCount = 500;
/// So that they all show at once.
constexpr Vec2 kCellSize{64, 28};
// Run before the allocation count is read, so that first-time set-up does not weigh on the idle
// frames.
constexpr int kWarmUpFrames = 4;

// Adds a child laid out by stretching over its parent and hands back the component; callers reach
// the node through it.
template <class T>
T& AddPart(Node& parent) {
    auto& node = parent.AddChild<RectNode>("part");
    node.SetLayout(RectNode::Layout::Stretch(2));
    return node.AddComponent<T>();
}

Label& AddLabel(Node& parent, std::string_view text) {
    auto& label = AddPart<Label>(parent);
    label.SetFontSize(12);
    label.SetText(text);
    return label;
}

using AddWidget = void (*)(Node& cell);

// Stage takes kind i % 8 for cell i, so 500 cells hold 62 of each kind and one more of the first
// four. The face's Image is already on the cell when a builder runs.
constexpr AddWidget kKinds[] = {
    [](Node& cell) { AddLabel(cell, "<color=green>长剑</color> <u>+12</u>"); },
    [](Node& cell) {
        cell.AddComponent<Button>();
        AddLabel(cell, "Accept");
    },
    [](Node& cell) {
        auto& toggle = cell.AddComponent<Toggle>();
        // The mark is handed over before the toggle is switched on, so the toggle has it when its
        // state changes.
        toggle.SetMark(&AddPart<Image>(cell).GetNode());
        toggle.SetOn(true);
    },
    [](Node& cell) {
        auto& slider = cell.AddComponent<Slider>();
        slider.SetFill(&AddPart<Image>(cell).GetRectNode());
        slider.SetValue(0.4F);
    },
    [](Node& cell) {
        cell.AddComponent<GroupOpacity>().SetOpacity(0.5F);
        auto& image = AddPart<Image>(cell);
        image.SetMode(Image::Mode::Filled);
        image.SetFill(Image::Fill::Clockwise);
        image.SetFillAmount(0.7F);
    },
    [](Node& cell) {
        auto& dropdown = cell.AddComponent<Dropdown>();
        dropdown.SetCaption(&AddLabel(cell, ""));
        dropdown.SetOptions({"World", "Team"});
    },
    [](Node& cell) {
        // At 60 the content is taller than its cell of 28, so there is something to scroll.
        RectNode& content = AddLabel(AddPart<Mask>(cell).GetNode(), "one\ntwo\nthree").GetRectNode();
        content.SetHeight(60);
        cell.AddComponent<ScrollView>().SetContent(&content);
    },
    [](Node& cell) {
        AddPart<FieldLabel>(cell);
        cell.AddComponent<InputField>().SetText("Ayla");
    },
};

/// A screen full of widgets, with the mouse resting on one.
struct Stage {
    Stage() {
        world.CurrentScene().AddRoot("camera").AddComponent<Camera>();
        auto& root = world.CurrentScene().AddRoot<RectNode>("canvas");
        root.AddComponent<Canvas>();
        root.AddComponent<GridLayout>().SetCellSize(kCellSize);

        const auto frame = std::make_shared<Sprite>("frame", std::make_shared<Texture>("frame", Picture({16, 16})),
                                                    Sprite::Shape{.border = Vec4(4)});
        for (int i = 0; i < kWidgetCount; ++i) {
            auto& face = AddPart<Image>(root);
            face.SetSprite(frame);
            face.SetMode(Image::Mode::Sliced);
            kKinds[i % std::size(kKinds)](face.GetNode());
        }
        input.Push(PointerMove{{90, 700}});
    }

    // Clears the nodes while the toolkit, input and screen still exist. Members go in reverse
    // order, so left to itself the world would be the last to go.
    ~Stage() { world.Clear(); }

    World world;
    Screen screen;
    Input input;
    // Built from input, which therefore has to be declared above it.
    Toolkit toolkit{input};
};

/// Whole frames, drawn to the end.
void IdleUi(benchmark::State& state) {
    Stage stage;
    Window window("bench", Window::Mode::Offscreen);
    const auto runFrame = [&] {
        window.PumpEvents();
        stage.world.RunFrame();
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) runFrame();

    const std::uint64_t before = AllocationCount();
    for ([[maybe_unused]] auto _ : state) runFrame();
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["idle_ui_allocations"] = allocations / static_cast<double>(state.iterations());
}
// Wall-clock time, because the default, processor time of the main thread, would miss rendering
// done on other threads and time spent waiting.
BENCHMARK(IdleUi)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// The same up to the finished draw list, which leaves out the driver's time.
void IdleUiWithoutDriver(benchmark::State& state) {
    Stage stage;
    DrawList list;
    for ([[maybe_unused]] auto _ : state) {
        stage.world.RunFrame();
        Camera::AllActive().front()->Collect(list);
    }
    // Read after the loop, so it tells of the last frame collected.
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(IdleUiWithoutDriver)->Unit(benchmark::kMicrosecond);

const Figure kAllocations = Figure::Counter("idle_ui_allocations", "IdleUi");

}  // namespace
}  // namespace bench
