/*
 * Turns each unit entry into a bundle with one layer of a figure: its clips for every state and
 * direction, composed of one or more animation sheets drawn over each other. PlanUnits checks the
 * entries and reads the sheets and the part order, which the layers share; images are decoded only
 * when a plan is built. BuildLayer then picks a clip for each state, sorts the parts for each
 * direction and has SpriteClips cut the frames. An entry whose sheets all come from avatar/ also
 * gives a second bundle, with a single still picture for the interface.
 */
#include <algorithm>
#include <fstream>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "packer/art/AnimationSheet.h"
#include "packer/art/ArtEntries.h"
#include "packer/art/ArtFamilies.h"
#include "packer/art/FigureStates.h"
#include "packer/art/SpriteClips.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"

namespace packer {
namespace {

/// Changes whenever the import makes different content of the same entry.
constexpr std::string_view kRecipe = "figure layer 1\n";
// Kept apart from kRecipe, so that a change to BuildDollPart alone remakes only the doll's
// bundles.
constexpr std::string_view kDollRecipe = "doll part 1\n";

/// The paper doll of the interface shows a role standing, facing the player, at twice its size in the world.
constexpr float kDollScale = 2;
// Counted as in BuildLayer's loop, not as in the art package: it must pass through
// PackageDirection before it picks a clip or an order.
constexpr int kFacingDown = 4;

/// How far apart the layers of one figure lie in depth: well below the depth between figures a pixel apart.
constexpr float kDepthStep = 0.00001F;

/// The order in which the art package draws the parts of a figure (feet, legs, chest, main hand...) in each of its
/// directions, first the lowest.
struct PartOrder {
    std::filesystem::path file;
    // Indexed by the package's direction, so callers translate their own direction first.
    std::array<std::vector<std::string>, SheetSection::kDirections> kinds;

    // Asks the list of direction 0 alone, which stands for the others.
    bool Knows(const std::string& kind) const { return std::ranges::find(kinds[0], kind) != kinds[0].end(); }
    // The kind's place in the list of that direction, from 0. A kind missing there gets the list's
    // length and so ranks above those that are listed.
    float Rank(const std::string& kind, int packageDirection) const {
        const auto& order = kinds.at(packageDirection);
        return static_cast<float>(std::ranges::find(order, kind) - order.begin());
    }

