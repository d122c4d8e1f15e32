/*
 * Keeps a role's items in three slot lists, the bag, the ware and the worn pieces, and moves them
 * about within and between these. Most changes run the same way: find the item by its serial,
 * check everything that could refuse the change, alter the slots, then append to `told` the
 * message that describes the result. An item also carries its own container and slot number, which
 * must agree with where it lies, because the messages and the saved contents are built from them.
 * Contents and Restore turn the lists into one message and back, and StoredLooks uses the latter
 * to draw a role from its stored bytes.
 */
#include "sandbox/Containers.h"

#include <algorithm>
#include <set>

#include "gameConfigs/ItemTmpl.h"
#include "gameProtocal/item/Equipment.h"
#include "gameProtocal/item/ItemMoves.h"
#include "sandbox/Messages.h"
#include "sulo.CoreModule/ByteReader.h"

namespace sandbox {
namespace {

using game::data::config::ItemTmpl;
using Refusal = ItemRefusal;
using namespace ItemRules;

// The clamp keeps the size within 16 bits and at least 1, so filling a slot always makes progress.
// An unknown template does not stack.
std::int16_t StackSize(std::int32_t tmpl) {
    const ItemTmpl* row = ItemTmpl::Find(tmpl);
    return static_cast<std::int16_t>(row ? std::clamp(row->stack_number, 1, 9'999) : 1);
}

/// Whether two stacks may become one: plain items of one template and one bind state.
bool Joins(const StoredItem& a, const StoredItem& b) {
    // Nothing else is compared, so when two stacks join, the one that is kept holds on to its own
    // serial and origin. The last test keeps items with a stack size of 1 apart.
    return !a.equip && !b.equip && a.item.dw_data_id == b.item.dw_data_id && a.item.byBind == b.item.byBind &&
           StackSize(a.item.dw_data_id) > 1;
}

bool IsEmpty(const std::optional<StoredItem>& slot) {
    return !slot;
}

// Writes only the position that the item carries; the caller has to put it into that slot itself.
// Restore files items by these two fields, so a stale pair would bring an item back in the wrong
// place.
void Place(StoredItem& stored, std::int32_t container, std::int16_t slot) {
    stored.item.eConType = container;
    stored.item.n16Index = slot;
}

}  // namespace

// Negative slot counts become 0, as they would otherwise turn into huge unsigned sizes. The worn
// list has kWornSlots entries from the start and keeps them, so a position below that number can
// be used as an index.
Containers::Containers(std::int16_t bagSlots, std::int16_t wareSlots, std::function<std::int64_t()> nextSerial,
                       std::function<std::int64_t()> unixNow)
    : mBag(static_cast<std::size_t>(std::max<std::int16_t>(bagSlots, 0))),
      mWare(static_cast<std::size_t>(std::max<std::int16_t>(wareSlots, 0))),
      mWorn(kWornSlots),
      mNextSerial(std::move(nextSerial)),
      mUnixNow(std::move(unixNow)) {}

Containers::SlotList* Containers::Of(std::int32_t container) {
    // Runs the const lookup and takes the const off again, which is allowed because this object is
    // not const here.
    return const_cast<SlotList*>(std::as_const(*this).Of(container));
}

const Containers::SlotList* Containers::Of(std::int32_t container) const {
    switch (container) {
        case kBag: return &mBag;
        case kWare: return &mWare;
        case kWorn: return &mWorn;
        default: return nullptr;
    }
}

// An unknown container number reads as an empty list, so searches and counts find nothing there
// and need no check of their own.
const Containers::SlotList& Containers::Container(std::int32_t container) const {
    static const SlotList kNone;
    const SlotList* slots = Of(container);
    return slots ? *slots : kNone;
}

std::int16_t Containers::Slots(std::int32_t container) const {
    return static_cast<std::int16_t>(Container(container).size());
}

std::optional<std::int16_t> Containers::IndexOf(std::int32_t container, std::int64_t serial) const {
    const SlotList& slots = Container(container);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] && slots[i]->item.n64_serial == serial) return static_cast<std::int16_t>(i);
    }
    return std::nullopt;
}

std::optional<std::int16_t> Containers::FirstEmpty(std::int32_t container) const {
    const SlotList& slots = Container(container);
    const auto found = std::ranges::find_if(slots, IsEmpty);
    if (found == slots.end()) return std::nullopt;
    return static_cast<std::int16_t>(found - slots.begin());
}

