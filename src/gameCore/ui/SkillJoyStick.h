#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class RectNode;
}

namespace game {

/// The small stick of an aimed skill button, hidden until a drag aims: its knob follows the finger within a ring and
/// gives the aim as a vector of length at most 1.
class SkillJoyStick : public engine::Component {
public:
    /// The ring's radius, in the stick's own units.
    float areaSize = 100;

    /// The last aim, of length at most 1.
    engine::Vec2 rockerPosition() const { return mRockerPosition; }

    /// For an area: the knob at p, held on the ring; returns p over the ring's radius.
    engine::Vec2 ShowPosition(engine::Vec2 p);
    /// For a direction: the knob on the ring toward p; returns p's direction.
    engine::Vec2 ShowDiretion(engine::Vec2 p);
    void Hide();

    /// The knob, placed by its anchored position.
    engine::Ref<engine::RectNode> rocker;

protected:
    void OnCreated() override;

private:
    void TakeAreaSize();
    void PlaceRocker(engine::Vec2 at);

    float sqrAreaSize = 0;
    float krAreaSize = 0;
    engine::Vec2 mRockerPosition{0};

    DAVO_FIELDS(SkillJoyStick, rocker, areaSize);
};

}  // namespace game
