#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameBase/ABManager.h"
#include "gameBase/ABObjectCacheNode.h"
#include "gameBase/ABObjectCacheSetting.h"
#include "sulo.CoreModule/SizedObjectPool.h"

namespace gamebase {

/// Hands out instances of the templates in content bundles (units, avatars, loot, effects) and takes them back for
/// reuse. Each bundle, once loaded, has one cache node with all its templates and its idle instances; the cache rules
/// say how many it keeps and which clean-ups it survives. It lives on the persistent node "_ABObjectPool".
///
/// An instance that is given back is hidden and every Ref to it reads null, as after its destruction.
class ABObjectPool : public engine::Component {
public:
    /// What a request of an instance calls back, once.
    class ILoadObjectCallback {
    public:
        virtual ~ILoadObjectCallback() = default;
        /// The instance, or null when none could be made. The instance is the caller's from then on.
        virtual void Invoke(engine::Node* go) = 0;
        /// False once whoever asked has gone; an instance made for it then goes back to the pool.
        virtual bool IsWanted() const { return true; }
    };

    /// The caller's handler with the caller's parameter. It names its owner.
    using ObjectHandler = engine::Callback<void(engine::Node* go, const std::any& handlerParam)>;

    /// Adapts a handler to ILoadObjectCallback.
    class LoadObjectCallback final : public ILoadObjectCallback {
    public:
        LoadObjectCallback(ObjectHandler handler, std::any handlerParam)
            : handler(std::move(handler)), handlerParam(std::move(handlerParam)) {}

        void Invoke(engine::Node* go) override { handler(go, handlerParam); }
        bool IsWanted() const override { return static_cast<bool>(handler); }

    private:
        ObjectHandler handler;
        std::any handlerParam;
    };

    /// Waits for a bundle's templates on behalf of a request, then makes the node and the instance. Idle ones are
    /// pooled.
    class LoadAssetBundleCallback final : public ABManager::ILoadCallback {
    public:
        static ABManager::ILoadCallback::Ptr Acquire(std::string ab_name, std::string prefab_name,
                                                     std::unique_ptr<ILoadObjectCallback> objectCallback);

        void Init(std::string ab_name, std::string prefab_name, std::unique_ptr<ILoadObjectCallback> objectCallback);
        void OnAssetBundleLoad(const engine::AssetRequest* abr) override;
        /// Forgets its request and goes back to the pool.
        void Dispose() override;

        LoadAssetBundleCallback() = default;
        ~LoadAssetBundleCallback() override = default;

    private:
        static sulo::SizedObjectPool<LoadAssetBundleCallback>& pool();

        std::string ab_name;
        std::string prefab_name;
        std::unique_ptr<ILoadObjectCallback> objectCallback;
    };

    using RetainedMatch = std::function<bool(const ABObjectCacheNode& node)>;

    /// Made on first use, on a new persistent node.
    static ABObjectPool& Instance();
    static bool HadInstance();

    ABObjectPool();
    ~ABObjectPool() override;

    /// Hands an instance to `locb`: before it returns when the bundle's node exists, else once the bundle has loaded.
    void Load(std::string_view abName, std::string_view prefabName, std::unique_ptr<ILoadObjectCallback> locb);
    void Load(std::string_view abName, std::string_view prefabName, ObjectHandler handler, std::any userdata = {});
    /// With the last element of the bundle's name as the instance's name: 1001 for items/1001.
    void Load(std::string_view abName, ObjectHandler handler, std::any userdata = {});

    /// True when the instance went back into its node.
    bool TryRecycle(engine::Node* go);
    /// Gives an instance back, or else destroys it.
    void TryRecycleOrDestory(engine::Node* go);

    /// Removes every node of this priority or below, with its idle instances, trims the others to their rule's size,
    /// and frees the assets that nothing holds.
    void OptimizeCache(ABObjectCacheRule::Priority priority);
    void DefaultCleanCache() { OptimizeCache(ABObjectCacheRule::Priority::Low); }
    /// Trims the nodes for which `retainedMatch` is true and removes the others; with no match, all.
    void CleanCache(const RetainedMatch& retainedMatch = {});

    /// Null, logged, when the bundle has a node already.
    ABObjectCacheNode* AddCacheNode(std::string_view abName, std::vector<std::shared_ptr<engine::Template>> prefabs);
    ABObjectCacheNode* GetCacheNode(std::string_view abName) const;
    std::size_t CacheNodeCount() const { return cacheNodes.size(); }

    void InitCacheRoot();
    ABObjectCacheSetting& cacheSetting() { return mCacheSetting; }
    /// The hidden node under which the cache nodes lie.
    engine::Node* CacheRoot() const { return mCacheRoot.Get(); }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static inline engine::Ref<ABObjectPool> sInstance;

    std::map<std::string, engine::Ref<ABObjectCacheNode>, std::less<>> cacheNodes;
    ABObjectCacheSetting mCacheSetting;
    engine::Ref<engine::Node> mCacheRoot;

    DAVO_FIELDS(ABObjectPool);
};

}  // namespace gamebase
