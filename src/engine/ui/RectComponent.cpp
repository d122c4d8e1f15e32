/*
 * Converts points and boxes between a node's own space, the world's x and y, and the screen. The
 * node's matrix links the first two, and the grid of the nearest Canvas at or above the node links
 * the world to the screen.
 */
#include "engine/ui/RectComponent.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {

DAVO_COMPONENT(RectComponent, Component);

RectNode& RectComponent::GetRectNode() const {
    RectNode* node = RectNode::From(&GetNode());
    if (!node) throw std::logic_error("This component needs a node with a rectangle");
    return *node;
}

Canvas* RectComponent::GetCanvas() const {
    return GetNode().GetComponentInParents<Canvas>();
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
    const auto* canvas = node.GetComponentInParents<Canvas>();
    return canvas ? WorldToPlane(node, canvas->Grid().ToWorld(screenPoint)) : std::nullopt;
}

std::optional<Vec2> LocalToScreen(const Node& node, Vec2 localPoint) {
    const auto* canvas = node.GetComponentInParents<Canvas>();
    if (!canvas) return std::nullopt;
    return canvas->Grid().ToScreen(node.LocalToWorld(Vec3(localPoint, 0)));
}

Rect LocalToScreen(const Node& node, const Rect& area) {
    const auto* canvas = node.GetComponentInParents<Canvas>();
    if (!canvas) return {};
    const PixelGrid grid = canvas->Grid();
    const Rect world = TransformBounds(node.WorldMatrix(), area);
    return Rect::FromCorners(grid.ToScreen(world.Min()), grid.ToScreen(world.Max()));
}

Rect TransformBounds(const Mat4& matrix, const Rect& area) {
    const Vec2 center = TransformPoint(matrix, Vec3(area.Center(), 0));
    // Half the box's size, to which both edges add whichever way they point. A 100 by 20 rectangle
    // turned by 90 degrees gives (0, 100) + (20, 0), halved to (10, 50).
    const Vec2 reach = (glm::abs(Vec2(matrix[0]) * area.width) + glm::abs(Vec2(matrix[1]) * area.height)) * 0.5F;
    return Rect::FromCorners(center - reach, center + reach);
}

std::optional<Vec2> WorldToPlane(const Node& node, Vec2 worldPoint) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const Mat4& matrix = node.WorldMatrix();
    // Solves offset = x * matrix[0] + y * matrix[1] by Cramer's rule, with depth left out. An area
    // of 0 means that the two axes fall on one line, so there is no single answer.
    const float area = cross(matrix[0], matrix[1]);
    if (area == 0) return std::nullopt;
    const Vec2 offset = worldPoint - Vec2(matrix[3]);
    return Vec2(cross(offset, matrix[1]), cross(matrix[0], offset)) / area;
}

}  // namespace engine
