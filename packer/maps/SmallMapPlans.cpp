/*
 * Draws a small flat picture of a map and plans the bundles that carry it. PlanSmallMaps only
 * lists inputs and build steps; a step, when run, loads its map, has ReadTileLooks boil each tile
 * in use down to a mean colour and some measures, and hands both to DrawMapPicture. There
 * ReadCells turns the layers into one Cell per map cell, and three passes share a Canvas in a
 * fixed order: PaintCells, ShadeBlocks, which needs the block shares that the first pass leaves,
 * and PaintCrowns, last so that block edges and shadows do not darken the trees. Map points and
 * canvas pixels count y from the bottom, picture rows from the top.
 */
#include "packer/maps/SmallMapPlans.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "packer/maps/MapPlans.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Vec2;
using game::data::config::MapFile;
using game::data::config::MapTile;
using game::data::config::MapTileLayer;

/// Part of the recipe: a change to the drawing must draw every picture again.
constexpr std::string_view kPictureVersion = "map picture 1";
constexpr std::string_view kBundlePrefix = "smallmap/";
const fs::path kTileFolder = "tiles";
const fs::path kSceneTable = fs::path("tables") / "SceneTmpl.json";

/// What lies beyond the map's cells.
constexpr Color kVoid{0.05F, 0.055F, 0.07F, 1};
/// A tile that stands this many times higher than a cell's diamond is drawn as a block or a crown.
constexpr float kStandingHeight = 1.5F;
/// Each picture pixel is the mean of this many samples a side.
constexpr int kSamples = 2;
/// How much more colourful the picture is than the tiles' mean colours, which are muted by shading and detail.
constexpr float kSaturation = 1.4F;
/// Mean colours are darker than the eye takes a detailed tile to be: they are lifted by this power.
constexpr float kLift = 0.8F;
/// How much further apart the kinds of floor are drawn than their mean colours lie, so that paths and water stand
/// out from grass.
constexpr float kFloorContrast = 1.7F;
/// A tree's crown, as a share of its picture's width; never less than half a cell.
constexpr float kCrownRadius = 0.3F;
/// Crowns are lit from the upper left.
constexpr Vec2 kTowardsLight{-0.7071F, 0.7071F};

// The share t is not held to 0 to 1: above 1 the result goes past `to`, which ReadFloors uses to
// spread colours. From 0.4 to 0.5 with t 1.7 gives 0.57. Alpha is set to 1 whatever the inputs
// carry.
Color Mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, 1};
}

Color Scaled(const Color& color, float light) {
    return {color.r * light, color.g * light, color.b * light, 1};
}

// A power below 1 raises the dark channels most and leaves 0 and 1 where they are: 0.25 becomes
// about 0.33.
Color Lifted(const Color& color) {
    return {std::pow(color.r, kLift), std::pow(color.g, kLift), std::pow(color.b, kLift), 1};
}

// Moves each channel away from the colour's grey by the given factor, then clamps it: with grey
// 0.5, a channel of 0.6 and amount 1.4, it comes to 0.64. An amount of 1 changes nothing but the
// clamping.
Color Saturated(const Color& color, float amount) {
    const float grey = color.r * 0.299F + color.g * 0.587F + color.b * 0.114F;
    const auto channel = [&](float value) { return std::clamp(grey + (value - grey) * amount, 0.0F, 1.0F); };
    return {channel(color.r), channel(color.g), channel(color.b), 1};
}

/// Leaves are green or blue-green above all.
bool IsFoliage(const Color& color) {
    // Both tests must hold: (0.3, 0.4, 0.2) passes, as 0.4 is above 0.315 and above 0.18, while a
    // grey fails the first one. ReadCells gives it the raw mean colour, not the one from Look, so
    // the factors are tuned to unlifted colours.
    return color.g > color.r * 1.05F && color.g > color.b * 0.9F;
}

// The colour a tile is painted with. The lift goes first, so the clamp in Saturated has the last
// word and the result stays within 0 to 1.
Color Look(const TileLook& look) {
    return Saturated(Lifted(look.color), kSaturation);
}

