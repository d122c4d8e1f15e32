#pragma once

#include "engine/base/Math.h"

namespace engine {

class Node;

/// Tells Input what lies where on the screen.
class HitTester {
public:
    /// The topmost node that takes the pointer there, or null.
    virtual Node* HitAt(Vec2 screenPoint) = 0;
    /// Whether a pointer could reach the node: it is on the screen, and neither clipped away nor covered.
    virtual bool IsExposed(Node& node) = 0;

protected:
    ~HitTester() = default;
};

}  // namespace engine
