#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

class GameItemGrid;

/// Shows its node only while the bag's selected slot holds the kind of item that its control acts on.
class GameBagOnlyShowWithSelectItem : public engine::Component {
public:
    enum class ShowType : std::uint8_t {
        /// Always hidden.
        none = 0,
        itemAndEquip = 1,
        /// Anything but equipment.
        item = 2,
        /// Anything but equipment, two or more of it.
        stackItems = 3,
        equip = 4,
    };
    BOOST_DESCRIBE_NESTED_ENUM(ShowType, none, itemAndEquip, item, stackItems, equip)

    /// Whether an object of that kind shows for the slot; null or empty hides every kind.
    static bool IsShownFor(ShowType type, const GameItemGrid* item);

    /// A value beyond the known kinds leaves the node as it is.
    void RefreshShow(const GameItemGrid* item);

    ShowType param = ShowType::none;

private:
    DAVO_FIELDS(GameBagOnlyShowWithSelectItem, param);
};

}  // namespace game
