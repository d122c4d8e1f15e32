#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Node;
}

namespace game {

class HeadText;

/// The labels of units and ground items. Every label is a child of the pool's node and is free while it is hidden;
/// labels are never destroyed while the pool lives.
class HeadTextPool : public engine::Component {
public:
    /// Null while there is none.
    static HeadTextPool* Instance() { return sInstance.Get(); }

    /// A free label, still hidden: the caller shows it. A new one when all are in use.
    HeadText* Aquire();
    /// Hides it for reuse.
    void Recycle(HeadText* e);
    /// Hides every label.
    void Clear();

    /// What new labels are copied from; without one they get a plain name line and title line.
    void SetPrototype(engine::Node* prototype);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static inline engine::Ref<HeadTextPool> sInstance;

    HeadText& MakeLabel();

    engine::Ref<engine::Node> mPrototype;

    DAVO_FIELDS(HeadTextPool, mPrototype);
};

}  // namespace game
