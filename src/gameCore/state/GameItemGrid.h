#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "gameProtocal/item/ItemRecords.h"

namespace game::data::config {
struct ItemTmpl;
}

namespace game {

/// One slot of an item container: the server's record of the item in it, the equipment record when the item is a
/// piece of equipment, and the item's table row. A slot keeps its index for its whole life; only its content changes.
class GameItemGrid {
public:
    /// What a slot holds, taken out of it whole so that it can go to another slot.
    struct Content {
        std::optional<nolt::tagItem> item;
        std::optional<nolt::tagEquipSpec> equipSpec;
        const data::config::ItemTmpl* tmpl = nullptr;
    };

    /// An empty slot.
    explicit GameItemGrid(std::int32_t gridIndex) : mGridIndex(gridIndex) {}

    std::int32_t gridIndex() const { return mGridIndex; }
    /// Null while the slot is empty.
    const nolt::tagItem* item() const { return mItem ? &*mItem : nullptr; }
    nolt::tagItem* item() { return mItem ? &*mItem : nullptr; }
    /// Null for an item that is no equipment.
    const nolt::tagEquipSpec* equipSpec() const { return mEquipSpec ? &*mEquipSpec : nullptr; }
    /// Null while the slot is empty or when the table has no row of its item.
    const data::config::ItemTmpl* tmpl() const { return mTmpl; }
    bool IsEmpty() const { return !mItem; }
    /// The item's serial; 0 while the slot is empty.
    std::int64_t Serial() const { return mItem ? mItem->n64_serial : 0; }
    /// The item's template id; 0 while the slot is empty.
    std::int32_t TmplId() const { return mItem ? mItem->dw_data_id : 0; }

    void Init(const nolt::tagItem& item) { Init(item, std::nullopt); }
    void Init(const nolt::tagEquip& equipItem) { Init(equipItem.sItem, equipItem.equipSpec); }
    /// Looks the item's row up; an item without one stays in the slot, with an error in the log.
    void Init(std::optional<nolt::tagItem> item, std::optional<nolt::tagEquipSpec> es);
    /// What another slot held, with the row that it found then.
    void Init(Content content);
    /// Empties the slot and gives what it held.
    Content Take();
    void Clear();

    /// The uses, the treasure and the script's two values.
    void UpdateItem(const nolt::SItemInfoSync& sInfo);
    /// Replaces the equipment record; an item without one keeps none.
    void UpdateEquip(const nolt::tagEquipSpec& es);

    // Durability, for slots with equipment data only; nothing otherwise.

    std::optional<std::int32_t> maxDurability() const;
    /// The maximum less the wear, counted in wear units per point, down to 0.
    std::optional<std::int32_t> curDurability() const;
    bool isDurableZero() const { return curDurability() == 0; }

    /// The upgrade level; 0 without equipment data.
    std::int32_t TryGetStrengthenLevel() const { return mEquipSpec ? mEquipSpec->nLevel : 0; }
    /// Equipment with at least one special attribute.
    bool IsExcellentEquip() const;

    // Requests about the slot's item. Each goes out on the game channel and changes nothing here: the server's answer
    // does. An empty slot, and one whose item has no table row (which shows blank), sends nothing.

    /// Wears equipment; otherwise what the item's function asks for: learning a skill, luck, a console command, or
    /// the common use.
    void RequestUse() const;
    void RequestUseCommonItem() const;
    /// Into the worn slot that the role's model picks for the piece's position.
    void RequestEquip() const;
    /// Into a bag slot that the server picks.
    void RequestUnequip() const;
    /// From the bag into the warehouse, to a slot that the server picks.
    void RequestPutToWare() const;
    /// From the warehouse back into the bag, to a slot that the server picks.
    void RequestPutToBag() const;
    /// Moves `splitNum` of a bag stack into the bag's slot `dstPos`; nothing unless some stay behind and the slot is
    /// the bag's.
    void RequestSplit(std::int32_t splitNum, std::int32_t dstPos) const;
    void RequestDrop() const;
    void RequestSell() const;

    /// The worn position (an EEP_ index into `equipedItems`) where this piece would rate better than what is worn
    /// there, an empty slot of a wrist or finger pair counting as better; the first of a pair is tried first. -1 when
    /// there is none, without the item's row and for a position outside `equipedItems`.
    std::int32_t GetEquipPromotionPosType(std::span<const std::shared_ptr<GameItemGrid>> equipedItems) const;

    /// Ascending template id, an empty slot counting as 0: negative, 0 or positive.
    static int Compare(const GameItemGrid& x, const GameItemGrid& y);
    /// Ascending rating, a slot without equipment data counting as 0.
    static int CompareEquipRating(const GameItemGrid& item1, const GameItemGrid& item2);

private:
    bool IsRequestable() const { return mItem && mTmpl; }
    /// To a slot of the other container that the server picks.
    void RequestMove(std::int32_t srcConType, std::int32_t dstConType) const;

    std::int32_t mGridIndex;
    std::optional<nolt::tagItem> mItem;
    std::optional<nolt::tagEquipSpec> mEquipSpec;
    const data::config::ItemTmpl* mTmpl = nullptr;
};

}  // namespace game
