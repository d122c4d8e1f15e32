/*
 * Connects a button to a row of the automatic-use table. A tap goes through UseShortcutItem to
 * DataCache and ends in a tip if nothing was used; item events lead to RefreshCount, which counts
 * the whole bag anew. The tap works on its `pos` argument and the count on the `group` field, so
 * both must name the same row for the number to match the button.
 */
#include "gameCore/ui/UseItemShortcut.h"

#include <algorithm>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameConfigs/AutoUseItem.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/Tip.h"

namespace game {

DAVO_COMPONENT(UseItemShortcut, engine::Component);

namespace {

constexpr std::string_view kTipType = "E_Client";

}  // namespace

bool UseItemShortcut::UseShortcutItem(std::int32_t pos) {
    // Without a time the group's cooldown and buff tests are skipped: the player asked for it.
    constexpr float kNoTime = -1;
    return DataCache::Instance().TryAutoUseItem(pos, kNoTime);
}

std::int32_t UseItemShortcut::CountInBag(std::int32_t pos) {
    const data::config::AutoUseItem* row = data::config::AutoUseItem::Find(pos);
    const DataCache::ItemContainer* bag = DataCache::Instance().GetItemsContainer(Constants::EICT_Bag);
    if (!row || !bag) return 0;
    // An id that stands in both lists still counts once, since the two searches are joined by a
    // logical or.
    const auto inGroup = [row](std::int32_t tmplId) {
        return std::ranges::find(row->items, tmplId) != row->items.end() ||
               std::ranges::find(row->items2, tmplId) != row->items2.end();
    };
    std::int32_t count = 0;
    for (const auto& slot : *bag) {
        const nolt::tagItem* item = slot->item();
        // A stack whose number is below 1 counts as one piece: stacks of 5, 0 and 3 give 9.
        if (item && inGroup(item->dw_data_id)) count += std::max<std::int32_t>(item->n16Num, 1);
    }
    return count;
}

void UseItemShortcut::OnUseShortcutItemClicked(std::int32_t pos) {
    if (UseShortcutItem(pos)) return;
    // Group 3 asks for the text with number 503.
    Tip::Show(StringConfig::GetValue(kTipType, pos + kNoItemTipBase), Tip::kShowTime);
}

void UseItemShortcut::OnCreated() {
    DataCache::Instance().AddItemListener(engine::Ref<DataCache::ItemListener>(this));
    // Fills the label at once, without waiting for the first item event.
    RefreshCount();
}

void UseItemShortcut::OnDestroyed() {
    DataCache::Instance().RemoveItemListener(this);
}

void UseItemShortcut::OnItemChanged(std::int32_t icType, std::int32_t /*itemPos*/) {
    if (icType == Constants::EICT_Bag) RefreshCount();
}

void UseItemShortcut::RefreshCount() {
    if (!countText) return;
    const std::int32_t count = CountInBag(group);
    // A count of 0 clears the label instead of writing "0".
    countText->SetText(count > 0 ? std::to_string(count) : std::string());
}

}  // namespace game
