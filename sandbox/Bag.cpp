/*
 * Keeps a fixed row of slots, each empty or holding one stack, and appends a message to `told` for
 * each change. Add tops up stacks of the same template before it opens empty slots; Take lowers
 * one stack and frees its slot at zero. Both finish their checks before they change anything, so a
 * refusal leaves the slots and `told` as they were.
 */
#include "sandbox/Bag.h"

#include <algorithm>

#include "gameConfigs/ItemTmpl.h"
#include "gameProtocal/item/BagContents.h"
#include "sandbox/Messages.h"

namespace sandbox {
namespace {

using game::data::config::ItemTmpl;

std::int16_t StackSize(std::int32_t tmpl) {
    const ItemTmpl* row = ItemTmpl::Find(tmpl);
    // The clamp keeps the size within int16_t and above zero: a row that says 0 is treated as 1,
    // one item to a slot.
    return static_cast<std::int16_t>(row ? std::clamp(row->stack_number, 1, 9'999) : 1);
}

}  // namespace

Bag::Bag(std::int16_t slots, std::function<std::int64_t()> nextSerial)
    : mSlots(static_cast<std::size_t>(std::max<std::int16_t>(slots, 0))), mNextSerial(std::move(nextSerial)) {}

bool Bag::Add(std::int32_t tmpl, std::int16_t count, std::int32_t createMode, std::int32_t fromTmpl,
              PacketSession::Replies& told) {
    if (count <= 0 || !ItemTmpl::Find(tmpl)) return false;
    const std::int16_t stack = StackSize(tmpl);
    // Whether it fits is known before anything moves.
    std::int32_t room = 0;
    // With stacks of 20, a slot holding 15 of this template, one holding another and an empty one,
    // the room is 5 + 0 + 20 = 25. The sum needs 32 bits, as four empty slots of 9,999 already
    // exceed an int16_t.
    for (const auto& slot : mSlots) room += slot ? (slot->dw_data_id == tmpl ? stack - slot->n16Num : 0) : stack;
    if (room < count) return false;

    std::int16_t left = count;
    for (std::size_t i = 0; i < mSlots.size() && left > 0; ++i) {
        auto& slot = mSlots[i];
        if (!slot || slot->dw_data_id != tmpl || slot->n16Num >= stack) continue;
        const auto moved = std::min<std::int16_t>(left, static_cast<std::int16_t>(stack - slot->n16Num));
        slot->n16Num = static_cast<std::int16_t>(slot->n16Num + moved);
        left = static_cast<std::int16_t>(left - moved);
        // The message carries the stack's new total, not the amount added.
        Messages::Reply(
            told, nolt::NET_SIS_item_add{slot->n64_serial, kBagContainer, slot->n16Index, slot->n16Num, createMode});
    }
    for (std::size_t i = 0; i < mSlots.size() && left > 0; ++i) {
        auto& slot = mSlots[i];
        if (slot) continue;
        nolt::tagItem item{};
        // Each new stack draws its own serial, so one Add may use several. The room check above
        // ensures that `left` reaches zero in this pass.
        item.n64_serial = mNextSerial();
        item.dw_data_id = tmpl;
        item.n16Num = std::min(left, stack);
        item.eConType = kBagContainer;
        item.n16Index = static_cast<std::int16_t>(i);
        item.eCreateMode = createMode;
        item.dwCreateID = fromTmpl;
        left = static_cast<std::int16_t>(left - item.n16Num);
        slot = item;
        Messages::Reply(told, nolt::NET_SIS_new_item_add{item});
    }
    return true;
}

bool Bag::Take(std::int64_t serial, std::int16_t count, PacketSession::Replies& told) {
    const auto found =
        std::ranges::find_if(mSlots, [serial](const auto& slot) { return slot && slot->n64_serial == serial; });
    // Only the named stack is drawn on: a count above what it holds is refused, even if other
    // stacks of the template could make up the rest.
    if (found == mSlots.end() || count <= 0 || (*found)->n16Num < count) return false;
    nolt::tagItem& item = **found;
    item.n16Num = static_cast<std::int16_t>(item.n16Num - count);
    Messages::Reply(told, nolt::NET_SIS_item_remove{kBagContainer, serial, item.n16Index, item.n16Num, 0});
    // The reset comes after the message because `item` refers into this slot.
    if (item.n16Num == 0) found->reset();
    return true;
}

// The pointer leads into the slot itself, so it must not be used after a Take that empties the
// stack.
const nolt::tagItem* Bag::Find(std::int64_t serial) const {
    for (const auto& slot : mSlots) {
        if (slot && slot->n64_serial == serial) return &*slot;
    }
    return nullptr;
}

const nolt::tagItem* Bag::FindConsumable(std::int32_t kind) const {
    for (const auto& slot : mSlots) {
        if (!slot) continue;
        const ItemTmpl* row = ItemTmpl::Find(slot->dw_data_id);
        // Kind 0 finds nothing; without that test it would match the rows whose skillConsumeType
        // is 0.
        if (row && kind != 0 && row->skillConsumeType == kind) return &*slot;
    }
    return nullptr;
}

std::int32_t Bag::CountOf(std::int32_t tmpl) const {
    std::int32_t count = 0;
    for (const auto& slot : mSlots) count += slot && slot->dw_data_id == tmpl ? slot->n16Num : 0;
    return count;
}

// Copies in slot order with the gaps left out; n16Index still tells each item's slot.
std::vector<nolt::tagItem> Bag::Items() const {
    std::vector<nolt::tagItem> items;
    for (const auto& slot : mSlots) {
        if (slot) items.push_back(*slot);
    }
    return items;
}

}  // namespace sandbox