// Equipment travels with its spec and therefore has a message of its own.
void Containers::TellNew(const StoredItem& stored, Replies& told) {
    if (stored.equip) return Messages::Reply(told, nolt::NET_SIS_new_equip_add{{stored.item, *stored.equip}, 0});
    Messages::Reply(told, nolt::NET_SIS_new_item_add{stored.item});
}

nolt::NET_SIS_get_role_init_state_item Containers::Contents() const {
    nolt::NET_SIS_get_role_init_state_item contents{};
    contents.n16SzBag = Slots(kBag);
    contents.n16SzRoleWare = Slots(kWare);
    // The field has 16 bits. Without the cap a weight of 40000 would wrap to -25536; with it the
    // client sees 32767.
    contents.n16BagWeight = static_cast<std::int16_t>(std::min(BagWeight(), 0x7FFF));
    contents.n16EquipWeight = static_cast<std::int16_t>(std::min(WornWeight(), 0x7FFF));
    for (const SlotList* slots : {&mBag, &mWare, &mWorn}) {
        for (const auto& slot : *slots) {
            if (!slot) continue;
            if (slot->equip) {
                // Empty slots are not listed. The position travels inside each item, and the slot
                // counts above give the sizes of bag and ware.
                contents.byEquip.push_back({slot->item, *slot->equip});
            } else {
                contents.byData.push_back(slot->item);
            }
        }
    }
    return contents;
}

void Containers::Restore(const nolt::NET_SIS_get_role_init_state_item& contents) {
    const auto place = [this](StoredItem stored) {
        SlotList* slots = Of(stored.item.eConType);
        const std::int16_t index = stored.item.n16Index;
        // An item is dropped without a word if its container is unknown, its slot lies outside the
        // list or the slot is taken. The first to claim a slot keeps it, and what was there before
        // the call stays.
        if (!slots || index < 0 || static_cast<std::size_t>(index) >= slots->size() || (*slots)[index]) return;
        (*slots)[index] = std::move(stored);
    };
    for (const nolt::tagItem& item : contents.byData) place({item, std::nullopt});
    // Equipment comes second, so it loses a slot that a plain item has already claimed.
    for (const nolt::tagEquip& equip : contents.byEquip) place({equip.sItem, equip.equipSpec});
}

// Puts a new piece straight onto the figure, without Equip's checks of level, class and sex and
// without a message to the client. A position that is already taken is left alone.
bool Containers::Dress(std::int32_t tmpl) {
    const ItemTmpl* row = ItemTmpl::Find(tmpl);
    if (!row || !row->IsEquipment()) return false;
    const auto position = static_cast<std::int16_t>(row->equip_position);
    if (position < 0 || position >= kWornSlots || mWorn[position]) return false;
    // The serial is drawn only after the checks, so a refusal above uses none up.
    auto made = Make(tmpl, 1, mNextSerial(), 0, 0, mUnixNow());
    if (!made) return false;
    Place(*made, kWorn, position);
    mWorn[position] = std::move(made);
    return true;
}

// Meant for plain items, since the probe has no equipment spec. With a stack size of 20, a
// matching stack of 15 and one empty slot there is room for 5 + 20 = 25, so 25 fit and 26 do not.
bool Containers::HasRoomFor(const nolt::tagItem& item) const {
    const StoredItem probe{item, std::nullopt};
    const std::int16_t stack = StackSize(item.dw_data_id);
    std::int32_t room = 0;
    for (const auto& slot : mBag) room += slot ? (Joins(*slot, probe) ? stack - slot->item.n16Num : 0) : stack;
    return room >= item.n16Num;
}

bool Containers::Add(std::int32_t tmpl, std::int16_t count, std::int32_t createMode, std::int32_t fromTmpl,
                     Replies& told) {
    const ItemTmpl* row = ItemTmpl::Find(tmpl);
    if (count <= 0 || !row) return false;
    if (!row->IsEquipment()) {
        // Serial 0 means not given yet. Put draws one for each new stack, and none when existing
        // stacks take up the whole count.
        auto made = Make(tmpl, count, 0, createMode, fromTmpl, mUnixNow());
        return made && Put(std::move(*made), told);
    }
    // Each piece of equipment is an item of its own; whether they all fit is known before anything moves.
    if (std::ranges::count_if(mBag, IsEmpty) < count) return false;
    // Put finds a slot each time, since the count above saw enough empty ones.
    for (std::int16_t i = 0; i < count; ++i) Put(*Make(tmpl, 1, mNextSerial(), createMode, fromTmpl, mUnixNow()), told);
    return true;
}

