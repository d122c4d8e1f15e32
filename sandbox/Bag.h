#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "gameProtocal/item/ItemRecords.h"
#include "sandbox/FrameServer.h"

namespace sandbox {

/// A role's bag while it is in the world: slots of stacked items, each under a serial that the world hands out.
/// Every change comes with the messages that tell the role's client of it.
class Bag {
public:
    static constexpr std::int32_t kBagContainer = 1;

    /// `nextSerial` hands out the serials of new stacks.
    Bag(std::int16_t slots, std::function<std::int64_t()> nextSerial);

    /// Fills up the stacks of the template first, then empty slots; false, and nothing changes, when it does not
    /// fit in whole. `createMode` and `fromTmpl` say where it came from.
    bool Add(std::int32_t tmpl, std::int16_t count, std::int32_t createMode, std::int32_t fromTmpl,
             PacketSession::Replies& told);
    /// Takes that many from the stack; false when there is no such stack or it holds fewer.
    bool Take(std::int64_t serial, std::int16_t count, PacketSession::Replies& told);
    /// The stack of that serial, if the bag holds it.
    const nolt::tagItem* Find(std::int64_t serial) const;
    /// The first stack of an item that a skill of this consumable kind burns.
    const nolt::tagItem* FindConsumable(std::int32_t kind) const;
    /// How many of the template the bag holds.
    std::int32_t CountOf(std::int32_t tmpl) const;

    std::int16_t Slots() const { return static_cast<std::int16_t>(mSlots.size()); }
    /// The stacks, by slot.
    std::vector<nolt::tagItem> Items() const;

private:
    std::vector<std::optional<nolt::tagItem>> mSlots;
    std::function<std::int64_t()> mNextSerial;
};

}  // namespace sandbox
