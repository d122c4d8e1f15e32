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
    const engine::RectNode* prefab = GetItemPrefab();
    const BuffDetailItem* item = prefab ? prefab->GetComponent<BuffDetailItem>() : nullptr;
    if (!row || !item || !item->buffDesc) return CustomListView::GetItemSpace(itemSource);
    if (const auto cached = itemSpaceCache.find(*row); cached != itemSpaceCache.end()) return cached->second;
    item->buffDesc->SetText(row->desc);
    const float height = std::max(item->buffDesc->PreferredHeight(), kLeastRowHeight);
    itemSpaceCache.emplace(*row, height);
    return height;
}

}  // namespace game
