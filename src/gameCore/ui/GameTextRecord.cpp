/*
 * An empty text label marks a line as free, so no separate flag is kept, and giving a line a new
 * text restarts its repeat counter.
 */
#include "gameCore/ui/GameTextRecord.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"

namespace game {

DAVO_COMPONENT(GameTextRecord, engine::Component);

engine::RectNode* GameTextRecord::RectTransform() {
    // Looked up on first use and then kept, so later calls skip the search.
    if (!rectTransform) rectTransform = engine::RectNode::From(&GetNode());
    return rectTransform.Get();
}

void GameTextRecord::InitText(std::string_view info) {
    if (textContent) textContent->SetText(info);
    collapseTimes = 0;
    if (textCollapse) textCollapse->SetText({});
}

bool GameTextRecord::TryCollapse(std::string_view info) {
    if (!textCollapse || !textContent || textContent->Text() != info) return false;
    ++collapseTimes;
    // The counter holds repeats only and the label adds the first showing: after one repeat
    // collapseTimes is 1 and the label reads x2.
    textCollapse->SetText(fmt::format("x{0}", collapseTimes + 1));
    return true;
}

void GameTextRecord::Clear() {
    InitText({});
}

void GameTextRecord::SetPosition(engine::Vec2 position) {
    if (engine::RectNode* rect = RectTransform()) rect->SetAnchoredPosition(position);
}

float GameTextRecord::PreferredHeight() const {
    return textContent ? textContent->PreferredHeight() : 0;
}

bool GameTextRecord::IsShowing() const {
    return textContent && !textContent->Text().empty();
}

}  // namespace game
