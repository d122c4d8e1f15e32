// The interface toolkit's lists, tabs, selectables and bars as the script module drives them, and the game's small
// text and flag helpers. Indices into a list or a tab bar are the client's own, from 0, with -1 for none.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectNode.h"
#include "gameBase/CTools.h"
#include "gameBase/UIKit/CustomGridView.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/ProgressBarHorizontal.h"
#include "gameBase/UIKit/ScrollItemsView.h"
#include "gameBase/UIKit/ScrollItemsViewItem.h"
#include "gameBase/UIKit/SelectableShow.h"
#include "gameBase/UIKit/TabItem.h"
#include "gameBase/UIKit/TabView.h"
#include "startup/script/ScriptClass.h"
#include "startup/script/bindings/ScriptDataItem.h"
#include "startup/script/bindings/ScriptProperty.h"

namespace startup::script {
namespace {

using gamebase::ScrollItemsView;
using gamebase::ScrollItemsViewItem;
using gamebase::SelectableShow;
using gamebase::TabItem;
using gamebase::TabView;

struct CToolsFunctions {};

void BindLists() {
    Bind<ScrollItemsView>("ScrollItemsView", Holding::Object)
        .Base<engine::Component>()
        .Method("SetItems",
                [](ScrollItemsView& view, const std::vector<ScriptRef>& items) {
                    std::vector<gamebase::DataItem> dataItems;
                    dataItems.reserve(items.size());
                    for (const ScriptRef& item : items) dataItems.push_back(ToDataItem(item));
                    view.SetItems(std::span<const gamebase::DataItem>(dataItems));
                })
        .Method("SetScrollPosition",
                [](ScrollItemsView& view, float x, float y) { view.SetScrollPosition(engine::Vec2(x, y)); })
        .Method("AddOnSelectIndexChanged",
                [](ScrollItemsView& view, engine::Callback<void(int)> handler) {
                    view.OnSelectIndexChanged.Add(std::move(handler));
                })
        // Each time the list gives a row an item, with the row's node, the item's index and the item as the script
        // gave it, so that the script fills its own rows.
        .Method("AddItemBinding", [](ScrollItemsView& view, std::function<void(engine::Node&, int, ScriptRef)> show) {
            if (!show) return;
            view.itemBinding.Add(engine::Unowned(
                [show = std::move(show)](engine::RectNode& row, int index, const gamebase::DataItem& item) {
                    show(row, index, FromDataItem(item));
                }));
        });
    AddProperty<ScrollItemsView>(
        "SelectedIndex", [](const ScrollItemsView& view) { return view.SelectedIndex(); },
        [](ScrollItemsView& view, int index) { view.SetSelectedIndex(index); });
    // The forms that templates put on a list, so that a list found on a node is a ScrollItemsView to the script.
    Bind<gamebase::CustomListView>("CustomListView", Holding::Object).Base<ScrollItemsView>();
    Bind<gamebase::CustomGridView>("CustomGridView", Holding::Object).Base<ScrollItemsView>();

    Bind<ScrollItemsViewItem>("ScrollItemsViewItem", Holding::Object).Base<engine::Component>();
    AddProperty<ScrollItemsViewItem>("ItemSource",
                                     [](const ScrollItemsViewItem& item) { return FromDataItem(item.ItemSource()); });
    AddProperty<ScrollItemsViewItem>("ItemIndex", [](const ScrollItemsViewItem& item) { return item.ItemIndex(); });
}

void BindSelection() {
    Bind<SelectableShow>("SelectableShow", Holding::Object)
        .Base<engine::Component>()
        .Method("SetSelected", &SelectableShow::SetSelected);
    AddProperty<SelectableShow>("Selected", [](const SelectableShow& show) { return show.Selected(); });

    Bind<TabItem>("TabItem", Holding::Object).Base<SelectableShow>();
    AddProperty<TabItem>(
        "interactable", [](const TabItem& tab) { return tab.IsInteractable(); },
        [](TabItem& tab, bool interactable) { tab.SetInteractable(interactable); });

    Bind<TabView>("TabView", Holding::Object)
        .Base<engine::Component>()
        .Method("AddOnSelectedChanged", [](TabView& view, engine::Callback<void(TabView&)> handler) {
            view.OnSelectedChanged.Add(std::move(handler));
        });
    AddProperty<TabView>(
        "SelectedIndex", [](const TabView& view) { return view.SelectedIndex(); },
        [](TabView& view, int index) { view.SetSelectedIndex(index); });

    Bind<gamebase::ProgressBarHorizontal>("ProgressBarHorizontal", Holding::Object).Base<engine::Component>();
    AddProperty<gamebase::ProgressBarHorizontal>(
        "fillAmount", [](const gamebase::ProgressBarHorizontal& bar) { return bar.FillAmount(); },
        [](gamebase::ProgressBarHorizontal& bar, float amount) { bar.SetFillAmount(amount); });
}

void BindTools() {
    namespace tools = gamebase::Util::CTools;
    // The script's integers are 64-bit, so the wide forms serve every flag word.
    Bind<CToolsFunctions>("CTools", Holding::Static)
        .Static("CheckFlag", static_cast<bool (*)(std::int64_t, std::int64_t)>(&tools::CheckFlag))
        .Static("CompareFlag", static_cast<bool (*)(std::int64_t, std::int64_t, std::int64_t)>(&tools::CompareFlag))
        .Static("TryParseIntArray", &tools::TryParseIntArray)
        .Static("KVToJson", [](const std::vector<std::string>& data) { return tools::KVToJson(data); })
        // Lua's texts cannot grow in place: these give the text with the addition.
        .Static(
            "AppendNumChinese",
            [](std::string builder, std::uint8_t value) { return std::move(tools::AppendNumChinese(builder, value)); })
        .Static("AppendHexColor", [](std::string builder, std::uint32_t value) {
            return std::move(tools::AppendHexColor(builder, value));
        });
}

}  // namespace

DAVO_SCRIPT_BINDINGS(BindGameBase) {
    BindLists();
    BindSelection();
    BindTools();
}

}  // namespace startup::script
