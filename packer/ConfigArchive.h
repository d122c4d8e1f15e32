#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sulo.CoreModule/Bytes.h"

namespace packer {

/// One file of a configuration archive or a program update.
struct ArchiveEntry {
    /// As the game asks for it, extension and folders included: "ABOCRCFG.json".
    std::string name;
    sulo::Bytes content;
    /// Where it came from, for the message when it cannot be packed.
    std::filesystem::path source;
};

/// The archive that the game reads its configuration and program updates from: a header of names and sizes, then
/// each entry packed on its own with LZMA, in the same order. Raises a SourceError for an entry that does not fit.
sulo::Bytes MakeArchive(const std::vector<ArchiveEntry>& entries);

}  // namespace packer
