#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "packer/BundlePlan.h"
#include "packer/ConfigArchive.h"

/// What content/ gives besides bundles: the configuration archive, the built-in resources and the program updates.
///
/// - content/config/, content/tables/ and content/texts/: one file an entry of the configuration archive, named as the
///   file ("ABOCRCFG.json", "ItemTmpl.json", "textConfig.txt");
/// - content/scripts/: the files of the script module, joined into one entry of the same archive, "DAVOHotFix.dll";
/// - content/update/VERSION/: the files that the program update to that version carries, in their folders.
namespace packer {

/// The entries of the configuration archive, checked, in order of name. A JSON file must read as JSON.
std::vector<ArchiveEntry> ConfigEntries(const std::filesystem::path& content);

/// The bundle of built-in resources: each configuration, table and text file as the text "configs/NAME" without its
/// extension, the script module as "hotCode/DAVOHotFix_dll", and the configuration archive under its checksum, so that
/// a first start without a server still finds it; with the interface's theme, also the world's markers.
BundlePlan PlanBuiltIn(const std::filesystem::path& content);

struct ProgramUpdate {
    /// The program version that it brings, as the account server names it.
    std::string version;
    std::vector<ArchiveEntry> entries;
};

/// One for each folder of content/update/, in order of version.
std::vector<ProgramUpdate> ProgramUpdates(const std::filesystem::path& content);

/// The non-essential bundles: those that the game may start without.
std::filesystem::path NonessentialListPath(const std::filesystem::path& content);

struct ListedName {
    std::string name;
    int line = 0;
};

/// A list of names, one a line, as the game reads "ABNONESSENTIAL.txt": trimmed, without the empty lines. With
/// `comments`, lines that start with '#' are skipped too. None when the file does not exist.
std::vector<ListedName> ReadNameList(const std::filesystem::path& file, bool comments);

/// The files below a folder, by path in byte order, without hidden and backup files; none when it does not exist.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

}  // namespace packer
