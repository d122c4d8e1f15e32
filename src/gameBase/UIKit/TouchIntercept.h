#pragma once

#include "engine/ui/Graphic.h"

namespace gamebase {

/// An invisible element that takes every touch on its rectangle: the blocker behind popups and boxes, which receives
/// the clicks meant for what lies below.
class TouchIntercept : public engine::Graphic {
public:
    bool HitTest(engine::Vec2 /*screenPoint*/) const override { return true; }

protected:
    void BuildMesh(engine::Mesh& /*mesh*/) override {}

private:
    DAVO_FIELDS(TouchIntercept);
};

}  // namespace gamebase
