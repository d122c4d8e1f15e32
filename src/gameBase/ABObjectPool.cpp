/*
 * Lends out instances by bundle and prefab name and takes them back. Load serves at once from the
 * bundle's cache node when there is one; otherwise ABManager loads the bundle's templates, and
 * LoadAssetBundleCallback makes the node and picks from it. cacheNodes maps bundle names to these
 * nodes, which hang under a hidden root. TryRecycle finds the way back through the ABObject on an
 * instance, and OptimizeCache removes or trims whole nodes.
 */
#include "gameBase/ABObjectPool.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "gameBase/ABObject.h"

namespace gamebase {
namespace {

using engine::Log;

constexpr std::size_t kPooledCallbacks = 16;
constexpr std::string_view kCacheRootName = "ABObjectPool.CacheNode";

/// Hands the instance over, or back to the pool when nobody wants it any more.
void Hand(ABObjectPool& pool, engine::Node* go, ABObjectPool::ILoadObjectCallback* callback) {
    // `go` may be null: a wanted callback hears the null, and otherwise TryRecycleOrDestory
    // ignores it.
    if (!callback || !callback->IsWanted()) {
        pool.TryRecycleOrDestory(go);
        return;
    }
    callback->Invoke(go);
}

}  // namespace

DAVO_COMPONENT(ABObjectPool, engine::Component);

ABManager::ILoadCallback::Ptr ABObjectPool::LoadAssetBundleCallback::Acquire(
    std::string ab_name, std::string prefab_name, std::unique_ptr<ILoadObjectCallback> objectCallback) {
    std::unique_ptr<LoadAssetBundleCallback> callback = pool().Allocate();
    callback->Init(std::move(ab_name), std::move(prefab_name), std::move(objectCallback));
    return ABManager::ILoadCallback::Ptr(callback.release());
}

void ABObjectPool::LoadAssetBundleCallback::Init(std::string ab_name, std::string prefab_name,
                                                 std::unique_ptr<ILoadObjectCallback> objectCallback) {
    this->ab_name = std::move(ab_name);
    this->prefab_name = std::move(prefab_name);
    this->objectCallback = std::move(objectCallback);
}

void ABObjectPool::LoadAssetBundleCallback::OnAssetBundleLoad(const engine::AssetRequest* abr) {
    ABObjectPool& objectPool = Instance();
    // Several loads can wait on one bundle: the first callback makes the node, and those after it
    // find it here. After a failed load `go` stays null, unless a node has come into being
    // meanwhile.
    ABObjectCacheNode* node = objectPool.GetCacheNode(ab_name);
    if (!node && abr) node = objectPool.AddCacheNode(ab_name, abr->GetAll<engine::Template>());
    engine::Node* go = node ? node->Pick(prefab_name) : nullptr;
    Hand(objectPool, go, objectCallback.get());
}

void ABObjectPool::LoadAssetBundleCallback::Dispose() {
    ab_name.clear();
    prefab_name.clear();
    // The object callback ends now, not when the pooled object is next used.
    objectCallback.reset();
    pool().Free(std::unique_ptr<LoadAssetBundleCallback>(this));
}

sulo::SizedObjectPool<ABObjectPool::LoadAssetBundleCallback>& ABObjectPool::LoadAssetBundleCallback::pool() {
    static sulo::SizedObjectPool<LoadAssetBundleCallback> idle(kPooledCallbacks);
    return idle;
}

ABObjectPool& ABObjectPool::Instance() {
    if (sInstance) return *sInstance;
    auto& node = engine::World::Instance().PersistentScene().AddRoot("_ABObjectPool");
    auto& pool = node.AddComponent<ABObjectPool>();
    sInstance = &pool;
    return pool;
}

bool ABObjectPool::HadInstance() {
    return static_cast<bool>(sInstance);
}

ABObjectPool::ABObjectPool() = default;
ABObjectPool::~ABObjectPool() = default;

void ABObjectPool::Load(std::string_view abName, std::string_view prefabName,
                        std::unique_ptr<ILoadObjectCallback> locb) {
    // With a node the callback runs inside this call, so callers must be ready for the result
    // before Load returns.
    if (ABObjectCacheNode* node = GetCacheNode(abName)) {
        Hand(*this, node->Pick(prefabName), locb.get());
        return;
    }
    // The load asks for the templates of the whole bundle, not just the wanted one, since the node
    // also serves later requests for other names.
    ABManager::Instance().Load(
        abName, std::nullopt, ABLoadType::AllGameObject,
        LoadAssetBundleCallback::Acquire(std::string(abName), std::string(prefabName), std::move(locb)));
}

void ABObjectPool::Load(std::string_view abName, std::string_view prefabName, ObjectHandler handler,
                        std::any userdata) {
    Load(abName, prefabName, std::make_unique<LoadObjectCallback>(std::move(handler), std::move(userdata)));
}

void ABObjectPool::Load(std::string_view abName, ObjectHandler handler, std::any userdata) {
    Load(abName, ABLoader::DefaultAssetName(abName), std::move(handler), std::move(userdata));
}

bool ABObjectPool::TryRecycle(engine::Node* go) {
    // An object on its way out cannot be pooled. False also comes for one without an ABObject, one
    // whose bundle has no node any more, and one that finds its node full.
    if (!go || go->IsAboutToBeDestroyed()) return false;
    try {
        auto* abo = go->GetComponent<ABObject>();
        if (!abo) return false;
        ABObjectCacheNode* node = GetCacheNode(abo->abName());
        return node && node->Put(*abo);
    } catch (const std::exception& error) {
        Log::Error("Cannot take back {0}: {1}", go->Name(), error.what());
        return false;
    }
}

void ABObjectPool::TryRecycleOrDestory(engine::Node* go) {
    if (!go || TryRecycle(go)) return;
    // Destruction waits for the end of the frame; detached now, the object no longer counts among
    // its old parent's children until then.
    if (go->Parent()) go->SetParent(nullptr, engine::Keep::World);
    go->Destroy();
}

void ABObjectPool::OptimizeCache(ABObjectCacheRule::Priority priority) {
    // Medium keeps the nodes of priority High, trimmed to their cacheSize, and removes those of
    // Medium and Low.
    CleanCache([priority](const ABObjectCacheNode& node) { return node.Rule().priority > priority; });
    ABManager::ReleaseUnusedAssets();
    // Asked first so that no manager is made just to reset its count.
    if (ABManager::HadInstance()) ABManager::Instance().ResetNeedUnloadUnusedNum();
}

void ABObjectPool::CleanCache(const RetainedMatch& retainedMatch) {
    // Names are gathered first because erasing an entry would upset the loop over cacheNodes.
    // Without a match function every node is marked.
    std::vector<std::string> marked;
    for (const auto& [name, node] : cacheNodes) {
        if (node && retainedMatch && retainedMatch(*node)) {
            node->Optimize();
        } else {
            marked.push_back(name);
        }
    }
    for (auto name = marked.rbegin(); name != marked.rend(); ++name) {
        const auto found = cacheNodes.find(*name);
        if (found->second) found->second->GetNode().Destroy();
        cacheNodes.erase(found);
    }
}

ABObjectCacheNode* ABObjectPool::AddCacheNode(std::string_view abName,
                                              std::vector<std::shared_ptr<engine::Template>> prefabs) {
    if (GetCacheNode(abName)) {
        Log::Error("AddCacheNode [{0}] , error duplicate add!", abName);
        return nullptr;
    }
    InitCacheRoot();
    auto& holder = mCacheRoot->AddChild(std::string(abName));
    auto& node = holder.AddComponent<ABObjectCacheNode>();
    // The node gets its own copy of the rule, so rules loaded later apply only to nodes made
    // afterwards.
    node.Init(std::string(abName), mCacheSetting.GetRule(abName), std::move(prefabs));
    // An entry whose node is going may still hold this name; assigning replaces it where a plain
    // insert would not.
    cacheNodes.insert_or_assign(std::string(abName), engine::Ref(&node));
    return &node;
}

ABObjectCacheNode* ABObjectPool::GetCacheNode(std::string_view abName) const {
    const auto found = cacheNodes.find(abName);
    if (found == cacheNodes.end()) return nullptr;
    ABObjectCacheNode* node = found->second.Get();
    // A node that is going at the end of the frame no longer serves.
    return node && !node->GetNode().IsAboutToBeDestroyed() ? node : nullptr;
}

void ABObjectPool::InitCacheRoot() {
    // Both OnCreated and AddCacheNode call this, so a root that is there already stays.
    if (mCacheRoot) return;
    auto& root = GetNode().AddChild(std::string(kCacheRootName));
    root.SetShown(false);
    mCacheRoot = &root;
}

void ABObjectPool::OnCreated() {
    // A second pool returns before it takes sInstance or makes a cache root.
    if (sInstance && sInstance.Get() != this) {
        Log::Error("ABPool is Singleton!");
        GetNode().Destroy();
        return;
    }
    sInstance = this;
    InitCacheRoot();
}

void ABObjectPool::OnDestroyed() {
    // Only the registered pool clears the reference, so a duplicate's end leaves the first one
    // reachable.
    if (sInstance.Get() == this) sInstance = nullptr;
}

}  // namespace gamebase
