/*
 * Lets the player take part of an item stack off into an empty bag slot. OpenFor turns away stacks
 * that cannot be divided and hands the slot to the opened box through Init, which also notes the
 * item's serial. The buttons and the typed text all end in SetSplitNum, which clamps the number
 * and writes it back to the input. The slot is shared with the rest of the game and can change
 * while the box is open, so OK checks it again before sending.
 */
#include "gameCore/views/items/GameItemSplitView.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "gameConfigs/ItemTmpl.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/items/ItemTmplImage.h"

namespace game {

DAVO_COMPONENT(GameItemSplitView, GameConfirmBox);

namespace {

constexpr std::string_view kBagFullKey = "E_Client_6";

std::int32_t StackOf(const GameItemGrid& slot) {
    const nolt::tagItem* item = slot.item();
    return item ? item->n16Num : 0;
}

/// Whole decimal text as it stands; anything else is no number.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12a". Empty text and numbers beyond 32 bits already come back as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void GameItemSplitView::OpenFor(std::shared_ptr<GameItemGrid> item) {
    if (!item || StackOf(*item) < 2) return;
    GameUI* root = GameUI::Instance();
    if (!root) return;
    // The callback holds its own shared pointer, which keeps the slot alive until the box is
    // handed over.
    root->OpenConfirmBox(kBoxName, engine::Unowned([item](GameConfirmBox& box) {
                             auto* split = dynamic_cast<GameItemSplitView*>(&box);
                             if (!split) return false;
                             split->Init(item);
                             return true;
                         }));
}

void GameItemSplitView::Init(std::shared_ptr<GameItemGrid> item) {
    itemData = std::move(item);
    itemSerial = itemData ? itemData->Serial() : 0;
    RefreshItemShow();
    // Has to follow the binding above, because SetSplitNum takes its upper limit from itemData.
    SetSplitNum(1);
}

void GameItemSplitView::RefreshItemShow() {
    const data::config::ItemTmpl* tmpl = itemData ? itemData->tmpl() : nullptr;
    if (itemIcon) itemIcon->SetTmplAndNum(tmpl ? tmpl->id : 0, itemData ? StackOf(*itemData) : 0);
    if (itemName) itemName->SetText(tmpl ? std::string_view(tmpl->name) : std::string_view());
}

// With a stack of 5, a request for 9 becomes 4 and a request for 0 becomes 1. The inner max keeps
// the upper bound from falling below the lower one, for which std::clamp is undefined.
void GameItemSplitView::SetSplitNum(std::int32_t num) {
    if (!itemData) return;
    // A stack of one has nothing to give: the number stays at 1, and OK sends nothing.
    mSplitNum = std::clamp(num, 1, std::max(StackOf(*itemData) - 1, 1));
    if (splitNumInput) splitNumInput->SetText(std::to_string(mSplitNum), engine::Notice::Silent);
}

void GameItemSplitView::AddSplitNum() {
    SetSplitNum(mSplitNum + 1);
}

void GameItemSplitView::StepSplitNum(std::int32_t step) {
    SetSplitNum(mSplitNum + step);
}

void GameItemSplitView::OnSplitNumChanged() {
    if (!splitNumInput) return;
    SetSplitNum(ParseInt(splitNumInput->Text()).value_or(1));
}

void GameItemSplitView::OnOkClicked() {
    // When the item was exchanged or the stack shrank to one, the box just closes and no request
    // goes out.
    if (itemData && itemData->Serial() == itemSerial && StackOf(*itemData) >= 2) {
        const std::shared_ptr<GameItemGrid> destination = DataCache::Instance().FindEmptyItemGrid(Constants::EICT_Bag);
        if (!destination) {
            Tip::Show(StringConfig::GetValue(kBagFullKey), Tip::kShowTime);
            // Returns without closing, so the box and the chosen number are still there once the
            // player has made room.
            return;
        }
        itemData->RequestSplit(mSplitNum, destination->gridIndex());
    }
    Close();
}

void GameItemSplitView::OnCancelClicked() {
    Close();
}

}  // namespace game
