#include "gameCore/ui/SkillJoyStick.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"

namespace game {

DAVO_COMPONENT(SkillJoyStick, engine::Component);

namespace {

/// The unit vector of p, or zero for zero.
engine::Vec2 Normalised(engine::Vec2 p) {
    return p == engine::Vec2(0) ? p : glm::normalize(p);
}

}  // namespace

void SkillJoyStick::OnCreated() {
    TakeAreaSize();
}

void SkillJoyStick::TakeAreaSize() {
    sqrAreaSize = areaSize * areaSize;
    krAreaSize = 1 / areaSize;
}

engine::Vec2 SkillJoyStick::ShowPosition(engine::Vec2 p) {
    GetNode().SetShown(true);
    // A stick below a hidden bar is made only when it first shows.
    if (krAreaSize == 0) TakeAreaSize();
    if (glm::dot(p, p) > sqrAreaSize) {
        mRockerPosition = Normalised(p);
        PlaceRocker(mRockerPosition * areaSize);
    } else {
        PlaceRocker(p);
        mRockerPosition = p * krAreaSize;
    }
    return mRockerPosition;
}

engine::Vec2 SkillJoyStick::ShowDiretion(engine::Vec2 p) {
    GetNode().SetShown(true);
    mRockerPosition = Normalised(p);
    PlaceRocker(mRockerPosition * areaSize);
    return mRockerPosition;
}

void SkillJoyStick::Hide() {
    GetNode().SetShown(false);
}

void SkillJoyStick::PlaceRocker(engine::Vec2 at) {
    if (rocker) rocker->SetAnchoredPosition(at);
}

}  // namespace game
