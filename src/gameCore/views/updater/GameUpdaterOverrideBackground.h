#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace game {

/// Puts the picture "rusk2.png" of the application's package in place of the first scene's background, when the
/// package carries one; otherwise the scene keeps its own.
class GameUpdaterOverrideBackground : public engine::Component {
public:
    static constexpr std::string_view kPictureName = "rusk2.png";

    /// Looks for the picture again.
    void TryOverrideBackgroundImage();

    /// Where the picture goes; without one, an image that keeps the picture's shape is added to this node.
    engine::Ref<engine::Image> backgroundImage;

private:
    void OnCreated() override;
    void TrySetBackgoundAndroid();

    DAVO_FIELDS(GameUpdaterOverrideBackground, backgroundImage);
};

}  // namespace game
