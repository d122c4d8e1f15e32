/*
 * Turns the packed version data and the list of dispensable bundles into lookup tables, and writes
 * the same packed form. LoadVersionData tests the announced size, unpacks, and lets a
 * bounds-checked cursor read the manifest checksum, then pairs of name and size until the data
 * ends. WriteString and WriteInt32 mirror the cursor's two reads, so a change to one side of the
 * format needs the same change on the other. Loading adds to the tables without emptying them;
 * since a name that is already there is refused as a duplicate, Clear comes before a second load
 * of version data.
 */
#include "gameBase/ABFileSetting.h"

#include <algorithm>
#include <optional>

#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/LZMAHelper.h"

namespace gamebase {
namespace {

/// The separators of both systems, and the end of a system's text.
constexpr std::string_view kNotInAFileName("/\\\0", 3);
// Five groups of seven bits make 35, enough for a 32-bit length; the cap also ends the loop on
// data whose every byte asks for another.
constexpr int kMostLengthBytes = 5;
constexpr unsigned kLengthBits = 7;
constexpr std::uint8_t kMoreBytes = 0x80;
constexpr std::uint8_t kGroupMask = 0x7F;
/// Far more than any list of bundles needs, and little enough that a hostile file cannot unpack into gigabytes.
constexpr std::uint32_t kMostUnpackedBytes = 16U << 20;
/// The LZMA container's property byte and dictionary size come before the unpacked size.
constexpr std::size_t kUnpackedSizeOffset = 5;

/// A cursor over the unpacked version data. Each read gives nothing once the data ends inside the field.
class VersionReader {
public:
    explicit VersionReader(sulo::ByteView data) : mData(data) {}

    bool AtEnd() const { return mPosition == mData.size(); }

    // Builds the length from groups of seven bits, lowest group first: the bytes 0xAC 0x02 give
    // 0x2C + (2 << 7) = 300. On false `text` is unchanged, but the cursor may stand past some
    // length bytes, so reading cannot go on from there.
    bool ReadString(std::string& text) {
        std::uint64_t length = 0;
        for (int i = 0;; ++i) {
            if (i == kMostLengthBytes || AtEnd()) return false;
            const std::uint8_t byte = mData[mPosition++];
            length |= static_cast<std::uint64_t>(byte & kGroupMask) << (kLengthBits * i);
            if ((byte & kMoreBytes) == 0) break;
        }
        // Compares with what is left instead of adding to the position, so a huge length cannot
        // wrap around.
        if (length > mData.size() - mPosition) return false;
        text = sulo::AsText(mData.subspan(mPosition, length));
        mPosition += length;
        return true;
    }

    std::optional<std::int32_t> ReadInt32() {
        if (mData.size() - mPosition < sizeof(std::uint32_t)) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < sizeof value; ++i) value |= std::uint32_t{mData[mPosition + i]} << (8 * i);
        mPosition += sizeof value;
        return static_cast<std::int32_t>(value);
    }

private:
    sulo::ByteView mData;
    // At most mData.size(), which keeps the subtractions above from wrapping below zero.
    std::size_t mPosition = 0;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

void WriteString(sulo::Bytes& out, std::string_view text) {
    std::size_t length = text.size();
    // An empty text still needs its one length byte of 0, so the body runs at least once.
    do {
        const auto group = static_cast<std::uint8_t>(length & kGroupMask);
        length >>= kLengthBits;
        out.push_back(length == 0 ? group : group | kMoreBytes);
    } while (length != 0);
    out.insert(out.end(), text.begin(), text.end());
}

void WriteInt32(sulo::Bytes& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < sizeof bits; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

/// The size that the container announces; 0 when it is cut short.
std::uint32_t AnnouncedSize(sulo::ByteView container) {
    if (container.size() < kUnpackedSizeOffset + sizeof(std::uint32_t)) return 0;
    std::uint32_t size = 0;
    for (std::size_t i = 0; i < sizeof size; ++i) size |= std::uint32_t{container[kUnpackedSizeOffset + i]} << (8 * i);
    return size;
}

}  // namespace

ABFileSetting& ABFileSetting::Instance() {
    static ABFileSetting instance;
    return instance;
}

void ABFileSetting::LoadNonessentialConfig(std::string_view content) {
    while (!content.empty()) {
        // CR LF, LF or a lone CR ends a line, and the last line needs no end: find_first_of then
        // gives npos, which min turns into the rest of the text. Blank lines add nothing, and a
        // name listed twice is kept once.
        const std::size_t end = std::min(content.find_first_of("\r\n"), content.size());
        if (const auto name = Trim(content.substr(0, end)); !name.empty()) nonessential.emplace(name);
        content.remove_prefix(end);
        if (content.starts_with("\r\n")) {
            content.remove_prefix(2);
        } else if (!content.empty()) {
            content.remove_prefix(1);
        }
    }
}

bool ABFileSetting::LoadVersionData(sulo::ByteView verData) {
    // Tested before unpacking, since the output is what takes the memory. Exactly 16 MiB passes,
    // and so does a container cut short, which announces 0 and is left to Decompress.
    if (AnnouncedSize(verData) > kMostUnpackedBytes) return false;
    sulo::Bytes unpacked;
    try {
        unpacked = sulo::LZMAHelper::Decompress(verData);
    } catch (const sulo::Error&) {
        return false;
    }

    VersionReader reader(unpacked);
    std::string text;
    if (!reader.ReadString(text) || !IsFileName(text)) return false;
    mManifestFileMD5 = text;

    while (!reader.AtEnd()) {
        const bool isNamed = reader.ReadString(text);
        const auto size = reader.ReadInt32();
        if (!isNamed || !size || !IsFileName(text) || *size < 0) return false;
        if (!fileSizeDic.emplace(text, *size).second) return false;
    }
    return true;
}

std::int32_t ABFileSetting::TryGetFileSize(std::string_view fileName) const {
    const auto found = fileSizeDic.find(fileName);
    return found == fileSizeDic.end() ? 0 : found->second;
}

bool ABFileSetting::IsFileName(std::string_view name) {
    // The names become paths in the save folder, so none may lead out of it; any other name is the server's to pick.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kNotInAFileName) == name.npos;
}

// Names and sizes are written untested; LoadVersionData refuses a negative size or a name that
// fails IsFileName.
sulo::Bytes ABFileSetting::MakeVersionData(std::string_view manifestChecksum,
                                           const std::map<std::string, std::int32_t, std::less<>>& fileSizes) {
    sulo::Bytes unpacked;
    WriteString(unpacked, manifestChecksum);
    for (const auto& [name, size] : fileSizes) {
        WriteString(unpacked, name);
        WriteInt32(unpacked, size);
    }
    return sulo::LZMAHelper::Compress(unpacked);
}

void ABFileSetting::Clear() {
    mManifestFileMD5.clear();
    fileSizeDic.clear();
    nonessential.clear();
}

}  // namespace gamebase
