#pragma once

#include "engine/base/Color.h"
#include "engine/ui/PixelGrid.h"
#include "engine/ui/RectComponent.h"

namespace engine {

class DrawList;

/// A component that its canvas asks while it draws and hit-tests. The game derives from Graphic, not from this.
class CanvasElement : public RectComponent {
public:
    DAVO_FIELDS(CanvasElement);

protected:
    /// What a node hands down to its subtree.
    struct Surroundings {
        /// In world x and y.
        std::optional<Rect> clip;
        float opacity = 1;
        bool takesPointer = true;
    };

    /// What holds for one drawing of a whole canvas.
    struct Pass {
        DrawList& list;
        PixelGrid grid;
        /// A world point times xy, plus zw, is that point in the space of the outermost canvas.
        Vec4 worldToCanvas;
        /// Screen pixels per unit of that canvas.
        float scale;
    };

private:
    friend class Canvas;

    virtual void Restrict(Surroundings& /*surroundings*/) const {}
    virtual void Draw(const Pass& /*pass*/, const Surroundings& /*surroundings*/) {}
    virtual bool IsHit(Vec2 /*worldPoint*/, Vec2 /*screenPoint*/) const { return false; }
};

}  // namespace engine