/// What a cell shows on the picture.
struct Cell {
    // The kind decides which colours PaintCells and PaintCrowns use: a block hides its floor under
    // `top`, while a crown's cell is painted as floor first and gets a disc of `top` over it
    // later.
    enum class Kind : std::uint8_t { Floor, Block, Crown };
    Color floor = kVoid;
    Color top = kVoid;
    Kind kind = Kind::Floor;
    /// A crown's radius, in the map's pixels.
    float crown = 0;
};

// Gives null for an empty tile, for a tile set without looks and for a tile without a look, so
// callers must test the result. The empty test comes before the tile's set number is used as an
// index. The pointer leads into `looks` and holds only as long as that does.
const TileLook* LookOf(const MapFile& map, const TileLooks& looks, const MapTile& tile) {
    if (tile.IsEmpty()) return nullptr;
    const auto set = looks.find(map.TileSets()[static_cast<std::size_t>(tile.tileSet)].name);
    if (set == looks.end()) return nullptr;
    const auto look = set->second.find(tile.id);
    return look == set->second.end() ? nullptr : &look->second;
}

// Cells lie row by row, in the same order as a layer's tiles, so one index serves both. The column
// and row must be within the map, as nothing is checked here.
std::size_t IndexOf(const MapFile& map, std::int32_t col, std::int32_t row) {
    return static_cast<std::size_t>(col) + static_cast<std::size_t>(row) * static_cast<std::size_t>(map.ColsCount());
}

/// The floor of every cell, its kinds drawn further apart than their mean colours lie.
void ReadFloors(const MapFile& map, const TileLooks& looks, std::vector<Cell>& cells) {
    // Either layer may be absent, in which case its steps below are passed over.
    const MapTileLayer* ground = map.FindTileLayer(MapFile::kGroundLayer);
    const MapTileLayer* decor = map.FindTileLayer(MapFile::kDecorLayer);
    Color sum{0, 0, 0, 0};
    float count = 0;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const TileLook* look = ground ? LookOf(map, looks, ground->tiles[index]) : nullptr;
        // A cell without a ground look keeps the void colour and stays out of the mean, so that
        // holes in the map do not darken it.
        if (!look) continue;
        cells[index].floor = Look(*look);
        sum = {sum.r + cells[index].floor.r, sum.g + cells[index].floor.g, sum.b + cells[index].floor.b, 1};
        ++count;
    }
    // With no ground look at all there is no mean, and the division would be by zero.
    if (count > 0) {
        const Color mean{sum.r / count, sum.g / count, sum.b / count, 1};
        for (std::size_t index = 0; index < cells.size(); ++index) {
            Color& floor = cells[index].floor;
            // Each floor is pushed away from the mean of the whole map: at a mean of 0.4, a
            // channel of 0.5 goes to 0.57 and one of 0.3 to 0.23. That can leave the range 0 to 1,
            // so Saturated with amount 1 follows purely as a clamp.
            if (ground && !ground->tiles[index].IsEmpty()) floor = Saturated(Mix(mean, floor, kFloorContrast), 1);
        }
    }
    // The decor is laid on after the spreading, so it neither shifts the mean nor has its own
    // colour pushed apart.
    for (std::size_t index = 0; decor && index < cells.size(); ++index) {
        if (const TileLook* look = LookOf(map, looks, decor->tiles[index])) {
            // Even a detail that covers its whole cell leaves a fifth of the floor showing
            // through.
            cells[index].floor = Mix(cells[index].floor, Look(*look), look->cover * 0.8F);
        }
    }
}

