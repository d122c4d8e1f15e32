#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "gameProtocal/item/BagContents.h"
#include "gameProtocal/item/ItemRecords.h"
#include "gameProtocal/role/Avatar.h"
#include "sandbox/FrameServer.h"
#include "sandbox/ItemRules.h"
#include "sandbox/Store.h"

namespace sandbox {

/// Why an item request was refused, as the client's texts number them under their families.
struct ItemRefusal {
    // "E_Equip": wearing, taking off, moving, splitting and dropping.
    static constexpr std::int32_t kNoSuchItem = 1;
    static constexpr std::int32_t kNotWearable = 2;
    static constexpr std::int32_t kWrongPosition = 3;
    static constexpr std::int32_t kLevelTooLow = 4;
    static constexpr std::int32_t kWrongClass = 5;
    static constexpr std::int32_t kWrongSex = 6;
    static constexpr std::int32_t kBagFull = 7;
    static constexpr std::int32_t kWareFull = 8;
    static constexpr std::int32_t kBadCount = 9;
    static constexpr std::int32_t kBadSlot = 10;
    static constexpr std::int32_t kCannotTakeOff = 11;
    static constexpr std::int32_t kExpired = 12;
    static constexpr std::int32_t kNotReborn = 13;
    static constexpr std::int32_t kWrongContainer = 14;
    static constexpr std::int32_t kWhileDead = 15;
    // "E_UseItem": using and sorting.
    static constexpr std::int32_t kCannotUseNow = 1;
    static constexpr std::int32_t kNothingToUse = 2;
    static constexpr std::int32_t kUseLevelTooLow = 3;
    static constexpr std::int32_t kUseWrongClass = 4;
    static constexpr std::int32_t kUseExpired = 5;
    static constexpr std::int32_t kNotUsable = 6;
    static constexpr std::int32_t kOrderMismatch = 7;
    // "E_Shop": selling.
    static constexpr std::int32_t kNothingToSell = 1;
    static constexpr std::int32_t kNotForSale = 2;
    // "E_Compose": luck.
    static constexpr std::int32_t kNoWeapon = 1;
    static constexpr std::int32_t kNoLuckItem = 2;
    // The recycling's result.
    static constexpr std::int32_t kNothingToRecycle = 1;
};

/// A role's item containers: the bag, the warehouse and the worn equipment, whose slots are the worn positions. Every
/// change puts into `told` the messages that tell the role's client of it, in the order that it applies them.
class Containers {
public:
    using Replies = PacketSession::Replies;
    using SlotList = std::vector<std::optional<StoredItem>>;

    /// `nextSerial` hands out the serials of new stacks; `unixNow` tells the time of the items' records.
    Containers(std::int16_t bagSlots, std::int16_t wareSlots, std::function<std::int64_t()> nextSerial,
               std::function<std::int64_t()> unixNow);

    /// Everything, as the role's client gets it when it enters, and as the store keeps it.
    nolt::NET_SIS_get_role_init_state_item Contents() const;
    /// Takes what the contents hold, each item in the slot that it names; items that name no slot are left out.
    void Restore(const nolt::NET_SIS_get_role_init_state_item& contents);
    /// Puts a new piece on at its position, telling nobody: for a role that has not entered yet.
    bool Dress(std::int32_t tmpl);

    // Items coming in.

    /// New items of the template into the bag: the template's stacks fill up first, then empty slots. False, and
    /// nothing changes, when they do not fit in whole.
    bool Add(std::int32_t tmpl, std::int16_t count, std::int32_t createMode, std::int32_t fromTmpl, Replies& told);
    /// A made item into the bag, keeping its record; a plain item joins a stack of its template and bind state
    /// when there is room. False, and nothing changes, when it does not fit.
    bool Put(StoredItem item, Replies& told);

    // Lookups.

    const StoredItem* Find(std::int32_t container, std::int64_t serial) const;
    /// In the bag.
    const nolt::tagItem* Find(std::int64_t serial) const;
    const StoredItem* Worn(std::int16_t position) const;
    /// The first stack of an item that a skill of this consumable kind burns.
    const nolt::tagItem* FindConsumable(std::int32_t kind) const;
    /// How many of the template the bag holds.
    std::int32_t CountOf(std::int32_t tmpl) const;
    std::int16_t Slots(std::int32_t container) const;
    const SlotList& Container(std::int32_t container) const;

