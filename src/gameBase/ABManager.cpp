/*
 * Turns asynchronous loads into tasks in loadingTasks, the dependencies' before the bundle's own,
 * and finishes them in OnUpdate. A load for a bundle whose task is running joins that task through
 * PushTask. Unloading shares the update but runs only in frames without tasks: a full unload that
 * was asked for goes first, else unloadWait counts down to a step that unloads one bundle.
 * needUnloadUnusedNum counts those unloads and decides when unused assets are released as well.
 */
#include "gameBase/ABManager.h"

#include <algorithm>

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "gameBase/ABLoadTask.h"

namespace gamebase {
namespace {

using engine::Log;

/// The idle seconds between two unload steps.
constexpr float kUnloadStepWait = 0.5F;
/// Unloads after which the assets that nothing holds are released.
constexpr int kUnloadsBeforeRelease = 25;
constexpr std::size_t kTaskRoom = 64;
constexpr std::size_t kPooledCallbacks = 16;

}  // namespace

DAVO_COMPONENT(ABManager, engine::Component);

// Ptr ends in Dispose, which returns the object to the pool, so the plain unique_ptr from the pool
// has to let go of it first.
ABManager::ILoadCallback::Ptr ABManager::LoadCallback::Acquire(Handler func, std::any param) {
    std::unique_ptr<LoadCallback> callback = pool().Allocate();
    callback->Init(std::move(func), std::move(param));
    return Ptr(callback.release());
}

void ABManager::LoadCallback::Init(Handler func, std::any param) {
    this->func = std::move(func);
    this->param = std::move(param);
}

void ABManager::LoadCallback::OnAssetBundleLoad(const engine::AssetRequest* abr) {
    func(abr, param);
}

// The handler and the parameter are dropped before pooling, so that an idle object keeps nothing
// of its last caller alive. Nothing here may touch the object after Free.
void ABManager::LoadCallback::Dispose() {
    func = nullptr;
    param.reset();
    pool().Free(std::unique_ptr<LoadCallback>(this));
}

sulo::SizedObjectPool<ABManager::LoadCallback>& ABManager::LoadCallback::pool() {
    static sulo::SizedObjectPool<LoadCallback> idle(kPooledCallbacks);
    return idle;
}

ABManager& ABManager::Instance() {
    if (sInstance) return *sInstance;
    auto& node = engine::World::Instance().PersistentScene().AddRoot("_ABManager");
    auto& manager = node.AddComponent<ABManager>();
    sInstance = &manager;
    return manager;
}

bool ABManager::HadInstance() {
    return static_cast<bool>(sInstance);
}

ABManager::ABManager() {
    loadingTasks.reserve(kTaskRoom);
}

ABManager::~ABManager() {
    // Whatever still waits is disposed unheard: its owners are going as well.
    for (auto& task : loadingTasks) ABLoadTask::Pool::Instance().Put(std::move(task));
}

void ABManager::Load(std::string_view abName, std::optional<std::string> assetName, ABLoadType loadType,
                     ILoadCallback::Ptr cb) {
    const auto dependencies = mLoader.GetDependencies(abName);
    if (!dependencies) {
        Log::Error("load {0} failed!", abName);
        if (cb) Log::Guard([&] { cb->OnAssetBundleLoad(nullptr); });
        return;
    }
    // A callback below may change the manifest, so the names are copied first.
    const std::vector<std::string> needed(dependencies->begin(), dependencies->end());
    // These only open their bundles: no asset, no callback. When z needs x and y, the pushes run
    // x, y, z.
    for (const std::string& dependency : needed) PushTask(dependency, std::nullopt, ABLoadType::None, nullptr);
    PushTask(abName, std::move(assetName), loadType, std::move(cb));
}

void ABManager::Load(std::string_view abName, std::optional<std::string> assetName, ABLoadType loadType,
                     Handler handler, std::any param) {
    Load(abName, std::move(assetName), loadType,
         handler ? LoadCallback::Acquire(std::move(handler), std::move(param)) : nullptr);
}

void ABManager::Load(std::string_view abName, ABLoadType loadType, Handler handler, std::any param) {
    Load(abName, std::nullopt, loadType, std::move(handler), std::move(param));
}

engine::Bundle* ABManager::Load(std::string_view abName) {
    return mLoader.IsABExist(abName) ? mLoader.Load(abName) : nullptr;
}

// An open bundle that a newer manifest no longer lists gives null here, though SetManifest leaves
// it open.
engine::Bundle* ABManager::TryGet(std::string_view abName) const {
    return mLoader.IsABExist(abName) ? mLoader.TryGetBundle(abName) : nullptr;
}

void ABManager::PushTask(std::string_view abName, std::optional<std::string> assetName, ABLoadType loadType,
                         ILoadCallback::Ptr cb) {
    // A task that has begun to deliver is not joined, so a callback that loads its own bundle
    // again gets a fresh task.
    if (ABLoadTask* running = GetLoadingTask(abName)) {
        running->AddCallback(std::move(cb), std::move(assetName), loadType);
        return;
    }
    auto task = ABLoadTask::Pool::Instance().Pick(std::string(abName), std::move(assetName), loadType, std::move(cb));
    task->Start(mLoader);
    loadingTasks.push_back(std::move(task));
}

ABLoadTask* ABManager::GetLoadingTask(std::string_view abName) const {
    for (auto task = loadingTasks.rbegin(); task != loadingTasks.rend(); ++task) {
        if ((*task)->abName() == abName && !(*task)->IsDelivering()) return task->get();
    }
    return nullptr;
}

bool ABManager::UnloadAB(std::string_view abName) {
    return mLoader.IsABExist(abName) && mLoader.Unload(abName);
}

void ABManager::UnloadAllAnGC() {
    needUnloadAll = false;
    mLoader.UnloadAllLowLevelBundles(0);
    // The release below covers these unloads, so the count for UnloadStep starts anew.
    needUnloadUnusedNum = 0;
    ReleaseUnusedAssets();
}

void ABManager::ReleaseUnusedAssets() {
    if (auto* library = engine::AssetLibrary::TryInstance()) library->ReleaseUnused();
    engine::Device::TrimMemory();
}

void ABManager::OnCreated() {
    // Instance may have stored this very object already, so only another one counts as a
    // duplicate. The duplicate leaves before it takes sInstance or listens for low memory.
    if (sInstance && sInstance.Get() != this) {
        Log::Error("ABManager is Singleton!");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
    if (auto* device = engine::Device::TryInstance()) {
        device->OnLowMemory().Add(Bind(this, [this] {
            ReleaseUnusedAssets();
            needUnloadUnusedNum = 0;
        }));
    }
}

void ABManager::OnUpdate() {
    if (!loadingTasks.empty()) {
        UpdateTasks();
        // Busy frames raise the wait to at least 2 seconds and do not count it down: 0.5 becomes
        // 2, while 10 from SetNextUnloadWaitTime stays 10.
        unloadWait = std::max(kUnloadInterval, unloadWait);
        return;
    }
    if (needUnloadAll) return UnloadAllAnGC();
    // The frame that brings the wait to 0 or below still returns; the step follows in the next
    // idle one.
    if (unloadWait > 0) {
        unloadWait -= engine::Clock::DeltaTime();
        return;
    }
    UnloadStep();
}

void ABManager::OnDestroyed() {
    // A duplicate that destroys itself must not clear the reference to the first manager.
    if (sInstance.Get() == this) sInstance = nullptr;
}

void ABManager::UpdateTasks() {
    // By index: a callback may start loads, which are appended and tested from the next frame on.
    for (std::size_t index = loadingTasks.size(); index-- > 0;) {
        // Walking back to front keeps the index right: erasing shifts only entries already tested,
        // and an append leaves this slot where it is.
        if (!loadingTasks[index]->Done()) continue;
        auto done = std::move(loadingTasks[index]);
        loadingTasks.erase(loadingTasks.begin() + static_cast<std::ptrdiff_t>(index));
        ABLoadTask::Pool::Instance().Put(std::move(done));
    }
}

void ABManager::UnloadStep() {
    if (mLoader.GetNeedUnloadedBundlesCount() > 0) {
        needUnloadUnusedNum += mLoader.UnloadAllLowLevelBundles(1);
        // The count must exceed 25, so the release comes with the 26th unload since the last one.
        if (needUnloadUnusedNum > kUnloadsBeforeRelease) {
            ReleaseUnusedAssets();
            needUnloadUnusedNum = 0;
        }
    }
    unloadWait = kUnloadStepWait;
}

}  // namespace gamebase
