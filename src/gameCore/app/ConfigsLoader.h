#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gameConfigs/JsonFileProvider.h"
#include "gameCore/app/ConfigFileUnpack.h"
#include "sulo.CoreModule/Bytes.h"

namespace game {

/// Chooses where the configuration comes from (the downloaded archive, loose files on a desktop, or the built-in
/// resources) and loads the tuning values, the tables, the texts and the word filter from there in one fixed order.
class ConfigsLoader {
public:
    /// Where the files come from. The script module's files are read from it too, after the configuration is loaded.
    class FileProvider : public data::config::JsonFileProvider {
    public:
        /// A file of the script module, or nothing.
        virtual std::optional<sulo::Bytes> TryGetHotFixScriptFileData(std::string_view fileName) const = 0;
        /// A file named with its extension, as text, or nothing.
        virtual std::optional<std::string> TryGetFileText(std::string_view fileName) const = 0;
    };

    /// The downloaded archive: each file is the entry of its name, and a table "NAME" the entry "NAME.json".
    class ConfigsFileProviderForBin;
    /// Loose files on a desktop machine, in the folders that the application configuration names.
    class ConfigsFileProviderForPC;
    /// The built-in resources: "configs/NAME" without the file's extension, and the script module's "hotCode/NAME"
    /// with its dots turned into underscores.
    class ConfigsFileProviderForResources;

    /// The folders of loose files that a desktop build reads in place of the archive. Empty for none.
    struct DesktopFolders {
        std::filesystem::path configsPath;
        std::filesystem::path hotFixPath;
    };

    static ConfigsLoader& Instance();

    /// Without an archive file, a Windows build takes the loose files and the others the built-in resources, and the
    /// checksum stays as it was. Otherwise it reads the archive, which raises an Error when it cannot be read or is
    /// damaged, and keeps its checksum.
    void Init(const std::filesystem::path& configBinFile, std::optional<std::string> configBinMD5,
              const DesktopFolders& desktop = {});
    /// Loads everything, in order. A fault in a file raises an Error that names it, and the files after it are not
    /// loaded; a missing file is nothing to load.
    void LoadAllConfigs();

    /// Null until Init.
    std::shared_ptr<FileProvider> fileProvider;
    /// The checksum of the archive in use, as it was downloaded; the account requests carry it.
    std::optional<std::string> configBinMD5;
};

class ConfigsLoader::ConfigsFileProviderForBin : public FileProvider {
public:
    explicit ConfigsFileProviderForBin(std::shared_ptr<const ConfigFileUnpack> impl) : impl(std::move(impl)) {}

    std::optional<std::string> GetJsonFile(std::string_view jsonFileName) override;
    std::optional<sulo::Bytes> TryGetHotFixScriptFileData(std::string_view fileName) const override;
    std::optional<std::string> TryGetFileText(std::string_view fileName) const override;

private:
    std::shared_ptr<const ConfigFileUnpack> impl;
};

class ConfigsLoader::ConfigsFileProviderForPC : public FileProvider {
public:
    explicit ConfigsFileProviderForPC(DesktopFolders folders) : mFolders(std::move(folders)) {}

    std::optional<std::string> GetJsonFile(std::string_view jsonFileName) override;
    std::optional<sulo::Bytes> TryGetHotFixScriptFileData(std::string_view fileName) const override;
    /// A byte-order mark tells UTF-16 and UTF-32 text; without one it is UTF-8.
    std::optional<std::string> TryGetFileText(std::string_view fileName) const override;

private:
    DesktopFolders mFolders;
};

class ConfigsLoader::ConfigsFileProviderForResources : public FileProvider {
public:
    std::optional<std::string> GetJsonFile(std::string_view jsonFileName) override;
    std::optional<sulo::Bytes> TryGetHotFixScriptFileData(std::string_view fileName) const override;
    std::optional<std::string> TryGetFileText(std::string_view fileName) const override;
};

}  // namespace game
