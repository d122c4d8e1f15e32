/*
 * Gathers the game's configuration, its script module and its program updates from the content
 * folder. ConfigEntries reads and checks the files and gives them in the order of their names.
 * PlanBuiltIn lists the same files as inputs, and its build calls ConfigEntries, writes each entry
 * as a text asset and then adds the archive of them all. ProgramUpdates and ReadNameList work on
 * their own. A fault in a source is raised as a SourceError that names the file and, where it is
 * known, the line.
 */
#include "packer/Configuration.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/assets/Manifest.h"
#include "packer/ScriptModuleEntry.h"
#include "packer/SourceLines.h"
#include "packer/ui/AreaMaskArt.h"
#include "packer/ui/MarkerArt.h"
#include "packer/ui/Theme.h"
#include "sulo.CoreModule/Files.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kConfigFolder = "config";
/// The folders whose files are configuration files of the game, built in as "configs/NAME" and entries of the archive.
constexpr std::array<std::string_view, 3> kArchiveFolders{kConfigFolder, "tables", "texts"};
constexpr std::string_view kUpdateFolder = "update";

/// The cache rules of the bundle object pool. The game passes over what it does not know, so a misspelt key would only
/// leave a rule at its default.
void CheckCacheRules(const fs::path& file, std::string_view text, const nlohmann::json& json) {
    // Only builds the error, with the line that the JSON pointer leads to; the caller throws it.
    const auto fault = [&](const std::string& pointer, const std::string& message) {
        return SourceError(file, LineOfPointer(text, pointer), message);
    };
    if (!json.is_object()) throw fault("", "the cache rules are an object with \"rules\"");
    for (const auto& [key, value] : json.items()) {
        if (key != "rules") throw fault("/" + key, "unknown field '" + key + "'");
    }
    const auto rules = json.find("rules");
    // An object without rules is valid, so {} passes.
    if (rules == json.end()) return;
    if (!rules->is_array()) throw fault("/rules", "\"rules\" is a list");
    for (std::size_t i = 0; i < rules->size(); ++i) {
        const auto& rule = (*rules)[i];
        const std::string place = "/rules/" + std::to_string(i);
        if (!rule.is_object()) throw fault(place, "a rule is an object");
        for (const auto& [key, value] : rule.items()) {
            const std::string at = place + "/" + key;
            if (key == "abNameMatch") {
                if (!value.is_string()) throw fault(at, "\"abNameMatch\" is the text that bundle names start with");
            } else if (key == "priority") {
                // Compared as JSON values, so the text "100" is refused.
                if (value != 100 && value != 1000 && value != 10000) {
                    throw fault(at, "\"priority\" is 100, 1000 or 10000");
                }
            } else if (key == "cacheSize") {
                // The type is tested first: 5.0 is refused although its value lies in the range.
                if (!value.is_number_integer() || value < 0 || value > 65535) {
                    throw fault(at, "\"cacheSize\" is a whole number from 0 to 65535");
                }
            } else {
                throw fault(at, "unknown field '" + key + "'");
            }
        }
    }
}

/// Checks what the game will parse, so that a fault is told here and not on a player's device.
void CheckEntry(const fs::path& file, const sulo::Bytes& content) {
    // Other files, such as plain texts, go in unchecked.
    if (file.extension() != ".json") return;
    const std::string_view text = sulo::AsText(content);
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The offset is that of the byte after the fault, counted from 1.
        throw SourceError(file, LineOfOffset(text, error.byte > 0 ? error.byte - 1 : 0),
                          "not JSON: " + std::string(error.what()));
    }
    if (file.filename() == "ABOCRCFG.json") CheckCacheRules(file, text, json);
}

/// The files directly in a folder of content/, each an entry named as the file.
std::vector<ArchiveEntry> FlatEntries(const fs::path& folder) {
    std::vector<ArchiveEntry> entries;
    for (const fs::path& file : FilesBelow(folder)) {
        // FilesBelow looks into subfolders as well, so a file put too deep is told here and not
        // silently left out.
        if (file.parent_path() != folder) {
            throw SourceError(file, 0, "the archive has no folders: put it directly in " + folder.string());
        }
        ArchiveEntry entry{file.filename().string(), sulo::ReadFile(file), file};
        CheckEntry(file, entry.content);
        entries.push_back(std::move(entry));
    }
    return entries;
}

/// The name of an entry's built-in copy, as the game asks for it.
std::string ResourceName(const ArchiveEntry& entry) {
    // "ABOCRCFG.json" becomes "configs/ABOCRCFG". The script module keeps its extension, with each
    // dot turned into an underscore.
    if (entry.name != kScriptModuleName) return "configs/" + fs::path(entry.name).stem().string();
    std::string name = entry.name;
    std::ranges::replace(name, '.', '_');
    return "hotCode/" + name;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    // A first character was found, so a last one exists too. In "  ab " they are at 2 and 3, which
    // gives a length of 2.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool IsVersionName(std::string_view name) {
    constexpr std::string_view kAllowed = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ._-";
    // "." and ".." consist of allowed characters but mean folders, so they are refused by name.
    return !name.empty() && name != "." && name != ".." && name.find_first_not_of(kAllowed) == name.npos;
}

}  // namespace

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    // A missing folder counts as an empty one, so content may leave out any of them.
    if (!fs::is_directory(folder)) return files;
    for (auto item = fs::recursive_directory_iterator(folder); item != fs::recursive_directory_iterator(); ++item) {
        const std::string name = item->path().filename().string();
        // What editors and version control leave beside the files.
        if (name.starts_with('.') || name.ends_with('~')) {
            // Keeps the walk out of a skipped folder. Without it the files inside would still be
            // listed, as their own names need not start with a dot.
            item.disable_recursion_pending();
            continue;
        }
        if (item->is_regular_file()) files.push_back(item->path());
    }
    // The file system gives no fixed order; sorting makes the list the same on every run.
    std::ranges::sort(files);
    return files;
}

