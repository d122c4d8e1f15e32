/*
 * Queues requests and turns them into floating tips, one start at a time. Show only adds to the
 * queue and shows the container; UpdateByGameUI does the rest, first starting a tip if the wait is
 * over, then moving those that float. A finished tip is hidden, and a hidden child is what
 * StartTip looks for when it needs one to reuse.
 */
#include "gameCore/ui/GameFloatingTips.h"

#include "engine/scene/Clone.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace game {

DAVO_COMPONENT(GameFloatingTips, engine::Component);

void GameFloatingTips::Show(std::int32_t icon, std::string_view info) {
    tipQue.push_back({icon, std::string(info)});
    GetNode().SetShown(true);
}

void GameFloatingTips::UpdateByGameUI(float dt) {
    if (showNextWait > 0) {
        // The frame that uses up the wait starts nothing; the next one does. With an interval of
        // 0.5 and frames of 0.25, a queued tip starts on the third frame after the last start.
        showNextWait -= dt;
    } else if (!tipQue.empty()) {
        const GameFloatingTip::ShowData next = std::move(tipQue.front());
        tipQue.pop_front();
        StartTip(next);
        showNextWait = showInterval;
    }
    // Walked from the back, so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = showing.size(); i-- > 0;) {
        GameFloatingTip* tip = showing[i].Get();
        if (tip && tip->UpdatePosition(dt)) continue;
        if (tip) tip->GetNode().SetShown(false);
        showing.erase(showing.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (showing.empty()) {
        GetNode().SetShown(false);
        // With nothing floating there is nothing to keep apart, so the next tip need not sit out
        // the rest of the interval.
        showNextWait = 0;
    }
}

void GameFloatingTips::StartTip(const GameFloatingTip::ShowData& data) {
    engine::Node& container = GetNode();
    GameFloatingTip* tip = nullptr;
    const auto children = container.Children();
    for (auto child = children.rbegin(); child != children.rend() && !tip; ++child) {
        if (!(*child)->IsShown()) tip = (*child)->GetComponent<GameFloatingTip>();
    }
    if (!tip) {
        // Without a child there is nothing to copy, and the request, already out of the queue, is
        // dropped.
        if (container.ChildCount() == 0) return;
        // The copied child may be in mid-flight; Show then replaces its text and icon and starts
        // its time and position afresh.
        engine::Node& copy = container.Adopt(engine::Clone(container.Child(0)));
        tip = copy.GetComponent<GameFloatingTip>();
        if (!tip) return;
    }
    tip->GetNode().SetShown(true);
    tip->Show(data.iconId, data.content);
    showing.emplace_back(tip);
}

}  // namespace game
