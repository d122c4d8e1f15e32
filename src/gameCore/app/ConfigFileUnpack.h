#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sulo.CoreModule/Bytes.h"

namespace game {

/// Reads the configuration archive "config.bin", and the program updates, which share its layout: the offset at which
/// the header ends (2 bytes), for each entry its name's length (2), the name and its data's length (4), and then the
/// data of each entry in the same order, packed on its own as an LZMA container. All numbers are little-endian.
///
/// The archive comes from the network and may be damaged or hostile: every length and range, and the size that each
/// entry unpacks to, is checked when the header is read, and a fault raises a data Error. Entries are unpacked anew
/// each time that one is asked for.
class ConfigFileUnpack {
public:
    /// Reads the whole file; raises a file-system Error when it cannot.
    explicit ConfigFileUnpack(const std::filesystem::path& filePath);
    explicit ConfigFileUnpack(sulo::Bytes fileData);

    /// As UTF-8, with a byte-order mark left in place. None when there is no such entry; a damaged one raises a data
    /// Error.
    std::optional<std::string> TryGetFileText(std::string_view fileName) const;
    std::optional<sulo::Bytes> TryGetFileBytes(std::string_view fileName) const;
    /// In the order of the header, each name once.
    std::vector<std::string> GetFileList() const;

private:
    struct Range {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };

    void ReadHeader();
    /// Refuses, before anything is unpacked, an entry or an archive that would unpack to more than the game needs.
    void CheckUnpackedSizes() const;
    /// Unpacks into `output`, which it empties first.
    bool TryUnpack(std::string_view fileName, sulo::Bytes& output) const;

    /// A later entry of the same name takes the place of the earlier one, whose data still lies in the archive.
    std::map<std::string, Range, std::less<>> filesData;
    std::vector<std::string> mNames;
    sulo::Bytes binData;
};

}  // namespace game
