/*
 * Starts the game as a Windows program in a folder holding an older file, with the sandbox
 * offering a newer version, and once the game has quit checks the restart command and what the
 * update left on disk.
 */
#include <fstream>

#include "engine/platform/Device.h"
#include "journeys/support/Journey.h"
#include "sulo.CoreModule/Files.h"

namespace journey {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    return std::string(sulo::AsText(sulo::ReadFile(file)));
}

TEST_F(Journey, ANewerProgramIsPutInPlaceAndTheGameStartsAgain) {
    StartSandbox({"--offer-update", "1.0.2"});
    const fs::path workingFolder = Folder() / "installed";
    fs::create_directories(workingFolder);
    // Written before the start, so that the update finds a file to replace; the same text must
    // turn up in notes.txt.old.
    std::ofstream(workingFolder / "notes.txt") << "Davo 1.0.1\n";

    StartGame({.platform = engine::Platform::Windows, .workingFolder = workingFolder});
    WaitToSee("The new version is installed. The game will now start again.");
    Screenshot("program-update");
    Tap("OK");
    WaitUntil([&] { return HasQuit(); }, "the game to quit");

    const auto& restart = engine::Device::Instance().RestartCommand();
    ASSERT_TRUE(restart);
    EXPECT_EQ(restart->program, engine::Device::Instance().ProgramFile());
    EXPECT_EQ(ReadText(workingFolder / "notes.txt"), ReadText(ContentFolder() / "update" / "1.0.2" / "notes.txt"));
    EXPECT_EQ(ReadText(workingFolder / "notes.txt.old"), "Davo 1.0.1\n");
    // The update's own folder is emptied by the move.
    for (const auto& entry : fs::recursive_directory_iterator(workingFolder / "updateCache1.0.2")) {
        // Empty subfolders may stay, but the folder itself must still exist, or the iterator
        // throws.
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
    }
}

}  // namespace
}  // namespace journey
