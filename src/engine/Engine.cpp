/*
 * Builds the engine's services, drives their frames and takes them down again. All of them are
 * members of one Services object, so their order of declaration decides the order of construction
 * and, reversed, of destruction. Each frame passes window events on first and then runs the world.
 */
#include "engine/Engine.h"

#include "engine/anim/AnimationRunner.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/input/WindowInput.h"
#include "engine/physics/Physics.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Http.h"
#include "engine/platform/KeyStore.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/ui/Toolkit.h"

namespace engine {
namespace {

// Only on Windows does the mouse act as a mouse; on all other platforms it stands in for a finger.
WindowInput::Mouse MouseOn(Platform platform) {
    return platform == Platform::Windows ? WindowInput::Mouse::AsMouse : WindowInput::Mouse::AsFinger;
}

}  // namespace

struct Engine::Services {
    explicit Services(const EngineSettings& settings)
        : device(settings.device),
          assets(settings.builtIn),
          screen(settings.windowSize),
          window(settings.title, settings.windowMode) {}

    World world;
    Device device;
    // Reads the device while it is being constructed, so it must stay declared below it. The same
    // holds for windowInput, which needs window, input and device.
    Preferences preferences{device.DataFolder() / "preferences.json"};
    KeyStore keyStore{device.DataFolder() / "key"};
    Http http;
    HostBridge host;
    AssetLibrary assets;
    Physics physics;
    AnimationRunner animations;
    Screen screen;
    Window window;
    Audio audio;
    Input input;
    WindowInput windowInput{window, input, MouseOn(device.GetPlatform())};
    Toolkit toolkit{input};
};

Engine::Engine(const EngineSettings& settings) : mServices(std::make_unique<Services>(settings)) {
    // Opened now, so that a missing font stops the start and not the first label.
    Font::Default();
}

Engine::~Engine() {
    // As the first member, world is destroyed last. Clearing it here happens while all the other
    // services still exist.
    mServices->world.Clear();
}

void Engine::RunFrame() {
    mServices->window.PumpEvents();
    mServices->world.RunFrame();
}

// Both requests are looked at between frames only: a frame that has begun is finished, and none
// runs if a request is already there.
void Engine::Run() {
    while (!mServices->window.IsCloseRequested() && !mServices->device.IsQuitRequested()) RunFrame();
}

}  // namespace engine
