#include "gameCore/app/sdk/SDKForWindows.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "gameCore/app/UpdateTexts.h"
#include "sulo.CoreModule/Error.h"

namespace game::SDK {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUpdateFolderPrefix = "updateCache";
constexpr std::string_view kUpdateFileName = "pc";
constexpr std::string_view kBackupSuffix = ".old";
constexpr auto kRunBits = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

bool IsWindowsPlayer() {
    const auto* device = engine::Device::TryInstance();
    return device && device->GetPlatform() == engine::Platform::Windows;
}

fs::path BackupOf(const fs::path& file) {
    fs::path backup = file;
    backup += kBackupSuffix;
    return backup;
}

/// One file of an install, so that a failed install can be undone.
struct Move {
    fs::path source;
    fs::path destination;
    /// A file was there before, and is kept as the backup.
    bool replaces = false;
};

/// Every file below the folder, in the order of their paths. A link or anything else that is no plain file stops the
/// install, since the update was unpacked without any.
std::vector<fs::path> FilesBelow(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto status = entry.symlink_status();
        if (fs::is_directory(status)) continue;
        if (!fs::is_regular_file(status)) {
            throw sulo::Error(sulo::ErrorKind::FileSystem,
                              "The update holds " + entry.path().string() + ", which is no plain file");
        }
        files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

/// Puts back what the moves did, the last first. Whatever cannot be put back is logged and left.
void Undo(const std::vector<Move>& moves) {
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        std::error_code error;
        if (!fs::exists(move->source, error) && fs::exists(move->destination, error)) {
            fs::rename(move->destination, move->source, error);
        }
        const fs::path backup = BackupOf(move->destination);
        if (move->replaces && !fs::exists(move->destination, error) && fs::exists(backup, error)) {
            fs::rename(backup, move->destination, error);
        }
        if (error) engine::Log::Error("Cannot put {0} back: {1}", move->destination.string(), error.message());
    }
}

}  // namespace

SDKForWindows::SDKForWindows() : exeFileName(TryGetExeFileName()) {
    engine::Log::Info("exeFileName = {0}", exeFileName ? exeFileName->string() : std::string());
}

std::optional<fs::path> SDKForWindows::TryGetExeFileName() {
    if (IsWindowsPlayer()) {
        std::error_code error;
        const fs::path file = fs::current_path(error) / (std::string(engine::Device::kProductName) + ".exe");
        if (!error && fs::is_regular_file(file, error)) return file;
    }
    if (const auto* device = engine::Device::TryInstance()) return device->ProgramFile();
    std::error_code error;
    fs::path running = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        engine::Log::Error("The running program's file is unknown: {0}", error.message());
        return std::nullopt;
    }
    return running;
}

std::optional<fs::path> SDKForWindows::GetEngineCodeUpdateFilePath(const std::string& engineCodeVersion) {
    if (!IsWindowsPlayer()) return std::nullopt;
    if (!IsVersionText(engineCodeVersion)) {
        engine::Log::Error("An update is offered for the version \"{0}\", which is no version", engineCodeVersion);
        return std::nullopt;
    }
    const fs::path path =
        fs::current_path() / (std::string(kUpdateFolderPrefix) + engineCodeVersion) / std::string(kUpdateFileName);
    fs::create_directories(path);
    return path;
}

void SDKForWindows::OnEngineCodeUpdateFinished(const std::string& engineCodeVersion) {
    if (!IsVersionText(engineCodeVersion)) return;
    const fs::path workingFolder = fs::current_path();
    const fs::path root = workingFolder / (std::string(kUpdateFolderPrefix) + engineCodeVersion);
    if (!fs::is_directory(root)) return;

    std::vector<Move> moves;
    try {
        for (const fs::path& file : FilesBelow(root)) {
            const fs::path relative = file.lexically_relative(root);
            Move& move = moves.emplace_back(Move{file, workingFolder / relative});
            move.replaces = fs::exists(fs::symlink_status(move.destination));
            UpdateFile(move.source, move.destination);
        }
    } catch (const std::exception& error) {
        Undo(moves);
        throw sulo::Error(
            sulo::ErrorKind::FileSystem,
            std::string("The update could not be installed, and the earlier files are back in place: ") + error.what());
    }
}

void SDKForWindows::UpdateFile(const fs::path& sourceFileName, const fs::path& destFileName) {
    engine::Log::Info("UpdateFile {0}->{1}", sourceFileName.string(), destFileName.string());
    // The new file takes the old one's place in a single rename, run bits and all: a program killed in the middle of
    // its install still finds one whole file there at its next start, and never a gap that it could not start from.
    if (const auto status = fs::symlink_status(destFileName); fs::exists(status)) {
        const fs::path backup = BackupOf(destFileName);
        fs::remove_all(backup);
        if (fs::is_regular_file(status)) {
            fs::create_hard_link(destFileName, backup);
        } else {
            fs::rename(destFileName, backup);
        }
        const fs::perms runBits = status.permissions() & kRunBits;
        if (runBits != fs::perms::none) fs::permissions(sourceFileName, runBits, fs::perm_options::add);
    } else {
        fs::create_directories(destFileName.parent_path());
    }
    fs::rename(sourceFileName, destFileName);
}

void SDKForWindows::RestartApp() {
    auto* device = engine::Device::TryInstance();
    if (!device) return;
    if (IsWindowsPlayer() && exeFileName) {
        device->RequestRestart(*exeFileName);
        return;
    }
    device->RequestQuit();
}

}  // namespace game::SDK
