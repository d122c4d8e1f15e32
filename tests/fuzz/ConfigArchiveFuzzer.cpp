#include <cstdlib>

#include "fuzz/Fuzzer.h"
#include "gameCore/app/ConfigFileUnpack.h"
#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/LZMAHelper.h"

namespace fuzz {

using namespace sulo;

namespace {

Bytes Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
    ByteBuffer header;
    Bytes data;
    std::size_t headerEnd = 2;
    for (const auto& [name, content] : entries) headerEnd += 2 + name.size() + 4;
    header.WriteInt16(static_cast<std::int16_t>(headerEnd));
    for (const auto& [name, content] : entries) {
        const std::size_t start = data.size();
        LZMAHelper::Compress(AsBytes(content), data);
        header.WriteInt16(static_cast<std::int16_t>(name.size()));
        header.Write(AsBytes(name));
        header.WriteInt32(static_cast<std::int32_t>(data.size() - start));
    }
    Bytes archive(header.GetAllReadBuff().begin(), header.GetAllReadBuff().end());
    archive.insert(archive.end(), data.begin(), data.end());
    return archive;
}

}  // namespace

std::vector<Bytes> Seeds() {
    return {Archive({}), Archive({{"GAMECFG.json", R"({"trade_tax": 10})"}, {"textConfig.txt", "OK:Fine\n"}}),
            Archive({{"a", ""}, {"a", "again"}, {"DAVOHotFix.dll", std::string(3000, 'x')}})};
}

/// An archive is read whole or refused with a data error; so is each of its entries.
void Run(ByteView input) {
    std::optional<game::ConfigFileUnpack> archive;
    try {
        archive.emplace(Bytes(input.begin(), input.end()));
    } catch (const Error& error) {
        if (error.Kind() != ErrorKind::Data) std::abort();
        return;
    }
    for (const std::string& name : archive->GetFileList()) {
        try {
            if (!archive->TryGetFileBytes(name) || !archive->TryGetFileText(name)) std::abort();
        } catch (const Error& error) {
            if (error.Kind() != ErrorKind::Data) std::abort();
        }
    }
}

}  // namespace fuzz
