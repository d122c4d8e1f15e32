#include "engine/ui/Toolkit.h"

#include <algorithm>
#include <tuple>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// Layouts that keep upsetting each other go on in the next frame.
constexpr int kMostLayoutRounds = 8;

void FitCanvases() {
    // By index, since a hook that a new rectangle calls may show or hide canvases.
    for (std::size_t i = 0; i < Canvas::AllActive().size(); ++i) Canvas::AllActive()[i]->Fit();
}

bool IsUnseen(const Canvas& canvas) {
    const Camera* camera = canvas.GetCamera();
    return camera && !(camera->IsActive() && camera->Layers().Contains(canvas.GetNode().GetLayer()));
}

/// Greater for a canvas that is drawn later.
auto Height(const Canvas& canvas) {
    const auto cameras = Camera::AllActive();
    return std::tuple(std::ranges::find(cameras, canvas.GetCamera()) - cameras.begin(), canvas.GetSortingLayer().Rank(),
                      canvas.OrderInLayer(), -canvas.GetNode().WorldPosition().z);
}

}  // namespace

Toolkit::Toolkit(Input& input) {
    input.SetHitTester(this);
    // Added after Input's own, and so run before it: the pointers meet a window that was resized as it is now.
    World::Instance().On(Phase::Input).Add(Bind(this, &FitCanvases));
    World::Instance().On(Phase::Layout).Add(Bind(this, &Toolkit::LayOut));
}

Node* Toolkit::HitAt(Vec2 screenPoint) {
    const Canvas* top = nullptr;
    Node* topHit = nullptr;
    for (const Canvas* canvas : Canvas::AllActive()) {
        if (IsUnseen(*canvas) || (top && Height(*canvas) < Height(*top))) continue;
        if (Node* hit = canvas->HitAt(screenPoint)) {
            top = canvas;
            topHit = hit;
        }
    }
    return topHit;
}

bool Toolkit::IsExposed(Node& node) {
    const RectNode* rect = RectNode::From(&node);
    const auto middle = rect ? LocalToScreen(node, rect->GetRect().Center()) : std::nullopt;
    const Node* hit = middle ? HitAt(*middle) : nullptr;
    return hit && hit->IsWithin(node);
}

void Toolkit::QueueLayout(Arranger& arranger) {
    mQueue.push_back(Lasting(&arranger));
}

void Toolkit::LayOut() {
    FitCanvases();
    RunQueuedLayouts();
    mLaidOut.Raise();
    RunQueuedLayouts();
}

void Toolkit::RunQueuedLayouts() {
    for (int round = 0; round < kMostLayoutRounds && !mQueue.empty(); ++round) {
        mBatch.swap(mQueue);
        for (const Ref<Arranger>& arranger : mBatch) {
            if (arranger) arranger->ArrangeIfDirty();
        }
        mBatch.clear();
    }
}

}  // namespace engine
