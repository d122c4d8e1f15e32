#pragma once

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace gamebase {

class TabItem;

/// A tab bar: of the TabItems on its node and below, at most one is selected, and only its page shows. A template
/// sets `defaultSelectIndex` (0), selected as the bar starts, and may bind `OnSelectedChanged`, which is raised after
/// every selection, also of the tab that is selected already. The tabs are the bar's children as a rule.
class TabView : public engine::Component {
public:
    using SelectChangedEvent = engine::Event<TabView&>;

    /// Null when none is.
    TabItem* SelectedItem() const { return mSelectedItem.Get(); }
    /// Selects that tab and deselects the others, shows its page and hides theirs; null deselects all.
    void SetSelectedItem(TabItem* tab);
    /// -1 when none is selected.
    int SelectedIndex() const;
    /// An index outside the tabs deselects all.
    void SetSelectedIndex(int index);
    int TabCount() const;
    /// Null out of range.
    TabItem* GetTabItem(int index) const;
    int DefaultSelectIndex() const { return mDefaultSelectIndex; }
    void SetDefaultSelectIndex(int index) { mDefaultSelectIndex = index; }

    /// Finds the tabs again: every TabItem of the subtree, hidden ones too, parents first.
    void InitTabItems() const;
    /// Shows the selection on every tab.
    void RefreshTabItems();

    SelectChangedEvent OnSelectedChanged;

protected:
    void OnCreated() override { InitTabItems(); }
    void OnStart() override { SetSelectedIndex(mDefaultSelectIndex); }

private:
    const std::vector<engine::Ref<TabItem>>& Tabs() const;

    int mDefaultSelectIndex = 0;
    mutable std::optional<std::vector<engine::Ref<TabItem>>> mTabItemList;
    engine::Ref<TabItem> mSelectedItem;

    DAVO_FIELDS(TabView, OnSelectedChanged, mDefaultSelectIndex);
};

}  // namespace gamebase
