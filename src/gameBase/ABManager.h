#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameBase/ABLoadType.h"
#include "gameBase/ABLoader.h"
#include "sulo.CoreModule/SizedObjectPool.h"

namespace gamebase {

class ABLoadTask;

/// The one way in which the game loads content bundles. It opens each bundle after its dependencies, one task a
/// bundle, finishes the tasks in its update, and unloads the bundles that were opened one by one once the game has
/// loaded nothing for a while. It lives on the persistent node "_ABManager".
///
/// A load's result never comes inside Load, except for a bundle that the manifest does not list, whose callback hears
/// null at once. Every callback is called exactly once and disposed right after.
class ABManager : public engine::Component {
public:
    /// What a load calls back. It is held by a Ptr, whose end is Dispose.
    class ILoadCallback {
    public:
        /// The asset-load request, which holds what was asked for; null when the load failed or asked for nothing.
        virtual void OnAssetBundleLoad(const engine::AssetRequest* abr) = 0;
        /// Ends the callback, once: right after its call, or unheard when the manager goes first. By default it
        /// deletes it.
        virtual void Dispose() { delete this; }

        struct Disposer {
            void operator()(ILoadCallback* callback) const { callback->Dispose(); }
        };
        using Ptr = std::unique_ptr<ILoadCallback, Disposer>;

    protected:
        virtual ~ILoadCallback() = default;
    };

    /// The caller's handler with the caller's parameter. It names its owner; once that is gone it is not called.
    using Handler = engine::Callback<void(const engine::AssetRequest* abr, const std::any& param)>;

    /// Adapts a handler to ILoadCallback. Idle ones are pooled.
    class LoadCallback final : public ILoadCallback {
    public:
        static Ptr Acquire(Handler func, std::any param = {});

        void Init(Handler func, std::any param);
        void OnAssetBundleLoad(const engine::AssetRequest* abr) override;
        /// Forgets the handler and the parameter and goes back to the pool.
        void Dispose() override;

        LoadCallback() = default;
        ~LoadCallback() override = default;

    private:
        static sulo::SizedObjectPool<LoadCallback>& pool();

        Handler func;
        std::any param;
    };

    /// The idle seconds that follow every frame with tasks.
    static constexpr float kUnloadInterval = 2.0F;

    /// Made on first use, on a new persistent node.
    static ABManager& Instance();
    static bool HadInstance();

    ABManager();
    ~ABManager() override;

    ABLoader& loader() { return mLoader; }
    const ABLoader& loader() const { return mLoader; }

    /// After ABConfigPath::Init: reads the shipped and the saved manifest.
    void TryInitLoader() { mLoader.TryInit(); }
    /// For a game without a download server: the shipped manifest becomes current when none is.
    void TryUseStreamingAssetsManifest() { mLoader.TryUseStreamingAssetsManifest(); }

    /// Loads a bundle after its dependencies, and then what `loadType` names from it. `cb` may be null. A load that
    /// joins a running one of the same bundle still gets what it asked for.
    void Load(std::string_view abName, std::optional<std::string> assetName, ABLoadType loadType,
              ILoadCallback::Ptr cb);
    void Load(std::string_view abName, std::optional<std::string> assetName, ABLoadType loadType, Handler handler,
              std::any param = {});
    void Load(std::string_view abName, ABLoadType loadType, Handler handler, std::any param = {});
    /// Opens a listed bundle at once, without its dependencies. Null when it is not listed or cannot be opened.
    engine::Bundle* Load(std::string_view abName);
    /// The open bundle, when the manifest lists it.
    engine::Bundle* TryGet(std::string_view abName) const;

    /// Adds `cb` to the running task of the bundle, or starts one.
    void PushTask(std::string_view abName, std::optional<std::string> assetName, ABLoadType loadType,
                  ILoadCallback::Ptr cb);
    /// The running task of a bundle that has not yet begun to deliver; the one started last. Null when none runs.
    ABLoadTask* GetLoadingTask(std::string_view abName) const;
    std::size_t LoadingTaskCount() const { return loadingTasks.size(); }

    /// False when it is not listed, or not open (logged).
    bool UnloadAB(std::string_view abName);
    /// Unloads every bundle that idle unloading may take, in the first frame without tasks.
    void UnloadAll() { needUnloadAll = true; }
    /// A full unload is asked for and waits for its frame.
    bool IsUnloadAllPending() const { return needUnloadAll; }
    /// Does so now, and frees what nothing uses any more.
    void UnloadAllAnGC();
    /// The idle seconds before the next unload; kept through the frames with tasks when it is longer than theirs.
    void SetNextUnloadWaitTime(float t) { unloadWait = t; }
    void ResetNeedUnloadUnusedNum() { needUnloadUnusedNum = 0; }
    /// Bundles unloaded since the last release of unused assets.
    int NeedUnloadUnusedNum() const { return needUnloadUnusedNum; }
    float UnloadWait() const { return unloadWait; }

    bool ExistAB(std::string_view abName) const { return mLoader.IsABExist(abName); }
    bool ExistABFile(std::string_view abName) const { return mLoader.IsABFileExist(abName); }
    bool IsABLoaded(std::string_view abName) const { return mLoader.IsHadLoaded(abName); }

    /// Drops the assets that nothing holds any more from the asset cache, and gives freed memory back to the system.
    static void ReleaseUnusedAssets();

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    void UpdateTasks();
    void UnloadStep();

    static inline engine::Ref<ABManager> sInstance;

    ABLoader mLoader;
    std::vector<std::unique_ptr<ABLoadTask>> loadingTasks;
    float unloadWait = kUnloadInterval;
    bool needUnloadAll = false;
    int needUnloadUnusedNum = 0;

    DAVO_FIELDS(ABManager);
};

}  // namespace gamebase