// Goes in whole or not at all, which is why room is checked before the first slot changes. With a
// stack size of 20, 30 pieces and a matching stack of 15, 5 top up that stack, 20 fill the first
// empty slot and 5 go into the next.
bool Containers::Put(StoredItem stored, Replies& told) {
    if (!stored.equip && !HasRoomFor(stored.item)) return false;
    if (stored.equip && !FirstEmpty(kBag)) return false;
    std::int16_t left = stored.item.n16Num;
    const std::int16_t stack = StackSize(stored.item.dw_data_id);
    for (std::size_t i = 0; i < mBag.size() && left > 0; ++i) {
        auto& slot = mBag[i];
        // Joins is false for equipment, so a piece passes through this loop untouched and takes an
        // empty slot below.
        if (!slot || !Joins(*slot, stored) || slot->item.n16Num >= stack) continue;
        const auto moved = std::min<std::int16_t>(left, static_cast<std::int16_t>(stack - slot->item.n16Num));
        slot->item.n16Num = static_cast<std::int16_t>(slot->item.n16Num + moved);
        left = static_cast<std::int16_t>(left - moved);
        // The message gives the stack's new total, not the number added.
        Messages::Reply(told, nolt::NET_SIS_item_add{slot->item.n64_serial, kBag, slot->item.n16Index,
                                                     slot->item.n16Num, stored.item.eCreateMode});
    }
    for (std::size_t i = 0; i < mBag.size() && left > 0; ++i) {
        if (mBag[i]) continue;
        StoredItem part = stored;
        part.item.n16Num = std::min(left, stack);
        // An item that arrives with a serial keeps it only on the first new stack, and only if
        // nothing of it was joined to others before. The remaining parts get new ones, so that no
        // two stacks share a serial.
        if (part.item.n64_serial == 0 || left != stored.item.n16Num) part.item.n64_serial = mNextSerial();
        left = static_cast<std::int16_t>(left - part.item.n16Num);
        Place(part, kBag, static_cast<std::int16_t>(i));
        // Told before the move in the next step, which may leave `part` without its data.
        TellNew(part, told);
        mBag[i] = std::move(part);
    }
    return true;
}

// The pointer leads into the slot itself, so it must not be kept across a change to the
// containers.
const StoredItem* Containers::Find(std::int32_t container, std::int64_t serial) const {
    const auto index = IndexOf(container, serial);
    return index ? &*Container(container)[*index] : nullptr;
}

const nolt::tagItem* Containers::Find(std::int64_t serial) const {
    const StoredItem* stored = Find(kBag, serial);
    return stored ? &stored->item : nullptr;
}

const StoredItem* Containers::Worn(std::int16_t position) const {
    if (position < 0 || position >= kWornSlots || !mWorn[position]) return nullptr;
    return &*mWorn[position];
}

const nolt::tagItem* Containers::FindConsumable(std::int32_t kind) const {
    for (const auto& slot : mBag) {
        if (!slot) continue;
        const ItemTmpl* row = ItemTmpl::Find(slot->item.dw_data_id);
        // Kind 0 finds nothing; without that test it would match the items whose own kind is 0.
        if (row && kind != 0 && row->skillConsumeType == kind) return &slot->item;
    }
    return nullptr;
}

std::int32_t Containers::CountOf(std::int32_t tmpl) const {
    std::int32_t count = 0;
    for (const auto& slot : mBag) count += slot && slot->item.dw_data_id == tmpl ? slot->item.n16Num : 0;
    return count;
}

// Takes from this one stack only: asking for 5 from a stack of 3 is refused, even if another stack
// could make up the rest.
bool Containers::Take(std::int64_t serial, std::int16_t count, Replies& told) {
    const auto index = IndexOf(kBag, serial);
    if (!index || count <= 0 || mBag[*index]->item.n16Num < count) return false;
    nolt::tagItem& item = mBag[*index]->item;
    item.n16Num = static_cast<std::int16_t>(item.n16Num - count);
    Messages::Reply(told, nolt::NET_SIS_item_remove{kBag, serial, item.n16Index, item.n16Num, 0});
    // Emptied last, because `item` refers into the slot and the message above still reads it. A
    // remaining count of 0 in that message says that the stack is gone.
    if (item.n16Num == 0) mBag[*index].reset();
    return true;
}

