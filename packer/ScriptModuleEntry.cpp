/*
 * Joins the Lua files of a content folder into one text and hands it over as an archive entry.
 * ScriptModuleEntry calls ScriptModuleFiles, which checks every name in the folder and settles the
 * order, then reads each listed file and appends it below a marker line. Since the marker is what
 * divides the joined text, a file that holds one of its own is refused with a SourceError at that
 * line.
 */
#include "packer/ScriptModuleEntry.h"

#include <algorithm>

#include "packer/BundlePlan.h"
#include "sulo.CoreModule/Files.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScriptsFolder = "scripts";
constexpr std::string_view kMainFile = "Main.lua";
constexpr std::string_view kMarker = "--@file ";

bool IsScriptName(std::string_view name) {
    constexpr std::string_view kAllowed = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ._-";
    // The length test turns away a bare ".lua", which has nothing before its ending.
    return name.size() > 4 && name.ends_with(".lua") && name.find_first_not_of(kAllowed) == name.npos;
}

/// What editors and version control leave beside the files.
bool IsLeftBeside(std::string_view name) {
    return name.starts_with('.') || name.ends_with('~');
}

/// The first line of the text that the game would take for the start of another file, counted from 1; 0 for none.
int MarkerLine(std::string_view text) {
    int line = 1;
    for (std::size_t start = 0; start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == text.npos) end = text.size();
        std::string_view row = text.substr(start, end - start);
        if (row.ends_with('\r')) row.remove_suffix(1);
        if (row.starts_with(kMarker)) return line;
        start = end + 1;
    }
    return 0;
}

}  // namespace

std::vector<fs::path> ScriptModuleFiles(const fs::path& content) {
    const fs::path folder = content / kScriptsFolder;
    std::vector<fs::path> files;
    // A missing folder is no fault: the empty list makes ScriptModuleEntry return nothing.
    if (!fs::is_directory(folder)) return files;
    for (const auto& item : fs::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        // This comes before the folder test, so a hidden folder is passed over and not refused.
        if (IsLeftBeside(name)) continue;
        if (item.is_directory()) {
            throw SourceError(item.path(), 0,
                              "the script module has no folders: put its files directly in " + folder.string());
        }
        if (!item.is_regular_file() || !name.ends_with(".lua")) {
            throw SourceError(item.path(), 0, "the script module is made of Lua files only, each named NAME.lua");
        }
        if (!IsScriptName(name)) {
            throw SourceError(item.path(), 0, "a script's name is made of letters, digits, '.', '_' and '-'");
        }
        files.push_back(item.path());
    }
    // Main.lua first, since it makes the classes that the others fill in.
    std::ranges::sort(files, [](const fs::path& a, const fs::path& b) {
        // A directory_iterator gives its items in no set order, so without the sort the same files
        // could make a different module on another run. The names compare by character code, which
        // puts "B.lua" before "a.lua".
        const bool aMain = a.filename() == kMainFile;
        const bool bMain = b.filename() == kMainFile;
        if (aMain != bMain) return aMain;
        return a.filename().string() < b.filename().string();
    });
    return files;
}

std::optional<ArchiveEntry> ScriptModuleEntry(const fs::path& content) {
    const std::vector<fs::path> files = ScriptModuleFiles(content);
    if (files.empty()) return std::nullopt;
    std::string module;
    for (const fs::path& file : files) {
        const sulo::Bytes bytes = sulo::ReadFile(file);
        const std::string_view text = sulo::AsText(bytes);
        if (const int line = MarkerLine(text)) {
            throw SourceError(
                file, line,
                "a line that starts with \"" + std::string(kMarker) + "\" would start another file of the module");
        }
        module.append(kMarker).append(file.filename().string()).append("\n").append(text);
        // A marker counts only at the start of a line. Without this break, a file that ends in
        // "end" would swallow the next file's marker into its last line. An empty file needs none,
        // as its own marker line already ends in one.
        if (!text.empty() && !text.ends_with('\n')) module += '\n';
    }
    return ArchiveEntry{std::string(kScriptModuleName), sulo::Bytes(module.begin(), module.end()),
                        content / kScriptsFolder};
}

}  // namespace packer
