#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/LZMAHelper.h"

namespace test {

/// A configuration archive of these entries, each packed, with a header just long enough for their names.
inline sulo::Bytes ArchiveBytes(const std::vector<std::pair<std::string, std::string>>& entries) {
    sulo::ByteBuffer header;
    sulo::Bytes data;
    std::size_t headerEnd = 2;
    for (const auto& [name, content] : entries) headerEnd += 2 + name.size() + 4;
    header.WriteInt16(static_cast<std::int16_t>(headerEnd));
    for (const auto& [name, content] : entries) {
        const std::size_t start = data.size();
        sulo::LZMAHelper::Compress(sulo::AsBytes(content), data);
        header.WriteInt16(static_cast<std::int16_t>(name.size()));
        header.Write(sulo::AsBytes(name));
        header.WriteInt32(static_cast<std::int32_t>(data.size() - start));
    }
    sulo::Bytes archive(header.GetAllReadBuff().begin(), header.GetAllReadBuff().end());
    archive.insert(archive.end(), data.begin(), data.end());
    return archive;
}

/// As ArchiveBytes, with each entry's header claiming the size given beside it, as an archive that unpacks into
/// gigabytes does; the stream ends at that size, so the claim is what a reader must judge.
inline sulo::Bytes ArchiveClaiming(const std::vector<std::pair<std::string, std::uint32_t>>& entries) {
    std::vector<std::pair<std::string, std::string>> small;
    for (const auto& entry : entries) small.emplace_back(entry.first, "x");
    sulo::Bytes archive = ArchiveBytes(small);
    constexpr std::size_t kSizeOffset = 5;
    std::size_t descriptor = 2;
    std::size_t data = archive[0] | std::size_t{archive[1]} << 8;
    for (const auto& [name, claimed] : entries) {
        descriptor += 2 + name.size();
        std::size_t length = 0;
        for (std::size_t i = 0; i < 4; ++i) length |= std::size_t{archive[descriptor + i]} << (8 * i);
        for (std::size_t i = 0; i < 4; ++i) {
            archive[data + kSizeOffset + i] = static_cast<std::uint8_t>(claimed >> (8 * i));
        }
        descriptor += 4;
        data += length;
    }
    return archive;
}

}  // namespace test
