/*
 * Writes the server's local time on the label of its node, counting frame time down between
 * refreshes.
 */
#include "gameCore/ui/ServerTimeLabel.h"

#include <fmt/chrono.h>

#include "engine/base/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameCore/app/ServerTime.h"

namespace game {

DAVO_COMPONENT(ServerTimeLabel, engine::Component);

void ServerTimeLabel::OnCreated() {
    showTextPro = GetNode().GetComponent<engine::Label>();
}

void ServerTimeLabel::OnUpdate() {
    updateWait -= engine::Clock::DeltaTime();
    // The wait starts at 0, so the first frame with any elapsed time takes it below zero and fills
    // the label at once.
    if (updateWait >= 0) return;
    updateWait = updateGapSeconds;
    RefreshText();
}

void ServerTimeLabel::RefreshText() {
    if (!showTextPro) return;
    const auto local = std::chrono::floor<std::chrono::minutes>(ServerTime::Instance().GetLocalTime());
    const auto day = std::chrono::floor<std::chrono::days>(local);
    // Taking off the whole days leaves the time since midnight, so five past nine reads "09:05".
    const std::chrono::hh_mm_ss clock(local - day);
    showTextPro->SetText(fmt::format("{:02}:{:02}", clock.hours().count(), clock.minutes().count()));
}

}  // namespace game
