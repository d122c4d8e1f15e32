#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/Window.h"

namespace engine {

struct EngineSettings {
    std::string title;
    IVec2 windowSize = Screen::kDefaultSize;
    Window::Mode windowMode = Window::Mode::Visible;
    DeviceSettings device;
    /// The bundle of built-in resources; empty for none.
    std::filesystem::path builtIn;
};

/// Starts all services, runs the frames, and ends the services in an order in which each can still use those before it.
/// The game reaches them through their Instance().
class Engine {
public:
    /// Throws when it cannot start, with one line that tells the player what is wrong.
    explicit Engine(const EngineSettings& settings);
    ~Engine();

    void RunFrame();
    /// Until the window is closed or the Device is asked to quit.
    void Run();

private:
    struct Services;

    std::unique_ptr<Services> mServices;
};

}  // namespace engine