std::vector<ArchiveEntry> ConfigEntries(const fs::path& content) {
    std::vector<ArchiveEntry> entries;
    const auto add = [&](ArchiveEntry entry) {
        // The built-in copies drop the extension, so a stem names one file too.
        const auto same = std::ranges::find_if(entries, [&](const ArchiveEntry& other) {
            // "A.json" in one folder and "A.txt" in another clash here, since both would be built
            // in as "configs/A".
            return other.name == entry.name || ResourceName(other) == ResourceName(entry);
        });
        if (same != entries.end()) {
            throw SourceError(entry.source, 0,
                              "the archive already has an entry of this name, from " + same->source.string());
        }
        entries.push_back(std::move(entry));
    };
    for (const std::string_view folder : kArchiveFolders) {
        for (ArchiveEntry& entry : FlatEntries(content / folder)) add(std::move(entry));
    }
    // Goes through the same check, so a configuration file cannot take the module's name.
    if (auto module = ScriptModuleEntry(content)) add(std::move(*module));
    // Sorted across the folders, so moving a file from one of them to another leaves the archive's
    // bytes, and with them its hash, as they were.
    std::ranges::sort(entries, {}, &ArchiveEntry::name);
    return entries;
}

BundlePlan PlanBuiltIn(const fs::path& content) {
    BundlePlan plan;
    plan.name = "builtin";
    for (const std::string_view folder : kArchiveFolders) {
        // The inputs must cover whatever the build reads, or a change to a file would not lead to
        // a new bundle.
        for (fs::path& file : FilesBelow(content / folder)) plan.inputs.push_back(std::move(file));
    }
    for (fs::path& file : ScriptModuleFiles(content)) plan.inputs.push_back(std::move(file));
    // The world's markers take their colours from the interface's theme; content without one has none.
    const fs::path theme = content / "ui" / "theme.yaml";
    const bool hasMarkers = fs::exists(theme);
    // The masks come from code and not from an input, so their version stands in the recipe to
    // have the bundle made again when it changes.
    plan.recipe = std::string(ui::kAreaMaskVersion);
    if (hasMarkers) {
        plan.inputs.push_back(theme);
        plan.recipe += std::string("\n") + std::string(ui::kMarkerArtVersion);
    }
    // Captures by value, because the build runs after this function has returned. `hasMarkers` is
    // settled here, so the build agrees with the inputs and the recipe.
    plan.build = [content, theme, hasMarkers](engine::BundleWriter& writer) {
        const std::vector<ArchiveEntry> entries = ConfigEntries(content);
        for (const ArchiveEntry& entry : entries) {
            writer.Add(engine::AssetKind::Text, ResourceName(entry), entry.content);
        }
        const sulo::Bytes archive = MakeArchive(entries);
        // The archive's asset name is the hash of its bytes, so it changes with the content.
        writer.Add(engine::AssetKind::Text, engine::Manifest::HashOf(archive), archive);
        if (hasMarkers) ui::WriteMarkers(ui::Theme(theme), writer);
        ui::WriteAreaMasks(writer);
    };
    return plan;
}

std::vector<ProgramUpdate> ProgramUpdates(const fs::path& content) {
    std::vector<ProgramUpdate> updates;
    const fs::path root = content / kUpdateFolder;
    // Content without updates is valid and gives an empty list.
    if (!fs::is_directory(root)) return updates;

    std::vector<fs::path> folders;
    for (const auto& item : fs::directory_iterator(root)) {
        if (!item.is_directory()) throw SourceError(item.path(), 0, "put it in the folder of its program version");
        folders.push_back(item.path());
    }
    std::ranges::sort(folders);
    for (const fs::path& folder : folders) {
        ProgramUpdate update{folder.filename().string(), {}};
        if (!IsVersionName(update.version)) {
            throw SourceError(folder, 0, "a program version is made of letters, digits, '.', '_' and '-'");
        }
        for (const fs::path& file : FilesBelow(folder)) {
            // Unlike configuration entries, these keep their folders, with forward slashes on
            // every platform: "a/b.txt" below the version's folder stays "a/b.txt".
            update.entries.push_back({fs::relative(file, folder).generic_string(), sulo::ReadFile(file), file});
        }
        updates.push_back(std::move(update));
    }
    return updates;
}

fs::path NonessentialListPath(const fs::path& content) {
    // Lies in an archive folder, so the list is an entry of the archive as well.
    return content / kConfigFolder / "ABNONESSENTIAL.txt";
}

std::vector<ListedName> ReadNameList(const fs::path& file, bool comments) {
    std::vector<ListedName> names;
    // A missing file reads as an empty list.
    if (!fs::exists(file)) return names;
    const sulo::Bytes bytes = sulo::ReadFile(file);
    const std::string_view text = sulo::AsText(bytes);

    int line = 1;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        // The last line needs no line end: `end` is then the text's size, `start` moves past it
        // and the loop stops.
        if (end == text.npos) end = text.size();
        const std::string_view name = Trim(text.substr(start, end - start));
        // Without `comments`, a name that starts with '#' is kept as a name.
        if (!name.empty() && !(comments && name.front() == '#')) names.push_back({std::string(name), line});
        // A carriage return and a line feed end one line together.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
        ++line;
    }
    return names;
}

}  // namespace packer
