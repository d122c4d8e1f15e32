#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class RectNode;
}

namespace game {

class GameTextRecord;

/// The message log of the HUD: a short column of recent notices, the oldest at the top, whose lines go one by one,
/// oldest first, after a quiet time. Its first child is the line that it copies until it has `maxRecordsCount`.
class GameTextRecords : public engine::Component {
public:
    /// The quiet time after a notice before the oldest line goes, and the time between later removals.
    float showRecordTime = 1.5F;
    std::uint8_t maxRecordsCount = 6;

    /// Adds a notice. With collapse, an exact repeat of the newest line only counts up on it.
    void Show(std::string_view info, bool collapse);
    /// Advanced by the interface root every frame, shown or not.
    void UpdateByGameUI(float dt);

    /// In display order, oldest first; for tests and the interface root.
    const std::deque<engine::Ref<GameTextRecord>>& Lines() const { return tcQue; }

protected:
    void OnCreated() override;

private:
    void LayoutLines();

    engine::Ref<engine::RectNode> mRectT;
    std::deque<engine::Ref<GameTextRecord>> tcQue;
    float removeFirstWait = 0;
    bool supportCollapse = false;

    DAVO_FIELDS(GameTextRecords, showRecordTime, maxRecordsCount);
};

}  // namespace game
