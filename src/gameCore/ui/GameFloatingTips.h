#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/ui/GameFloatingTip.h"

namespace game {

/// Short tips that rise and go, started at most one an interval. Its children are the tips, which it reuses; it
/// copies the first when all of them float.
class GameFloatingTips : public engine::Component {
public:
    /// Seconds between two starts.
    float showInterval = 0.5F;

    void Show(std::string_view info) { Show(0, info); }
    void Show(std::int32_t icon, std::string_view info);
    /// Advanced by the interface root every frame, shown or not.
    void UpdateByGameUI(float dt);

    const std::vector<engine::Ref<GameFloatingTip>>& Showing() const { return showing; }

private:
    void StartTip(const GameFloatingTip::ShowData& data);

    std::deque<GameFloatingTip::ShowData> tipQue;
    float showNextWait = 0;
    std::vector<engine::Ref<GameFloatingTip>> showing;

    DAVO_FIELDS(GameFloatingTips, showInterval);
};

}  // namespace game
