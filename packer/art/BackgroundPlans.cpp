/*
 * Plans one bundle for each entry, whose key names the background and whose value is the path of
 * its picture. The entry is checked at once, so that a bad one fails before its plan is added,
 * while the picture is read only when the plan's build runs.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "packer/art/ArtEntries.h"
#include "packer/art/ArtFamilies.h"
#include "sulo.CoreModule/Files.h"

namespace packer {

void PlanBackgrounds(const std::filesystem::path& folder, const std::filesystem::path& art,
                     std::vector<BundlePlan>& plans) {
    for (const ArtEntry& entry : ReadEntries(folder)) {
        const std::string& name = entry.Key();
        // The game asks for a background by the name that it was given, and bundle names count letter case.
        if (std::ranges::any_of(name, [](char c) { return c >= 'A' && c <= 'Z'; })) {
            entry.Fail("a background's name is written in lower case");
        }
        if (!entry.Node().IsScalar()) entry.Fail("it is not the path of a picture");
        const auto file = entry.ArtFile(art, entry.Node().Scalar());
        // The comparison counts letter case, so ".PNG" is refused, and so is ".jpeg".
        if (file.extension() != ".png" && file.extension() != ".jpg") entry.Fail("it is not a PNG or JPEG file");
        // The closure holds copies of the name and the path, since the entry is gone by the time
        // it runs.
        plans.push_back({
            .name = "ui/bg/" + name,
            .inputs = {file},
            .recipe = "background 1\n" + entry.Written(),
            .build =
                [name, file](engine::BundleWriter& bundle) {
                    // The file's bytes go in as they are, without being decoded here.
                    bundle.AddTexture(name, sulo::ReadFile(file));
                    // Sprite and texture share the name but differ in kind. No region is given,
                    // unlike for the sprites of an atlas.
                    bundle.Add(engine::AssetKind::Sprite, name, nlohmann::json{{"texture", name}}.dump());
                },
        });
    }
}

}  // namespace packer
