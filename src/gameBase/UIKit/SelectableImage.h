#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "gameBase/UIKit/SelectableShow.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace gamebase {

/// A selectable that swaps the sprite and/or the colour of an image. A template sets `selectedSprite`,
/// `normalSprite`, `selectedColor`, `normalColor` (all optional) and `image` (its own Image when left out).
///
/// What changes is decided once, at creation or first use: sprites only when either is set (a missing normal sprite,
/// and its colour, are taken from the image), colours only when either is not white.
class SelectableImage : public SelectableShow {
public:
    engine::Color SelectedColor() const { return mSelectedColor; }
    void SetSelectedColor(engine::Color color) { mSelectedColor = color; }
    const std::shared_ptr<engine::Sprite>& SelectedSprite() const { return mSelectedSprite; }
    void SetSelectedSprite(std::shared_ptr<engine::Sprite> sprite) { mSelectedSprite = std::move(sprite); }
    const std::shared_ptr<engine::Sprite>& NormalSprite() const { return mNormalSprite; }
    void SetNormalSprite(std::shared_ptr<engine::Sprite> sprite) { mNormalSprite = std::move(sprite); }
    engine::Color NormalColor() const { return mNormalColor; }
    void SetNormalColor(engine::Color color) { mNormalColor = color; }
    engine::Image* GetImage() const { return mImage.Get(); }
    void SetImage(engine::Image* image);

    /// Runs once; the looks call it first.
    void TryInitComponent();

protected:
    void OnShowSelected() override;
    void OnShowDeselected() override;
    void OnCreated() override { TryInitComponent(); }

private:
    void Show(const std::shared_ptr<engine::Sprite>& sprite, engine::Color color);

    engine::Color mSelectedColor = engine::kWhite;
    std::shared_ptr<engine::Sprite> mSelectedSprite;
    std::shared_ptr<engine::Sprite> mNormalSprite;
    engine::Color mNormalColor = engine::kWhite;
    engine::Ref<engine::Image> mImage;
    bool isChangeSprite = false;
    bool isChangeColor = false;
    bool isHadInited = false;

    DAVO_FIELDS(SelectableImage, mSelectedColor, mSelectedSprite, mNormalSprite, mNormalColor, mImage);
};

}  // namespace gamebase