bool Containers::SpendOne(std::int64_t serial, Replies& told) {
    const auto index = IndexOf(kBag, serial);
    if (!index) return false;
    nolt::tagItem& item = mBag[*index]->item;
    const ItemTmpl* row = ItemTmpl::Find(item.dw_data_id);
    // A stack loses one of its count; a single item with several uses counts the use, and goes with its last.
    if (!row || row->IsStackable() || row->use_times <= 1) return Take(serial, 1, told);
    // With use_times 3, the first two calls raise the count to 1 and 2 and the item stays; the
    // third reaches 3 and removes it.
    ++item.nUseTimes;
    if (item.nUseTimes < row->use_times) {
        // The field that holds the remaining count for a stack carries the uses so far here.
        Messages::Reply(
            told, nolt::NET_SIS_item_remove{kBag, serial, item.n16Index, static_cast<std::int16_t>(item.nUseTimes), 0});
        return true;
    }
    Messages::Reply(told, nolt::NET_SIS_item_remove{kBag, serial, item.n16Index, 0, 0});
    mBag[*index].reset();
    return true;
}

// Takes the whole item out of any of the three containers and hands it to the caller. It exists
// nowhere else after that, so ignoring the result destroys it.
std::optional<StoredItem> Containers::Remove(std::int32_t container, std::int64_t serial, Replies& told) {
    const auto index = IndexOf(container, serial);
    if (!index) return std::nullopt;
    auto& slot = (*Of(container))[*index];
    StoredItem taken = std::move(*slot);
    slot.reset();
    Messages::Reply(told, nolt::NET_SIS_item_remove{container, serial, *index, 0, 0});
    return taken;
}

bool Containers::ChangeEquip(std::int64_t serial, const std::function<void(nolt::tagEquipSpec&)>& change,
                             Replies& told) {
    for (SlotList* slots : {&mBag, &mWare, &mWorn}) {
        for (auto& slot : *slots) {
            if (!slot || slot->item.n64_serial != serial || !slot->equip) continue;
            // The callback edits the spec in place, once, and only if the piece is found. It must
            // not move items about, since `slot` refers into the list.
            change(*slot->equip);
            if (const ItemTmpl* row = ItemTmpl::Find(slot->item.dw_data_id)) {
                // The rating is derived from the spec, so it has to be worked out after the change
                // and before the client is told.
                slot->equip->nRating = Rating(*row, *slot->equip);
            }
            Messages::Reply(told, nolt::NET_SIS_equip_change{serial, *slot->equip});
            return true;
        }
    }
    return false;
}

bool Containers::SetWear(std::int64_t serial, std::int32_t wear, Replies& told) {
    const auto index = IndexOf(kWorn, serial);
    if (!index) return false;
    nolt::tagItem& item = mWorn[*index]->item;
    // Sets the value and does not add to it. Wear shares the field in which SpendOne counts the
    // uses of a plain item.
    item.nUseTimes = wear;
    Messages::Reply(told, nolt::NET_S2C_update_item_info{
                              {serial, item.nUseTimes, item.dwTreasureId, item.dw_script_data0, item.dw_script_data1}});
    return true;
}

