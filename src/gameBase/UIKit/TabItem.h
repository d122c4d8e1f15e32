#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/RectNode.h"
#include "gameBase/UIKit/SelectableImage.h"

namespace gamebase {

class TabView;

/// A tab header, with the looks of a SelectableImage, whose click selects it in the TabView on its parent. A template
/// sets `attachBody`, the page shown while the tab is selected, and may clear `interactable` to let only code select
/// it. Its node needs a graphic to be hit.
class TabItem : public SelectableImage, public engine::PressHandler {
public:
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }
    engine::RectNode* GetAttachBody() const { return mAttachBody.Get(); }
    void SetAttachBody(engine::RectNode* attachBody);

    /// Shows or hides the page, when there is one.
    void ShowTabBody(bool isShow);

    void OnClick(const engine::PointerEvent& event) override;

private:
    bool mInteractable = true;
    engine::Ref<engine::RectNode> mAttachBody;
    /// Found on the parent at the first click that has one.
    engine::Ref<TabView> mTabView;

    DAVO_FIELDS(TabItem, mInteractable, mAttachBody);
};

}  // namespace gamebase