    // Reads lines such as "layer=3,feet,legs,chest": a direction of one digit, then its parts from
    // the lowest up. Other lines are passed over.
    static PartOrder Read(const std::filesystem::path& art) {
        PartOrder order;
        order.file = art / "engine" / "hero_layers.txt";
        std::ifstream in(order.file);
        if (!in) throw SourceError(order.file, 0, "the art package has no order of a figure's parts");
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (!line.starts_with("layer=")) continue;
            std::vector<std::string> items;
            std::size_t at = std::string_view("layer=").size();
            while (at <= line.size()) {
                // Without another comma, find gives npos, which min turns into the line's end; the
                // next step then moves past the end and stops the loop.
                const auto comma = std::min(line.find(',', at), line.size());
                items.push_back(line.substr(at, comma - at));
                at = comma + 1;
            }
            // Anything but a single character gives -1, and a character that is no digit falls
            // outside the range, so one test below refuses both.
            const int direction = items.empty() || items[0].size() != 1 ? -1 : items[0][0] - '0';
            if (direction < 0 || direction >= SheetSection::kDirections || items.size() < 2) {
                throw SourceError(order.file, number, "it is not a direction and a list of parts");
            }
            // A second line for the same direction replaces the first.
            order.kinds[direction].assign(items.begin() + 1, items.end());
        }
        // With an empty list, Rank would give 0 for every kind, and the parts would lose their
        // order without a fault.
        for (const auto& kinds : order.kinds) {
            if (kinds.empty()) throw SourceError(order.file, 0, "it lacks the order of a direction");
        }
        return order;
    }
};

/// A place of the figure that a layer fills, and the part of the art package whose depth it takes in each direction.
struct Slot {
    std::string_view name;
    std::string_view part;
    /// Added to that part's rank: a hat lies over the hair, wings under the body.
    float above = 0;
};

// Ranks are whole numbers, so a half step falls between two parts: with the head at 5, the hat
// gets 5.5 and stays below a part at 6.
constexpr std::array<Slot, 6> kSlots{{
    {"body", "chest"},
    {"wings", "chest", -0.5F},
    {"weapon", "main"},
    {"hair", "head"},
    {"hat", "head", 0.5F},
    {"fashion", "chest"},
}};

// The kind is a name from the order file, by which Rank finds where the sheet is drawn.
struct LayerPart {
    std::string kind;
    std::shared_ptr<const AnimationSheet> sheet;
};

// What a build needs after PlanUnits has returned. The plans hold it by value: the shared pointers
// keep the sheets and the order alive, and the slot points into the constant kSlots.
struct Layer {
    std::string name;
    const Slot* slot = nullptr;
    std::vector<LayerPart> parts;
    std::shared_ptr<const PartOrder> order;
};

/// The first clip of the state that every part has.
std::string ClipFor(const FigureState& state, const std::vector<LayerPart>& parts) {
    // Earlier clips win. One that a single part lacks is passed over, because Frame would draw the
    // figure without that part. The fallback is sure to exist, as PlanUnits refuses a sheet
    // without a stance.
    for (const std::string_view clip : state.clips) {
        if (clip.empty()) continue;
        const bool isShared = std::ranges::all_of(parts, [&](const LayerPart& part) { return part.sheet->Find(clip); });
        if (isShared) return std::string(clip);
    }
    return "stance";
}

using Images = std::map<std::filesystem::path, engine::Picture>;

Images DecodeImages(const Layer& layer) {
    Images images;
    for (const auto& part : layer.parts) {
        // Parts may share a sheet, whose image is then decoded once.
        if (!images.contains(part.sheet->image)) {
            try {
                images.emplace(part.sheet->image, engine::Picture::Decode(sulo::ReadFile(part.sheet->image)));
            } catch (const std::runtime_error& fault) {
                // Thrown again so that the fault names the image.
                throw SourceError(part.sheet->image, 0, fault.what());
            }
        }
    }
    return images;
}

/// The sheets of the parts, drawn in the package's order for the direction, the lowest first.
std::vector<SheetPart> OrderedParts(const Layer& layer, const Images& images, int packageDirection) {
    std::vector<const LayerPart*> ordered;
    for (const auto& part : layer.parts) ordered.push_back(&part);
    // Stable, so parts of equal rank keep the order they have in the layer.
    std::ranges::stable_sort(ordered, {},
                             [&](const LayerPart* part) { return layer.order->Rank(part->kind, packageDirection); });
    std::vector<SheetPart> sheets;
    for (const LayerPart* part : ordered) sheets.push_back({part->sheet.get(), &images.at(part->sheet->image)});
    return sheets;
}

void BuildLayer(const Layer& layer, engine::BundleWriter& bundle) {
    // Must outlive the sheets made below, which point into this map.
    const Images images = DecodeImages(layer);
    SpriteClips clips;
    for (const FigureState& state : kFigureStates) {
        const std::string clip = ClipFor(state, layer.parts);
        for (int direction = 0; direction < SheetSection::kDirections; ++direction) {
            const int packageDirection = PackageDirection(direction);
            const std::vector<SheetPart> sheets = OrderedParts(layer, images, packageDirection);
            const std::vector<std::string> clipNames(sheets.size(), clip);

            // The first part sets the timing and the frame order for the others too. Find cannot
            // give null here, since ClipFor returns only clips that each part has.
            const SheetSection& timing = *layer.parts.front().sheet->Find(clip);
            SpriteClips::State made{.name = FigureStateName(state, direction), .loops = state.loops};
            for (const int frame : timing.ShownOrder()) {
                made.frames.push_back(clips.Frame(sheets, clipNames, packageDirection, frame));
            }
            // A clip of 0.8 seconds with a stretch of 1.5 lasts 1.2; a longest of 1 cuts that to
            // 1, while 0 sets no limit.
            made.length = timing.seconds * state.stretch;
            if (state.longest > 0) made.length = std::min(made.length, state.longest);
            const Slot& slot = *layer.slot;
            // Negative, so a higher rank lies nearer the viewer. With the chest at rank 3, the
            // body gets -0.00003 and the wings -0.000025, just behind it. The rank differs by
            // direction, hence a depth for each state.
            made.depth = -(layer.order->Rank(std::string(slot.part), packageDirection) + slot.above) * kDepthStep;
            clips.AddState(std::move(made));
        }
    }
    clips.Write(bundle, layer.name, true);
}

/// A part of the interface's paper doll: a picture whose pivot is the figure's foot point.
void BuildDollPart(const Layer& layer, engine::BundleWriter& bundle) {
    const Images images = DecodeImages(layer);
    const int packageDirection = PackageDirection(kFacingDown);
    const std::vector<SheetPart> sheets = OrderedParts(layer, images, packageDirection);
    SpriteClips clips;
    const std::string sprite =
        clips.Frame(sheets, std::vector<std::string>(sheets.size(), "stance"), packageDirection, 0);
    // The doll has no animator, so only the sprites are written and the template is added by hand
    // below.
    clips.WriteSprites(bundle);

    const SpriteClips::Shape& shape = clips.ShapeOf(sprite);
    // The rect wants its pivot as a share of the size: a sprite of 60 by 100 with its pivot at
    // (30, 10) gives (0.5, 0.1) and a rect of 120 by 200.
    const nlohmann::json node{
        {"name", layer.name},
        {"rect",
         {{"pivot", {shape.pivot.x / shape.size.x, shape.pivot.y / shape.size.y}},
          {"sizeDelta", {shape.size.x * kDollScale, shape.size.y * kDollScale}}}},
        {"components", {{{"component", "Image"}, {"fields", {{"sprite", sprite}, {"takesPointer", false}}}}}},
    };
    bundle.Add(engine::AssetKind::Template, layer.name, node.dump());
}

}  // namespace