// Returns 0 when the piece is on, or else the first refusal that applies; until the last check has
// passed nothing is altered. A piece already at that position goes to the bag slot that the new
// one leaves, so the swap works with a full bag too.
std::int32_t Containers::Equip(std::int64_t serial, std::int32_t position, std::int32_t roleLevel,
                               std::int32_t classType, std::uint8_t sex, Replies& told) {
    const auto from = IndexOf(kBag, serial);
    if (!from) return Refusal::kNoSuchItem;
    StoredItem& piece = *mBag[*from];
    const ItemTmpl* row = ItemTmpl::Find(piece.item.dw_data_id);
    if (!row || !row->IsEquipment() || !piece.equip) return Refusal::kNotWearable;
    if (position < 0 || position >= kWornSlots || !FitsPosition(*row, position)) return Refusal::kWrongPosition;
    // No argument says whether the role is reborn, so a piece that asks for it is refused to
    // everyone.
    if (row->NeedChangeJobLv >= 1) return Refusal::kNotReborn;
    if (roleLevel < row->level) return Refusal::kLevelTooLow;
    if (row->vocation_limit > 0 && row->vocation_limit != classType) return Refusal::kWrongClass;
    // Zero is a real value here and only a negative limit admits both, unlike the class limit,
    // where 0 means none.
    if (row->sex_limit >= 0 && row->sex_limit != sex) return Refusal::kWrongSex;
    if (HasExpired(*row, piece.item, mUnixNow())) return Refusal::kExpired;

    auto& worn = mWorn[position];
    // The message has two halves: the first is the piece put on, the second the one that comes
    // off. The second keeps serial 0 when the position was empty.
    nolt::NET_SIS_item_position_change_extend move{};
    move.eConTypeSrc1 = kBag;
    move.eConTypeDst1 = kWorn;
    move.n64Serial1 = serial;
    move.n16PosDst1 = static_cast<std::int16_t>(position);
    // Read before the slot is moved from, as `piece` refers to its contents.
    move.n16Num1 = piece.item.n16Num;
    move.eConTypeSrc2 = kWorn;
    move.eConTypeDst2 = kBag;
    move.n16PosDst2 = *from;
    std::optional<StoredItem> taken = std::move(mBag[*from]);
    // A moved-from optional still counts as filled, so without the reset the slot would look taken
    // when no old piece comes back.
    mBag[*from].reset();
    if (worn) {
        move.n64Serial2 = worn->item.n64_serial;
        move.n16Num2 = worn->item.n16Num;
        Place(*worn, kBag, *from);
        mBag[*from] = std::move(worn);
    }
    Place(*taken, kWorn, static_cast<std::int16_t>(position));
    worn = std::move(taken);
    Messages::Reply(told, move);
    return 0;
}

std::int32_t Containers::Unequip(std::int64_t serial, std::int16_t bagSlot, Replies& told) {
    const auto from = IndexOf(kWorn, serial);
    if (!from) return Refusal::kNoSuchItem;
    // The head is drawn with the hair.
    if (*from == kHair) return Refusal::kCannotTakeOff;
    std::optional<std::int16_t> to = bagSlot;
    // A negative slot asks for the first empty one.
    if (bagSlot < 0) to = FirstEmpty(kBag);
    if (!to) return Refusal::kBagFull;
    if (*to >= Slots(kBag)) return Refusal::kBadSlot;
    // A taken slot is refused and not swapped, since a swap would put its item on the figure
    // without Equip's checks. The range test has to come before this read.
    if (mBag[*to]) return Refusal::kBadSlot;

    nolt::NET_SIS_item_position_change_extend move{};
    move.eConTypeSrc1 = kWorn;
    move.eConTypeDst1 = kBag;
    move.n64Serial1 = serial;
    move.n16PosDst1 = *to;
    move.n16Num1 = mWorn[*from]->item.n16Num;
    move.eConTypeSrc2 = kBag;
    move.eConTypeDst2 = kBag;
    Place(*mWorn[*from], kBag, *to);
    mBag[*to] = std::move(mWorn[*from]);
    mWorn[*from].reset();
    Messages::Reply(told, move);
    return 0;
}

