/*
 * Fills the settings of one packing run from the command line and hands them to Pack, which gets
 * the planners as functions to call with the source folders. Progress goes to standard output and
 * faults to standard error. The exit code is 0 after a full run and 1 after a fault.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "packer/Packer.h"
#include "packer/art/ArtPlans.h"
#include "packer/maps/MapPlans.h"
#include "packer/maps/SmallMapPlans.h"
#include "packer/ui/InterfacePlans.h"

int main(int argc, char** argv) {
    CLI::App app{
        "Packs content/ and the art package into the game's bundles, its built-in resources and package, and "
        "the download servers' tree. Only what changed since the last run is packed again."};
    packer::PackSettings settings;
    // The defaults must be set before the options are declared, because capture_default_str copies
    // the values of that moment into the help.
    settings.sources = {"content", "build/art/fantasycore"};
    settings.bin = "build/bin";
    settings.files = "build/files";
    // Takes the folders as an argument, so it sees the parsed paths although it is added before
    // parsing.
    settings.planners.push_back([](const packer::Sources& sources) { return packer::PlanInterface(sources.content); });
    app.add_option("--content", settings.sources.content, "The content folder")->capture_default_str();
    app.add_option("--art", settings.sources.art, "The unpacked art package")->capture_default_str();
    app.add_option("--bin", settings.bin, "The program's folder: builtin.bundle and package/ go here")
        ->capture_default_str();
    app.add_option("--files", settings.files, "The download servers' tree")->capture_default_str();
    app.add_option("--cache", settings.cache, "What is kept for the next run (by default pack-cache beside --files)");
    app.add_option("--jobs", settings.jobs, "How many bundles to make at the same time")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    // Returns from main by itself on --help or a wrong option, with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);
    settings.planners.push_back(
        [](const packer::Sources& sources) { return packer::PlanArt(sources.content, sources.art); });
    settings.planners.push_back(
        [](const packer::Sources& sources) { return packer::PlanMaps(sources.content, sources.art); });
    settings.planners.push_back(
        [](const packer::Sources& sources) { return packer::PlanSmallMaps(sources.content, sources.art); });

    // endl flushes, so each line shows at once even through a pipe.
    settings.progress = [](const std::string& line) { std::cout << line << std::endl; };
    try {
        packer::Pack(settings);
    } catch (const packer::SourceError& error) {
        std::cerr << error.File().string();
        if (error.Line() > 0) std::cerr << ':' << error.Line();
        std::cerr << ": " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "davo-pack: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
