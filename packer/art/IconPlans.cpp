/*
 * Plans one bundle for each icon set, cut from the cells of a sheet or shrunk from single
 * pictures. Planning resolves every icon to a number, an image and perhaps a cell, and checks the
 * cells against the sheet's size without decoding it. The build later decodes the images, makes
 * each icon, dims it if asked and packs them all into one atlas. It trusts the numbers that
 * planning has checked, so a set must not reach it by another way.
 */
#include <algorithm>
#include <map>

#include "packer/art/AnimationSheet.h"
#include "packer/art/ArtEntries.h"
#include "packer/art/ArtFamilies.h"
#include "packer/art/Atlas.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"

namespace packer {
namespace {

constexpr std::string_view kRecipe = "icon set 2\n";
// Bounds both the side of a cell and the side that pictures are shrunk to, well within what a page
// of the atlas takes.
constexpr int kLargestIcon = 512;

/// An icon: a cell of a sheet of equal squares, or a whole picture made small; dimmed, it is drawn grey and dark, as
/// a switch that is off.
struct Icon {
    // Becomes the sprite's name as plain digits.
    int id = 0;
    std::filesystem::path image;
    // Counted from 0, row by row from the top left. Without a value the whole image is used.
    std::optional<int> cell;
    bool isDimmed = false;
};

/// How bright a dimmed icon stays, of its grey.
constexpr float kDimmedBrightness = 0.55F;

// Changes the picture in place. The weights add up to 1, so white becomes 255 * 0.55 = 140.25, cut
// to 140. Alpha is kept, and with it the icon's outline.
void Dim(engine::Picture& picture) {
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            const engine::Color32 c = picture.At(x, y);
            const float grey =
                (0.3F * static_cast<float>(c.r) + 0.59F * static_cast<float>(c.g) + 0.11F * static_cast<float>(c.b)) *
                kDimmedBrightness;
            const auto level = static_cast<std::uint8_t>(std::clamp(grey, 0.0F, 255.0F));
            picture.Set(x, y, engine::Color32(level, level, level, c.a));
        }
    }
}

struct IconSet {
    std::string name;
    std::vector<Icon> icons;
    int side = 0;
};

// The whole text must be used up, so "12px" fails although stoi reads 12 from it. Text without a
// number and a number too large for an int both throw kinds of logic_error, and end in the same
// failure as a negative one.
int WholeNumber(const ArtEntry& entry, const std::string& text, const std::string& what) {
    try {
        std::size_t end = 0;
        const int number = std::stoi(text, &end);
        if (end == text.size() && number >= 0) return number;
    } catch (const std::logic_error&) {
    }
    entry.Fail(sulo::Format("{0} {1} is not a whole number from 0 up", what, text));
}

// A fault in reading or decoding is raised again as a SourceError that names the image.
engine::Picture Decode(const std::filesystem::path& image) {
    try {
        return engine::Picture::Decode(sulo::ReadFile(image));
    } catch (const std::runtime_error& fault) {
        throw SourceError(image, 0, fault.what());
    }
}

void BuildIconSet(const IconSet& set, engine::BundleWriter& bundle) {
    std::map<std::filesystem::path, engine::Picture> images;
    Atlas atlas;
    for (const Icon& icon : set.icons) {
        auto found = images.find(icon.image);
        // Each image is decoded once, however many icons share it. Adding to a map does not move
        // its other values, so the reference below stays good.
        if (found == images.end()) found = images.emplace(icon.image, Decode(icon.image)).first;
        const engine::Picture& image = found->second;

        engine::Picture picture;
        if (icon.cell) {
            // A strip too narrow for a cell is left out. On a sheet 100 wide with cells of 32
            // there are 3 columns, so cell 4 lies at column 1 of row 1, with its corner at (32,
            // 32). PlanIcons admits only cells within the sheet, so there is at least one column.
            const int columns = image.Size().x / set.side;
            picture = engine::Picture({set.side, set.side});
            const int left = *icon.cell % columns * set.side;
            const int top = *icon.cell / columns * set.side;
            for (int y = 0; y < set.side; ++y) {
                for (int x = 0; x < set.side; ++x) picture.Set(x, y, image.At(left + x, top + y));
            }
        } else {
            // The result need not be square, and a picture smaller than the side keeps its size.
            picture = Shrink(image, set.side);
        }
        if (icon.isDimmed) Dim(picture);
        // Taken before the picture is moved into the atlas on the next line.
        const engine::Vec2 centre = engine::Vec2(picture.Size()) / 2.0F;
        atlas.Add(std::to_string(icon.id), std::move(picture), centre);
    }
    atlas.Write(bundle, "page", 1);
}

}  // namespace

