#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "gameCore/app/sdk/SDKForDefault.h"

namespace game::SDK {

/// The desktop's services: those of the fallback, and a program update that it installs itself, by moving the
/// unpacked files into the working folder, and a restart from the program file.
class SDKForWindows : public SDKForDefault {
public:
    /// Finds the program file to start again on restart.
    SDKForWindows();

    /// The working folder's "updateCache" + version + "/pc", which it makes; none on other platforms and for a text
    /// that is no version.
    std::optional<std::filesystem::path> GetEngineCodeUpdateFilePath(const std::string& engineCodeVersion) override;
    /// Moves every file below the update's folder to the same place below the working folder, keeping each file it
    /// replaces beside it with ".old" added; the new file keeps the run bits of the one it replaces. When a move fails,
    /// the files moved so far go back, the ".old" files take their places again, and an Error says so.
    void OnEngineCodeUpdateFinished(const std::string& engineCodeVersion) override;
    /// Starts the program file anew where it is known, and quits.
    void RestartApp() override;

    /// Moves one file, keeping the one it replaces as its ".old" backup, which replaces an earlier backup.
    static void UpdateFile(const std::filesystem::path& sourceFileName, const std::filesystem::path& destFileName);

    const std::optional<std::filesystem::path>& ExeFileName() const { return exeFileName; }

private:
    /// On the Windows player the working folder's "davo.exe" when it is there, else the running program's file.
    static std::optional<std::filesystem::path> TryGetExeFileName();

    std::optional<std::filesystem::path> exeFileName;
};

}  // namespace game::SDK
