#pragma once

#include <optional>

#include "engine/scene/Fields.h"
#include "engine/scene/RectNode.h"

namespace engine {

class Canvas;

/// Whether a value that is set from code raises its change event. An unchanged value never does.
enum class Notice { Raise, Silent };

/// A component that belongs on a RectNode below a Canvas.
class RectComponent : public Component {
public:
    /// Throws on a node without a rectangle.
    RectNode& GetRectNode() const;
    const Rect& GetRect() const { return GetRectNode().GetRect(); }

    /// The nearest one at or above its node, or null.
    Canvas* GetCanvas() const;

    DAVO_FIELDS(RectComponent);
};

/// A screen point in the node's own space, whatever the node's depth. Nothing when the node is not below a Canvas, or
/// has been flattened to a line.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);
/// Nothing when the node is not below a Canvas.
std::optional<Vec2> LocalToScreen(const Node& node, Vec2 localPoint);
/// The smallest box on the screen around a rectangle of the node's own space; empty when it is not below a Canvas.
Rect LocalToScreen(const Node& node, const Rect& area);

/// The smallest axis-parallel box around the transformed rectangle.
Rect TransformBounds(const Mat4& matrix, const Rect& area);
/// The point of the node's own plane that is seen at that world x and y; nothing for a flattened node.
std::optional<Vec2> WorldToPlane(const Node& node, Vec2 worldPoint);

}  // namespace engine
