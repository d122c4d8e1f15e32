/*
 * Loads entries together with everything they refer to. Load looks first among what this loader
 * already has, then in the shared cache, and only then has Make build the asset; the factory calls
 * back into Resolve for each reference, which leads to Load again. mChain holds the entries under
 * construction, to stop circles and overlong chains. Failures are logged and become null assets,
 * and only results without gaps enter the cache.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>

#include "engine/assets/AssetFactory.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using Entry = BundleFile::Entry;

/// Making an asset and releasing it both recurse along its references.
constexpr int kLongestChain = 16;

}  // namespace

LoadedAsset AssetCache::Find(const BundleFile& file, const Entry& entry) {
    const std::lock_guard lock(mMutex);
    const auto found = mKnown.find(std::tuple(file.Checksum(), entry.kind, entry.name));
    if (found == mKnown.end()) return {};
    // The asset is null here if it has been released since, even though isWhole is true, so
    // callers must test the pointer.
    return {found->second.asset.lock(), found->second.height, true};
}

LoadedAsset AssetCache::Add(const BundleFile& file, const Entry& entry, LoadedAsset loaded) {
    const std::lock_guard lock(mMutex);
    // Sweeping only after the record has doubled keeps the cost per addition low. If 100 were left
    // by the last sweep, the next comes once more than 200 are recorded.
    if (mKnown.size() > 2 * mSizeAfterSweep) SweepLocked();

    Known& known = mKnown[Key(file.Checksum(), entry.kind, entry.name)];
    // The lock is not held while an asset is made, so two threads can make the same one. The first
    // to be added stays, and the second caller drops its own.
    if (auto earlier = known.asset.lock()) return {std::move(earlier), known.height, true};
    known = {loaded.asset, loaded.height};
    return loaded;
}

std::size_t AssetCache::Sweep() {
    const std::lock_guard lock(mMutex);
    return SweepLocked();
}

// The caller must hold mMutex, which cannot be locked twice by one thread; Add therefore calls
// this and not Sweep.
std::size_t AssetCache::SweepLocked() {
    const std::size_t swept = std::erase_if(mKnown, [](const auto& known) { return known.second.asset.expired(); });
    mSizeAfterSweep = mKnown.size();
    return swept;
}

std::vector<std::shared_ptr<Asset>> AssetLoader::Load(const BundleFile& file, std::span<const Entry> entries) {
    std::vector<std::shared_ptr<Asset>> assets;
    for (const Entry& entry : entries) {
        // Failed entries are skipped, so positions in the result need not match those in
        // `entries`.
        if (const auto& asset = Load(file, entry).asset) assets.push_back(asset);
    }
    return assets;
}

const LoadedAsset& AssetLoader::Load(const BundleFile& file, const Entry& entry) {
    // Failures are remembered too, so a damaged asset is tried and logged once per loader.
    if (const auto found = mLoaded.find(&entry); found != mLoaded.end()) return found->second;

    LoadedAsset loaded = mCache.Find(file, entry);
    if (!loaded.asset) {
        mChain.push_back(&entry);
        loaded = Make(file, entry);
        // Always reached after a failed build as well, because Make turns standard exceptions into
        // an empty result.
        mChain.pop_back();
        // One with a gap is not shared, so that a later load can do better.
        if (loaded.isWhole) loaded = mCache.Add(file, entry, std::move(loaded));
    }
    return mLoaded[&entry] = std::move(loaded);
}

LoadedAsset AssetLoader::Make(const BundleFile& file, const Entry& entry) {
    LoadedAsset made{.isWhole = true};
    try {
        made.asset = MakeAsset(entry, [&](const AssetReference& reference) {
            const LoadedAsset part = Resolve(file, entry, reference);
            // An asset without references has height 0, a sprite with its texture 1, and a
            // controller that shows this sprite 2.
            made.height = std::max(made.height, part.height + 1);
            made.isWhole &= part.isWhole;
            return part.asset;
        });
        return made;
    } catch (const std::exception& error) {
        Log::Error("Cannot load the {0} {1}:{2}: {3}", entry.kind, file.Name(), entry.name, error.what());
        return {};
    }
}

LoadedAsset AssetLoader::Resolve(const BundleFile& file, const Entry& user, const AssetReference& reference) {
    const std::string_view bundle = reference.bundle.empty() ? file.Name() : reference.bundle;
    const auto lack = [&](std::string_view cause) {
        // Once only: all the sprites of a bundle may lack the same texture.
        const std::string lacked = sulo::Format("{0} {1}:{2}", reference.kind, bundle, reference.name);
        if (mReported.insert(lacked).second) {
            Log::Error("The {0} {1}:{2} lacks the {3}: {4}", user.kind, file.Name(), user.name, lacked, cause);
        }
        return LoadedAsset();
    };

    // Its own file is taken directly, so a bundle's references stay within it even if another of
    // the same name was opened later.
    const BundleFile* source = bundle == file.Name() ? &file : FindFile(bundle);
    if (!source) return lack("that bundle is not open");
    const Entry* entry = source->Find(reference.kind, reference.name);
    if (!entry) return lack("there is no such asset");
    // The chain includes the user itself, so a reference to itself is caught as well.
    if (std::ranges::count(mChain, entry) > 0) return lack("their references go round in a circle");
    if (mChain.size() >= kLongestChain) return lack("the references go too deep");

    const LoadedAsset& loaded = Load(*source, *entry);
    // The chain alone is not enough: an asset that was loaded before brings references not walked
    // this time. A part of height 15 is accepted and gives its user 16, which is then refused as a
    // part of anything else.
    return loaded.height < kLongestChain ? loaded : lack("the references go too deep");
}

const BundleFile* AssetLoader::FindFile(std::string_view name) const {
    const auto found =
        std::find_if(mFiles.rbegin(), mFiles.rend(), [&](const auto& file) { return file->Name() == name; });
    return found != mFiles.rend() ? found->get() : nullptr;
}

}  // namespace engine