/// A building or a wall covers its cell and every blocked cell under its picture: its foot is only one cell of it.
void CoverBlocks(const MapFile& map, std::int32_t col, std::int32_t row, const TileLook& look, Color color,
                 std::vector<Cell>& cells) {
    // The picture's rectangle in map pixels, with y up, while the foot is measured down from the
    // picture's top. A foot of (64, 100) in a 128 by 120 picture, on a cell centred at (500, 300),
    // gives left 436, top 400, right 564 and bottom 280.
    const auto [footX, footY] = map.CellCentre(col, row);
    const float left = static_cast<float>(footX) - look.foot.x;
    const float top = static_cast<float>(footY) + look.foot.y;
    const float right = left + look.size.x;
    const float bottom = top - look.size.y;
    const float halfRow = static_cast<float>(map.TileHeight()) * 0.5F;
    // Rows are taken to lie half a tile height apart, which narrows the search. With tiles 64
    // high, a picture from y 280 to 400 needs rows 8 to 13. Rounding outwards may take in a row
    // too many, which the test of each cell's centre below drops again.
    const auto lowest = std::max(0, static_cast<std::int32_t>(std::floor(bottom / halfRow)));
    const auto highest = std::min(map.RowsCount() - 1, static_cast<std::int32_t>(std::ceil(top / halfRow)));
    for (std::int32_t r = lowest; r <= highest; ++r) {
        for (std::int32_t c = 0; c < map.ColsCount(); ++c) {
            const auto [x, y] = map.CellCentre(c, r);
            const bool isUnder = static_cast<float>(x) >= left && static_cast<float>(x) <= right &&
                                 static_cast<float>(y) >= bottom && static_cast<float>(y) <= top;
            // Ground that can be walked on keeps its floor colour even behind a roof; only blocked
            // cells take the building's colour. Where two pictures share a blocked cell, the later
            // call's colour stays.
            if (!isUnder || map.BlockValue(c, r) != MapFile::kBlocked) continue;
            Cell& cell = cells[IndexOf(map, c, r)];
            // Trees are marked before any building, so a tree under a building's picture is kept.
            if (cell.kind == Cell::Kind::Crown) continue;
            cell.kind = Cell::Kind::Block;
            cell.top = color;
        }
    }
    // The foot's cell becomes a block whatever its block value says, so a building shows even
    // where nothing under its picture is blocked.
    Cell& own = cells[IndexOf(map, col, row)];
    own.kind = Cell::Kind::Block;
    own.top = color;
}

std::vector<Cell> ReadCells(const MapFile& map, const TileLooks& looks) {
    std::vector<Cell> cells(static_cast<std::size_t>(map.ColsCount()) * static_cast<std::size_t>(map.RowsCount()));
    ReadFloors(map, looks, cells);
    // A map without an objects layer is all floor.
    const MapTileLayer* objects = map.FindTileLayer(MapFile::kObjectsLayer);
    if (!objects) return cells;
    // Crowns first, so that a building's cover leaves the trees around it standing.
    for (const bool crowns : {true, false}) {
        for (std::int32_t row = 0; row < map.RowsCount(); ++row) {
            for (std::int32_t col = 0; col < map.ColsCount(); ++col) {
                const std::size_t index = IndexOf(map, col, row);
                const TileLook* look = LookOf(map, looks, objects->tiles[index]);
                if (!look) continue;
                Cell& cell = cells[index];
                const Color color = Look(*look);
                if (!look->isStanding) {
                    // Barrels, flowers and stones only tint their cell.
                    if (!crowns) cell.floor = Mix(cell.floor, color, look->cover * 0.5F);
                    continue;
                }
                // Each standing tile is handled in just one of the two passes: foliage in the
                // first, everything else in the second.
                if (IsFoliage(look->color) != crowns) continue;
                if (!crowns) {
                    CoverBlocks(map, col, row, *look, color, cells);
                    continue;
                }
                cell.kind = Cell::Kind::Crown;
                cell.top = color;
                // A tree picture 300 pixels wide gets a radius of 90; one of 200 would get 60, but
                // with tiles 128 wide it is raised to 64.
                cell.crown = std::max(look->size.x * kCrownRadius, static_cast<float>(map.TileWidth()) * 0.5F);
            }
        }
    }
    return cells;
}

