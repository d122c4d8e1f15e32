#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scheduler.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace gamebase {

class StateImage;

/// Shows one icon of a type by id, with an optional corner mark, strengthen-level badge and glow. Id 0 shows the
/// sprite that the image had at first, -1 nothing. An icon of a set that is still loading appears a second later, or
/// at one of the checks every 0.3 second after that.
class IconImage : public engine::Component {
public:
    /// The glow animation's trigger for each glow level.
    static constexpr std::array<std::string_view, 17> kGlowTriggersName{"st0",  "st1",  "st2",  "st3",  "st4",  "st5",
                                                                        "st6",  "st7",  "st8",  "st9",  "st10", "st11",
                                                                        "st12", "st13", "st14", "st15", "st16"};

    /// Nothing happens when all five are as they are.
    void SetIcon(const std::string& type, std::int32_t id, std::int32_t corner, std::int32_t glow,
                 std::int32_t strengthenLevel);
    void SetIcon(const std::string& type, std::int32_t id);
    void SetIconId(std::int32_t id);
    void SetIconIdGlow(std::int32_t id, std::int32_t glow);
    void SetIcon3(std::int32_t id, std::int32_t glow, std::int32_t strengthenLev);
    void SetIcon4(std::int32_t id, std::int32_t corner, std::int32_t glow, std::int32_t strengthenLev);
    const std::string& GetIconType() const { return iconType; }
    /// Nothing without an image.
    void SetImageColor(engine::Color c);

    /// Empty means none: the image shows nothing.
    std::string iconType;
    std::int32_t iconId = 0;
    /// Its own image when unset.
    engine::Ref<engine::Image> iconShowImage;
    engine::Ref<StateImage> cornerShow;
    /// Driven by the triggers "st0" to "st16".
    engine::Ref<engine::Animator> glowShow;
    engine::Ref<StateImage> strengthenLevelShow;
    std::int32_t corner = 0;
    /// 0 to 16.
    std::int32_t glow = 0;
    std::int32_t strengthenLevel = 0;

protected:
    void OnCreated() override { InitComponent(); }
    void OnEnabled() override { RefreshGlowShow(); }

private:
    static constexpr double kFirstCheck = 1;
    static constexpr double kNextCheck = 0.3;

    void InitComponent();
    void RefreshImage();
    void RefreshGlowShow();
    void delaySetImage();
    void ScheduleCheck(double seconds);
    void Show(std::shared_ptr<engine::Sprite> sprite);

    std::shared_ptr<engine::Sprite> mDefaultSprite;
    bool mHadInitedComponent = false;
    engine::Ref<engine::Task> mCheck;

    DAVO_FIELDS(IconImage, iconType, iconId, iconShowImage, cornerShow, glowShow, strengthenLevelShow, corner, glow,
                strengthenLevel, SetIconId);
};

}  // namespace gamebase
