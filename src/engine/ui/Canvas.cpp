/*
 * Fits a rectangle to a camera's view and walks the nodes below it, to draw them and to find the
 * one under a pointer. Both walks start from what the ancestors hand down, let the elements of a
 * node restrict it and pass the result to the children. They leave out a child with an active
 * canvas of its own, which is why the list of active canvases is shared here. Camera, scale and
 * grid follow from the outermost canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// Filled by OnEnabled() and emptied by OnDisabled(). While a nested canvas is missing from it, the
// canvas above draws and hit-tests that canvas's node like an ordinary one.
std::vector<Canvas*> sActive;

/// Whether the canvas above draws this child, rather than nobody or a canvas of the child's own.
bool IsDrawnFromAbove(const Node& child) {
    const auto isOnChild = [&child](const Canvas* canvas) { return &canvas->GetNode() == &child; };
    return child.IsShown() && std::ranges::none_of(sActive, isOnChild);
}

CanvasElement* ActiveElement(Component& component) {
    if (!component.IsActive() || !RectNode::From(&component.GetNode())) return nullptr;
    return dynamic_cast<CanvasElement*>(&component);
}

/// Graphics are the game's code too, and one that fails must not take the whole canvas with it.
template <class Action>
void Guard(const Node& node, Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error("{0}: {1}", node.Path(), error.what());
    }
}

}  // namespace

DAVO_COMPONENT(CanvasElement, RectComponent);
DAVO_COMPONENT(Canvas, Renderer);

std::span<Canvas* const> Canvas::AllActive() {
    return sActive;
}

Camera* Canvas::GetCamera() const {
    const Canvas& outermost = Outermost();
    if (outermost.mCamera) return outermost.mCamera.Get();

    Camera* last = nullptr;
    for (Camera* camera : Camera::AllActive()) {
        // There is no early exit, so of several cameras that fit, the last in the list wins. One
        // with a target is passed over, as it does not draw to the screen.
        if (!camera->Target() && camera->Layers().Contains(outermost.GetNode().GetLayer())) last = camera;
    }
    return last;
}

void Canvas::SetCamera(Camera* camera) {
    mCamera = Lasting(camera);
    Fit();
}

void Canvas::SetReferenceSize(Vec2 size) {
    mReferenceSize = size;
    Fit();
}

void Canvas::SetMatch(float match) {
    mMatch = match;
    Fit();
}

// For a reference of 1280 x 720 on a screen of 2560 x 720 the ratios are 2 and 1: a match of 0
// gives 2, 1 gives 1, and 0.5 gives about 1.41.
float Canvas::Scale() const {
    const Canvas& outermost = Outermost();
    const Vec2 ratio = Grid().screenSize / outermost.mReferenceSize;
    const float match = Clamp01(outermost.mMatch);
    // A geometric mean, so that halfway a screen twice as wide and half as high changes nothing.
    const float scale = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    // A reference size with a zero in it gives infinity or NaN. Fit() and Draw() divide by the
    // result, so it must stay finite and positive.
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

const Canvas& Canvas::Outermost() const {
    const Node* parent = GetNode().Parent();
    const auto* outer = parent ? parent->GetComponentInParents<Canvas>() : nullptr;
    return outer ? outer->Outermost() : *this;
}

PixelGrid Canvas::Grid() const {
    if (const Camera* camera = GetCamera()) {
        const Vec2 size = camera->PixelSize();
        // Size() is half the height of the view in world units: 720 pixels and a size of 3.6 make
        // 720 / 7.2 = 100 pixels per unit.
        return {size, camera->GetNode().WorldPosition(), size.y / (2 * camera->Size())};
    }
    const Screen* screen = Screen::TryInstance();
    return {screen ? screen->Size() : Screen::kDefaultSize};
}

void Canvas::Fit() {
    if (const Canvas& outermost = Outermost(); &outermost != this) {
        // A nested canvas takes over only the layer, and its rectangle stays as it was laid out.
        GetNode().SetLayer(outermost.GetNode().GetLayer());
        return;
    }
    RectNode* node = RectNode::From(&GetNode());
    if (!node) return;

    const PixelGrid grid = Grid();
    const float scale = Scale();
    const Vec2 parentScale = node->Parent() ? Vec2(node->Parent()->WorldScale()) : Vec2(1);
    // The world size of one canvas unit, with the parent's scale divided out because the node
    // inherits it. At scale 1.5 and 100 pixels per world unit that is 0.015. A parent scaled to
    // zero makes it infinite or NaN, and the node is then left alone.
    const Vec2 localScale = scale / grid.pixelsPerUnit / parentScale;
    if (!IsFinite(localScale)) return;

    node->SetLocalScale({localScale, localScale.x});
    // 1920 pixels at scale 1.5 make the rectangle 1280 units wide, which the local scale stretches
    // back over the whole view.
    node->SetLayout(RectNode::Layout::At(Vec2(0.5F), node->AnchoredPosition(), grid.screenSize / scale));
    node->SetWorldPosition({grid.center, node->WorldPosition().z});
}

Node* Canvas::HitAt(Vec2 screenPoint) const {
    const PixelGrid grid = Grid();
    const Surroundings surroundings = Inherited();
    if (!surroundings.takesPointer || !Rect::FromCorners(Vec2(0), grid.screenSize).Contains(screenPoint))
        return nullptr;
    Node* hit = HitTree(GetNode(), grid.ToWorld(screenPoint), screenPoint, surroundings);
    return hit || !mIsModal ? hit : &GetNode();
}

void Canvas::Draw(DrawList& list, const Camera& camera) {
    if (&camera != GetCamera()) return;
    const PixelGrid grid = Grid();
    const float scale = Scale();
    // With 100 pixels per world unit and scale 2, a world unit is 50 canvas units. For a camera at
    // x = 3 the offset is -150, so world x = 4 lands at 4 * 50 - 150 = 50.
    const Vec2 unitsPerWorld(grid.pixelsPerUnit / scale);
    DrawTree(GetNode(), {list, grid, Vec4(unitsPerWorld, -grid.center * unitsPerWorld), scale}, Inherited());
}

void Canvas::OnEnabled() {
    Renderer::OnEnabled();
    sActive.push_back(this);
    Fit();
}

void Canvas::OnDisabled() {
    std::erase(sActive, this);
    Renderer::OnDisabled();
}

Canvas::Surroundings Canvas::Inherited() const {
    Surroundings surroundings;
    // Starts at the parent, as both walks restrict by the canvas's own node themselves. Opacity
    // and pointer blocking reach into a nested canvas, but the clip is dropped so that it escapes
    // outer masks.
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) Restrict(*node, surroundings);
    surroundings.clip.reset();
    return surroundings;
}

void Canvas::Restrict(const Node& node, Surroundings& surroundings) {
    for (const auto& component : node.Components()) {
        if (const CanvasElement* element = ActiveElement(*component)) element->Restrict(surroundings);
    }
}

// The surroundings are passed by value, so what one child restricts does not reach its siblings.
void Canvas::DrawTree(const Node& node, const CanvasElement::Pass& pass, Surroundings surroundings) {
    Restrict(node, surroundings);
    if (surroundings.opacity == 0 || (surroundings.clip && surroundings.clip->IsEmpty())) return;

    for (const auto& component : node.Components()) {
        if (CanvasElement* element = ActiveElement(*component)) Guard(node, [&] { element->Draw(pass, surroundings); });
    }
    for (const auto& child : node.Children()) {
        if (IsDrawnFromAbove(*child)) DrawTree(*child, pass, surroundings);
    }
}

Node* Canvas::HitTree(Node& node, Vec2 worldPoint, Vec2 screenPoint, Surroundings surroundings) {
    Restrict(node, surroundings);
    if (!surroundings.takesPointer || (surroundings.clip && !surroundings.clip->Contains(worldPoint))) return nullptr;

    // The reverse of the drawing order: last child first, and the node itself after its children,
    // so the graphic drawn on top answers first.
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
        if (!IsDrawnFromAbove(node.Child(i))) continue;
        if (Node* hit = HitTree(node.Child(i), worldPoint, screenPoint, surroundings)) return hit;
    }

    bool isHit = false;
    for (const auto& component : node.Components()) {
        if (const CanvasElement* element = ActiveElement(*component)) {
            // Once one element is hit, the others are not asked. One that throws leaves the flag
            // as it was, and the next still gets its turn.
            Guard(node, [&] { isHit = isHit || element->IsHit(worldPoint, screenPoint); });
        }
    }
    return isHit ? &node : nullptr;
}

}  // namespace engine