/// The cell under a point of the map in pixels, or the nearest one along the map's ragged edges.
const Cell* CellAt(const MapFile& map, const std::vector<Cell>& cells, float x, float y) {
    const float dx = static_cast<float>(map.TileWidth()) * 0.5F;
    const float dy = static_cast<float>(map.TileHeight()) * 0.5F;
    // The point itself is tried first, then points half a cell to the right, left, up and down.
    // The first one that hits a cell wins, so the shifts matter only where the point itself lies
    // in no cell.
    const std::array<Vec2, 5> tries{Vec2(0), Vec2(dx, 0), Vec2(-dx, 0), Vec2(0, dy), Vec2(0, -dy)};
    for (const Vec2 shift : tries) {
        if (const auto cell = map.CellAt(x + shift.x, y + shift.y)) {
            return &cells[IndexOf(map, (*cell)[0], (*cell)[1])];
        }
    }
    // Further out than half a cell there is nothing to show, and PaintCells paints the void
    // colour.
    return nullptr;
}

class Canvas {
public:
    // Area() reads mSize while the vectors are being set up, so mSize must stay declared ahead of
    // them: members are initialised in the order of their declaration.
    explicit Canvas(engine::IVec2 size) : mSize(size), mColors(Area()), mBlock(Area(), 0) {}

    engine::IVec2 Size() const { return mSize; }
    std::size_t Area() const { return static_cast<std::size_t>(mSize.x) * static_cast<std::size_t>(mSize.y); }
    /// y counts from the bottom.
    std::size_t Index(int x, int y) const {
        // Rows are stored from the top, so y is turned over: on a canvas 4 wide and 3 high, (1, 0)
        // is at 1 + 2 * 4 = 9. The point must be on the canvas.
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(mSize.y - 1 - y) * mSize.x;
    }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < mSize.x && y < mSize.y; }

    Color& At(int x, int y) { return mColors[Index(x, y)]; }
    /// The share of the pixel that blocks cover.
    float& BlockAt(int x, int y) { return mBlock[Index(x, y)]; }
    // Outside the canvas there are no blocks, so ShadeBlocks can look past the border, and a block
    // that touches the border gets its dark edge there too.
    float BlockNear(int x, int y) const { return Contains(x, y) ? mBlock[Index(x, y)] : 0; }

    engine::Picture ToPicture() const {
        engine::Picture picture(mSize);
        for (int y = 0; y < mSize.y; ++y) {
            for (int x = 0; x < mSize.x; ++x) picture.Set(x, mSize.y - 1 - y, engine::Color32(mColors[Index(x, y)]));
        }
        return picture;
    }

private:
    engine::IVec2 mSize;
    std::vector<Color> mColors;
    std::vector<float> mBlock;
};

/// The floor and the blocks, each pixel the mean of its samples.
void PaintCells(const MapFile& map, const std::vector<Cell>& cells, Vec2 pixelsPerMapPixel, Canvas& canvas) {
    const engine::IVec2 size = canvas.Size();
    constexpr float kStep = 1.0F / kSamples;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Color sum{0, 0, 0, 0};
            float blocks = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the middle of their share of the pixel. For x 10 at a quarter
                    // of a picture pixel per map pixel, they are 10.25 and 10.75 on the picture,
                    // which is 41 and 43 on the map.
                    const float mapX =
                        (static_cast<float>(x) + (static_cast<float>(sx) + 0.5F) * kStep) / pixelsPerMapPixel.x;
                    const float mapY =
                        (static_cast<float>(y) + (static_cast<float>(sy) + 0.5F) * kStep) / pixelsPerMapPixel.y;
                    const Cell* cell = CellAt(map, cells, mapX, mapY);
                    const bool isBlock = cell && cell->kind == Cell::Kind::Block;
                    // A crown's cell counts as floor here, so that the ground shows around the
                    // round crown that PaintCrowns adds.
                    const Color color = !cell ? kVoid : isBlock ? cell->top : cell->floor;
                    sum = {sum.r + color.r, sum.g + color.g, sum.b + color.b, 1};
                    blocks += isBlock ? 1.0F : 0.0F;
                }
            }
            constexpr float kShare = 1.0F / (kSamples * kSamples);
            canvas.At(x, y) = {sum.r * kShare, sum.g * kShare, sum.b * kShare, 1};
            // With four samples the share is a multiple of a quarter. Slanted block borders thus
            // get partial shares, and ShadeBlocks draws softer edges from them.
            canvas.BlockAt(x, y) = blocks * kShare;
        }
    }
}

