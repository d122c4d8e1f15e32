#include "gameCore/app/EngineCodeFileUpdater.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Http.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "gameCore/app/AppConfig.h"
#include "gameCore/app/ConfigFileUnpack.h"
#include "gameCore/app/UpdateTexts.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Files.h"

namespace game {

DAVO_COMPONENT(EngineCodeFileUpdater, engine::Component);

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kArchiveExtension = ".bin";

[[noreturn]] void Refuse(std::string_view entryName, std::string_view why) {
    throw sulo::Error(sulo::ErrorKind::Data,
                      "The update's entry \"" + std::string(entryName) + "\" " + std::string(why));
}

bool IsLink(const fs::path& path) {
    std::error_code ignored;
    return fs::is_symlink(fs::symlink_status(path, ignored));
}

}  // namespace

EngineCodeFileUpdater& EngineCodeFileUpdater::StartNew(const std::string& engineCodeVersion) {
    auto& node = engine::World::Instance().CurrentScene().AddRoot("EngineCodeFileUpdater");
    auto& updater = node.AddComponent<EngineCodeFileUpdater>();
    updater.Init(engineCodeVersion);
    return updater;
}

void EngineCodeFileUpdater::Init(const std::string& engineCodeVersion) {
    if (!IsVersionText(engineCodeVersion)) {
        Fail("The offered program version \"" + engineCodeVersion + "\" is no version");
        return;
    }
    SDK::ISDKImpl* platform = SDK::SDKImpl::Instance();
    const auto path = platform ? platform->GetEngineCodeUpdateFilePath(engineCodeVersion) : std::nullopt;
    if (!path || !path->has_filename() || !path->has_parent_path()) {
        Fail("This platform cannot install a program update");
        return;
    }
    remoteEngineCodeFileName = path->filename().string();
    engineCodeFileSaveDirectory = path->parent_path();
    downloadEngineCodeFileUrl = AppConfig::Instance().UpdateConfigURL + engineCodeVersion + "/" +
                                remoteEngineCodeFileName + std::string(kArchiveExtension);
    if (!AppConfig::Instance().IsGuardedAddress(downloadEngineCodeFileUrl)) {
        Fail("The program update is refused: " + downloadEngineCodeFileUrl +
             " is neither HTTPS nor on this machine, and plain HTTP is not allowed");
        return;
    }
    ClearEngineCodeFileSaveDirectory();
}

void EngineCodeFileUpdater::StartDownloadFile() {
    if (downloadingProgress || error) return;
    engine::StartRoutine(this, StartDownloadProgress());
}

float EngineCodeFileUpdater::Progress() const {
    return downloadingProgress ? downloadingProgress->Progress() : 0.0F;
}

void EngineCodeFileUpdater::ClearEngineCodeFileSaveDirectory() {
    const fs::path& folder = engineCodeFileSaveDirectory;
    if (folder.empty()) return;
    try {
        if (IsLink(folder)) throw sulo::Error(sulo::ErrorKind::FileSystem, folder.string() + " is a link");
        if (!fs::exists(folder)) {
            fs::create_directories(folder);
            return;
        }
        // remove_all takes a link itself away, never what it points at.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    } catch (const std::exception& failure) {
        Fail(std::string("The update's folder cannot be emptied: ") + failure.what());
    }
}

engine::Routine EngineCodeFileUpdater::StartDownloadProgress() {
    downloadingProgress.emplace(engine::Http::Instance().Get(downloadEngineCodeFileUrl));
    co_await engine::WaitUntil([this] { return downloadingProgress->IsDone(); });
    if (downloadingProgress->HasFailed()) {
        Fail(std::string(downloadingProgress->ErrorText()));
        co_return;
    }
    SaveEngineCode(downloadingProgress->Body());
}

void EngineCodeFileUpdater::SaveEngineCode(sulo::ByteView engineCodeFileData) {
    try {
        const ConfigFileUnpack archive(sulo::Bytes(engineCodeFileData.begin(), engineCodeFileData.end()));
        for (const std::string& name : archive.GetFileList()) {
            const auto bytes = archive.TryGetFileBytes(name);
            if (!bytes) continue;
            const fs::path target = EntryTarget(name);
            fs::create_directories(target.parent_path());
            sulo::WriteFile(target, *bytes);
        }
        isFinished = true;
    } catch (const std::exception& failure) {
        Fail(std::string("The program update cannot be unpacked: ") + failure.what());
    }
}

fs::path EngineCodeFileUpdater::EntryTarget(std::string_view entryName) const {
    std::string name(entryName);
    std::ranges::replace(name, '\\', '/');
    if (name.empty() || name.front() == '/') Refuse(entryName, "is no relative path");

    fs::path target = engineCodeFileSaveDirectory;
    if (IsLink(target)) Refuse(entryName, "lies in a folder that is a link");
    std::string_view rest = name;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of(std::string_view(":\0", 2)) != part.npos) {
            Refuse(entryName, "leads out of the update's folder");
        }
        target /= std::string(part);
        if (IsLink(target)) Refuse(entryName, "goes through a link");
        rest = slash == rest.npos ? std::string_view() : rest.substr(slash + 1);
        if (slash != std::string_view::npos && rest.empty()) Refuse(entryName, "names a folder");
    }
    return target;
}

void EngineCodeFileUpdater::Fail(std::string message) {
    engine::Log::Error("{0}", message);
    if (!error) error = std::move(message);
}

}  // namespace game
