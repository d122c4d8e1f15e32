#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "gameCore/ui/GameConfirmBox.h"

namespace engine {
class RectNode;
}

namespace game {

class BuffDetailListPanel;
class GameBuffData;

/// The box of every buff on the role with its description and the time it has left, as it stood when the box opened.
/// It grows with its rows up to a height and closes on a tap.
class BuffDetailView : public GameConfirmBox, public engine::PressHandler {
public:
    /// What one row shows.
    struct ShowBuffData {
        std::int32_t icon = 0;
        std::string desc;
        std::int32_t stack = 0;

        auto operator<=>(const ShowBuffData&) const = default;
    };

    /// The row of a buff whose end lies `secondsLeft` from now.
    static ShowBuffData From(const GameBuffData& buff, float secondsLeft);
    /// "永久" for a buff without an end, else days, hours and minutes where above 0, and the seconds.
    static std::string RemainingText(std::int32_t totalTime, std::int32_t secondsLeft);

    /// Opens the box with the buffs as they are now.
    void Show();
    void RefreshUI();

    void OnClick(const engine::PointerEvent& event) override;

    const std::vector<ShowBuffData>& BuffDataList() const { return buffDataList; }

    engine::Ref<BuffDetailListPanel> buffDetailList;
    /// Its height follows the rows.
    engine::Ref<engine::RectNode> popupPanel;
    float MaxViewHeight = 400;

private:
    engine::Routine FitHeight();

    std::vector<ShowBuffData> buffDataList;

    DAVO_FIELDS(BuffDetailView, buffDetailList, popupPanel, MaxViewHeight);
};

}  // namespace game
