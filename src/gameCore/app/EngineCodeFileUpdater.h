#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/HttpRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "sulo.CoreModule/Bytes.h"

namespace game {

/// Downloads a newer program and unpacks it where the platform wants it, for the platform to install. The platform's
/// update path names the folder, which is emptied first, and the archive's name in the version's folder of the
/// configuration download server. The archive has the configuration archive's layout.
///
/// Downloaded code is taken only over verified HTTPS, from loopback, or where the application configuration allows
/// plain HTTP. Every entry must stay inside the folder, whether it names its folders with slashes or backslashes,
/// and no link may lead it out. A failure is a message in Error, fit to be shown.
class EngineCodeFileUpdater : public engine::Component {
public:
    /// On a new node of the current scene, set up for that version.
    static EngineCodeFileUpdater& StartNew(const std::string& engineCodeVersion);

    /// Fixes the folder and the address and empties the folder; a version, a platform or an address that will not do
    /// ends in Error instead.
    void Init(const std::string& engineCodeVersion);
    /// Once; nothing after an error.
    void StartDownloadFile();

    bool IsFinished() const { return isFinished; }
    const std::optional<std::string>& Error() const { return error; }
    /// From 0 to 1; 0 before the download starts.
    float Progress() const;

    /// Makes the folder, or removes everything in it. A folder that is a link is left alone, and that is an error.
    void ClearEngineCodeFileSaveDirectory();
    /// Writes every entry of the archive below the folder, replacing what is there; an entry that unpacks to nothing
    /// is an empty file.
    void SaveEngineCode(sulo::ByteView engineCodeFileData);

    const std::string& RemoteEngineCodeFileName() const { return remoteEngineCodeFileName; }
    const std::filesystem::path& EngineCodeFileSaveDirectory() const { return engineCodeFileSaveDirectory; }
    const std::string& DownloadEngineCodeFileUrl() const { return downloadEngineCodeFileUrl; }

private:
    engine::Routine StartDownloadProgress();
    /// The file that the entry names below the folder. Raises an Error for a name that would lead elsewhere.
    std::filesystem::path EntryTarget(std::string_view entryName) const;
    void Fail(std::string message);

    std::optional<engine::HttpRequest> downloadingProgress;
    std::string remoteEngineCodeFileName;
    std::filesystem::path engineCodeFileSaveDirectory;
    std::string downloadEngineCodeFileUrl;
    bool isFinished = false;
    std::optional<std::string> error;

    DAVO_FIELDS(EngineCodeFileUpdater);
};

}  // namespace game
