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

}  // namespace test