// Moves a whole item between bag and ware. A negative slot leaves the choice to the server, which
// may join it to a stack; a slot that is named takes the item as it is, and whatever lies there
// goes back the other way.
std::int32_t Containers::MoveAcross(std::int32_t from, std::int64_t serial, std::int32_t to, std::int16_t slot,
                                    Replies& told) {
    const bool bagAndWare = (from == kBag && to == kWare) || (from == kWare && to == kBag);
    if (!bagAndWare) return Refusal::kWrongContainer;
    const auto index = IndexOf(from, serial);
    if (!index) return Refusal::kNoSuchItem;
    SlotList& source = *Of(from);
    SlotList& target = *Of(to);
    const std::int32_t full = to == kWare ? Refusal::kWareFull : Refusal::kBagFull;

    nolt::NET_SIS_item_position_change_extend move{};
    move.eConTypeSrc1 = from;
    move.eConTypeDst1 = to;
    move.n64Serial1 = serial;
    move.eConTypeSrc2 = to;
    move.eConTypeDst2 = from;
    StoredItem& moving = *source[*index];
    if (slot < 0) {
        // Onto a stack with room for all of it, or else into the first empty slot.
        const std::int16_t stack = StackSize(moving.item.dw_data_id);
        // Joins all or nothing: with a stack size of 20, 8 pieces do not go onto a stack of 15,
        // though 5 of them would fit, but move on to an empty slot.
        const auto joined = std::ranges::find_if(target, [&](const auto& other) {
            return other && Joins(*other, moving) && other->item.n16Num + moving.item.n16Num <= stack;
        });
        if (joined != target.end()) {
            StoredItem& kept = **joined;
            kept.item.n16Num = static_cast<std::int16_t>(kept.item.n16Num + moving.item.n16Num);
            move.n16PosDst1 = kept.item.n16Index;
            move.n64Serial2 = kept.item.n64_serial;
            // The kept stack stays where it is, so its destination is its own container and not
            // the one the moving item came from. The moving item's count stays 0, as it has merged
            // into the other.
            move.eConTypeDst2 = to;
            move.n16PosDst2 = kept.item.n16Index;
            move.n16Num2 = kept.item.n16Num;
            source[*index].reset();
            Messages::Reply(told, move);
            return 0;
        }
        const auto empty = FirstEmpty(to);
        if (!empty) return full;
        slot = *empty;
    }
    if (slot >= static_cast<std::int16_t>(target.size())) return Refusal::kBadSlot;

    move.n16PosDst1 = slot;
    move.n16Num1 = moving.item.n16Num;
    std::optional<StoredItem> taken = std::move(source[*index]);
    source[*index].reset();
    // No join is tried at a named slot; even two stacks of the same item change places.
    if (target[slot]) {
        move.n64Serial2 = target[slot]->item.n64_serial;
        move.n16PosDst2 = *index;
        move.n16Num2 = target[slot]->item.n16Num;
        Place(*target[slot], from, *index);
        source[*index] = std::move(target[slot]);
    }
    Place(*taken, to, slot);
    target[slot] = std::move(taken);
    Messages::Reply(told, move);
    return 0;
}

// Answers by message in every case, with the error code set on a refusal. It ends in one of three
// ways: a join onto a matching stack, a split into an empty slot, or a move of the whole item that
// swaps with what lay there.
void Containers::MoveWithin(std::int32_t container, std::int64_t serial, std::int16_t count, std::int16_t slot,
                            Replies& told) {
    nolt::NET_SIS_item_position_change answer{};
    answer.eConType = container;
    answer.n64Serial1 = serial;
    const auto refuse = [&](std::int32_t code) {
        answer.dw_error_code = code;
        Messages::Reply(told, answer);
    };
    SlotList* slots = container == kBag || container == kWare ? Of(container) : nullptr;
    if (!slots) return refuse(Refusal::kWrongContainer);
    const auto from = IndexOf(container, serial);
    if (!from) return refuse(Refusal::kNoSuchItem);
    if (slot < 0 || slot >= static_cast<std::int16_t>(slots->size())) return refuse(Refusal::kBadSlot);
    StoredItem& moving = *(*slots)[*from];
    if (count <= 0 || count > moving.item.n16Num) return refuse(Refusal::kBadCount);
    // Past this point the two slots differ, so `moving` and `there` never refer to the same item.
    if (slot == *from) return refuse(Refusal::kBadSlot);
    auto& there = (*slots)[slot];
    const bool whole = count == moving.item.n16Num;
    // A join that leaves a rest and a split both keep the first item in its old slot, so that is
    // filled in here; only the move of a whole item replaces it further down.
    answer.n16PosDst1 = *from;
    answer.n16Num1 = moving.item.n16Num;

    if (there && Joins(*there, moving)) {
        const std::int16_t room = static_cast<std::int16_t>(StackSize(there->item.dw_data_id) - there->item.n16Num);
        // Moves what fits: of 12 pieces dropped on a stack of 15 with a stack size of 20, 5 go
        // over and 7 stay behind. A full stack takes none and the move is refused.
        const std::int16_t moved = std::min(room, count);
        if (moved <= 0) return refuse(Refusal::kBadCount);
        there->item.n16Num = static_cast<std::int16_t>(there->item.n16Num + moved);
        moving.item.n16Num = static_cast<std::int16_t>(moving.item.n16Num - moved);
        answer.n64Serial2 = there->item.n64_serial;
        answer.n16PosDst2 = slot;
        answer.n16Num2 = there->item.n16Num;
        answer.n16Num1 = moving.item.n16Num;
        if (moving.item.n16Num == 0) (*slots)[*from].reset();
        return Messages::Reply(told, answer);
    }
    if (!whole) {
        // A split needs an empty slot; a stack of one has nothing to split off.
        if (there) return refuse(Refusal::kBadSlot);
        StoredItem part = moving;
        // The copy keeps the template, bind state and origin but needs its own serial, since
        // IndexOf would only ever find the first of two alike.
        part.item.n64_serial = mNextSerial();
        part.item.n16Num = count;
        Place(part, container, slot);
        moving.item.n16Num = static_cast<std::int16_t>(moving.item.n16Num - count);
        answer.n64Serial2 = part.item.n64_serial;
        answer.n16PosDst2 = slot;
        answer.n16Num2 = count;
        answer.n16Num1 = moving.item.n16Num;
        // Tells the client that the second serial is a new stack and not one it knows.
        answer.bCreateItem = 1;
        there = std::move(part);
        return Messages::Reply(told, answer);
    }
    // The whole item moves, and whatever lay there takes its place.
    answer.n16PosDst1 = slot;
    if (there) {
        answer.n64Serial2 = there->item.n64_serial;
        answer.n16PosDst2 = *from;
        answer.n16Num2 = there->item.n16Num;
        // Set before the swap, while `there` is still the item that lay in the target slot. After
        // the swap the same name means the moved item, which is why the second Place comes
        // afterwards.
        Place(*there, container, *from);
    }
    std::swap((*slots)[*from], there);
    Place(*there, container, slot);
    Messages::Reply(told, answer);
}