void PlanUnits(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans) {
    const auto entries = ReadEntries(folder);
    // Without units, the art package need not have the order file.
    if (entries.empty()) return;
    const auto order = std::make_shared<const PartOrder>(PartOrder::Read(art));
    // Sheets by name, so that one used by several entries is read once.
    std::map<std::string, std::shared_ptr<const AnimationSheet>> sheets;

    for (const ArtEntry& entry : entries) {
        entry.Allow({"slot", "sheet", "parts"});
        Layer layer{.name = std::to_string(entry.Id()), .order = order};
        const std::string slot = entry.Text("slot", "body");
        const auto found = std::ranges::find(kSlots, slot, &Slot::name);
        if (found == kSlots.end())
            entry.Fail(entry.Node()["slot"], sulo::Format("{0} is not a place of the figure", slot));
        layer.slot = &*found;

        std::vector<std::pair<std::string, std::string>> parts;
        if (entry.Node()["sheet"]) {
            if (entry.Node()["parts"]) entry.Fail("it gives both a sheet and parts");
            // A lone sheet stands for the part whose depth the slot takes: for the weapon slot it
            // is drawn as "main".
            parts.emplace_back(std::string(layer.slot->part), entry.Text("sheet"));
        } else {
            parts = entry.TextMap("parts");
        }

        // The order file decides both how parts overlap and the layer's depth, so a change to it
        // must remake the bundle.
        BundlePlan plan{.name = "units/" + layer.name, .inputs = {order->file}};
        for (const auto& [kind, name] : parts) {
            if (!order->Knows(kind))
                entry.Fail(entry.Node()["parts"], sulo::Format("{0} is not a part of a figure", kind));
            entry.ArtFile(art, "animations/" + name + ".txt");
            auto& sheet = sheets[name];
            if (!sheet) sheet = std::make_shared<const AnimationSheet>(AnimationSheet::Read(art, name));
            // ClipFor falls back on the stance, and the doll shows its first frame.
            if (!sheet->Find("stance")) throw SourceError(sheet->file, 0, "it has no stance, which every figure needs");
            layer.parts.push_back({kind, sheet});
            plan.inputs.push_back(sheet->file);
            plan.inputs.push_back(sheet->image);
        }
        // Parts that share a sheet list its files twice, and unique drops only neighbours, so the
        // sort must come first.
        std::ranges::sort(plan.inputs);
        plan.inputs.erase(std::ranges::unique(plan.inputs).begin(), plan.inputs.end());
        plan.recipe = std::string(kRecipe) + entry.Written();
        plan.build = [layer](engine::BundleWriter& bundle) { BuildLayer(layer, bundle); };
        // A role's layers are also the parts of the paper doll that the interface shows of it.
        const bool isRole =
            std::ranges::all_of(parts, [](const auto& part) { return part.second.starts_with("avatar/"); });
        if (isRole) {
            // Copies the inputs, so this must come before the plan is moved away below.
            plans.push_back({
                .name = "uiavatar/" + layer.name,
                .inputs = plan.inputs,
                .recipe = std::string(kDollRecipe) + entry.Written(),
                .build = [layer](engine::BundleWriter& bundle) { BuildDollPart(layer, bundle); },
            });
        }
        plans.push_back(std::move(plan));
    }
}

}  // namespace packer
