/*
 * Keeps an image, two state badges and a glow animator in step with an icon's type, id and levels.
 * The setters funnel into the five-argument SetIcon, which calls RefreshImage when a value
 * differs. RefreshImage asks IconManager for the sprite, and while the set is still loading it
 * leaves a timed check, delaySetImage, that renews itself until the manager gives a final answer.
 * At most one such check is wanted at a time, and mCheck holds it.
 */
#include "gameBase/UIKit/IconImage.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "gameBase/CTools.h"
#include "gameBase/UIKit/IconManager.h"
#include "gameBase/UIKit/StateImage.h"

namespace gamebase {

using FindResult = IconManager::IconFindResult;

DAVO_COMPONENT(IconImage, engine::Component);

void IconImage::SetIcon(const std::string& type, std::int32_t id, std::int32_t corner, std::int32_t glow,
                        std::int32_t strengthenLevel) {
    if (type == iconType && id == iconId && corner == this->corner && glow == this->glow &&
        strengthenLevel == this->strengthenLevel) {
        return;
    }
    iconType = type;
    iconId = id;
    this->corner = corner;
    this->glow = glow;
    this->strengthenLevel = strengthenLevel;
    RefreshImage();
}

void IconImage::SetIcon(const std::string& type, std::int32_t id) {
    SetIcon(type, id, corner, glow, strengthenLevel);
}

void IconImage::SetIconId(std::int32_t id) {
    SetIcon(iconType, id, corner, glow, strengthenLevel);
}

void IconImage::SetIconIdGlow(std::int32_t id, std::int32_t glow) {
    SetIcon(iconType, id, corner, glow, strengthenLevel);
}

void IconImage::SetIcon3(std::int32_t id, std::int32_t glow, std::int32_t strengthenLev) {
    SetIcon(iconType, id, corner, glow, strengthenLev);
}

void IconImage::SetIcon4(std::int32_t id, std::int32_t corner, std::int32_t glow, std::int32_t strengthenLev) {
    SetIcon(iconType, id, corner, glow, strengthenLev);
}

void IconImage::SetImageColor(engine::Color c) {
    if (iconShowImage && iconShowImage->GetColor() != c) iconShowImage->SetColor(c);
}

void IconImage::InitComponent() {
    // Reached from both OnCreated and RefreshImage, whichever comes first. The flag makes it run
    // once, because a later run would take an icon already shown for the default sprite.
    if (mHadInitedComponent) return;
    mHadInitedComponent = true;
    // Lasting, since it is found once and must hold when a pool hands the node out again.
    if (!iconShowImage) iconShowImage = engine::Lasting(GetNode().GetComponent<engine::Image>());
    mDefaultSprite = iconShowImage ? iconShowImage->GetSprite() : nullptr;
}

void IconImage::Show(std::shared_ptr<engine::Sprite> sprite) {
    if (iconShowImage) ShowSprite(*iconShowImage, std::move(sprite));
}

void IconImage::RefreshImage() {
    InitComponent();
    // Whatever was awaited before, the values that count are these.
    if (mCheck) mCheck->Cancel();
    if (iconShowImage) {
        if (iconType.empty() || iconId == -1) {
            Show(nullptr);
        } else if (iconId == 0) {
            Show(mDefaultSprite);
        } else {
            std::shared_ptr<engine::Sprite> sprite;
            switch (IconManager::Instance().RequestIcon(iconType, iconId, sprite)) {
                case FindResult::success: Show(std::move(sprite)); break;
                case FindResult::notExistedIconId: Show(nullptr); break;
                // The image keeps its present sprite until the check runs.
                case FindResult::notLoadedIconSet: ScheduleCheck(kFirstCheck); break;
            }
        }
    }
    // Badges and glow do not depend on the icon's sprite, so they change at once even while it is
    // loading or when there is no image.
    if (cornerShow) cornerShow->SetState(corner);
    if (strengthenLevelShow) strengthenLevelShow->SetState(strengthenLevel);
    RefreshGlowShow();
}

void IconImage::delaySetImage() {
    // The fields are public and may have changed since the check was scheduled, so the cases that
    // need no lookup are ruled out again.
    if (iconType.empty() || iconId == 0 || iconId == -1) return;
    std::shared_ptr<engine::Sprite> sprite;
    auto& manager = IconManager::Instance();
    switch (manager.TryFindIcon(iconType, iconId, sprite)) {
        case FindResult::success: Show(std::move(sprite)); break;
        case FindResult::notExistedIconId: Show(nullptr); break;
        case FindResult::notLoadedIconSet:
            // The first request may have come before the bundle manager existed.
            manager.LoadIconSet(iconType);
            // Each check schedules at most one successor, and the chain ends on success or on an
            // id the set does not have. A failed set gives the latter too, as it no longer counts
            // as loading.
            ScheduleCheck(kNextCheck);
            break;
    }
}

void IconImage::ScheduleCheck(double seconds) {
    mCheck = engine::CallAfter(seconds, Bind(this, &IconImage::delaySetImage));
}

void IconImage::RefreshGlowShow() {
    if (!glowShow || !glowShow->Controller()) return;
    // A trigger stays set until a transition uses it, so one left from an earlier level could
    // still fire after the new one.
    Util::CTools::ResetAllTriggers(*glowShow);
    // The sign is tested before the cast, which would turn -1 into a huge index. Level 16 sets
    // "st16"; 17 sets nothing and leaves all triggers reset.
    if (glow < 0 || static_cast<std::size_t>(glow) >= kGlowTriggersName.size()) return;
    glowShow->SetTrigger(engine::NameHash(kGlowTriggersName[static_cast<std::size_t>(glow)]));
}

}  // namespace gamebase
