/*
 * Tints a graphic by selection state, taking the normal colour from the graphic itself before the
 * first tint.
 */
#include "gameBase/UIKit/SelectableColor.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace gamebase {

DAVO_COMPONENT(SelectableColor, SelectableShow);

void SelectableColor::SetGraphic(engine::Graphic* graphic) {
    mGraphic = engine::Lasting(graphic);
}

void SelectableColor::TryInitComponent() {
    // A second reading could come after a selection and take the selected tint for the normal
    // colour, which deselecting could then not restore.
    if (std::exchange(isHadInited, true)) return;
    if (!mGraphic) mGraphic = engine::Lasting(GetNode().GetComponent<engine::Graphic>());
    if (mGraphic) mNormalColor = mGraphic->GetColor();
}

void SelectableColor::OnShowSelected() {
    TryInitComponent();
    if (mGraphic) mGraphic->SetColor(mSelectedColor);
}

void SelectableColor::OnShowDeselected() {
    TryInitComponent();
    if (mGraphic) mGraphic->SetColor(mNormalColor);
}

}  // namespace gamebase
