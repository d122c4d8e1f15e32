/*
 * Plans one bundle for each entry, whose key names the sound and whose value is the path of its
 * file. Checks happen while planning; the file is read only when the build runs.
 */
#include <algorithm>

#include "packer/art/ArtEntries.h"
#include "packer/art/ArtFamilies.h"
#include "sulo.CoreModule/Files.h"

namespace packer {

void PlanSounds(const std::filesystem::path& folder, const std::filesystem::path& art, std::vector<BundlePlan>& plans) {
    for (const ArtEntry& entry : ReadEntries(folder)) {
        const std::string& name = entry.Key();
        // The game finds a sound's bundle by its name in lower case.
        if (std::ranges::any_of(name, [](char c) { return c >= 'A' && c <= 'Z'; })) {
            entry.Fail("a sound's name is written in lower case");
        }
        if (!entry.Node().IsScalar()) entry.Fail("it is not the path of a sound file");
        const auto file = entry.ArtFile(art, entry.Node().Scalar());
        // Letter case counts here too, so ".OGG" is refused.
        if (file.extension() != ".ogg" && file.extension() != ".wav") entry.Fail("it is not an Ogg or WAV file");
        // The build keeps its own copies of the name and the path, as the entry does not live that
        // long.
        plans.push_back({
            .name = "audio/" + name,
            .inputs = {file},
            .recipe = "sound 1\n" + entry.Written(),
            .build =
                [name, file](engine::BundleWriter& bundle) {
                    // The bytes are stored as they are, under the same name as the entry.
                    bundle.Add(engine::AssetKind::Sound, name, sulo::ReadFile(file));
                },
        });
    }
}

}  // namespace packer
