#include "gameCore/views/items/QuestPanelListView.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/ui/Label.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/views/items/QuestPanelListViewItem.h"

namespace game {

DAVO_COMPONENT(QuestPanelListView, gamebase::CustomListView);

float QuestPanelListView::GetItemSpace(const gamebase::DataItem& itemSource) {
    const auto* const* quest = itemSource.Get<const data::config::QuestTmpl*>();
    engine::RectNode* prefab = GetItemPrefab();
    auto* row = prefab ? prefab->GetComponent<QuestPanelListViewItem>() : nullptr;
    if (!quest || !*quest || !row || !row->questDesc) return CustomListView::GetItemSpace(itemSource);
    const std::string text = DataCache::Instance().GetQuestSummary(**quest).value_or(std::string());
    if (const auto cached = itemSpaceCache.find(text); cached != itemSpaceCache.end()) return cached->second;
    // Measured with the template's label at the width it has in a row, which spans the list; the row grows by what
    // the text needs beyond the label's height, and never shrinks below the template's. The template itself is not
    // resized: this runs in the middle of the list's layout.
    engine::Label& label = *row->questDesc;
    const engine::Vec2 rowSize = prefab->Size();
    const float labelWidth = FitWidth() - (rowSize.x - label.GetRect().width);
    const float margins = rowSize.y - label.GetRect().height;
    label.SetText(text);
    const float height = std::max(rowSize.y, label.MeasureHeight(labelWidth) + margins);
    itemSpaceCache.emplace(text, height);
    return height;
}

}  // namespace game
