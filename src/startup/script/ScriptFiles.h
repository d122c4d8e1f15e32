#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace startup::script {

/// The script's `File` table: plain text files in one folder of the module's own, and nowhere else. A name is one
/// path component (see ScriptModule::IsPlainName); any other raises a script error. Links are never followed, neither
/// the folder's nor a file's: such an entry counts as absent and is never written through. The folder is made on the
/// first write.
class ScriptFiles {
public:
    /// An empty folder gives a table on which every file is absent and every write fails.
    explicit ScriptFiles(std::filesystem::path folder);

    /// The global `File`.
    void Install(lua_State* L);

    /// Nothing when there is no such plain file.
    std::optional<std::string> ReadText(std::string_view name) const;
    /// Replaces the whole file at once, so that a failed write leaves the old text; false on failure.
    bool WriteText(std::string_view name, std::string_view text) const;
    bool Exists(std::string_view name) const;
    /// False when there was no such plain file.
    bool Delete(std::string_view name) const;
    /// The names of the plain files, sorted.
    std::vector<std::string> List() const;

private:
    /// Throws std::invalid_argument for a name that is not one plain component.
    std::filesystem::path PathOf(std::string_view name) const;
    /// Whether the folder is there as a real folder, not a link.
    bool FolderIsUsable() const;

    std::filesystem::path mFolder;
};

}  // namespace startup::script
