/*
 * A fixed set of lines is made once and then reused by rotating the queue, whose order is also the
 * display order. Showing lines stand at the front and free ones behind them. Show and the timed
 * removal both restart the same countdown, so a steady flow of notices holds back the removals.
 */
#include "gameCore/ui/GameTextRecords.h"

#include <limits>

#include "engine/scene/Clone.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "gameCore/ui/GameTextRecord.h"

namespace game {

DAVO_COMPONENT(GameTextRecords, engine::Component);

void GameTextRecords::OnCreated() {
    mRectT = engine::RectNode::From(&GetNode());
    if (!mRectT || mRectT->ChildCount() == 0) return;
    engine::Node& templateNode = mRectT->Child(0);
    auto* templateLine = templateNode.GetComponent<GameTextRecord>();
    if (!templateLine) return;
    templateLine->Clear();
    tcQue.emplace_back(templateLine);
    // The template is already child 0 and counts towards the limit, so with a limit of 6 and no
    // other children five copies are made.
    while (mRectT->ChildCount() < maxRecordsCount) {
        engine::Node& copy = mRectT->Adopt(engine::Clone(templateNode));
        auto* line = copy.GetComponent<GameTextRecord>();
        line->Clear();
        tcQue.emplace_back(line);
    }
    supportCollapse = templateLine->SupportCollapse();
}

void GameTextRecords::Show(std::string_view info, bool collapse) {
    if (tcQue.empty()) return;
    if (collapse && supportCollapse) {
        for (auto line = tcQue.rbegin(); line != tcQue.rend(); ++line) {
            if (!*line || !(*line)->IsShowing()) continue;
            if ((*line)->TryCollapse(info)) {
                removeFirstWait = showRecordTime;
                return;
            }
            // Only the newest showing line may absorb a repeat; the search stops here even if an
            // older line holds the same text.
            break;
        }
    }
    auto free = std::ranges::find_if(tcQue, [](const auto& line) { return line && !line->IsShowing(); });
    engine::Ref<GameTextRecord> line;
    if (free != tcQue.end()) {
        line = *free;
    } else {
        // With no line free, the oldest gives up its text and moves to the end as the newest.
        line = tcQue.front();
        tcQue.pop_front();
        tcQue.push_back(line);
    }
    if (line) line->InitText(info);
    LayoutLines();
    removeFirstWait = showRecordTime;
}

void GameTextRecords::UpdateByGameUI(float dt) {
    if (removeFirstWait > 0) {
        removeFirstWait -= dt;
        return;
    }
    if (tcQue.empty()) return;
    const engine::Ref<GameTextRecord> first = tcQue.front();
    tcQue.pop_front();
    tcQue.push_back(first);
    if (first && first->IsShowing()) {
        first->Clear();
        LayoutLines();
        removeFirstWait = showRecordTime;
    } else {
        // An empty front line means that nothing is left to remove, so the countdown is parked
        // until Show sets it again.
        removeFirstWait = std::numeric_limits<float>::max();
    }
}

void GameTextRecords::LayoutLines() {
    float y = 0;
    for (const auto& line : tcQue) {
        if (!line || !line->IsShowing()) continue;
        line->SetPosition({0, y});
        y -= line->PreferredHeight();
    }
}

}  // namespace game