// Each stack in turn draws from the matching ones behind it until it is full. With a stack size of
// 20, stacks of 15, 12 and 6 become 20 and 13, and the third slot falls empty. Gaps are not
// closed; that is left to Reorder.
void Containers::Stack(std::int32_t container, Replies& told) {
    SlotList* slots = container == kBag || container == kWare ? Of(container) : nullptr;
    if (!slots) return;
    for (std::size_t i = 0; i < slots->size(); ++i) {
        auto& kept = (*slots)[i];
        if (!kept) continue;
        const std::int16_t stack = StackSize(kept->item.dw_data_id);
        for (std::size_t j = i + 1; j < slots->size() && kept->item.n16Num < stack; ++j) {
            auto& other = (*slots)[j];
            if (!other || !Joins(*kept, *other)) continue;
            const auto moved =
                std::min<std::int16_t>(other->item.n16Num, static_cast<std::int16_t>(stack - kept->item.n16Num));
            kept->item.n16Num = static_cast<std::int16_t>(kept->item.n16Num + moved);
            other->item.n16Num = static_cast<std::int16_t>(other->item.n16Num - moved);
            // Each transfer sends a pair: the new total of the stack that gained, then what is
            // left of the one that gave, 0 if it is gone.
            Messages::Reply(told, nolt::NET_SIS_item_add{kept->item.n64_serial, container, kept->item.n16Index,
                                                         kept->item.n16Num, kUnpacked});
            Messages::Reply(told, nolt::NET_SIS_item_remove{container, other->item.n64_serial, other->item.n16Index,
                                                            other->item.n16Num, 0});
            if (other->item.n16Num == 0) other.reset();
        }
    }
}

// Entry k of `order` names the old slot whose item goes to slot k: {4, 0, 2} brings the item from
// slot 4 to slot 0, that from 0 to 1, and leaves 2 in place. Sends no message; the caller learns
// the outcome from the code.
std::int32_t Containers::Reorder(std::int32_t container, std::span<const std::int16_t> order) {
    SlotList* slots = container == kBag || container == kWare ? Of(container) : nullptr;
    if (!slots) return Refusal::kOrderMismatch;
    const auto occupied = std::ranges::count_if(*slots, [](const auto& slot) { return slot.has_value(); });
    // With this count, the test for filled slots and the one for repeats, the order must name each
    // item exactly once. An item left out would vanish when the list is replaced, so the checks
    // are complete before the first move.
    if (static_cast<std::ptrdiff_t>(order.size()) != occupied) return Refusal::kOrderMismatch;
    std::set<std::int16_t> seen;
    for (const std::int16_t index : order) {
        if (index < 0 || static_cast<std::size_t>(index) >= slots->size() || !(*slots)[index]) {
            return Refusal::kOrderMismatch;
        }
        if (!seen.insert(index).second) return Refusal::kOrderMismatch;
    }
    // Built in a second list, so that no item is overwritten before its own turn comes.
    SlotList sorted(slots->size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        sorted[k] = std::move((*slots)[order[k]]);
        Place(*sorted[k], container, static_cast<std::int16_t>(k));
    }
    *slots = std::move(sorted);
    return 0;
}

