/*
 * Finds assets across the open bundles and loads them, either at once or through a LoadingThread.
 * Each load gets its own AssetLoader, which holds the list of files open at that moment, while the
 * one AssetCache lets separate loads share their assets. A background request is a pair of steps:
 * the work fills a list of assets and the finish hands it on. The thread is polled in every Input
 * phase.
 */
#include "engine/assets/AssetLibrary.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/LoadingThread.h"
#include "engine/assets/Template.h"
#include "engine/scene/World.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Utils.h"

namespace engine {
namespace {

/// False when a component's constructor has failed.
bool BringIn(const SceneTemplate& scene, const Callback<void(Scene*)>& done) {
    try {
        // On success `done` is left to this callback, which receives the new scene; the caller
        // reports null only when false comes back.
        World::Instance().ReplaceScene(scene.Name(), scene.Build(), Unowned([done](Scene& loaded) { done(&loaded); }));
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot build the scene {0}: {1}", scene.Name(), error.what());
        return false;
    }
}

}  // namespace

std::filesystem::path AssetLibrary::BuiltInPath() {
    return sulo::Utils::CurrentDirectory() / "builtin.bundle";
}

AssetLibrary::AssetLibrary(const std::filesystem::path& builtIn)
    : mCache(std::make_unique<AssetCache>()), mThread(std::make_unique<LoadingThread>()) {
    if (!builtIn.empty()) mBuiltIn = Bundle::Open(builtIn);
    World::Instance().On(Phase::Input).Add(Bind(this, [this] { mThread->Poll(); }));
}

AssetLibrary::~AssetLibrary() = default;

void AssetLibrary::LoadScene(std::string_view name, Callback<void(Scene*)> done) {
    const Bundle* bundle = FindBundleWith(AssetKind::Scene, name);
    if (!bundle) {
        throw sulo::Error(sulo::ErrorKind::InvalidArgument, sulo::Format("No open bundle holds the scene {0}", name));
    }

    // The request takes its own share of the file, so the bundle may go away before the work is
    // done.
    LoadAsync(bundle->mFile, bundle->Select(AssetKind::Scene, name), [done = std::move(done)](const Assets& assets) {
        // The list is empty when the scene was damaged, as the loader leaves such assets out. The
        // cast holds because MakeAsset builds a SceneTemplate for every entry of kind Scene.
        if (assets.empty() || !BringIn(static_cast<const SceneTemplate&>(*assets.front()), done)) done(nullptr);
    });
}

std::size_t AssetLibrary::ReleaseUnused() {
    return mCache->Sweep();
}

void AssetLibrary::FinishRequests() {
    mThread->Drain();
}

const Bundle* AssetLibrary::FindBundleWith(AssetKind kind, std::string_view name) const {
    const auto holdsIt = [&](const Bundle* bundle) { return bundle->Contains(kind, name); };
    // Searched from the back, so that of two bundles with the same asset the one opened later
    // wins.
    const auto found = std::find_if(mBundles.rbegin(), mBundles.rend(), holdsIt);
    return found != mBundles.rend() ? *found : nullptr;
}

AssetLoader AssetLibrary::MakeLoader() const {
    std::vector<std::shared_ptr<const BundleFile>> files;
    files.reserve(mBundles.size());
    for (const Bundle* bundle : mBundles) files.push_back(bundle->mFile);
    return {*mCache, std::move(files)};
}

AssetLibrary::Assets AssetLibrary::Load(const BundleFile& file, Bundle::Entries entries) const {
    return MakeLoader().Load(file, entries);
}

void AssetLibrary::LoadAsync(std::shared_ptr<const BundleFile> file, Bundle::Entries entries,
                             std::function<void(Assets)> deliver) {
    // Shared by both steps, since the first has to leave its result where the second can find it.
    const auto assets = std::make_shared<Assets>();
    // The loader is made here, on the calling thread, so the work never reads mBundles itself.
    mThread->Post({
        .work = [assets, file = std::move(file), entries,
                 loader = MakeLoader()]() mutable { *assets = loader.Load(*file, entries); },
        .finish = [assets, deliver = std::move(deliver)] { deliver(std::move(*assets)); },
    });
}

}  // namespace engine
