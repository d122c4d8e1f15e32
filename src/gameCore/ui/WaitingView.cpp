/*
 * Keeps a list of pending conditions and shows its node exactly while the list has entries. Push,
 * Remove, Clear and the lapse in OnUpdate change the list, and each then calls RefreshShown; new
 * code that changes the list must do the same.
 */
#include "gameCore/ui/WaitingView.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace game {

DAVO_COMPONENT(WaitingView, engine::Component);

namespace {

constexpr std::size_t kInitialCapacity = 8;

}  // namespace

void WaitingView::Push(std::string_view key, float timeOut) {
    if (key.empty()) {
        engine::Log::Error("add waitKey is empty!");
        return;
    }
    if (conditions.capacity() < kInitialCapacity) conditions.reserve(kInitialCapacity);
    // The deadline is absolute: pushed at 100 seconds with a time-out of 20, it is 120. A repeated
    // key adds a second entry with its own deadline.
    conditions.push_back({std::string(key), engine::Clock::RealTimeFloat() + timeOut});
    RefreshShown();
}

void WaitingView::Remove(std::string_view key) {
    if (key.empty()) {
        engine::Log::Error("rmv waitKey is empty!");
        return;
    }
    // One call ends all pushes of the key, however many there were.
    std::erase_if(conditions, [key](const Condition& condition) { return condition.conditionStr == key; });
    RefreshShown();
}

void WaitingView::Clear() {
    conditions.clear();
    RefreshShown();
}

void WaitingView::OnCreated() {
    mSpinner = GetNode().Find("spinner");
    RefreshShown();
}

void WaitingView::OnUpdate() {
    const float now = engine::Clock::RealTimeFloat();
    if (std::erase_if(conditions, [now](const Condition& condition) { return condition.endTimeOut < now; }) > 0) {
        RefreshShown();
    }
    if (mSpinner) {
        // The angle comes from the clock, not from a running sum, so uneven frames don't change
        // the speed; a full turn takes 360 / 270, about 1.33 seconds.
        const float turn = glm::radians(kSpinSpeed) * engine::Clock::RealTimeFloat();
        mSpinner->SetLocalRotation(glm::angleAxis(-turn, engine::Vec3(0, 0, 1)));
    }
}

void WaitingView::RefreshShown() {
    GetNode().SetShown(!conditions.empty());
}

}  // namespace game