std::int32_t Containers::BagWeight() const {
    std::int32_t weight = 0;
    for (const auto& slot : mBag) weight += slot ? WeightOf(slot->item) : 0;
    return weight;
}

std::int32_t Containers::WornWeight() const {
    std::int32_t weight = 0;
    for (const auto& slot : mWorn) weight += slot ? WeightOf(slot->item) : 0;
    return weight;
}

std::map<std::int32_t, std::int32_t> Containers::WornAttributes() const {
    std::map<std::int32_t, std::int32_t> sums;
    // The clock is read once, so that the pieces are judged at the same moment.
    const std::int64_t now = mUnixNow();
    for (const auto& slot : mWorn) {
        if (!slot || !slot->equip) continue;
        const ItemTmpl* row = ItemTmpl::Find(slot->item.dw_data_id);
        // A piece that has run out still hangs on the figure, but lends nothing.
        if (row && !HasExpired(*row, slot->item, now)) AddAttributes(*row, *slot->equip, sums);
    }
    return sums;
}

nolt::tagAvatarEquip Containers::Avatar() const {
    nolt::tagAvatarEquip avatar{};
    auto& displays = avatar.sAvatarEquipBase.AvatarEquip;
    for (std::size_t position = 0; position < displays.size(); ++position) {
        // Display slots get their number even when nothing is worn there.
        displays[position].byDisplayPos = static_cast<std::uint8_t>(position);
    }
    for (std::int16_t position = 0; position < kWornSlots; ++position) {
        // Not every worn position shows on the figure; those without a display slot are passed
        // over.
        const auto display = DisplaySlotOf(position);
        if (display && mWorn[position]) displays[*display].dw_data_id = mWorn[position]->item.dw_data_id;
    }
    return avatar;
}

// Empty positions leave no gap in the result, so an entry's index says nothing about where the
// piece is worn; nPos does.
std::vector<nolt::tagEquipViewInfo> Containers::WornViews() const {
    std::vector<nolt::tagEquipViewInfo> views;
    for (const auto& slot : mWorn) {
        if (!slot || !slot->equip) continue;
        const nolt::tagItem& item = slot->item;
        const nolt::tagEquipSpec& spec = *slot->equip;
        nolt::tagEquipViewInfo view{};
        view.dw_data_id = item.dw_data_id;
        view.dw1stGainTime = item.dw1stGainTime;
        view.eCreateMode = item.eCreateMode;
        view.dwCreateID = item.dwCreateID;
        view.dwCreatorID = item.dwCreatorID;
        view.dwCreateTime = item.dwCreateTime;
        view.dwNameID = item.dwNameID;
        view.nRating = spec.nRating;
        view.nPos = item.n16Index;
        view.byBind = item.byBind;
        view.nUseTimes = item.nUseTimes;
        view.EquipAttitionalAtt = spec.EquipAttitionalAtt;
        view.dwHoleGemID = spec.dwHoleGemID;
        view.nLevel = spec.nLevel;
        view.byLuck = spec.byLuck;
        view.byBrokenNum = spec.byBrokenNum;
        view.byMaxNewness = spec.byMaxNewness;
        view.sBestAtt = spec.sBestAtt;
        views.push_back(view);
    }
    return views;
}

// Gives nothing both when the store has no items for the role and when the stored bytes cannot be
// decoded.
std::optional<nolt::tagAvatarEquip> StoredLooks(Store& store, std::int32_t roleId) {
    const auto stored = store.Items(roleId);
    if (!stored) return std::nullopt;
    nolt::NET_SIS_get_role_init_state_item contents{};
    try {
        sulo::ByteReader reader(stored->contents);
        sulo::Decode(contents, reader);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Only the worn pieces matter to the looks, so no serial is ever handed out.
    Containers worn(
        0, 0, [] { return std::int64_t{0}; }, [] { return std::int64_t{0}; });
    // The bag and the ware have 0 slots here, so Restore drops their items and only the worn ones
    // remain.
    worn.Restore(contents);
    return worn.Avatar();
}

}  // namespace sandbox
