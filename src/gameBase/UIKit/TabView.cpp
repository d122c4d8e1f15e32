/*
 * Keeps one selected tab and pushes that choice to the looks and pages of the tabs it has
 * collected. Selecting by index or by click ends in SetSelectedItem, which stores the tab,
 * refreshes the tabs and only then raises the event. The list is collected on creation or at first
 * use, whichever comes first.
 */
#include "gameBase/UIKit/TabView.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameBase/UIKit/TabItem.h"

namespace gamebase {

DAVO_COMPONENT(TabView, engine::Component);

void TabView::SetSelectedItem(TabItem* tab) {
    mSelectedItem = engine::Lasting(tab);
    RefreshTabItems();
    OnSelectedChanged.Raise(*this);
}

int TabView::SelectedIndex() const {
    const auto& tabs = Tabs();
    // Without this, an empty selection would match a list entry whose Get gives null too.
    if (!mSelectedItem) return -1;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].Get() == mSelectedItem.Get()) return static_cast<int>(i);
    }
    // Also reached when the selected tab is not in the list, since SetSelectedItem accepts a tab
    // without looking for it there.
    return -1;
}

void TabView::SetSelectedIndex(int index) {
    SetSelectedItem(GetTabItem(index));
}

int TabView::TabCount() const {
    return static_cast<int>(Tabs().size());
}

TabItem* TabView::GetTabItem(int index) const {
    const auto& tabs = Tabs();
    return index >= 0 && index < static_cast<int>(tabs.size()) ? tabs[static_cast<std::size_t>(index)].Get() : nullptr;
}

void TabView::InitTabItems() const {
    std::vector<TabItem*> found;
    GetNode().GetComponentsInChildren(found, engine::Hidden::Include);
    // Replaces an earlier list, so that a repeated search adds no duplicates.
    mTabItemList.emplace();
    for (TabItem* tab : found) mTabItemList->push_back(engine::Lasting(tab));
}

void TabView::RefreshTabItems() {
    // A copy, and the selection read afresh for each tab, since a tab's listeners may select another.
    const std::vector<engine::Ref<TabItem>> tabs = Tabs();
    for (std::size_t i = tabs.size(); i-- > 0;) {
        TabItem* tab = tabs[i].Get();
        if (!tab) continue;
        const bool isSelected = tab == mSelectedItem.Get();
        tab->SetSelected(isSelected);
        tab->ShowTabBody(isSelected);
    }
}

const std::vector<engine::Ref<TabItem>>& TabView::Tabs() const {
    if (!mTabItemList) InitTabItems();
    return *mTabItemList;
}

}  // namespace gamebase
