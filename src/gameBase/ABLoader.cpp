/*
 * Finds the file behind a bundle name and keeps the bundles that are open. TryInit reads the
 * shipped and the saved manifest, and SetManifest turns the one in use into the tables of file
 * names and dependencies on which the lookups rest. A file name is the bundle's hash, sought first
 * among the shipped files and then in the download folder. Load opens at once, while
 * LoadFromFileAsync gives a request whose bundle the caller hands over later; both ways end in
 * OnBundleLoadFinish, which stores the bundle and, unless it is global, queues it for
 * UnloadAllLowLevelBundles.
 */
#include "gameBase/ABLoader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "gameBase/ABCacheLevel.h"
#include "gameBase/ABConfigPath.h"

namespace gamebase {
namespace {

using engine::Log;

std::string_view Trim(std::string_view text) {
    // isspace is undefined for negative values, which a plain char can hold.
    const auto isSpace = [](char unit) { return std::isspace(static_cast<unsigned char>(unit)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

ABLoader::ABLoader() = default;
ABLoader::~ABLoader() = default;

// Can be called again: a part that is still missing is tried anew, and one that is there is left
// alone.
void ABLoader::TryInit() {
    if (streamingABFiles.empty()) InitStreamingAssets();
    if (!manifest) InitManifest();
}

bool ABLoader::InitStreamingAssets() {
    const auto path = ABConfigPath::GetStreamingManifestPath();
    // A file inside the package cannot be tested for from outside; opening it tells.
    const bool isPackaged = engine::Device::Instance().GetPlatform() == engine::Platform::Android;
    if (!isPackaged && !std::filesystem::is_regular_file(path)) return false;

    auto shipped = LoadAssetBundleManifestFromFile(path);
    if (!shipped) return false;

    // Nothing is changed until the manifest has been read, so a failed call keeps the earlier
    // shipped files.
    streamingABPath = ABConfigPath::GetStreamingABFileDirectory();
    streamingABFiles.clear();
    for (const auto& entry : shipped->Bundles()) streamingABFiles.insert(entry.hash);
    streamingAssetsManifest = std::move(shipped);
    return true;
}

void ABLoader::InitManifest() {
    downloadPath = ABConfigPath::SaveDir();
    const auto path = ABConfigPath::GetDefaultSaveManifestFilePath();
    // Without a readable saved manifest this empties the tables; TryUseStreamingAssetsManifest can
    // then fill them from the shipped one.
    SetManifest(std::filesystem::is_regular_file(path) ? LoadAssetBundleManifestFromFile(path) : nullptr);
}

void ABLoader::TryUseStreamingAssetsManifest() {
    if (!manifest && streamingAssetsManifest) SetManifest(streamingAssetsManifest);
}

// Rebuilds the tables from nothing, so a null manifest leaves them empty. Bundles that are open
// stay open, but spans from GetDependencies end here.
void ABLoader::SetManifest(std::shared_ptr<const engine::Manifest> assetBundleManifest) {
    manifest = std::move(assetBundleManifest);
    abHashDic.clear();
    abDepsDic.clear();
    abGlobalReference.clear();
    if (!manifest) return;

    for (const auto& entry : manifest->Bundles()) {
        abHashDic.emplace(entry.name, entry.hash);
        auto dependencies = manifest->AllDependencies(entry.name);
        if (GetCacheLevel(entry.name) > ABCacheLevel::High) {
            abGlobalReference.insert(entry.name);
            // What a bundle above the High level depends on goes into the same set as the bundle.
            // The names are copied here, before the list is moved into abDepsDic below.
            abGlobalReference.insert(dependencies.begin(), dependencies.end());
        }
        abDepsDic.emplace(entry.name, std::move(dependencies));
    }
}

// The new data is read before SetManifest runs, so the manifest in use survives data that cannot
// be read.
bool ABLoader::ReloadManifest(sulo::Bytes manifestData) {
    auto read = ReadManifest(std::move(manifestData));
    if (!read) return false;
    SetManifest(std::move(read));
    return true;
}

std::shared_ptr<const engine::Manifest> ABLoader::ReadManifest(sulo::Bytes manifestData) {
    try {
        const auto bundle = engine::Bundle::Open(std::move(manifestData));
        auto read = bundle->Load<engine::Manifest>(engine::Manifest::kName);
        if (!read) Log::Info("The manifest bundle {0} holds no manifest", bundle->Name());
        return read;
    } catch (const std::exception& error) {
        Log::Info("Cannot read a manifest: {0}", error.what());
        return nullptr;
    }
}

std::shared_ptr<const engine::Manifest> ABLoader::LoadAssetBundleManifestFromFile(const std::filesystem::path& mffp) {
    if (mffp.empty()) return nullptr;
    try {
        const auto bundle = engine::Bundle::Open(engine::Device::OpenablePath(mffp));
        auto read = bundle->Load<engine::Manifest>(engine::Manifest::kName);
        if (!read) Log::Info("{0} holds no manifest", mffp.string());
        return read;
    } catch (const std::exception& error) {
        Log::Info("Cannot read the manifest {0}: {1}", mffp.string(), error.what());
        return nullptr;
    }
}

bool ABLoader::IsABExist(std::string_view abName) const {
    return abHashDic.contains(abName);
}

std::optional<std::string> ABLoader::GetABFileName(std::string_view abName) const {
    const auto found = abHashDic.find(abName);
    if (found == abHashDic.end()) return std::nullopt;
    return found->second;
}

bool ABLoader::IsABFileExist(std::string_view abName) const {
    const auto fileName = GetABFileName(abName);
    if (!fileName) return false;
    // The shipped list answers without a look at the disk, which matters where the files lie
    // inside a package.
    if (streamingABFiles.contains(*fileName)) return true;
    return downloadPath && std::filesystem::is_regular_file(*downloadPath / *fileName);
}

std::optional<std::filesystem::path> ABLoader::GetABFilePath(std::string_view abName) const {
    const auto fileName = GetABFileName(abName);
    if (!fileName) return std::nullopt;
    if (streamingABPath && streamingABFiles.contains(*fileName)) return *streamingABPath / *fileName;
    // The file itself is not tested for: a path is no proof of a download, and opening it may
    // fail. IsABFileExist makes that test.
    if (downloadPath) return *downloadPath / *fileName;
    return std::nullopt;
}

std::vector<std::string> ABLoader::GetMissingFileABList() const {
    std::vector<std::string> missing;
    // The table is ordered by name already.
    for (const auto& [name, fileName] : abHashDic) {
        if (!IsABFileExist(name)) missing.push_back(name);
    }
    return missing;
}

// Gives nothing for a bundle that the manifest does not know, and an empty span for one without
// dependencies.
std::optional<std::span<const std::string>> ABLoader::GetDependencies(std::string_view abName) const {
    const auto found = abDepsDic.find(abName);
    if (found == abDepsDic.end()) return std::nullopt;
    return std::span<const std::string>(found->second);
}

engine::Bundle* ABLoader::TryGetBundle(std::string_view abName) const {
    const auto found = loadedBundles.find(abName);
    return found != loadedBundles.end() ? found->second.get() : nullptr;
}

bool ABLoader::CheckAllDependsLoaded(std::string_view abName) const {
    const auto dependencies = GetDependencies(abName);
    // A bundle that the manifest does not know has nothing to wait for.
    if (!dependencies) return true;
    return std::ranges::all_of(*dependencies, [&](const std::string& name) { return IsHadLoaded(name); });
}

void ABLoader::GetAllDependsNotLoaded(std::string_view abName, std::vector<std::string>& outList) const {
    const auto dependencies = GetDependencies(abName);
    if (!dependencies) return;
    // Runs backwards through the manifest's list and appends, so names already in outList stay.
    for (auto name = dependencies->rbegin(); name != dependencies->rend(); ++name) {
        if (!IsHadLoaded(*name)) outList.push_back(*name);
    }
}

std::string_view ABLoader::DefaultAssetName(std::string_view abName) {
    if (const auto slash = abName.rfind('/'); slash != abName.npos) abName.remove_prefix(slash + 1);
    // Cuts at the last dot, so "ui/a.b.c" gives "a.b"; a dot in front belongs to the name, and
    // ".a" stays whole.
    if (const auto dot = abName.rfind('.'); dot != abName.npos && dot > 0) abName = abName.substr(0, dot);
    return abName;
}

std::uint8_t ABLoader::GetCacheLevel(std::string_view abName) {
    if (abName.starts_with("global/") || abName.starts_with("abfixed/global")) return ABCacheLevel::Global;

    constexpr std::string_view kLevelPrefix = "d_";
    if (!abName.starts_with(kLevelPrefix)) return ABCacheLevel::None;
    const auto slash = abName.find('/');
    if (slash == abName.npos) return ABCacheLevel::None;

    // For "d_3/ui" this is "3". The prefix has no slash, so the slash stands at 2 or later and the
    // length cannot wrap below zero.
    std::string_view digits = Trim(abName.substr(kLevelPrefix.size(), slash - kLevelPrefix.size()));
    // from_chars does not take a plus sign.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    int level = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The whole text must be a number: "d_3a/ui" stops at the letter and gives None. So does
    // "d_300/ui" by the next test, since 300 does not fit a byte.
    if (fault != std::errc() || end != digits.data() + digits.size() || digits.empty()) return ABCacheLevel::None;
    if (level < 0 || level > UINT8_MAX) return ABCacheLevel::None;
    return static_cast<std::uint8_t>(level);
}

// Opens this one bundle and none of its dependencies; those are left to the caller.
engine::Bundle* ABLoader::Load(std::string_view abName) {
    if (engine::Bundle* open = TryGetBundle(abName)) return open;
    const auto path = GetABFilePath(abName);
    if (!path) {
        Log::Error("The bundle {0} has no file", abName);
        return nullptr;
    }
    try {
        return OnBundleLoadFinish(abName, engine::Bundle::Open(engine::Device::OpenablePath(*path)));
    } catch (const std::exception& error) {
        Log::Error("Cannot open the bundle {0}: {1}", abName, error.what());
        return nullptr;
    }
}

std::optional<engine::BundleRequest> ABLoader::LoadFromFileAsync(std::string_view abName) const {
    const auto path = GetABFilePath(abName);
    if (!path) return std::nullopt;
    return engine::Bundle::OpenAsync(engine::Device::OpenablePath(*path));
}

engine::Bundle* ABLoader::OnBundleLoadFinish(std::string_view abName, std::unique_ptr<engine::Bundle> ab) {
    if (!ab) return nullptr;
    // Load may have opened the bundle while a request for it was running. The first one stays,
    // since callers may hold pointers to it, and `ab` is closed.
    if (engine::Bundle* open = TryGetBundle(abName)) return open;
    if (ab->Name() != abName) {
        // Its assets would be looked for under the wrong name by every bundle that needs it.
        Log::Error("The file of the bundle {0} holds the bundle {1}", abName, ab->Name());
        return nullptr;
    }

    engine::Bundle* opened = ab.get();
    loadedBundles.emplace(std::string(abName), std::move(ab));
    if (!IsGlobal(abName)) needUnloadedBundles.emplace_back(abName);
    return opened;
}

int ABLoader::UnloadAllLowLevelBundles(int maxUnloadCount) {
    // Fixed before the loop, because loadedBundles shrinks in it; zero or less means no limit.
    const auto limit = maxUnloadCount > 0 ? static_cast<std::size_t>(maxUnloadCount) : loadedBundles.size();
    std::size_t unloaded = 0;
    while (unloaded < limit && !needUnloadedBundles.empty()) {
        const std::string name = std::move(needUnloadedBundles.front());
        needUnloadedBundles.pop_front();
        const auto found = loadedBundles.find(name);
        // Unload leaves its name in the queue, so a name can be stale; it is dropped and not
        // counted. With a, b and c queued, b unloaded and a limit of 2, a and c go and the result
        // is 2.
        if (found == loadedBundles.end()) continue;
        loadedBundles.erase(found);
        ++unloaded;
    }
    return static_cast<int>(unloaded);
}

// Closes a global bundle too, which the queue does not hold. Pointers from TryGetBundle to this
// bundle end here.
bool ABLoader::Unload(std::string_view abName) {
    const auto found = loadedBundles.find(abName);
    if (found == loadedBundles.end()) {
        Log::Error("Unload {0} failed!", abName);
        return false;
    }
    loadedBundles.erase(found);
    return true;
}

}  // namespace gamebase
