#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/input/Handlers.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Label;
class RectNode;
}  // namespace engine

namespace game {

class CPlayerEntity;

/// The layer of the world map that lies exactly over the map picture. It draws the path that the player walks as a
/// band from way point to way point, with a marker and the coordinates at the destination, all in one mesh of one
/// texture, and a tap on it walks the player to that point of the map. Its pivot is its centre.
class SceneMapPathDrawer : public engine::Graphic, public engine::PressHandler {
public:
    /// How far from a tapped point the walk may look for free ground, in world units.
    static constexpr float kTapSampleDistance = 5;
    /// The walk stops this close to the tapped point, in world units.
    static constexpr float kTapStopDistance = 0.01F;

    /// Rebuilds the path for the player; an empty mesh while it walks no path.
    void UpdateShow(const CPlayerEntity& pa);

    void BegainDraw();
    /// One upright quad of the sprite, centred at a point of the drawer's own space.
    void DrawSprite(const engine::Sprite& sprite, engine::Vec2 p, engine::Color32 c);
    /// One band from start to end, as wide as the sprite is high: the sprite's left half as the start cap, its middle
    /// stretched along, and with the trailer its right half beyond the end.
    void DrawPath(const engine::Sprite& sprite, engine::Vec2 start, engine::Vec2 end, engine::Color32 c,
                  bool bDrawEndTrailer);
    /// A dotted line of path quads, every `step` of the way from start to end; nothing for a step that is not
    /// positive.
    void DrawPathPoints(engine::Vec3 start, engine::Vec3 end, float step);
    /// Turned by delta radians counter-clockwise.
    static engine::Vec2 RotateVector2(engine::Vec2 v, float delta);
    void EndDraw() { MarkMeshDirty(); }
    /// Only marks the mesh when it held something.
    void ClearDraw();

    /// Shows the world point under the mouse pointer.
    void UpdateMouseCoordinateText();
    /// The world point under a screen point, whether or not it lies inside; nothing off the canvas.
    std::optional<engine::Vec2> ScreenToWorld(engine::Vec2 screenPoint) const;

    void OnClick(const engine::PointerEvent& event) override;

    const engine::Texture* MainTexture() const override;

    const std::vector<engine::Vertex>& verts() const { return mVerts; }
    const std::vector<std::int32_t>& indices() const { return mIndices; }
    engine::Color32 color() const { return mColor; }

    std::shared_ptr<engine::Sprite> pathPointSprite;
    std::shared_ptr<engine::Sprite> pathEndSprite;
    /// Holds the destination's coordinates, at the mark. The label in it, anchored and pivoted at its bottom middle,
    /// is kept inside the drawer: over the mark, or under it near the top edge.
    engine::Ref<engine::RectNode> pathEndCoordinate;
    engine::Ref<engine::Label> mouseCoordinateText;
    /// Interface units per world unit; the view sets it for each map.
    float coordinateScale = 1;

protected:
    void OnCreated() override;
    void BuildMesh(engine::Mesh& mesh) override;

private:
    static constexpr std::size_t kInitialCapacity = 256;
    /// Between the destination's mark and its coordinates.
    static constexpr float kEndLabelGap = 17;

    /// The centre of the pixel-adjusted rectangle, where the drawer's own points start.
    engine::Vec2 DrawOrigin() const;
    void PlaceEndLabel(engine::Vec2 q);

    engine::Ref<engine::Label> pathEndCoordinateText;
    std::vector<engine::Vertex> mVerts;
    std::vector<std::int32_t> mIndices;
    engine::Color32 mColor{255, 255, 255, 255};

    DAVO_FIELDS(SceneMapPathDrawer, pathPointSprite, pathEndSprite, pathEndCoordinate, mouseCoordinateText,
                coordinateScale);
};

}  // namespace game
