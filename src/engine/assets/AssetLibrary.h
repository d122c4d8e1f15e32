#pragma once

#include "engine/assets/Bundle.h"
#include "engine/base/Callback.h"
#include "engine/base/Service.h"

namespace engine {

class AssetCache;
class AssetLoader;
class LoadingThread;
class Scene;

/// What lies across the open bundles: the built-in resources, look-ups by name alone, and loading in the background.
class AssetLibrary : public Service<AssetLibrary> {
public:
    /// The name that the packer gives the bundle of built-in resources.
    static constexpr std::string_view kBuiltInName = "builtin";
    /// Where that bundle is shipped: beside the program.
    static std::filesystem::path BuiltInPath();

    /// Without a path there are no built-in resources. Raises an Error when they cannot be opened.
    explicit AssetLibrary(const std::filesystem::path& builtIn = {});
    ~AssetLibrary() override;

    /// Null when there is no such resource.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> BuiltIn(std::string_view name) const {
        return mBuiltIn ? mBuiltIn->Load<T>(name) : nullptr;
    }

    /// From the bundle opened last that holds it, the built-in one included: Find<Shader>("gray").
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Find(std::string_view name) const {
        const Bundle* bundle = FindBundleWith(T::kKind, name);
        return bundle ? bundle->Load<T>(name) : nullptr;
    }

    /// Loads a scene of an open bundle in the background, and then puts it in place of the current one. Bundles may be
    /// unloaded in the meantime. Raises an Error when none holds it. For a scene that proves damaged the current one
    /// stays, and `done` is called with null.
    void LoadScene(std::string_view name, Callback<void(Scene*)> done = {});

    /// Forgets the assets that nothing holds any more, so that the memory of those made in one piece with their
    /// record is freed. Gives how many.
    std::size_t ReleaseUnused();

    /// Blocks until every request is done: for a stepped clock, on which a load should take no time.
    void FinishRequests();

private:
    friend class Bundle;

    using Assets = std::vector<std::shared_ptr<Asset>>;

    const Bundle* FindBundleWith(AssetKind kind, std::string_view name) const;
    AssetLoader MakeLoader() const;
    Assets Load(const BundleFile& file, Bundle::Entries entries) const;
    void LoadAsync(std::shared_ptr<const BundleFile> file, Bundle::Entries entries,
                   std::function<void(Assets)> deliver);

    /// In the order in which they were opened.
    std::vector<const Bundle*> mBundles;
    std::unique_ptr<Bundle> mBuiltIn;
    std::unique_ptr<AssetCache> mCache;
    /// Last, so that it stops while the cache still stands.
    std::unique_ptr<LoadingThread> mThread;
};

}  // namespace engine
