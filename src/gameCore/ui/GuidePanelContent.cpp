/*
 * Keeps the guide text in step with the role's level and class and the server's time of day,
 * checking again at intervals. The panel above is asked to close first, and the text is chosen
 * only if it stays.
 */
#include "gameCore/ui/GuidePanelContent.h"

#include <chrono>

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameConfigs/PlayerGuide.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/GuidePanel.h"

namespace game {

DAVO_COMPONENT(GuidePanelContent, engine::Component);

const data::config::PlayerGuide* GuidePanelContent::SelectCurrentPlayerShowGuide() {
    const DataCache& model = DataCache::Instance();
    const auto now = ServerTime::Instance().GetServerTime();
    // Subtracting the day's start leaves the time of day: 14:35:20 gives hour 14 and minute 35.
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    return data::config::PlayerGuide::Current(model.playerRoleLevel(), model.playerRoleProf(),
                                              static_cast<std::int32_t>(time.hours().count()),
                                              static_cast<std::int32_t>(time.minutes().count()));
}

void GuidePanelContent::SetCurrentPlayerGuide(const data::config::PlayerGuide* guideData) {
    // Rows are compared by address, so the label is set only when another row applies.
    if (guideData == currentPlayerGuide) return;
    currentPlayerGuide = guideData;
    if (guideContent) guideContent->SetText(guideData ? guideData->text : std::string());
}

void GuidePanelContent::OnStart() {
    mPanel = GetNode().GetComponentInParents<GuidePanel>();
}

void GuidePanelContent::OnUpdate() {
    if (refreshWait <= 0) {
        // The wait restarts even without a panel. With a gap of 5, the next check comes after
        // about 5 seconds of frame time.
        refreshWait = refreshGap;
        if (mPanel && !mPanel->TryClose()) SetCurrentPlayerGuide(SelectCurrentPlayerShowGuide());
    }
    refreshWait -= engine::Clock::DeltaTime();
}

}  // namespace game
