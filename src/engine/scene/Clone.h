#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A copy of a subtree that lies outside the world, ready for Adopt.
///
/// Each component is made anew and given the listed fields as they are now, and the handlers that a template has bound;
/// listeners added by code are not copied. What points into the subtree points into the copy, and what points outside
/// it stays. A component that cannot be made by name is left out, and so is any part that is about to be destroyed.
std::unique_ptr<Node> Clone(const Node& original);

}  // namespace engine
