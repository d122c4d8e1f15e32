#include "gameBase/UIKit/SelectableShow.h"

#include "engine/scene/ComponentRegistry.h"

namespace gamebase {

DAVO_COMPONENT(SelectableShow, engine::Component);

void SelectableShow::SetSelected(bool bSelect) {
    if (bSelect == mSelected) return;
    mSelected = bSelect;
    if (bSelect) {
        OnShowSelected();
    } else {
        OnShowDeselected();
    }
    // A listener of the new look may have changed the state again; that change has reached the children already.
    if (mSelected != bSelect) return;

    if (!mChildShows) {
        mChildShows.emplace();
        const engine::Node& node = GetNode();
        for (std::size_t i = node.ChildCount(); i-- > 0;) {
            if (auto* show = node.Child(i).GetComponent<SelectableShow>())
                mChildShows->push_back(engine::Lasting(show));
        }
    }
    for (std::size_t i = mChildShows->size(); i-- > 0;) {
        if (SelectableShow* show = (*mChildShows)[i].Get()) show->SetSelected(bSelect);
    }
}

}  // namespace gamebase
