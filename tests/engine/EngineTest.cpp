/*
 * Runs the whole engine twice in an offscreen window, from a bundle on disk whose only scene holds
 * a button that quits. Each round loads the scene, draws a frame, clicks the button and lets the
 * engine wind down. Both rounds share one data folder, so the second must find the count that the
 * first saved as its scene was torn down.
 */
#include <SDL.h>

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleWriter.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/support/ScreenTest.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

/// The smallest game there is: one button that quits, and a count of its runs.
class Farewell : public Component {
    void OnQuitClicked() { Device::Instance().RequestQuit(); }

    // Runs during teardown, when the preferences may already be gone, hence TryInstance.
    void OnDestroyed() override {
        if (auto* stored = Preferences::TryInstance())
            stored->SetInteger("runs", stored->GetInteger("runs").value_or(0) + 1);
    }

    DAVO_FIELDS(Farewell, OnQuitClicked);
};
DAVO_COMPONENT(Farewell, Component);

constexpr std::string_view kScene = R"({"roots": [
    {"components": [{"component": "Camera"}]},
    {"rect": {}, "components": [{"component": "Canvas"}, {"component": "Farewell"}], "children": [
        {"rect": {"anchorMin": [0, 0.5], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]}, "components": [
            {"component": "Graphic", "fields": {"color": "red"}},
            {"component": "Button", "fields": {"onClick": "OnQuitClicked"}}]}]}]})";

void ClickInWindow(IVec2 point) {
    for (const auto type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = point.x, .y = point.y}};
        SDL_PushEvent(&event);
    }
}

TEST(Engine, RunsABuiltInSceneUntilItQuitsAndKeepsWhatItSavesOnTheWayOut) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const test::TempFolder folder;
    EngineSettings settings{.windowSize = {320, 180}, .windowMode = Window::Mode::Offscreen};
    settings.device.dataFolder = folder / "data";
    settings.builtIn = folder / "builtin.bundle";
    sulo::WriteFile(settings.builtIn, BundleWriter("builtin").Add(AssetKind::Scene, "first", kScene).Write());

    int runs = 0;
    for (const Platform platform : {Platform::Android, Platform::Windows}) {
        settings.device.platform = platform;
        Engine engine(settings);
        EXPECT_EQ(Preferences::Instance().GetInteger("runs").value_or(0), runs++);

        // This only asks for the scene; FinishRequests has to bring it in before the frame is
        // drawn.
        AssetLibrary::Instance().LoadScene("first");
        AssetLibrary::Instance().FinishRequests();
        engine.RunFrame();
        EXPECT_THAT(test::PixelAt(Window::Instance().Screenshot(), {40, 150}), test::IsColor(Color{1, 0, 0, 1}));

        // The button fills the upper left quarter. SDL counts y from the top and the screenshot
        // from the bottom, so 30 here is 180 - 150 there.
        ClickInWindow({40, 30});
        engine.RunFrame();
        ASSERT_TRUE(Device::Instance().IsQuitRequested());
        // The quit is already requested, so this has to return by itself.
        engine.Run();
    }
}

}  // namespace
}  // namespace engine
