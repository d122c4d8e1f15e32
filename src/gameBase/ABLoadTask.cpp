/*
 * Carries one bundle load from request to callbacks, spread over frames. After Pick, Start begins
 * to open the file or, for an open bundle with its dependencies in place, the asset loads. Done
 * then runs each frame and moves on through file, dependencies and assets until it delivers and
 * returns true, after which the task can go back with Put. Callers are tied to what they asked for
 * by an index into `wishes`, where entry 0 is the task's own, so entries are added but not removed
 * until Reset.
 */
#include "gameBase/ABLoadTask.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "gameBase/ABLoader.h"

namespace gamebase {

using engine::Log;

ABLoadTask::Pool& ABLoadTask::Pool::Instance() {
    static Pool pool;
    return pool;
}

std::unique_ptr<ABLoadTask> ABLoadTask::Pool::Pick(std::string abName, std::optional<std::string> assetName,
                                                   ABLoadType loadType, ABManager::ILoadCallback::Ptr loadCallback) {
    std::unique_ptr<ABLoadTask> task;
    if (idle.empty()) {
        task = std::make_unique<ABLoadTask>();
    } else {
        task = std::move(idle.back());
        idle.pop_back();
    }
    task->Init(std::move(abName), std::move(assetName), loadType);
    // Comes after Init, whose Reset would drop the callback.
    if (loadCallback) task->AddCallback(std::move(loadCallback));
    return task;
}

void ABLoadTask::Pool::Put(std::unique_ptr<ABLoadTask> obj) {
    if (!obj) return;
    // Done here as well as in Init, so that an idle task holds no callbacks or requests.
    obj->Reset();
    idle.push_back(std::move(obj));
}

ABLoadTask::ABLoadTask() = default;
ABLoadTask::~ABLoadTask() = default;

void ABLoadTask::Init(std::string abName, std::optional<std::string> assetName, ABLoadType loadType) {
    Reset();
    mAbName = std::move(abName);
    mAssetName = std::move(assetName);
    mLoadType = loadType;
    wishes.push_back({mAssetName, mLoadType, std::nullopt});
}

void ABLoadTask::Start(ABLoader& loader) {
    mLoader = &loader;
    mPassedTime = 0;
    const engine::Bundle* open = loader.TryGetBundle(mAbName);
    if (!open) {
        loadABR = loader.LoadFromFileAsync(mAbName);
        // Without a file there is nothing to wait for: the first test delivers.
        if (!loadABR) mHasStartedAssets = true;
        return;
    }
    // An open bundle still waits for dependencies that have been unloaded since it was opened.
    if (!loader.CheckAllDependsLoaded(mAbName)) return;
    StartAssetLoads(open);
    mHasStartedAssets = true;
}

bool ABLoadTask::Done() {
    mPassedTime += engine::Clock::DeltaTime();
    try {
        if (!mHasStartedAssets) {
            if (loadABR && !loadABR->IsDone()) return false;
            // The finished request is held until the dependencies are ready, so this task does not
            // register the bundle with the loader before then.
            if (!AreDependenciesReady()) return false;

            engine::Bundle* ab = nullptr;
            if (loadABR) {
                ab = mLoader->OnBundleLoadFinish(mAbName, loadABR->TakeBundle());
                loadABR.reset();
            } else if (!(ab = mLoader->TryGetBundle(mAbName))) {
                // It was open at the start and has been unloaded since.
                loadABR = mLoader->LoadFromFileAsync(mAbName);
                // Later calls wait for this new request, and the time already passed still counts.
                // With no file the code goes on with a null bundle, which fails any wish for an
                // asset.
                if (loadABR) return false;
            }
            mHasStartedAssets = true;
            if (!StartAssetLoads(ab)) {
                Log::Error("Load [{0}] failed!", mAbName);
                for (Wish& wish : wishes) wish.request.reset();
                InvokeCallbackList(nullptr);
                return true;
            }
        }
        if (!AreAssetsLoaded()) return false;
    } catch (const std::exception& error) {
        Log::Error("Load [{0}] failed!", mAbName);
        Log::Error(error.what());
        // Requests that did start are dropped first, so loadAR() is null during the callbacks,
        // like the result they get.
        for (Wish& wish : wishes) wish.request.reset();
        InvokeCallbackList(nullptr);
        return true;
    }

    if (mPassedTime > kSlowLoad) Log::Error("Load And CallBack Time = [{0}], ab = {1}", mPassedTime, mAbName);
    Deliver();
    return true;
}

void ABLoadTask::AddCallback(ABManager::ILoadCallback::Ptr cb) {
    // Index 0 is the wish that Init put in.
    if (cb) callbackList.push_back({0, std::move(cb)});
}

void ABLoadTask::AddCallback(ABManager::ILoadCallback::Ptr cb, std::optional<std::string> assetName,
                             ABLoadType loadType) {
    if (!cb) return;
    callbackList.push_back({WishFor(assetName, loadType), std::move(cb)});
}

void ABLoadTask::InvokeCallbackList(const engine::AssetRequest* abr) {
    mIsDelivering = true;
    // Callbacks that come in during the delivery go to a task of their own, so the count is fixed here.
    auto waiting = std::exchange(callbackList, {});
    for (Waiting& entry : waiting) {
        auto callback = std::move(entry.callback);
        Log::Guard([&] { callback->OnAssetBundleLoad(abr); });
    }
}

std::optional<engine::AssetRequest> ABLoadTask::StartLoadAsset(const engine::Bundle& ab,
                                                               const std::optional<std::string>& assetName,
                                                               ABLoadType lt) {
    const auto kind = AssetKindOf(lt);
    if (!kind) return std::nullopt;
    if (LoadsAll(lt)) return ab.LoadAllAsync(*kind);
    // A missing name falls back to the bundle's; an empty one is passed on as it is.
    return ab.LoadAsync(*kind, assetName ? std::string_view(*assetName) : ABLoader::DefaultAssetName(ab.Name()));
}

void ABLoadTask::Reset() {
    mAbName.clear();
    mAssetName.reset();
    mLoadType = ABLoadType::None;
    mLoader = nullptr;
    loadABR.reset();
    mHasStartedAssets = false;
    mIsDelivering = false;
    mPassedTime = 0;
    wishes.clear();
    callbackList.clear();
}

// The pointer leads into `wishes`, so it must not be kept across a Reset or an AddCallback, which
// may make the vector grow and move.
const engine::AssetRequest* ABLoadTask::loadAR() const {
    if (wishes.empty() || !wishes.front().request) return nullptr;
    return &*wishes.front().request;
}

// Compares the name as given: for "ui/appgui", a missing name and "appgui" load the same asset but
// make two wishes. The result is an index because that stays right when the vector grows.
std::size_t ABLoadTask::WishFor(const std::optional<std::string>& assetName, ABLoadType loadType) {
    for (std::size_t index = 0; index < wishes.size(); ++index) {
        if (wishes[index].assetName == assetName && wishes[index].loadType == loadType) return index;
    }
    wishes.push_back({assetName, loadType, std::nullopt});
    // Before that point the wish just waits for StartAssetLoads. If the bundle is no longer open,
    // the request stays empty and the callback gets null.
    if (mHasStartedAssets) {
        // The bundle is open already: this asset's load starts now, and the task waits for it too.
        if (const engine::Bundle* ab = mLoader ? mLoader->TryGetBundle(mAbName) : nullptr) {
            wishes.back().request = StartLoadAsset(*ab, assetName, loadType);
        }
    }
    return wishes.size() - 1;
}

bool ABLoadTask::AreDependenciesReady() {
    if (mLoader->CheckAllDependsLoaded(mAbName)) return true;
    // The time runs from Start, so opening the bundle's own file uses up part of the wait.
    if (mPassedTime <= kDependencyWait) return false;

    std::vector<std::string> missing;
    mLoader->GetAllDependsNotLoaded(mAbName, missing);
    std::string text = sulo::Format("load ab[{0}] depends not complete! ignore it!\n", mAbName);
    for (const std::string& name : missing) text += name + "\n";
    Log::Error(text);
    return true;
}

bool ABLoadTask::StartAssetLoads(const engine::Bundle* ab) {
    bool isWhole = true;
    for (Wish& wish : wishes) {
        // A wish for `None` asks for no asset, so it neither starts a load nor counts as a failure
        // when the bundle is missing.
        if (!AssetKindOf(wish.loadType)) continue;
        if (!ab) {
            isWhole = false;
            continue;
        }
        wish.request = StartLoadAsset(*ab, wish.assetName, wish.loadType);
    }
    return isWhole;
}

bool ABLoadTask::AreAssetsLoaded() const {
    // A wish without a request counts as loaded; otherwise a `None` wish or a missing file would
    // hold up the task for good.
    return std::ranges::all_of(wishes, [](const Wish& wish) { return !wish.request || wish.request->IsDone(); });
}

void ABLoadTask::Deliver() {
    mIsDelivering = true;
    auto waiting = std::exchange(callbackList, {});
    for (Waiting& entry : waiting) {
        auto callback = std::move(entry.callback);
        // A copy, so the pointer given to the callback stays valid even if `wishes` grows during
        // the call.
        const auto request = wishes.at(entry.wish).request;
        Log::Guard([&] { callback->OnAssetBundleLoad(request ? &*request : nullptr); });
    }
}

}  // namespace gamebase
