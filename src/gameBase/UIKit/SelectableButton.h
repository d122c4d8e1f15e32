#pragma once

#include "engine/base/Event.h"
#include "engine/input/Handlers.h"
#include "gameBase/UIKit/SelectableImage.h"

namespace gamebase {

/// A switch with the looks of a SelectableImage: a click turns it on or off. `OnSelecteChanged` is raised on every
/// real change of state, by a click, by code or by a selectable above it, before its own children follow.
/// Its node needs a graphic to be hit.
class SelectableButton : public SelectableImage, public engine::PressHandler {
public:
    using SelectChangedEvent = engine::Event<bool>;

    void OnClick(const engine::PointerEvent& event) override;

    SelectChangedEvent OnSelecteChanged;

protected:
    void OnShowSelected() override;
    void OnShowDeselected() override;

private:
    DAVO_FIELDS(SelectableButton, OnSelecteChanged);
};

}  // namespace gamebase