/// Blocks get a dark edge, and cast a short shadow down and to the right, so that walls and houses stand out.
void ShadeBlocks(Canvas& canvas) {
    const engine::IVec2 size = canvas.Size();
    std::vector<float> edge(canvas.Area(), 0);
    std::vector<float> shadow(canvas.Area(), 0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float here = canvas.BlockNear(x, y);
            float least = here;
            // Only the four direct neighbours count, which keeps the dark edge about one pixel
            // wide.
            for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)}) {
                least = std::min(least, canvas.BlockNear(x + dx, y + dy));
            }
            // How much more of this pixel is covered than of its emptiest neighbour: 1 for a full
            // pixel beside bare ground, 0 in the middle of a block and on open floor.
            edge[canvas.Index(x, y)] = here - least;
            // The pixel two to the left and two up throws its shadow here. What covers this pixel
            // itself is taken off, so that no shadow falls on a block.
            shadow[canvas.Index(x, y)] = std::max(0.0F, canvas.BlockNear(x - 2, y + 2) - here);
        }
    }
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Color& color = canvas.At(x, y);
            // A full edge halves the light and a full shadow leaves 0.65 of it. The edge is at
            // most the pixel's own share and the shadow at most the rest, so the light never falls
            // below a half.
            color = Scaled(color, 1 - 0.5F * edge[canvas.Index(x, y)] - 0.35F * shadow[canvas.Index(x, y)]);
        }
    }
}

/// Each tree a round crown with a dark rim, lit from the upper left; the lower on the map, the later, so that crowns
/// in front overlap those behind.
void PaintCrowns(const MapFile& map, const std::vector<Cell>& cells, Vec2 pixelsPerMapPixel, Canvas& canvas) {
    for (std::int32_t row = map.RowsCount() - 1; row >= 0; --row) {
        for (std::int32_t col = 0; col < map.ColsCount(); ++col) {
            const Cell& cell = cells[IndexOf(map, col, row)];
            if (cell.kind != Cell::Kind::Crown) continue;
            // The radius is scaled by the horizontal factor alone, so crowns stay round even where
            // rounding has made the two factors differ a little.
            const float radius = cell.crown * pixelsPerMapPixel.x;
            const auto [mapX, mapY] = map.CellCentre(col, row);
            const Vec2 centre(static_cast<float>(mapX) * pixelsPerMapPixel.x,
                              static_cast<float>(mapY) * pixelsPerMapPixel.y);
            // The box is a pixel wider than the crown on each side to hold its soft border. It may
            // reach beyond the canvas, so each pixel is tested before it is touched.
            const int left = static_cast<int>(std::floor(centre.x - radius - 1));
            const int right = static_cast<int>(std::ceil(centre.x + radius + 1));
            const int bottom = static_cast<int>(std::floor(centre.y - radius - 1));
            const int top = static_cast<int>(std::ceil(centre.y + radius + 1));
            for (int y = bottom; y <= top; ++y) {
                for (int x = left; x <= right; ++x) {
                    if (!canvas.Contains(x, y)) continue;
                    const Vec2 offset = Vec2(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F) - centre;
                    const float reach = glm::length(offset);
                    // Softens the border over one pixel: with a radius of 4, a pixel centre 3.5
                    // away is fully covered, one at 4 half, and one at 4.5 not at all.
                    const float cover = std::clamp(radius - reach + 0.5F, 0.0F, 1.0F);
                    if (cover <= 0) continue;
                    const float lit = -glm::dot(offset / radius, kTowardsLight);
                    // The rim starts at 70 percent of the radius and is full at the border: with a
                    // radius of 10, a point 8.5 away has a rim of 0.5, which takes 0.15 off the
                    // light.
                    const float rim = std::clamp((reach - radius * 0.7F) / (radius * 0.3F), 0.0F, 1.0F);
                    const float light = 1 + 0.25F * lit - 0.3F * rim;
                    Color& color = canvas.At(x, y);
                    color = Mix(color, Scaled(cell.top, light), cover);
                }
            }
        }
    }
}

}  // namespace

