/*
 * Shows how the cost of scrolling a list depends on its length, by scrolling 100 and 10,000 rows
 * over the same distance. Stage builds a masked viewport with a scroll view, its content and one
 * sample row, and gives the list its numbers. Each iteration scrolls, runs a frame and collects
 * the draw list, while NumberRow counts how often a row receives an item. The figure is the ratio
 * of the two times, close to 1 if length does not matter.
 */
#include <benchmark/benchmark.h>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toolkit.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "support/Figure.h"

namespace bench {
namespace {

using namespace engine;

constexpr Vec2 kViewport{400, 600};
constexpr float kRowHeight = 30;
/// A little more than a row, so that every frame some rows leave and others come into view.
constexpr float kStep = 37;
/// How far the frames scroll back and forth, around the middle of the list.
constexpr float kTravel = 2000;

/// A row that writes its item's number.
class NumberRow : public gamebase::ScrollItemsViewItem {
public:
    void SetLabel(Label* label) { mLabel = Lasting(label); }

    // Shared by all rows and never reset, so ScrollList takes the difference between two readings.
    static inline std::int64_t sBinds = 0;

protected:
    void OnItemSourceChanged() override {
        ++sBinds;
        // An item that is not an int, or a row without a label, is counted but writes nothing.
        if (const int* number = ItemSource().Get<int>(); number && mLabel) mLabel->SetText(std::to_string(*number));
    }

private:
    /// Listed, so that each copy of the row writes to its own.
    Ref<Label> mLabel;

    DAVO_FIELDS(NumberRow, mLabel);
};
DAVO_COMPONENT(NumberRow, gamebase::ScrollItemsViewItem);

/// A masked list of that many rows on a screen, scrolled a step each frame.
struct Stage {
    explicit Stage(int rowCount) {
        world.CurrentScene().AddRoot("camera").AddComponent<Camera>();
        auto& root = world.CurrentScene().AddRoot<RectNode>("canvas");
        root.AddComponent<Canvas>();

        auto& viewport = root.AddChild<RectNode>("viewport");
        // Stays hidden until the scroll view has its content and the list its row, so nothing
        // appears half built.
        viewport.SetShown(false);
        viewport.SetLayout(RectNode::Layout::At(Vec2(0.5F), Vec2(0), kViewport));
        viewport.AddComponent<Image>().SetColor(kBlack);
        viewport.AddComponent<Mask>();
        scroll = &viewport.AddComponent<ScrollView>();
        auto& content = viewport.AddChild<RectNode>("content");
        content.SetLayout(RectNode::Layout::At({0, 1}, Vec2(0), kViewport));
        scroll->SetContent(&content);

        // The sample row. No call hands it to the list; it is the content's one child when the
        // list is added.
        auto& row = content.AddChild<RectNode>("row");
        row.SetLayout(RectNode::Layout::At(Vec2(0), Vec2(0), {kViewport.x, kRowHeight}));
        row.AddComponent<Image>().SetColor({0.2F, 0.2F, 0.25F, 1});
        auto& text = row.AddChild<RectNode>("text");
        text.SetLayout(RectNode::Layout::Stretch(4));
        auto& label = text.AddComponent<Label>();
        label.SetFontSize(16);
        row.AddComponent<NumberRow>().SetLabel(&label);

        auto& list = content.AddComponent<gamebase::CustomListView>();
        list.SetAutoResetPivot(false);
        viewport.SetShown(true);
        std::vector<int> numbersShown(static_cast<std::size_t>(rowCount));
        for (int i = 0; i < rowCount; ++i) numbersShown[static_cast<std::size_t>(i)] = i;
        list.SetItems(numbersShown);
        for (int frame = 0; frame < 4; ++frame) world.RunFrame();

        // How far the list can scroll: 100 rows give 3000 - 600 = 2400 and a start at 200, 10,000
        // rows give 299,400 and 148,700. ScrollAStep divides by it, so there must be more than 20
        // rows.
        slack = static_cast<float>(rowCount) * kRowHeight - kViewport.y;
        start = std::max(0.0F, slack / 2 - kTravel / 2);
    }

    // Nodes go first, while the toolkit and input are still alive.
    ~Stage() { world.Clear(); }

    void ScrollAStep() {
        // Runs 37, 74 and on to 1998, then jumps back to 0 in one frame.
        offset = offset + kStep > kTravel ? 0 : offset + kStep;
        scroll->SetNormalizedPosition({0, (start + offset) / slack});
    }

    World world;
    Screen screen;
    Input input;
    Toolkit toolkit{input};
    ScrollView* scroll = nullptr;
    float slack = 0;
    float start = 0;
    float offset = 0;
};

void ScrollList(benchmark::State& state, int rowCount) {
    Stage stage(rowCount);
    DrawList list;
    const std::int64_t before = NumberRow::sBinds;
    for ([[maybe_unused]] auto _ : state) {
        stage.ScrollAStep();
        stage.world.RunFrame();
        Camera::AllActive().front()->Collect(list);
    }
    // A step of 37 over rows of 30 uncovers one or two rows, so this stays low if rows are bound
    // as they come into view, apart from the jumps back to the start.
    state.counters["rows_bound"] =
        static_cast<double>(NumberRow::sBinds - before) / static_cast<double>(state.iterations());
}

void ScrollList100(benchmark::State& state) {
    ScrollList(state, 100);
}
BENCHMARK(ScrollList100)->Unit(benchmark::kMicrosecond);

void ScrollList10k(benchmark::State& state) {
    ScrollList(state, 10'000);
}
BENCHMARK(ScrollList10k)->Unit(benchmark::kMicrosecond);

const Figure kList10kVs100 = Figure::Ratio("list_10k_vs_100", "ScrollList10k", "ScrollList100");

}  // namespace
}  // namespace bench
