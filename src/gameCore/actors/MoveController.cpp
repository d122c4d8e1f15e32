/*
 * Steps the player's node in one of two ways and reports the outcome through `flag`. Move casts a
 * ray over the tile grid and, on a hit, tries a slide along the hit edge; Move0 sweeps the body's
 * circle against colliders, adds slides along their surfaces and asks the grid only about the end
 * cell. The overloads without a navigation argument look it up in the current scene and forward.
 * Both ways overwrite `flag`, start from Position and write through Place, so a step refused by
 * the grid leaves the node untouched.
 */
#include "gameCore/actors/MoveController.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/Tilemap/GameTilemap.h"
#include "gameCore/world/Tilemap/ITilemapNavigation.h"
#include "gameCore/world/Tilemap/TilemapGrid.h"

namespace game {

DAVO_COMPONENT(MoveController, engine::Component);

namespace {

constexpr float kPixelsPerUnit = 100;
/// The depth of the node per world unit of y, so that lower units draw in front.
constexpr float kDepthPerUnit = 0.01F;

// Null when there is no current scene, no tile map in it or no navigation on that map; the callers
// treat the three alike.
const ITilemapNavigation* CurrentNavigation() {
    const GameScene* scene = GameScene::Current();
    const GameTilemap* tilemap = scene ? scene->TileMap() : nullptr;
    return tilemap ? tilemap->Navigation() : nullptr;
}

}  // namespace

engine::Vec2 MoveController::Position() const {
    const engine::Vec3 p = GetNode().LocalPosition();
    return {p.x, p.y};
}

// Depth is derived from y here, so position changes have to go through this method to keep the two
// in step: y = 5 gives z = 0.05.
void MoveController::Place(engine::Vec2 q) {
    GetNode().SetLocalPosition({q.x, q.y, q.y * kDepthPerUnit});
}

float MoveController::BodyRadius() const {
    const CEntity* unit = GetNode().GetComponent<CEntity>();
    return unit ? unit->bodyRadius : kDefaultBodyRadius;
}

// A layer name that is not found is left out of the mask.
engine::LayerMask MoveController::BlockingLayers() const {
    engine::LayerMask layers;
    if (const auto ground = engine::Layer::Find("Ground")) layers = layers | *ground;
    if (mCollisioningUnitLayer) {
        if (const auto unit = engine::Layer::Find("Unit")) layers = layers | *unit;
    }
    return layers;
}

engine::Vec2 MoveController::Move(engine::Vec2 direction, float distance, MoveFlag& flag) {
    if (const ITilemapNavigation* nav = CurrentNavigation()) return Move(*nav, direction, distance, flag);
    // Without a grid nothing can be walked on.
    flag = direction == engine::Vec2(0) ? MoveFlag::blockedFlag : MoveFlag::navBlocked;
    return Position();
}

engine::Vec2 MoveController::Move(const ITilemapNavigation& nav, engine::Vec2 direction, float distance,
                                  MoveFlag& flag) {
    if (direction == engine::Vec2(0)) {
        flag = MoveFlag::blockedFlag;
        return Position();
    }
    flag = MoveFlag::none;
    const engine::Vec2 p = Position();
    // The grid reads a ray of no length as one across the whole map.
    if (!(distance > 0)) return p;

    const float reach = distance * kPixelsPerUnit;
    TilemapGridHitInfo hit;
    engine::Vec2 q = p + direction * distance;
    if (nav.Raycast(p * kPixelsPerUnit, direction, reach, hit)) {
        // The edge gives the slide its line, and its sign is turned to agree with the step. For a
        // step of 0.5 along (0.6, 0.8) against an edge running along x, the slide is (0.5, 0) from
        // `p`, not the projected 0.3.
        engine::Vec2 edge = hit.edgeEnd - hit.edgeStart;
        const float length = glm::length(edge);
        if (!(length > 0)) {
            // The player stands on a blocked cell: no side to slide along.
            flag |= MoveFlag::navBlocked;
            return p;
        }
        edge /= length;
        if (glm::dot(edge, direction) < 0) edge = -edge;
        // The slide needs a ray of its own, as a second edge may close it off in a corner; the
        // player then stays at `p`.
        if (nav.Raycast(p * kPixelsPerUnit, edge, reach, hit)) {
            flag |= MoveFlag::navBlocked;
            q = p;
        } else {
            flag |= MoveFlag::navModifyDirection;
            q = p + edge * distance;
        }
    }
    Place(q);
    return q;
}

engine::Vec2 MoveController::Move0(engine::Vec2 direction, float distance, MoveFlag& flag) {
    if (const ITilemapNavigation* nav = CurrentNavigation()) return Move0(*nav, direction, distance, flag);
    flag = direction == engine::Vec2(0) ? MoveFlag::blockedFlag : MoveFlag::navBlocked;
    return Position();
}

engine::Vec2 MoveController::Move0(const ITilemapNavigation& nav, engine::Vec2 direction, float distance,
                                   MoveFlag& flag) {
    if (direction == engine::Vec2(0)) {
        flag = MoveFlag::blockedFlag;
        return Position();
    }
    flag = MoveFlag::none;
    const engine::Vec2 origin = Position();
    engine::Vec2 offset(0);
    engine::Physics* physics = engine::Physics::TryInstance();
    const float radius = BodyRadius();
    const engine::LayerMask layers = BlockingLayers();
    // Without physics the span is empty, and only the end cell checked below can stop the step.
    const auto hits = physics ? physics->CircleCastAll(origin, radius, direction, distance, layers,
                                                       engine::StartInside::Misses, raycastHit2DList)
                              : std::span<engine::Hit>();
    if (!hits.empty()) {
        float m = distance;
        for (const engine::Hit& hit : hits) {
            float h = hit.distance;
            if (glm::dot(hit.normal, direction) < 0) {
                // The slide follows the surface, shortened by the angle. For direction (1, 0),
                // distance 0.5 and normal (-0.6, 0.8), `t` is (0.8, 0.6) and the slide is at most
                // 0.4 long. With the hit at 0.1 the end point is origin + (0.1, 0) + (0.32, 0.24).
                engine::Vec2 t(hit.normal.y, -hit.normal.x);
                float d = glm::dot(t, direction);
                if (d < 0) {
                    t = -t;
                    d = -d;
                }
                if (d != 0) {
                    d *= distance;
                    // This cast fills a second buffer because the outer loop is still reading
                    // `hits` from the first.
                    const auto slides = physics->CircleCastAll(origin, radius, t, d, layers,
                                                               engine::StartInside::Misses, tangentRaycastHit2DList);
                    for (const engine::Hit& slide : slides) {
                        if (!(glm::dot(slide.normal, t) >= 0) && slide.distance < d) d = slide.distance;
                    }
                    offset += t * d;
                }
            } else {
                // A surface that does not face the step leaves its length alone.
                h = distance;
            }
            m = std::min(m, h);
        }
        flag |= m > 0 ? MoveFlag::collisioningModifyDirection : MoveFlag::collisioningBlocked;
        distance = m;
    }
    const engine::Vec2 q = origin + direction * distance + offset;
    const engine::Vec2 cell = q * kPixelsPerUnit;
    const engine::IVec2 grid = nav.LocateGrid(cell.x, cell.y);
    if (nav.GetBlockValue(grid.x, grid.y) == kGridBlocked) {
        flag |= MoveFlag::navBlocked;
        return origin;
    }
    Place(q);
    return q;
}

}  // namespace game
