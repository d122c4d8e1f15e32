/*
 * Turns a primary click into a change of state and reports each look shown as an event.
 */
#include "gameBase/UIKit/SelectableButton.h"

#include "engine/scene/ComponentRegistry.h"

namespace gamebase {

DAVO_COMPONENT(SelectableButton, SelectableImage);

void SelectableButton::OnClick(const engine::PointerEvent& event) {
    if (event.IsPrimary()) ChangeSelect();
}

void SelectableButton::OnShowSelected() {
    // The look is applied before listeners hear of it.
    SelectableImage::OnShowSelected();
    OnSelecteChanged.Raise(true);
}

void SelectableButton::OnShowDeselected() {
    SelectableImage::OnShowDeselected();
    OnSelecteChanged.Raise(false);
}

}  // namespace gamebase