TileLooks ReadTileLooks(const MapFile& map, const std::map<std::string, TileFrames>& sets) {
    // Gathered first, so that each tile is measured once however often the map uses it, and tile
    // sets that the map does not use are never decoded.
    std::map<std::size_t, std::set<int>> used;
    for (const MapTileLayer& layer : map.TileLayers()) {
        // The block layer is not drawn, so its tiles need no look.
        if (layer.name == MapFile::kBlockLayer) continue;
        for (const MapTile& tile : layer.tiles) {
            if (!tile.IsEmpty()) used[static_cast<std::size_t>(tile.tileSet)].insert(tile.id);
        }
    }
    // A cell is a diamond, which fills half of its bounding box.
    const float cellArea = static_cast<float>(map.TileWidth() * map.TileHeight()) * 0.5F;
    TileLooks looks;
    for (const auto& [setIndex, ids] : used) {
        const std::string& name = map.TileSets()[setIndex].name;
        const auto set = sets.find(name);
        if (set == sets.end()) continue;
        const engine::Picture picture = engine::Picture::Decode(sulo::ReadFile(set->second.image));
        auto& setLooks = looks[name];
        for (const int id : ids) {
            const auto frame = set->second.frames.find(id);
            // Tiles without a frame are left out without an error; LookOf then gives null and the
            // cell goes without them.
            if (frame == set->second.frames.end()) continue;
            const SheetFrame& f = frame->second;
            double r = 0;
            double g = 0;
            double b = 0;
            double weight = 0;
            for (int y = f.y; y < f.y + f.height; ++y) {
                for (int x = f.x; x < f.x + f.width; ++x) {
                    const engine::Color32 pixel = picture.At(x, y);
                    // Colours are weighted by alpha, so the hidden colour of clear pixels does not
                    // tint the mean. The sum of the alphas also serves as the visible area: 1024
                    // opaque pixels on a 128 by 64 tile cover 1024 / 4096 = 0.25 of the cell.
                    const double alpha = pixel.a / 255.0;
                    r += pixel.r / 255.0 * alpha;
                    g += pixel.g / 255.0 * alpha;
                    b += pixel.b / 255.0 * alpha;
                    weight += alpha;
                }
            }
            // A wholly clear tile has no mean colour and would divide by zero, so it gets no look.
            if (weight <= 0) continue;
            setLooks[id] = {
                .color = {static_cast<float>(r / weight), static_cast<float>(g / weight),
                          static_cast<float>(b / weight), 1},
                .cover = std::min(1.0F, static_cast<float>(weight) / cellArea),
                .isStanding = static_cast<float>(f.height) > static_cast<float>(map.TileHeight()) * kStandingHeight,
                .size = {static_cast<float>(f.width), static_cast<float>(f.height)},
                .foot = {static_cast<float>(f.footX), static_cast<float>(f.footY)},
            };
        }
    }
    return looks;
}

engine::Picture DrawMapPicture(const MapFile& map, const TileLooks& looks) {
    const float width = static_cast<float>(map.MapWidth());
    const float height = static_cast<float>(map.MapHeight());
    // The stronger of two reductions wins. A map of 4000 by 3000 is divided by 4 to 1000 by 750;
    // one of 16000 by 8000 needs 16000 / 2048 = 7.8125 and comes to 2048 by 1024.
    const float shrink = std::max(static_cast<float>(kMapPixelsPerPicturePixel),
                                  std::max(width, height) / static_cast<float>(kMapPictureLongestSide));
    // Rounding down keeps both sides within the limit, and at least one pixel keeps a very narrow
    // map from getting an empty picture.
    const engine::IVec2 size(std::max(1, static_cast<int>(std::floor(width / shrink))),
                             std::max(1, static_cast<int>(std::floor(height / shrink))));
    // Each axis is scaled on its own, so that the picture covers the map's area exactly.
    const Vec2 pixelsPerMapPixel(static_cast<float>(size.x) / width, static_cast<float>(size.y) / height);
    const std::vector<Cell> cells = ReadCells(map, looks);
    Canvas canvas(size);
    PaintCells(map, cells, pixelsPerMapPixel, canvas);
    ShadeBlocks(canvas);
    PaintCrowns(map, cells, pixelsPerMapPixel, canvas);
    return canvas.ToPicture();
}

