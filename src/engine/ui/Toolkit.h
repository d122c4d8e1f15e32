#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/input/HitTester.h"

namespace engine {

class Arranger;
class Input;

/// Runs the interface: keeps the canvases fitted to the screen, runs the layouts that are due, and tells Input what
/// lies under a pointer.
class Toolkit : public Service<Toolkit>, public HitTester {
public:
    explicit Toolkit(Input& input);

    Node* HitAt(Vec2 screenPoint) override;
    bool IsExposed(Node& node) override;

    /// Raised every frame when the layouts have run. What its listeners mark dirty is still laid out before drawing.
    Event<>& OnLaidOut() { return mLaidOut; }

    /// For MarkLayoutDirty.
    void QueueLayout(Arranger& arranger);

private:
    void LayOut();
    void RunQueuedLayouts();

    std::vector<Ref<Arranger>> mQueue;
    std::vector<Ref<Arranger>> mBatch;
    Event<> mLaidOut;
};

}  // namespace engine