void PlanIcons(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans) {
    for (const ArtEntry& entry : ReadFileEntries(folder)) {
        entry.Allow({"sheet", "cell", "icons", "pictures", "size", "dimmed"});
        IconSet set{.name = entry.Key()};
        BundlePlan plan{.name = "global/icons/" + set.name, .recipe = std::string(kRecipe) + entry.Written()};
        // The presence of "sheet" decides the form of the entry; without it, "pictures" and "size"
        // are used.
        if (entry.Node()["sheet"]) {
            const auto sheet = entry.ArtFile(art, entry.Text("sheet"));
            set.side = entry.Number("cell", 32, 1, kLargestIcon);
            plan.inputs.push_back(sheet);
            const auto size = PngSize(sheet);
            // Only whole cells count: a sheet of 100 by 70 with cells of 32 has 3 * 2 = 6.
            const int cells = (size[0] / set.side) * (size[1] / set.side);
            if (entry.Node()["icons"].IsScalar() && entry.Node()["icons"].Scalar() == "all") {
                // Every cell, numbered from 1, since an icon of 0 stands for none.
                for (int cell = 0; cell < cells; ++cell) set.icons.push_back({cell + 1, sheet, cell});
            } else {
                for (const auto& [id, cell] : entry.TextMap("icons")) {
                    const int number = WholeNumber(entry, cell, "the cell");
                    // Here cells are named from 0, so with 6 cells the last is 5. Under "all" that
                    // same cell becomes icon 6.
                    if (number >= cells)
                        entry.Fail(entry.Node()["icons"], sulo::Format("the sheet has no cell {0}", number));
                    set.icons.push_back({WholeNumber(entry, id, "the icon"), sheet, number});
                }
            }
        } else {
            set.side = entry.Number("size", 64, 1, kLargestIcon);
            for (const auto& [id, picture] : entry.TextMap("pictures")) {
                const auto image = entry.ArtFile(art, picture);
                plan.inputs.push_back(image);
                set.icons.push_back({WholeNumber(entry, id, "the icon"), image, std::nullopt});
            }
        }
        // Listed as dimmed, an icon is drawn as a switch that is off.
        if (const YAML::Node dimmed = entry.Node()["dimmed"]) {
            // This has to follow the filling of the icons, as it looks them up by number. Naming
            // one twice only sets its flag again.
            for (const auto& id : dimmed) {
                const int number = WholeNumber(entry, id.Scalar(), "the icon");
                const auto found = std::ranges::find(set.icons, number, &Icon::id);
                if (found == set.icons.end()) entry.Fail(dimmed, sulo::Format("there is no icon {0} to dim", number));
                found->isDimmed = true;
            }
        }
        // Icons may share a picture, and unique drops only neighbours that are equal, so the sort
        // must come first. The icons hold their own paths and are not affected.
        std::ranges::sort(plan.inputs);
        plan.inputs.erase(std::ranges::unique(plan.inputs).begin(), plan.inputs.end());
        // The set is copied into the closure, which outlives this turn of the loop.
        plan.build = [set](engine::BundleWriter& bundle) { BuildIconSet(set, bundle); };
        plans.push_back(std::move(plan));
    }
}

}  // namespace packer
