#pragma once

#include <map>
#include <mutex>
#include <set>
#include <tuple>

#include "engine/assets/AssetReference.h"
#include "engine/assets/BundleFile.h"

namespace engine {

struct LoadedAsset {
    std::shared_ptr<Asset> asset;
    /// The length of its longest chain of references.
    int height = 0;
    /// False when something that it refers to, however indirectly, could not be had.
    bool isWhole = false;
};

/// Knows the assets that are in use, without keeping them. It goes by a bundle's content, so that what has outlived a
/// bundle is found again when that bundle is opened anew. Safe on any thread.
class AssetCache {
public:
    LoadedAsset Find(const BundleFile& file, const BundleFile::Entry& entry);
    /// Gives back the one to use, which is another when another thread was quicker.
    LoadedAsset Add(const BundleFile& file, const BundleFile::Entry& entry, LoadedAsset loaded);
    /// Forgets the assets that nobody holds any more, whose memory the record keeps. Gives how many.
    std::size_t Sweep();

private:
    using Key = std::tuple<std::string, AssetKind, std::string>;

    struct Known {
        std::weak_ptr<Asset> asset;
        int height = 0;
    };

    std::size_t SweepLocked();

    std::mutex mMutex;
    std::map<Key, Known, std::less<>> mKnown;
    std::size_t mSizeAfterSweep = 0;
};

/// One load, with all that it refers to, from the bundles that were open when it was asked for. It works on any thread.
class AssetLoader {
public:
    /// Of bundles with one name the last counts.
    AssetLoader(AssetCache& cache, std::vector<std::shared_ptr<const BundleFile>> files)
        : mCache(cache), mFiles(std::move(files)) {}

    /// Logs whatever goes wrong. An asset that is damaged is left out; one that lacks another has a null field.
    std::vector<std::shared_ptr<Asset>> Load(const BundleFile& file, std::span<const BundleFile::Entry> entries);

private:
    const LoadedAsset& Load(const BundleFile& file, const BundleFile::Entry& entry);
    LoadedAsset Make(const BundleFile& file, const BundleFile::Entry& entry);
    LoadedAsset Resolve(const BundleFile& file, const BundleFile::Entry& user, const AssetReference& reference);
    const BundleFile* FindFile(std::string_view name) const;

    AssetCache& mCache;
    std::vector<std::shared_ptr<const BundleFile>> mFiles;
    std::map<const BundleFile::Entry*, LoadedAsset> mLoaded;
    /// Those being made, each for the one before it.
    std::vector<const BundleFile::Entry*> mChain;
    std::set<std::string> mReported;
};

}  // namespace engine
