#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "packer/ConfigArchive.h"

namespace packer {

/// The name under which the game asks the configuration archive for its script module.
inline constexpr std::string_view kScriptModuleName = "DAVOHotFix.dll";

/// The script module made of content/scripts/*.lua: Main.lua first, then the others in order of name, each introduced
/// by a line "--@file NAME.lua", so that the game loads every file as a chunk of its own name and a fault reads
/// "NAME.lua:LINE". None when the folder holds no script. Raises a SourceError for anything else in the folder, a
/// subfolder or a name that the game could not split at, and for a line inside a file that it would take for a marker.
std::optional<ArchiveEntry> ScriptModuleEntry(const std::filesystem::path& content);

/// The script files that make the module, for the packer's record of inputs.
std::vector<std::filesystem::path> ScriptModuleFiles(const std::filesystem::path& content);

}  // namespace packer
