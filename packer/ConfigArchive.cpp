/*
 * Builds an archive in two passes over the entries. The first adds up the header's length and
 * refuses names that do not fit, before anything is compressed. The second packs each content and
 * writes its name and packed size to the header, which finally goes in front of the data.
 */
#include "packer/ConfigArchive.h"

#include <cstdint>
#include <limits>

#include "packer/BundlePlan.h"
#include "sulo.CoreModule/LZMAHelper.h"

namespace packer {
namespace {

constexpr std::size_t kNameLengthSize = 2;
constexpr std::size_t kDataLengthSize = 4;
constexpr std::size_t kMostHeader = std::numeric_limits<std::int16_t>::max();
constexpr std::size_t kMostData = std::numeric_limits<std::int32_t>::max();

void AppendLittleEndian(sulo::Bytes& bytes, std::uint32_t value, std::size_t size) {
    // The lowest byte goes first: 300 in two bytes is 44, then 1.
    for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

sulo::Bytes MakeArchive(const std::vector<ArchiveEntry>& entries) {
    // The header's length includes its own field: a single entry "ABOCRCFG.json" gives 2 + 2 + 13
    // + 4 = 21.
    std::size_t headerEnd = kNameLengthSize;
    for (const ArchiveEntry& entry : entries) {
        if (entry.name.empty()) throw SourceError(entry.source, 0, "an archive entry needs a name");
        headerEnd += kNameLengthSize + entry.name.size() + kDataLengthSize;
        if (headerEnd > kMostHeader) {
            throw SourceError(entry.source, 0, "the archive's list of names grows past 32767 bytes with this entry");
        }
    }

    sulo::Bytes header;
    sulo::Bytes data;
    AppendLittleEndian(header, static_cast<std::uint32_t>(headerEnd), kNameLengthSize);
    for (const ArchiveEntry& entry : entries) {
        const std::size_t start = data.size();
        // Compress appends to `data`, so the growth is the packed size, which the header needs.
        sulo::LZMAHelper::Compress(entry.content, data);
        const std::size_t packed = data.size() - start;
        if (packed > kMostData) throw SourceError(entry.source, 0, "too large for an archive entry");

        AppendLittleEndian(header, static_cast<std::uint32_t>(entry.name.size()), kNameLengthSize);
        header.insert(header.end(), entry.name.begin(), entry.name.end());
        AppendLittleEndian(header, static_cast<std::uint32_t>(packed), kDataLengthSize);
    }
    header.insert(header.end(), data.begin(), data.end());
    return header;
}

}  // namespace packer