namespace {

// The texture and the sprite share one name, and the sprite refers to the texture by it.
void AddPicture(const engine::Picture& picture, const std::string& name, engine::BundleWriter& writer) {
    writer.AddTexture(name, picture.EncodePng());
    const nlohmann::ordered_json sprite{{"texture", name}};
    writer.Add(engine::AssetKind::Sprite, name, sprite.dump());
}

void BuildPicture(const fs::path& file, const std::string& name,
                  const std::shared_ptr<const std::map<std::string, TileFrames>>& sets, engine::BundleWriter& writer) {
    // Declared outside the try block, so that only a failure to load is reported as a fault of the
    // map's file; errors from reading tiles or drawing pass through unchanged.
    MapFile map;
    try {
        map = MapFile::Load(file);
    } catch (const sulo::Error& error) {
        throw SourceError(file, 0, error.what());
    }
    AddPicture(DrawMapPicture(map, ReadTileLooks(map, *sets)), name, writer);
}

/// The scene table's pictures that go by number: the number of each row that has one, by its map's name.
std::multimap<std::string, std::string> NumberedPictures(const fs::path& table) {
    std::multimap<std::string, std::string> numbered;
    if (!fs::exists(table)) return numbered;
    // Parsing is told not to throw: a damaged table gives a discarded value, which is no object,
    // and so yields no numbers.
    const auto json = nlohmann::json::parse(sulo::AsText(sulo::ReadFile(table)), nullptr, false);
    if (!json.is_object() || !json.contains("data") || !json["data"].is_array()) return numbered;
    for (const auto& row : json["data"]) {
        const std::int64_t id = row.value("smallMapId", std::int64_t{0});
        const std::string scene = row.value("sceneAsset", std::string());
        // Rows without a number or a scene are skipped. Several rows may name the same scene,
        // hence the multimap: two rows for "forest" with 12 and 15 give it both "12" and "15".
        if (id != 0 && !scene.empty()) numbered.emplace(scene, std::to_string(id));
    }
    return numbered;
}

}  // namespace

std::vector<BundlePlan> PlanSmallMaps(const fs::path& content, const fs::path& art) {
    const std::vector<fs::path> files = MapSources(content);
    if (files.empty()) return {};

    // Read once and shared by all the build steps, which run after this function has returned and
    // keep the frames alive through the pointer.
    const auto sets =
        std::make_shared<const std::map<std::string, TileFrames>>(ReadTileFrames(content / kTileFolder, art));
    // Every picture depends on all the tile sets, not just those its map uses: the maps are not
    // opened while planning, so which ones they use is not known yet.
    std::vector<fs::path> tileInputs = TileSetSources(content);
    for (const auto& [name, set] : *sets) {
        tileInputs.push_back(set.definition);
        tileInputs.push_back(set.image);
    }
    const fs::path table = content / kSceneTable;
    const auto numbered = NumberedPictures(table);

    std::vector<BundlePlan> plans;
    for (const fs::path& file : files) {
        const std::string scene = file.stem().string();
        // The map's own name comes first, then its numbers. Each name gets a bundle of its own,
        // and the picture is drawn anew for each.
        std::vector<std::string> names{scene};
        const auto [first, last] = numbered.equal_range(scene);
        for (auto entry = first; entry != last; ++entry) names.push_back(entry->second);
        for (const std::string& name : names) {
            std::vector<fs::path> inputs{file};
            inputs.insert(inputs.end(), tileInputs.begin(), tileInputs.end());
            // A picture that goes by number depends on the row that gives it that number.
            if (name != scene) inputs.push_back(table);
            // The build step holds its own copies of the file and the name, since the loop
            // variables are gone by the time it runs.
            plans.push_back({
                .name = std::string(kBundlePrefix) + name,
                .inputs = std::move(inputs),
                .recipe = std::string(kPictureVersion),
                .build = [file, name, sets](engine::BundleWriter& writer) { BuildPicture(file, name, sets, writer); },
            });
        }
    }
    return plans;
}

}  // namespace packer
