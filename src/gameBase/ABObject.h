#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Node;
}

namespace gamebase {

/// Marks an instance that the object pool made: the bundle that it came from and the name it was asked for by, which
/// need not be its template's.
class ABObject : public engine::Component {
public:
    void Init(std::string abName, std::string prefabName);

    const std::string& abName() const { return mAbName; }
    const std::string& prefabName() const { return mPrefabName; }

    /// True when `t` is its node's parent.
    bool IsChildOf(const engine::Node* t) const;
    /// Makes `t` its node's parent, keeping the local placement.
    void SetParent(engine::Node& t);
    /// Shows it at the top of the current scene, keeping the local placement.
    void OnReused();

private:
    std::string mAbName;
    std::string mPrefabName;

    DAVO_FIELDS(ABObject, mAbName, mPrefabName);
};

}  // namespace gamebase
