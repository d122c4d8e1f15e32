#pragma once

#include <memory>
#include <optional>
#include <string>

namespace game {

class GameItemGrid;

/// Asks before an item is dropped or sold, when the item deserves a second thought: a bound item, one whose template
/// asks to be kept, or a piece of equipment with special attributes. The box answers later, when the slot may hold
/// another item, so OK acts only while the slot still holds the item that was asked about.
class GameItemConfirm {
public:
    /// The string-table key of the question before dropping that item; none when it goes without asking.
    static std::optional<std::string> DropRemindKey(const GameItemGrid& slot);
    static std::optional<std::string> SellRemindKey(const GameItemGrid& slot);

    /// Nothing for a null or empty slot. Without a key, or without its text in the string table, at once.
    static void ConfirmDrop(std::shared_ptr<GameItemGrid> slot);
    static void ConfirmSell(std::shared_ptr<GameItemGrid> slot);
};

}  // namespace game
