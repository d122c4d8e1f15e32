#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Image;
}  // namespace engine

namespace gamebase {

/// Shows on the image of its node one of several sprites, chosen by an integer state: a price type, a profession, a
/// server's state. State -1 brings back the sprite that the image had at first.
class StateImage : public engine::Component {
public:
    struct StateConfig {
        std::int32_t vaule = 0;
        std::shared_ptr<engine::Sprite> sprite;

        DAVO_FIELDS(StateConfig, vaule, sprite)
    };

    void SetState(std::int32_t st);
    std::int32_t CurrentState() const { return mCurState; }
    /// The last entry of that state wins; without one, the first sprite for -1 and none otherwise.
    std::shared_ptr<engine::Sprite> GetStateSprite(std::int32_t st) const;

    std::vector<StateConfig> configs;

protected:
    void OnCreated() override { InitComponent(); }

private:
    void InitComponent();

    std::shared_ptr<engine::Sprite> mDefaultSprite;
    engine::Ref<engine::Image> mImage;
    bool mHadInitedComponent = false;
    std::int32_t mCurState = -1;

    DAVO_FIELDS(StateImage, configs, SetState);
};

/// An image without a sprite would be a plain rectangle, so showing none disables it.
void ShowSprite(engine::Image& image, std::shared_ptr<engine::Sprite> sprite);

}  // namespace gamebase
