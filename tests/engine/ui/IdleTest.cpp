/*
 * Fills a grid with 500 widgets of seven kinds and checks that frames in which nothing changes, or
 * in which only the pointer moves, rebuild no mesh. One lambda runs the frames, collects the draw
 * list and adds up the build counts of the graphics under the root; its first result is the
 * baseline for the later ones.
 */
#include "engine/support/GalleryKit.h"
#include "engine/support/UiTest.h"
#include "engine/ui/GridLayout.h"

namespace engine {
namespace {

using Idle = test::UiTest;

TEST_F(Idle, UnchangedWidgetsRebuildNoMesh) {
    const test::GalleryKit kit;
    screen.SetDisplaySize({1366, 768});
    root.AddComponent<GridLayout>().SetCellSize({64, 28});
    const std::function<void()> kinds[] = {
        [&] { kit.AddLabel(root, "<color=green>剑</color> <sprite=0>"); },
        [&] { kit.AddButton(root, "OK"); },
        [&] { kit.AddToggle(root, "On").SetOn(true); },
        [&] { kit.AddSlider(root, 3).SetValue(1); },
        [&] {
            kit.AddDropdown(root, {"One", "Two"});
        },
        [&] { kit.AddScrollView(root, kit.well).Content()->SetHeight(333); },
        [&] { kit.AddInputField(root, "Name").SetText("Ayla"); },
    };
    for (std::size_t i = 0; i < 500; ++i) kinds[i % std::size(kinds)]();

    std::vector<Graphic*> graphics;
    DrawList list;
    const auto buildsAfterFrame = [&] {
        RunFrames();
        // Collecting comes before counting, so a mesh built as late as this step is counted too.
        camera.Collect(list);
        root.GetComponentsInChildren(graphics);
        std::size_t builds = 0;
        for (const Graphic* graphic : graphics) builds += graphic->BuildCount();
        return builds;
    };

    const std::size_t builds = buildsAfterFrame();
    EXPECT_GT(builds, 500);
    // Hovering changes tints, and still no mesh.
    for (float x = 0; x < 600; x += 30) {
        input.Push(PointerMove{{x, 750}});
        ASSERT_EQ(buildsAfterFrame(), builds);
    }
}

}  // namespace
}  // namespace engine
