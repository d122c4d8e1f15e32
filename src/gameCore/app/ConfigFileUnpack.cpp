/*
 * Turns an archive's bytes into a map from entry name to byte range, and unpacks single entries
 * from those bytes on request. Construction does the checking: ReadHeader walks the header and
 * fills the map and the name list, then CheckUnpackedSizes adds up what the entries would unpack
 * to. An exception on that path leaves no object behind, so the lookups slice the bytes by a
 * stored range without testing it again.
 */
#include "gameCore/app/ConfigFileUnpack.h"

#include <limits>

#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/LZMAHelper.h"
#include "sulo.CoreModule/MemoryStreamCache.h"
#include "sulo.CoreModule/Unicode.h"

namespace game {
namespace {

constexpr std::size_t kHeaderEndSize = 2;
constexpr std::size_t kNameLengthSize = 2;
constexpr std::size_t kDataLengthSize = 4;
/// Far more than the configuration or a program's files need, and little enough that a hostile archive cannot unpack
/// into gigabytes of memory and disk.
constexpr std::size_t kMostEntryBytes = std::size_t{256} << 20;
// Two entries at the full entry limit still fit, as 2 * 256 MiB is exactly 512 MiB and the test is
// for more than that.
constexpr std::size_t kMostArchiveBytes = std::size_t{512} << 20;

[[noreturn]] void Fail(std::string_view message, std::size_t offset) {
    throw sulo::Error(sulo::ErrorKind::Data,
                      sulo::Format("The configuration archive is damaged: {0} at byte {1}", message, offset));
}

[[noreturn]] void TooLarge(std::string_view message) {
    throw sulo::Error(sulo::ErrorKind::Data, sulo::Format("The archive is refused: {0}", message));
}

}  // namespace

ConfigFileUnpack::ConfigFileUnpack(const std::filesystem::path& filePath)
    : ConfigFileUnpack(sulo::ReadFile(filePath)) {}

ConfigFileUnpack::ConfigFileUnpack(sulo::Bytes fileData) : binData(std::move(fileData)) {
    ReadHeader();
}

void ConfigFileUnpack::ReadHeader() {
    if (binData.size() < kHeaderEndSize) Fail("it is too short for a header", 0);
    if (binData.size() > std::numeric_limits<std::uint32_t>::max()) Fail("it is larger than 4 GiB", 0);
    sulo::ByteReader reader(binData);
    // The offset counts from the start of the file and so includes these two bytes: 2 means a
    // header without entries. The number is signed, which limits a header to 32767 bytes.
    const std::int32_t headerEnd = reader.ReadInt16();
    if (headerEnd < static_cast<std::int32_t>(kHeaderEndSize) || static_cast<std::size_t>(headerEnd) > binData.size()) {
        Fail(sulo::Format("the header's end {0} lies outside the file", headerEnd), 0);
    }

    const auto header = static_cast<std::size_t>(headerEnd);
    // Entries store only lengths, so each start is the sum of what came before. With a header end
    // of 20 and lengths of 100 and 50, the ranges start at 20 and 120 and the file must be 170
    // bytes long.
    std::size_t dataOffset = header;
    while (reader.Position() < header) {
        const std::size_t at = reader.Position();
        if (header - at < kNameLengthSize) Fail("a name's length runs past the header", at);
        const std::int32_t nameLength = reader.ReadInt16();
        if (nameLength < 1) Fail(sulo::Format("a name's length is {0}", nameLength), at);
        // The length's two bytes were checked above, so the position is not past the header and
        // the subtraction cannot wrap.
        if (header - reader.Position() < static_cast<std::size_t>(nameLength) + kDataLengthSize) {
            Fail("an entry's name runs past the header", at);
        }
        std::string name(sulo::AsText(reader.ReadBytes(nameLength)));
        const std::int32_t dataLength = reader.ReadInt32();
        // dataOffset starts at a checked header end and grows only by lengths that passed this
        // test, so it never exceeds the file size and this subtraction cannot wrap either.
        if (dataLength < 0 || static_cast<std::size_t>(dataLength) > binData.size() - dataOffset) {
            Fail(sulo::Format("the data of {0} runs past the end", name), at);
        }

        // The casts lose nothing, because files whose size does not fit 32 bits were refused at
        // the top.
        const Range range{static_cast<std::uint32_t>(dataOffset), static_cast<std::uint32_t>(dataLength)};
        dataOffset += static_cast<std::size_t>(dataLength);
        // The name is copied into the map, so it is still whole when the other branch moves it. A
        // repeated name keeps its first place in mNames and gets the new range.
        if (const auto [place, added] = filesData.try_emplace(name, range); !added) {
            place->second = range;
        } else {
            mNames.push_back(std::move(name));
        }
    }
    if (dataOffset != binData.size()) Fail("there are bytes after the last entry", dataOffset);
    CheckUnpackedSizes();
}

void ConfigFileUnpack::CheckUnpackedSizes() const {
    std::size_t total = 0;
    // Goes over the map, so data whose entry was replaced by a later one is not counted.
    for (const auto& [name, range] : filesData) {
        const std::size_t size =
            sulo::LZMAHelper::UnpackedSize(sulo::ByteView(binData).subspan(range.start, range.length));
        if (size > kMostEntryBytes) {
            TooLarge(sulo::Format("its entry {0} unpacks to {1} bytes, of at most {2}", name, size, kMostEntryBytes));
        }
        total += size;
    }
    if (total > kMostArchiveBytes) {
        TooLarge(sulo::Format("it unpacks to {0} bytes in all, of at most {1}", total, kMostArchiveBytes));
    }
}

bool ConfigFileUnpack::TryUnpack(std::string_view fileName, sulo::Bytes& output) const {
    const auto found = filesData.find(fileName);
    if (found == filesData.end()) return false;
    // Emptied only after the entry is found; for an unknown name the output stays as it was.
    output.clear();
    const Range range = found->second;
    sulo::LZMAHelper::Decompress(sulo::ByteView(binData).subspan(range.start, range.length), output);
    return true;
}

std::optional<std::string> ConfigFileUnpack::TryGetFileText(std::string_view fileName) const {
    const auto output = sulo::MemoryStreamCache::Get();
    if (!TryUnpack(fileName, *output)) return std::nullopt;
    return sulo::ToValidUtf8(sulo::AsText(*output));
}

std::optional<sulo::Bytes> ConfigFileUnpack::TryGetFileBytes(std::string_view fileName) const {
    const auto output = sulo::MemoryStreamCache::Get();
    if (!TryUnpack(fileName, *output)) return std::nullopt;
    // Copies the bytes, so the result does not depend on the cached buffer.
    return *output;
}

std::vector<std::string> ConfigFileUnpack::GetFileList() const {
    return mNames;
}

}  // namespace game
