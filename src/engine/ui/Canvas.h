#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/CanvasElement.h"

namespace engine {

/// Draws the graphics below its node in the order of the tree, parents first, whatever their depth and layer.
///
/// It sits on a RectNode, which it sizes, scales and moves to cover the view of its camera exactly: origin in the
/// middle, y up. With the camera at x = y = 0, as the interface's is, that is the world origin.
///
/// A canvas inside another keeps its own rectangle and the outer one's camera and scale, but has its own place in the
/// drawing order and escapes the masks around it.
///
/// A shader gets the vertices in world space. One that declares `uniform vec4 _WorldToCanvas` finds its point in the
/// outermost canvas's own space as `worldPosition.xy * _WorldToCanvas.xy + _WorldToCanvas.zw`.
class Canvas : public Renderer {
public:
    /// A sprite with this many pixels per unit has one pixel to a unit of the canvas.
    static constexpr float kReferencePixelsPerUnit = 100;

    /// In the order in which they were enabled. The list is good until one is enabled or disabled.
    static std::span<Canvas* const> AllActive();

    /// The one that was set, which must see the canvas's layer and not be turned; else the last one on the screen that
    /// sees that layer; else null.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);

    /// The screen size for which the content was laid out.
    void SetReferenceSize(Vec2 size);
    /// On a screen of another shape, 0 keeps the reference width and 1 the reference height.
    float Match() const { return mMatch; }
    void SetMatch(float match);
    /// Screen pixels per unit.
    float Scale() const;

    /// A modal canvas lets no pointer through: what misses its graphics hits its own node.
    void SetModal(bool modal) { mIsModal = modal; }

    /// Itself, or the outermost canvas around it.
    const Canvas& Outermost() const;
    PixelGrid Grid() const;
    /// Brings its node in line with the screen and the camera. The Toolkit does this every frame.
    void Fit();

    /// The topmost node of this canvas that takes the pointer there, or null.
    Node* HitAt(Vec2 screenPoint) const;

    void Draw(DrawList& list, const Camera& camera) override;
    void OnFieldsChanged() override { Fit(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    using Surroundings = CanvasElement::Surroundings;

    Surroundings Inherited() const;
    static void Restrict(const Node& node, Surroundings& surroundings);
    static void DrawTree(const Node& node, const CanvasElement::Pass& pass, Surroundings surroundings);
    static Node* HitTree(Node& node, Vec2 worldPoint, Vec2 screenPoint, Surroundings surroundings);

    Ref<Camera> mCamera;
    Vec2 mReferenceSize{1280, 720};
    float mMatch = 0;
    bool mIsModal = false;

    DAVO_FIELDS(Canvas, mCamera, mReferenceSize, mMatch, mIsModal);
};

}  // namespace engine
