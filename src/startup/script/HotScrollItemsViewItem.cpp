#include "startup/script/HotScrollItemsViewItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameBase/UIKit/ScrollItemsView.h"
#include "gameBase/UIKit/SelectableShow.h"
#include "startup/script/HotFixView.h"

namespace startup::script {

DAVO_COMPONENT(HotScrollItemsViewItem, gamebase::ScrollItemsViewItem);

void HotScrollItemsViewItem::OnCreated() {
    ScrollItemsViewItem::OnCreated();
    if (!mSelectShow) mSelectShow = GetNode().GetComponent<gamebase::SelectableShow>();
    if (!mView) {
        const engine::Node* parent = GetNode().Parent();
        mView = parent ? parent->GetComponent<gamebase::ScrollItemsView>() : nullptr;
    }
}

void HotScrollItemsViewItem::ShowSelect(bool isSelected) {
    if (mSelectShow) mSelectShow->SetSelected(isSelected);
}

void HotScrollItemsViewItem::OnClick(const engine::PointerEvent& /*event*/) {
    // The handlers read the list's selection, so it moves first.
    if (mView) mView->SetSelectedIndex(ItemIndex());
    clickHandler.Raise();
}

void HotScrollItemsViewItem::TryInvokeViewMethod(std::string_view methodName) {
    if (auto* view = GetNode().GetComponentInParents<HotFixView>()) view->InvokeHotMethod(methodName, GetNode());
}

}  // namespace startup::script
