#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Label;
class RectNode;
}  // namespace engine

namespace game {

/// One line of the message log: its text and, when the line has one, a label for how often the text came again.
class GameTextRecord : public engine::Component {
public:
    /// Gives the line its text, and forgets any repeats.
    void InitText(std::string_view info);
    /// When the line holds exactly this text and can count repeats, counts one more; false otherwise.
    bool TryCollapse(std::string_view info);
    /// Empties the text and the repeat label.
    void Clear();
    void SetPosition(engine::Vec2 position);
    float PreferredHeight() const;
    bool SupportCollapse() const { return static_cast<bool>(textCollapse); }
    bool IsShowing() const;
    std::int32_t CollapseTimes() const { return collapseTimes; }

private:
    engine::RectNode* RectTransform();

    engine::Ref<engine::Label> textContent;
    engine::Ref<engine::Label> textCollapse;
    engine::Ref<engine::RectNode> rectTransform;
    std::int32_t collapseTimes = 0;

    DAVO_FIELDS(GameTextRecord, textContent, textCollapse);
};

}  // namespace game
