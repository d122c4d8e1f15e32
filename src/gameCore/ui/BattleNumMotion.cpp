/*
 * Blends a number's offset and scale between their end values, weighted by curves over its age.
 */
#include "gameCore/ui/BattleNumMotion.h"

#include <limits>

namespace game {

float BattleNumMotion::lifeTimePer() const {
    if (mLifeTimePer == 0) mLifeTimePer = lifeTime > 0 ? 1 / lifeTime : std::numeric_limits<float>::max();
    return mLifeTimePer;
}

engine::Vec2 BattleNumMotion::UpdatePosition(float t) const {
    // Where both curves give 0.5, the default offsets give (60, 25).
    return {fromPosition.x + (toPosition.x - fromPosition.x) * xCurve.Evaluate(t),
            fromPosition.y + (toPosition.y - fromPosition.y) * yCurve.Evaluate(t)};
}

float BattleNumMotion::UpdateScale(float t) const {
    return fromScale + (toScale - fromScale) * scaleCurve.Evaluate(t);
}

}  // namespace game