    // Changes. A refusal changes nothing; those that answer a code answer 0 when they are done.

    /// Takes that many from a bag stack; false when there is no such stack or it holds fewer.
    bool Take(std::int64_t serial, std::int16_t count, Replies& told);
    /// Spends one use of a bag item: one of a stack, or one of the uses of a multi-use item, which goes when its
    /// last use is spent.
    bool SpendOne(std::int64_t serial, Replies& told);
    /// The whole stack out of its container.
    std::optional<StoredItem> Remove(std::int32_t container, std::int64_t serial, Replies& told);
    /// Changes the equipment record of an item wherever it is, and tells the client the new record.
    bool ChangeEquip(std::int64_t serial, const std::function<void(nolt::tagEquipSpec&)>& change, Replies& told);
    /// Sets the wear of a worn piece, told to the client; false when no piece of that serial is worn.
    bool SetWear(std::int64_t serial, std::int32_t wear, Replies& told);

    /// Puts a bag piece on at the position; the piece worn there goes to the slot that the new one left.
    /// `roleLevel`, `classType` and `sex` are checked against the template.
    std::int32_t Equip(std::int64_t serial, std::int32_t position, std::int32_t roleLevel, std::int32_t classType,
                       std::uint8_t sex, Replies& told);
    /// Takes a piece off into the bag slot, or the first empty one for -1.
    std::int32_t Unequip(std::int64_t serial, std::int16_t bagSlot, Replies& told);
    /// Moves an item between the bag and the warehouse: to the slot, or for -1 onto a stack of its kind with room
    /// for it or into the first empty slot. An item in the slot trades places with it.
    std::int32_t MoveAcross(std::int32_t from, std::int64_t serial, std::int32_t to, std::int16_t slot, Replies& told);
    /// Moves that many of an item within its container: a part into an empty slot splits the stack, onto a stack
    /// of its kind joins it, and a whole item onto another trades places with it. The answer goes into `told`,
    /// refusal or not.
    void MoveWithin(std::int32_t container, std::int64_t serial, std::int16_t count, std::int16_t slot, Replies& told);
    /// Joins the partial stacks of each kind in the container, the earlier slots filling first.
    void Stack(std::int32_t container, Replies& told);
    /// Puts the items in the order that the client asks for: element k is the present slot of the item that goes to
    /// slot k, and every item appears once.
    std::int32_t Reorder(std::int32_t container, std::span<const std::int16_t> order);

    // What the worn pieces and the bag add up to.

    std::int32_t BagWeight() const;
    std::int32_t WornWeight() const;
    /// The attributes of the worn pieces, by type.
    std::map<std::int32_t, std::int32_t> WornAttributes() const;
    /// What the figure shows, every display slot naming its own position.
    nolt::tagAvatarEquip Avatar() const;
    /// The worn pieces as another role looks at them.
    std::vector<nolt::tagEquipViewInfo> WornViews() const;

private:
    SlotList* Of(std::int32_t container);
    const SlotList* Of(std::int32_t container) const;
    /// The slot that holds the serial, in that container.
    std::optional<std::int16_t> IndexOf(std::int32_t container, std::int64_t serial) const;
    std::optional<std::int16_t> FirstEmpty(std::int32_t container) const;
    /// Whether the bag has room for all of a plain item, on stacks of its kind and in empty slots.
    bool HasRoomFor(const nolt::tagItem& item) const;
    /// Tells the client of a new item in its slot.
    static void TellNew(const StoredItem& stored, Replies& told);

    SlotList mBag;
    SlotList mWare;
    SlotList mWorn;
    std::function<std::int64_t()> mNextSerial;
    std::function<std::int64_t()> mUnixNow;
};

/// What a role's figure shows by the items that the store keeps of it; nothing before it first entered the world.
std::optional<nolt::tagAvatarEquip> StoredLooks(Store& store, std::int32_t roleId);

}  // namespace sandbox
