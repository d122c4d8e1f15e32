#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/assets/Manifest.h"

namespace gamebase {

/// The registry of content bundles: the current manifest (each bundle's name, file and dependencies), the files shipped
/// with the application, the bundles that are open, and those of them that may be unloaded while the game is idle.
///
/// A bundle is known only by its manifest name; its file is named after its hash, and lies either in the shipped
/// folder or in the save folder. Opening a bundle never opens its dependencies: the bundle manager does that.
class ABLoader {
public:
    ABLoader();
    ~ABLoader();
    ABLoader(const ABLoader&) = delete;
    ABLoader& operator=(const ABLoader&) = delete;

    // The manifest

    /// Reads the shipped manifest when that has not been done, and the saved one when none is current.
    void TryInit();
    /// Reads the shipped manifest and learns which files are shipped. False when there is none that can be read.
    bool InitStreamingAssets();
    /// Takes the save folder, and the manifest stored in it under the default name, or none.
    void InitManifest();
    /// Makes the shipped manifest current when none is.
    void TryUseStreamingAssetsManifest();
    /// Makes a manifest current, or none. Bundles opened under an earlier one stay open.
    void SetManifest(std::shared_ptr<const engine::Manifest> assetBundleManifest);
    /// Makes the manifest in a manifest bundle's bytes current. False, with the current one kept, when the bytes hold
    /// no manifest that can be read.
    bool ReloadManifest(sulo::Bytes manifestData);
    /// The manifest in a manifest bundle's bytes; null, with a line in the log, when there is none.
    static std::shared_ptr<const engine::Manifest> ReadManifest(sulo::Bytes manifestData);
    /// The same from a file: a path inside the package is read from the package. Null for an empty path.
    static std::shared_ptr<const engine::Manifest> LoadAssetBundleManifestFromFile(const std::filesystem::path& mffp);
    bool HadInited() const { return manifest != nullptr; }
    /// Null when none is current.
    const std::shared_ptr<const engine::Manifest>& CurrentManifest() const { return manifest; }

    // Queries by bundle name

    /// The current manifest lists it.
    bool IsABExist(std::string_view abName) const;
    /// Its file's name, 32 hexadecimal digits; nothing when it is not listed.
    std::optional<std::string> GetABFileName(std::string_view abName) const;
    /// It is listed, and its file is shipped or lies in the save folder.
    bool IsABFileExist(std::string_view abName) const;
    /// The shipped file when there is one, else the one in the save folder. Nothing when the bundle is not listed, or
    /// not shipped and no save folder is known.
    std::optional<std::filesystem::path> GetABFilePath(std::string_view abName) const;
    /// The listed bundles whose files are on the device neither way, in order of name.
    std::vector<std::string> GetMissingFileABList() const;
    /// Direct and indirect, each after what it needs itself. Nothing when the bundle is not listed.
    std::optional<std::span<const std::string>> GetDependencies(std::string_view abName) const;
    /// Null when it is not open.
    engine::Bundle* TryGetBundle(std::string_view abName) const;
    bool IsHadLoaded(std::string_view abName) const { return TryGetBundle(abName) != nullptr; }
    bool CheckAllDependsLoaded(std::string_view abName) const;
    /// Appends the dependencies that are not open, from the last to the first.
    void GetAllDependsNotLoaded(std::string_view abName, std::vector<std::string>& outList) const;
    /// The name of the asset that a load of one asset takes when it names none: "appgui" for "ui/appgui".
    static std::string_view DefaultAssetName(std::string_view abName);
    /// See ABCacheLevel: "global/…" and "abfixed/global…" are Global, "d_N/…" has level N, the rest 0.
    static std::uint8_t GetCacheLevel(std::string_view abName);
    /// Whether idle unloading leaves it alone: above High, or needed by such a bundle.
    bool IsGlobal(std::string_view abName) const { return abGlobalReference.contains(abName); }

    // Opening and unloading

    /// Opens a bundle at once, without its dependencies; an open one as it is. Null, logged, when it cannot be opened.
    engine::Bundle* Load(std::string_view abName);
    /// Starts opening its file. Nothing when it has no path.
    std::optional<engine::BundleRequest> LoadFromFileAsync(std::string_view abName) const;
    /// Registers a bundle that has been opened, and gives the one to use: when the bundle is open already, that one
    /// stays and `ab` is dropped. Null for a null bundle.
    engine::Bundle* OnBundleLoadFinish(std::string_view abName, std::unique_ptr<engine::Bundle> ab);
    std::size_t GetNeedUnloadedBundlesCount() const { return needUnloadedBundles.size(); }
    /// Unloads open bundles of the idle queue, in the order in which they were opened, up to the limit (0 or less:
    /// all). The assets in use stay. Gives how many were unloaded.
    int UnloadAllLowLevelBundles(int maxUnloadCount);
    /// False, logged, when it was not open.
    bool Unload(std::string_view abName);

private:
    std::map<std::string, std::unique_ptr<engine::Bundle>, std::less<>> loadedBundles;
    std::shared_ptr<const engine::Manifest> manifest;
    std::map<std::string, std::string, std::less<>> abHashDic;
    std::map<std::string, std::vector<std::string>, std::less<>> abDepsDic;
    std::set<std::string, std::less<>> abGlobalReference;
    std::deque<std::string> needUnloadedBundles;
    std::optional<std::filesystem::path> downloadPath;
    std::set<std::string, std::less<>> streamingABFiles;
    std::optional<std::filesystem::path> streamingABPath;
    std::shared_ptr<const engine::Manifest> streamingAssetsManifest;
};

}  // namespace gamebase
