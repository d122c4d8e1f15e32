/*
 * Applies a sprite and a colour per state to an image, after a single setup has filled in defaults
 * and settled which of the two are touched.
 */
#include "gameBase/UIKit/SelectableImage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace gamebase {

DAVO_COMPONENT(SelectableImage, SelectableShow);

void SelectableImage::SetImage(engine::Image* image) {
    mImage = engine::Lasting(image);
}

void SelectableImage::TryInitComponent() {
    if (std::exchange(isHadInited, true)) return;
    if (!mImage) mImage = engine::Lasting(GetNode().GetComponent<engine::Image>());

    isChangeSprite = mNormalSprite || mSelectedSprite;
    if (isChangeSprite) {
        if (!mNormalSprite && mImage) {
            mNormalSprite = mImage->GetSprite();
            mNormalColor = mImage->GetColor();
        }
        // With only a normal sprite set, selecting keeps that sprite instead of clearing the
        // image.
        if (!mSelectedSprite) mSelectedSprite = mNormalSprite;
    }
    // Tested after the normal colour may have come from the image: with just a selected sprite
    // set, a grey image makes this true and turns white while selected.
    isChangeColor = mNormalColor != engine::kWhite || mSelectedColor != engine::kWhite;
}

void SelectableImage::OnShowSelected() {
    Show(mSelectedSprite, mSelectedColor);
}

void SelectableImage::OnShowDeselected() {
    Show(mNormalSprite, mNormalColor);
}

void SelectableImage::Show(const std::shared_ptr<engine::Sprite>& sprite, engine::Color color) {
    TryInitComponent();
    if (!mImage) return;
    if (isChangeSprite) mImage->SetSprite(sprite);
    if (isChangeColor) mImage->SetColor(color);
}

}  // namespace gamebase
