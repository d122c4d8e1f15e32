/*
 * Turns a wish to drop or sell a slot's item into an immediate request or a question with OK and
 * Cancel. The two entry points turn away a null or empty slot, choose a string-table key from the
 * item's state and pass slot, key and action to Confirm. Confirm looks up the text and either acts
 * or shows the box, whose callback ends in the same Act.
 */
#include "gameCore/views/items/GameItemConfirm.h"

#include <any>

#include "engine/base/Callback.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/MessageBox.h"

namespace game {

namespace {

constexpr std::string_view kDropBoundKey = "E_Client_101";
constexpr std::string_view kDropRemindKey = "E_Client_102";
constexpr std::string_view kDropExcellentKey = "E_Client_103";
constexpr std::string_view kSellRemindKey = "E_Client_104";
constexpr std::string_view kSellExcellentKey = "E_Client_105";

enum class Action { Drop, Sell };

void Act(const GameItemGrid& slot, Action action) {
    if (action == Action::Drop) {
        slot.RequestDrop();
    } else {
        slot.RequestSell();
    }
}

void Confirm(std::shared_ptr<GameItemGrid> slot, const std::optional<std::string>& key, Action action) {
    const std::optional<std::string> text = key ? StringConfig::GetValue(*key) : std::nullopt;
    if (!text) {
        Act(*slot, action);
        return;
    }
    // The box may stay open while the server moves or replaces what the slot holds, so OK acts only on the item that
    // the player was asked about.
    const std::int64_t serial = slot->Serial();
    // The callback holds its own share of the slot, so the slot outlives the caller. If serial 7
    // was asked about and the slot now holds 9, OK does nothing.
    MessageBox::Show(*text, StringConfig::GetValue("OK"), StringConfig::GetValue("Cancel"),
                     engine::Unowned([slot, serial, action](std::uint8_t result, const std::any&) {
                         if (result != MessageBoxView::kOk || slot->Serial() != serial) return;
                         Act(*slot, action);
                     }));
}

bool HoldsItem(const GameItemGrid* slot) {
    return slot && !slot->IsEmpty();
}

}  // namespace

std::optional<std::string> GameItemConfirm::DropRemindKey(const GameItemGrid& slot) {
    const nolt::tagItem* item = slot.item();
    if (!item) return std::nullopt;
    // The first match wins, so a bound item with special attributes gets only the bound question.
    if (item->byBind != 0) return std::string(kDropBoundKey);
    if (slot.tmpl() && slot.tmpl()->discardedRemind != 0) return std::string(kDropRemindKey);
    if (slot.IsExcellentEquip()) return std::string(kDropExcellentKey);
    return std::nullopt;
}

std::optional<std::string> GameItemConfirm::SellRemindKey(const GameItemGrid& slot) {
    if (slot.IsEmpty()) return std::nullopt;
    // Binding isn't looked at here: a bound item that matches neither test sells without a
    // question.
    if (slot.tmpl() && slot.tmpl()->discardedRemind != 0) return std::string(kSellRemindKey);
    if (slot.IsExcellentEquip()) return std::string(kSellExcellentKey);
    return std::nullopt;
}

void GameItemConfirm::ConfirmDrop(std::shared_ptr<GameItemGrid> slot) {
    if (!HoldsItem(slot.get())) return;
    // The key has to be taken before the move below, which leaves the pointer empty.
    const auto key = DropRemindKey(*slot);
    Confirm(std::move(slot), key, Action::Drop);
}

void GameItemConfirm::ConfirmSell(std::shared_ptr<GameItemGrid> slot) {
    if (!HoldsItem(slot.get())) return;
    const auto key = SellRemindKey(*slot);
    Confirm(std::move(slot), key, Action::Sell);
}

}  // namespace game
