#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Math.h"
#include "engine/scene/Fields.h"

namespace game {

/// How a floating number moves, grows and changes colour over its short life, as functions of its age from 0 to 1.
/// The interpolations are not clamped, so a curve may overshoot.
class BattleNumMotion {
public:
    /// Seconds.
    float lifeTime = 0.6F;
    /// Offsets from the anchor at the start and at the end, in the layer's own units.
    engine::Vec2 fromPosition{0, 0};
    engine::Vec2 toPosition{120, 50};
    engine::Curve xCurve = engine::Curve::Linear();
    engine::Curve yCurve = engine::Curve::Linear();
    float fromScale = 1;
    float toScale = 2.5F;
    engine::Curve scaleCurve = engine::Curve::Linear();
    /// Without keys the numbers stay white.
    engine::Gradient color;

    /// 1 / `lifeTime`, or the largest float for a life of 0 or less; worked out once, at the first asking.
    float lifeTimePer() const;

    engine::Vec2 UpdatePosition(float t) const;
    float UpdateScale(float t) const;
    engine::Color UpdateColor(float t) const { return color.Evaluate(t); }

private:
    /// 0 until asked.
    mutable float mLifeTimePer = 0;

    DAVO_FIELDS(BattleNumMotion, lifeTime, fromPosition, toPosition, xCurve, yCurve, fromScale, toScale, scaleCurve,
                color)
};

}  // namespace game
