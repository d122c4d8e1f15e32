#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Bundle.h"
#include "gameBase/ABLoadType.h"
#include "gameBase/ABManager.h"

namespace gamebase {

class ABLoader;

/// One bundle being opened, and the assets that its callers asked of it. It waits for the bundle's dependencies, up
/// to a limit, and then delivers to each caller what that caller asked for; callers that asked alike share one
/// request. Tasks come from a pool.
class ABLoadTask {
public:
    /// Idle tasks, without a limit.
    class Pool {
    public:
        static Pool& Instance();

        /// An idle or new task, set up, with `loadCallback` when it is not null.
        std::unique_ptr<ABLoadTask> Pick(std::string abName, std::optional<std::string> assetName, ABLoadType loadType,
                                         ABManager::ILoadCallback::Ptr loadCallback);
        void Put(std::unique_ptr<ABLoadTask> obj);
        std::size_t IdleCount() const { return idle.size(); }

    private:
        std::vector<std::unique_ptr<ABLoadTask>> idle;
    };

    /// How long a bundle waits for its dependencies before it goes on without them.
    static constexpr float kDependencyWait = 20;
    /// A task that takes longer is logged.
    static constexpr float kSlowLoad = 30;

    ABLoadTask();
    ~ABLoadTask();
    ABLoadTask(const ABLoadTask&) = delete;
    ABLoadTask& operator=(const ABLoadTask&) = delete;

    void Init(std::string abName, std::optional<std::string> assetName, ABLoadType loadType);
    void Start(ABLoader& loader);
    /// Called once a frame: true once every callback has had its result.
    bool Done();
    /// A callback that gets what the task itself asks for.
    void AddCallback(ABManager::ILoadCallback::Ptr cb);
    /// A callback that gets what it asks for itself.
    void AddCallback(ABManager::ILoadCallback::Ptr cb, std::optional<std::string> assetName, ABLoadType loadType);
    /// Hands the same result to every callback, in the order in which they were added, and disposes each after its
    /// call. One that throws is logged, and the others still hear.
    void InvokeCallbackList(const engine::AssetRequest* abr);
    /// Nothing for `None` and values outside ABLoadType.
    static std::optional<engine::AssetRequest> StartLoadAsset(const engine::Bundle& ab,
                                                              const std::optional<std::string>& assetName,
                                                              ABLoadType lt);
    void Reset();

    const std::string& abName() const { return mAbName; }
    const std::optional<std::string>& assetName() const { return mAssetName; }
    ABLoadType loadType() const { return mLoadType; }
    /// The request of the task's own asset: null before the bundle is open, and for `None`.
    const engine::AssetRequest* loadAR() const;
    float passedTime() const { return mPassedTime; }
    /// From the start of the delivery on, the task takes no more callbacks.
    bool IsDelivering() const { return mIsDelivering; }

private:
    /// What one or more callers asked of the bundle.
    struct Wish {
        std::optional<std::string> assetName;
        ABLoadType loadType = ABLoadType::None;
        std::optional<engine::AssetRequest> request;
    };

    struct Waiting {
        std::size_t wish = 0;
        ABManager::ILoadCallback::Ptr callback;
    };

    std::size_t WishFor(const std::optional<std::string>& assetName, ABLoadType loadType);
    /// False while a dependency is missing and the wait is not over.
    bool AreDependenciesReady();
    /// False when an asset load that was wanted cannot start.
    bool StartAssetLoads(const engine::Bundle* ab);
    bool AreAssetsLoaded() const;
    void Deliver();

    std::string mAbName;
    std::optional<std::string> mAssetName;
    ABLoadType mLoadType = ABLoadType::None;
    ABLoader* mLoader = nullptr;
    std::optional<engine::BundleRequest> loadABR;
    bool mHasStartedAssets = false;
    bool mIsDelivering = false;
    float mPassedTime = 0;
    std::vector<Wish> wishes;
    std::vector<Waiting> callbackList;
};

}  // namespace gamebase
