/*
 * Maps an integer state to a sprite on the node's image, keeping the image's first sprite for
 * state -1.
 */
#include "gameBase/UIKit/StateImage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace gamebase {

DAVO_COMPONENT(StateImage, engine::Component);

void ShowSprite(engine::Image& image, std::shared_ptr<engine::Sprite> sprite) {
    // Tested before the move below, which may leave the pointer empty.
    image.SetEnabled(sprite != nullptr);
    image.SetSprite(std::move(sprite));
}

void StateImage::InitComponent() {
    if (mHadInitedComponent) return;
    mHadInitedComponent = true;
    // Lasting, since it is found once and must hold when a pool hands the node out again.
    mImage = engine::Lasting(GetNode().GetComponent<engine::Image>());
    if (mImage) mDefaultSprite = mImage->GetSprite();
}

void StateImage::SetState(std::int32_t st) {
    // Must come before any sprite change, or the default would not be the image's own first
    // sprite.
    InitComponent();
    if (st == mCurState) return;
    mCurState = st;
    if (mImage) ShowSprite(*mImage, GetStateSprite(st));
}

std::shared_ptr<engine::Sprite> StateImage::GetStateSprite(std::int32_t st) const {
    // Searched backwards: with entries for states 2, 5 and 2, state 2 gives the third.
    for (auto config = configs.rbegin(); config != configs.rend(); ++config) {
        if (config->vaule == st) return config->sprite;
    }
    return st == -1 ? mDefaultSprite : nullptr;
}

}  // namespace gamebase
