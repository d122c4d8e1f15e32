#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

/// A quick-use button: a tap uses the first bag item of a group of the automatic-use table, and tells the player when
/// the bag has none.
class UseItemShortcut : public engine::Component {
public:
    /// The string-table key of a group's "none in the bag" tip is E_Client_ followed by the group plus this.
    static constexpr std::int32_t kNoItemTipBase = 500;

    /// False when nothing of the group was there to use.
    static bool UseShortcutItem(std::int32_t pos);
    void OnUseShortcutItemClicked(std::int32_t pos);

private:
    DAVO_FIELDS(UseItemShortcut, OnUseShortcutItemClicked);
};

}  // namespace game
