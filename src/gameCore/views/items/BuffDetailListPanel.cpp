/*
 * Finds the height of buff rows by laying their text into the row prefab's label. GetItemSpace
 * answers the list's layout, while RowsHeight adds up the same cached heights for the box around
 * the list.
 */
#include "gameCore/views/items/BuffDetailListPanel.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameCore/views/items/BuffDetailItem.h"

namespace game {

DAVO_COMPONENT(BuffDetailListPanel, gamebase::CustomListView);

float BuffDetailListPanel::GetItemSpace(const gamebase::DataItem& itemSource) {
    const auto* row = itemSource.Get<BuffDetailView::ShowBuffData>();
    const std::optional<float> height = row ? RowHeight(*row) : std::nullopt;
    return height ? *height : CustomListView::GetItemSpace(itemSource);
}

std::optional<float> BuffDetailListPanel::RowHeight(const BuffDetailView::ShowBuffData& row) {
    // The key is the whole row, so a buff whose text shows another remaining time is measured
    // again.
    if (const auto cached = itemSpaceCache.find(row); cached != itemSpaceCache.end()) return cached->second;
    const engine::RectNode* prefab = GetItemPrefab();
    const BuffDetailItem* item = prefab ? prefab->GetComponent<BuffDetailItem>() : nullptr;
    if (!item || !item->buffDesc) return std::nullopt;
    // This writes to the prefab's own label, which keeps the text of the last row measured.
    item->buffDesc->SetText(row.desc);
    const float height = std::max(item->buffDesc->PreferredHeight(), kLeastRowHeight);
    itemSpaceCache.emplace(row, height);
    return height;
}

float BuffDetailListPanel::RowsHeight(std::span<const BuffDetailView::ShowBuffData> rows) {
    float height = static_cast<float>(GetPadding().Vertical());
    for (const auto& row : rows) height += RowHeight(row).value_or(kLeastRowHeight);
    // Three rows have two gaps; the check keeps size() - 1 from wrapping around without rows.
    if (rows.size() > 1) height += Spacing() * static_cast<float>(rows.size() - 1);
    return height;
}

}  // namespace game
