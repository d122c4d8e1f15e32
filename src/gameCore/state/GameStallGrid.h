#pragma once

#include <cstdint>

#include "gameProtocal/stall/Stall.h"

namespace game::data::config {
struct ItemTmpl;
}

namespace game {

class GameItemGrid;

/// One slot of a stall: the own running stall, a stall being prepared, or another role's stall on view.
class GameStallGrid {
public:
    enum class ContainerType : std::uint8_t { stallPrepare = 0, stalling = 1 };

    /// An empty slot.
    GameStallGrid(ContainerType ct, std::uint8_t index) : conType(ct), gridIndex(index) {}

    /// An item of the bag offered at that price.
    void Init(const GameItemGrid& itemGrid, std::int32_t priceType, std::int32_t price);
    /// A slot as the server lists it; `ig` is the bag slot of the item, when there is one.
    void Init(const nolt::tagNewStallData& d, const GameItemGrid* ig);
    /// The upgrade level of the equipment in `ig`; 0 without it.
    void InitStrengthenLevel(const GameItemGrid* ig);
    void Clear();

    bool IsEmpty() const { return itemId == 0; }

    const ContainerType conType;
    /// From 0.
    const std::uint8_t gridIndex;
    /// The item's serial; 0 while the slot is empty.
    std::int64_t itemId = 0;
    /// Null while empty or when the table has no row of the item.
    const data::config::ItemTmpl* tmpl = nullptr;
    /// A coin kind.
    std::int32_t priceType = 0;
    std::int32_t price = 0;
    std::int32_t itemNum = 0;
    std::int32_t itemStrengthenLevel = 0;
};

}  // namespace game
