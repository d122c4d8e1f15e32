#include <algorithm>
#include <map>
#include <memory>

#include "packer/art/AnimationSheet.h"
#include "packer/art/ArtEntries.h"
#include "packer/art/ArtFamilies.h"
#include "packer/art/FigureStates.h"
#include "packer/art/SpriteClips.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"

namespace packer {
namespace {

constexpr std::string_view kEffectRecipe = "effect 3\n";
constexpr std::string_view kLootRecipe = "loot 1\n";
/// An hour: far beyond any effect, and a bound on what an entry may ask for.
constexpr float kLongestBinding = 3600;

/// One clip of one sheet, shown as an effect or as loot that falls to the ground.
struct Clip {
    std::string name;
    std::shared_ptr<const AnimationSheet> sheet;
    const SheetSection* section = nullptr;
    bool loops = false;
    /// Of an effect: seconds that it lasts, 0 for one that loops, and after which it lets go of its target.
    float duration = 0;
    float bindTargetTime = 0;
};

std::vector<std::string> FramesOf(SpriteClips& clips, const SheetPart& part, const SheetSection& section,
                                  int packageDirection) {
    const std::vector<std::string> clipNames{section.name};
    std::vector<std::string> frames;
    for (const int frame : section.ShownOrder()) {
        frames.push_back(clips.Frame({&part, 1}, clipNames, packageDirection, frame));
    }
    return frames;
}

engine::Picture DecodeImage(const AnimationSheet& sheet) {
    try {
        return engine::Picture::Decode(sulo::ReadFile(sheet.image));
    } catch (const std::runtime_error& fault) {
        throw SourceError(sheet.image, 0, fault.what());
    }
}

/// A sheet with pictures in every direction turns with what it shows, in the states "idle_0" to "idle_7" by the
/// figure's directions, which BallisticEffectAnim picks; any other plays its one state "idle".
void BuildEffect(const Clip& clip, engine::BundleWriter& bundle) {
    const engine::Picture image = DecodeImage(*clip.sheet);
    const SheetPart part{clip.sheet.get(), &image};
    const SheetSection& section = *clip.section;
    SpriteClips clips;
    bool turns = true;
    for (int direction = 0; direction < SheetSection::kDirections; ++direction)
        turns &= section.HasDirection(direction);
    if (turns) {
        for (int direction = 0; direction < SheetSection::kDirections; ++direction) {
            clips.AddState({"idle_" + std::to_string(direction), section.seconds, clip.loops,
                            FramesOf(clips, part, section, PackageDirection(direction))});
        }
    } else {
        clips.AddState({"idle", section.seconds, clip.loops, FramesOf(clips, part, section, section.DirectionOr(0))});
    }
    clips.AddRootComponent({"EffectTime", {{"duration", clip.duration}, {"bindTargetTime", clip.bindTargetTime}}});
    // The game picks the state of the flight's or the caster's direction.
    if (turns) clips.AddRootComponent({"BallisticEffectAnim", {}});
    clips.Write(bundle, clip.name, false);
}

/// Loot plays its fall once and then lies still on its last picture.
void BuildLoot(const Clip& clip, engine::BundleWriter& bundle) {
    const engine::Picture image = DecodeImage(*clip.sheet);
    const SheetPart part{clip.sheet.get(), &image};
    SpriteClips clips;
    clips.AddState({"drop", clip.section->seconds, false, FramesOf(clips, part, *clip.section, 0)});
    clips.Write(bundle, clip.name, false);
}

void PlanClips(const std::filesystem::path& folder, const std::filesystem::path& art, std::string_view family,
               std::string_view recipe, std::initializer_list<std::string_view> keys,
               void (*build)(const Clip&, engine::BundleWriter&), std::vector<BundlePlan>& plans) {
    std::map<std::string, std::shared_ptr<const AnimationSheet>> sheets;
    for (const ArtEntry& entry : ReadEntries(folder)) {
        entry.Allow(keys);
        Clip clip{.name = std::to_string(entry.Id())};
        const std::string name = entry.Text("sheet");
        entry.ArtFile(art, "animations/" + name + ".txt");
        auto& sheet = sheets[name];
        if (!sheet) sheet = std::make_shared<const AnimationSheet>(AnimationSheet::Read(art, name));
        clip.sheet = sheet;
        const std::string section = entry.Text("clip", sheet->sections.front().name);
        clip.section = sheet->Find(section);
        if (!clip.section)
            entry.Fail(entry.Node()["clip"], sulo::Format("the sheet {0} has no clip {1}", name, section));
        clip.loops = entry.Flag("loops").value_or(clip.section->play == SheetSection::Play::Loop);
        clip.duration = clip.loops ? 0 : clip.section->seconds;
        clip.bindTargetTime = entry.Seconds("bindTargetTime", clip.duration, kLongestBinding);

        plans.push_back({
            .name = std::string(family) + clip.name,
            .inputs = {sheet->file, sheet->image},
            .recipe = std::string(recipe) + entry.Written(),
            .build = [clip, build](engine::BundleWriter& bundle) { build(clip, bundle); },
        });
    }
}

}  // namespace

void PlanEffects(const std::filesystem::path& folder, const std::filesystem::path& art,
                 std::vector<BundlePlan>& plans) {
    PlanClips(folder, art, "effects/", kEffectRecipe, {"sheet", "clip", "loops", "bindTargetTime"}, BuildEffect, plans);
}

void PlanLoot(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans) {
    PlanClips(folder, art, "items/", kLootRecipe, {"sheet", "clip"}, BuildLoot, plans);
}

}  // namespace packer
