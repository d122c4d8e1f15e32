#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameBase/ABObjectCacheRule.h"

namespace gamebase {

class ABObject;

/// The object pool's store for one bundle: its templates, and as children of its node the idle instances made from
/// them, which the hidden cache root keeps from showing.
class ABObjectCacheNode : public engine::Component {
public:
    void Init(std::string abName, ABObjectCacheRule rule, std::vector<std::shared_ptr<engine::Template>> prefabs);

    const ABObjectCacheRule& Rule() const { return mRule; }
    const std::string& abName() const { return mAbName; }
    std::size_t PrefabCount() const { return mPrefabs.size(); }
    /// The idle instances, without those that are about to be destroyed.
    std::size_t IdleCount() const;

    /// The template for a requested name: the last whose name begins the request, regardless of case, so that
    /// m1001_red is made from m1001. Null when none fits.
    const engine::Template* TryGetPrefab(std::string_view prefabName) const;
    /// An idle instance asked for by that very name, or a new one. It lies at the top of the current scene and shows.
    /// Null, logged, when no template fits.
    engine::Node* Pick(std::string_view prefabName);
    /// Takes an instance back when there is room. True also for one that it holds already.
    bool Put(ABObject& abo);
    /// Destroys the idle instances after the first `retainedNum`.
    void ClearCache(std::size_t retainedNum);
    void Optimize() { ClearCache(mRule.cacheSize); }

private:
    void OnDestroyed() override;

    std::string mAbName;
    ABObjectCacheRule mRule;
    std::vector<std::shared_ptr<engine::Template>> mPrefabs;

    DAVO_FIELDS(ABObjectCacheNode, mAbName);
};

}  // namespace gamebase
