/*
 * Decodes a picture from the application's package when the component is created and shows it as
 * the background. The image is touched only once a complete sprite exists, so a failure at any
 * earlier step leaves the scene's own background as it was.
 */
#include "gameCore/views/updater/GameUpdaterOverrideBackground.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "sulo.CoreModule/Files.h"

namespace game {

DAVO_COMPONENT(GameUpdaterOverrideBackground, engine::Component);

void GameUpdaterOverrideBackground::OnCreated() {
    TryOverrideBackgroundImage();
}

void GameUpdaterOverrideBackground::TryOverrideBackgroundImage() {
    TrySetBackgoundAndroid();
}

void GameUpdaterOverrideBackground::TrySetBackgoundAndroid() {
    const auto* device = engine::Device::TryInstance();
    if (!device) return;
    // The part after the exclamation mark is the entry inside the archive: a package at
    // /a/base.apk gives /a/base.apk!assets/rusk2.png.
    const std::filesystem::path inPackage = device->PackagePath().string() + "!assets/" + std::string(kPictureName);

    std::shared_ptr<engine::Sprite> sprite;
    try {
        const sulo::Bytes file = sulo::ReadFile(engine::Device::OpenablePath(inPackage));
        auto texture = std::make_shared<engine::Texture>(std::string(kPictureName), engine::Picture::Decode(file));
        // Without a pivot a sprite turns about its centre.
        sprite =
            std::make_shared<engine::Sprite>(std::string(kPictureName), std::move(texture), engine::Sprite::Shape{});
    } catch (const std::exception& error) {
        engine::Log::Info(error.what());
        return;
    }

    // The added image is remembered, so a later call replaces its sprite and adds no second image.
    if (!backgroundImage) {
        auto& image = GetNode().AddComponent<engine::Image>();
        image.SetKeepsAspect(true);
        backgroundImage = &image;
    }
    backgroundImage->SetSprite(std::move(sprite));
}

}  // namespace game
