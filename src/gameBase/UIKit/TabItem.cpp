/*
 * Turns a primary click on a tab header into a selection in the tab bar, which calls back to
 * update the tab's look and page.
 */
#include "gameBase/UIKit/TabItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "gameBase/UIKit/TabView.h"

namespace gamebase {

DAVO_COMPONENT(TabItem, SelectableImage);

void TabItem::SetAttachBody(engine::RectNode* attachBody) {
    mAttachBody = engine::Lasting(attachBody);
}

void TabItem::ShowTabBody(bool isShow) {
    if (mAttachBody) mAttachBody->SetShown(isShow);
}

void TabItem::OnClick(const engine::PointerEvent& event) {
    if (!event.IsPrimary()) return;
    // Looked up on a click and then kept; while none is found, the next click looks again.
    if (!mTabView && GetNode().Parent()) mTabView = engine::Lasting(GetNode().Parent()->GetComponent<TabView>());
    if (mInteractable && mTabView) mTabView->SetSelectedItem(this);
}

}  // namespace gamebase
