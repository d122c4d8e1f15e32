#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/platform/Device.h"
#include "startup/Client.h"

int main(int argc, char** argv) {
    CLI::App app{"Davo, the client of a 2D online role-playing game."};
    startup::ClientOptions options;
    std::string platform = "android";
    app.add_option("--platform", platform, "Whose branches of the game run")
        ->check(CLI::IsMember({"android", "windows", "ios"}))
        ->capture_default_str();
    app.add_option("--data-dir", options.dataFolder,
                   "The folder of the player's data (by default the XDG data folder)");
    std::string configFile;
    app.add_option("--config", configFile,
                   "An application configuration whose members replace the built-in ones, as for other servers")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);
    options.platform = *engine::ParsePlatform(platform);
    if (!configFile.empty()) options.configFile = configFile;
    options.arguments.assign(argv + 1, argv + argc);

    std::optional<engine::Command> restart;
    try {
        startup::Client client(options);
        client.Run();
        if (client.StartFailure()) {
            std::cerr << "davo: " << *client.StartFailure() << ". The log is " << client.LogFile().string() << '\n';
            return 1;
        }
        restart = engine::Device::Instance().RestartCommand();
    } catch (const std::exception& error) {
        std::cerr << "davo: " << error.what() << '\n';
        return 1;
    }
    if (restart) restart->ReplaceThisProcess();
    return 0;
}
