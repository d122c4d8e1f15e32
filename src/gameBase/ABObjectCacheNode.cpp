/*
 * Serves instances of one bundle's templates. The idle ones are the children of this component's
 * node: Put moves an instance in while the rule's cacheSize leaves room, and Pick moves one out or
 * makes a new one from a template. Children about to be destroyed are passed over throughout, as
 * they stay in the list until they go.
 */
#include "gameBase/ABObjectCacheNode.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/ABObject.h"

namespace gamebase {
namespace {

using engine::Log;

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    const auto fold = [](char unit) { return std::tolower(static_cast<unsigned char>(unit)); };
    return prefix.size() <= text.size() && std::ranges::equal(text.substr(0, prefix.size()), prefix, {}, fold, fold);
}

}  // namespace

DAVO_COMPONENT(ABObjectCacheNode, engine::Component);

void ABObjectCacheNode::Init(std::string abName, ABObjectCacheRule rule,
                             std::vector<std::shared_ptr<engine::Template>> prefabs) {
    mAbName = std::move(abName);
    mRule = std::move(rule);
    mPrefabs = std::move(prefabs);
}

std::size_t ABObjectCacheNode::IdleCount() const {
    const auto children = GetNode().Children();
    return static_cast<std::size_t>(
        std::ranges::count_if(children, [](const auto& child) { return !child->IsAboutToBeDestroyed(); }));
}

const engine::Template* ABObjectCacheNode::TryGetPrefab(std::string_view prefabName) const {
    // Null entries are skipped. A request for "M1001_red" fits a template "m1001", but one for
    // "m100" does not.
    for (auto prefab = mPrefabs.rbegin(); prefab != mPrefabs.rend(); ++prefab) {
        if (*prefab && StartsWithIgnoringCase(prefabName, (*prefab)->Name())) return prefab->get();
    }
    return nullptr;
}

engine::Node* ABObjectCacheNode::Pick(std::string_view prefabName) {
    engine::Node& node = GetNode();
    for (std::size_t index = node.ChildCount(); index-- > 0;) {
        engine::Node& child = node.Child(index);
        // One that is going at the end of the frame must not be handed out.
        if (child.IsAboutToBeDestroyed()) continue;
        auto* abo = child.GetComponent<ABObject>();
        if (!abo) {
            child.Destroy();
            continue;
        }
        // Exact and by the requested name, unlike the template match: an idle m1001_red does not
        // serve a request for m1001.
        if (abo->prefabName() != prefabName) continue;
        abo->OnReused();
        return &child;
    }

    const engine::Template* prefab = TryGetPrefab(prefabName);
    if (!prefab) {
        Log::Error("can't find prefab[{0}] in assetBundle[{1}]", prefabName, mAbName);
        return nullptr;
    }
    engine::Node& made = prefab->Instantiate();
    made.AddComponent<ABObject>().Init(mAbName, std::string(prefabName));
    return &made;
}

bool ABObjectCacheNode::Put(ABObject& abo) {
    engine::Node& node = GetNode();
    // True keeps TryRecycleOrDestory from destroying an instance that already lies idle here.
    if (abo.IsChildOf(&node)) {
        Log::Error("duplicate recycle : {0}", mAbName);
        return true;
    }
    // With a cacheSize of 5 the sixth instance is refused, and a cacheSize of 0 keeps none; what
    // becomes of a refused one is up to the caller.
    if (IdleCount() >= mRule.cacheSize) return false;
    abo.SetParent(node);
    // Whoever held it, or waits on it, lets go now that it is idle.
    abo.GetNode().ExpireSubtreeRefs();
    return true;
}

void ABObjectCacheNode::ClearCache(std::size_t retainedNum) {
    std::vector<engine::Node*> idle;
    for (const auto& child : GetNode().Children()) {
        if (!child->IsAboutToBeDestroyed()) idle.push_back(child.get());
    }
    // Of 7 idle instances with 5 retained, those at index 6 and 5 go; with 5 or fewer none does.
    for (std::size_t index = idle.size(); index-- > retainedNum;) idle[index]->Destroy();
}

void ABObjectCacheNode::OnDestroyed() {
    mPrefabs.clear();
}

}  // namespace gamebase
