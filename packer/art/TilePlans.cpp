/*
 * Turns tile set definitions, text files with an img= line and tile= lines, into bundles that hold
 * the image as one texture and a sprite for each tile. ReadTileSet parses and checks a definition
 * against its image's size, and the three public functions go through it, so a bad tile stops any
 * of them with the file and line. Two return the tiles' numbers or frames by the entry's key.
 * PlanTiles only queues plans, whose BuildTiles runs later on the parsed set.
 */
#include <charconv>
#include <fstream>

#include <nlohmann/json.hpp>

#include "packer/art/AnimationSheet.h"
#include "packer/art/ArtEntries.h"
#include "packer/art/ArtFamilies.h"
#include "packer/art/SpriteClips.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"

namespace packer {
namespace {

// Leads the recipe of each tile bundle: raise the number when BuildTiles makes different content
// of the same inputs.
constexpr std::string_view kRecipe = "tiles 1\n";

/// A diamond of a tile set: its place in the image and the point of it that lies on the grid's cell centre.
struct Tile {
    int id = 0;
    SheetFrame frame;
};

struct TileSet {
    std::filesystem::path definition;
    std::filesystem::path image;
    std::vector<Tile> tiles;
};

TileSet ReadTileSet(const std::filesystem::path& art, const std::filesystem::path& definition) {
    TileSet set{.definition = definition};
    std::ifstream in(definition);
    std::string line;
    int number = 0;
    std::array<int, 2> size{0, 0};
    while (std::getline(in, line)) {
        ++number;
        if (line.starts_with("img=")) {
            set.image = art / line.substr(4);
            size = PngSize(set.image);
        }
        if (!line.starts_with("tile=")) continue;
        if (set.image.empty()) throw SourceError(definition, number, "a tile comes before the image");

        // The tile's number comes first, and the other six fill the frame in the order of its
        // fields.
        std::array<int, 7> n{};
        const char* at = line.data() + 5;
        const char* end = line.data() + line.size();
        for (std::size_t i = 0; i < n.size(); ++i) {
            const auto [next, fault] = std::from_chars(at, end, n[i]);
            // from_chars skips no blanks and reports a number too large for int as a fault, so "5,
            // 0" fails at the blank.
            if (fault != std::errc() || (i + 1 < n.size() && (next == end || *next != ','))) {
                throw SourceError(definition, number, "a tile is not seven whole numbers");
            }
            at = next + 1;
        }
        const Tile tile{n[0], {n[1], n[2], n[3], n[4], n[5], n[6]}};
        // A tile may touch the far edges: in an image 256 wide, x 192 with width 64 passes and x
        // 193 does not.
        if (tile.id < 0 || tile.frame.x < 0 || tile.frame.y < 0 || tile.frame.width <= 0 || tile.frame.height <= 0 ||
            tile.frame.x + tile.frame.width > size[0] || tile.frame.y + tile.frame.height > size[1]) {
            throw SourceError(definition, number, "the tile reaches outside its image");
        }
        set.tiles.push_back(tile);
    }
    // A definition that cannot be opened gives no lines and ends here as well.
    if (set.tiles.empty()) throw SourceError(definition, 0, "it has no tiles");
    return set;
}

/// The image goes in as it is, and each tile is a sprite of it named by its number.
void BuildTiles(const TileSet& set, engine::BundleWriter& bundle) {
    const int height = PngSize(set.image)[1];
    bundle.AddTexture("page0", sulo::ReadFile(set.image));
    for (const Tile& tile : set.tiles) {
        const SheetFrame& f = tile.frame;
        // The definition counts y from the top and the sprite from the bottom, so both heights are
        // turned over. In an image 512 high, a tile at y 64 with height 32 starts at 512 - 64 - 32
        // = 416, and its footY 24 becomes a pivot of 8.
        const nlohmann::json sprite{
            {"texture", "page0"},
            {"region", {f.x, height - f.y - f.height, f.width, f.height}},
            {"pivot", {f.footX, f.height - f.footY}},
            {"pixelsPerUnit", kArtPixelsPerUnit},
        };
        // Maps refer to a tile as "tiles/<set>:<number>", so this name and the plan's name must
        // keep that form.
        bundle.Add(engine::AssetKind::Sprite, std::to_string(tile.id), sprite.dump());
    }
}

}  // namespace

std::map<std::string, TileNumbers> ReadTileNumbers(const std::filesystem::path& folder,
                                                   const std::filesystem::path& art) {
    std::map<std::string, TileNumbers> sets;
    for (const ArtEntry& entry : ReadEntries(folder)) {
        entry.Allow({"tileset"});
        const TileSet set = ReadTileSet(art, entry.ArtFile(art, entry.Text("tileset")));
        TileNumbers& numbers = sets[entry.Key()];
        numbers.definition = set.definition;
        for (const Tile& tile : set.tiles) numbers.numbers.insert(tile.id);
    }
    return sets;
}

std::map<std::string, TileFrames> ReadTileFrames(const std::filesystem::path& folder,
                                                 const std::filesystem::path& art) {
    std::map<std::string, TileFrames> sets;
    for (const ArtEntry& entry : ReadEntries(folder)) {
        entry.Allow({"tileset"});
        const TileSet set = ReadTileSet(art, entry.ArtFile(art, entry.Text("tileset")));
        TileFrames& frames = sets[entry.Key()];
        frames.definition = set.definition;
        frames.image = set.image;
        // When a number occurs twice in a set, the later tile's frame replaces the earlier.
        for (const Tile& tile : set.tiles) frames.frames[tile.id] = tile.frame;
    }
    return sets;
}

void PlanTiles(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans) {
    for (const ArtEntry& entry : ReadEntries(folder)) {
        entry.Allow({"tileset"});
        const TileSet set = ReadTileSet(art, entry.ArtFile(art, entry.Text("tileset")));
        // The build holds its own copy of the set, since it runs after this loop has moved on.
        plans.push_back({
            .name = "tiles/" + entry.Key(),
            .inputs = {set.definition, set.image},
            .recipe = std::string(kRecipe) + entry.Written(),
            .build = [set](engine::BundleWriter& bundle) { BuildTiles(set, bundle); },
        });
    }
}

}  // namespace packer
