/*
 * Checks the bytes of a bundle and builds a sorted index over them. The constructor verifies
 * signature, length and checksum before Index walks the entries. Names and contents are views into
 * mBytes rather than copies, so they last as long as the BundleFile. Lookups are binary searches,
 * which is why Index insists on strict order.
 */
#include "engine/assets/BundleFile.h"

#include <algorithm>

#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Utils.h"

namespace engine {
namespace {

void Require(bool holds, const char* fault) {
    if (!holds) throw sulo::Error(sulo::ErrorKind::Data, std::string("The bundle is damaged: ") + fault);
}

// Checks the remaining length before each read, so a wrong size inside the file ends in an error.
sulo::ByteView Take(sulo::ByteReader& reader, std::size_t count) {
    Require(count <= reader.Available(), "it ends inside an entry");
    return reader.ReadBytes(count);
}

// A name is one length byte followed by that many bytes.
std::string_view TakeName(sulo::ByteReader& reader) {
    const std::string_view name = sulo::AsText(Take(reader, Take(reader, 1)[0]));
    Require(BundleFile::IsName(name), "it holds a bad name");
    return name;
}

// Folds only ASCII letters; other bytes are compared as they are.
int Fold(std::uint8_t unit) {
    return unit >= 'A' && unit <= 'Z' ? unit - 'A' + 'a' : unit;
}

}  // namespace

bool BundleFile::Entry::Precedes(const Entry& left, const Entry& right) {
    if (left.kind != right.kind) return left.kind < right.kind;
    return std::ranges::lexicographical_compare(left.name, right.name, {}, Fold, Fold);
}

bool BundleFile::IsName(std::string_view name) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control characters. The limit of 255 comes from the single length byte.
    const auto isBarred = [](char unit) { return unit == ':' || static_cast<std::uint8_t>(unit) < ' '; };
    return !name.empty() && name.size() <= UINT8_MAX && std::ranges::none_of(name, isBarred);
}

BundleFile::BundleFile(sulo::Bytes bytes) : mBytes(std::move(bytes)) {
    Require(sulo::AsText(mBytes).starts_with(kSignature), "it is no bundle, or one of another version");
    // At least 8 + 32 = 40 bytes are needed, or the checksum would overlap the signature.
    Require(mBytes.size() >= kSignature.size() + kChecksumSize, "it is cut off");
    const auto sealed = sulo::ByteView(mBytes).first(mBytes.size() - kChecksumSize);
    Require(sulo::Utils::CalculateMD5(sealed) == Checksum(), "its checksum is wrong");
    Index(sealed.subspan(kSignature.size()));
}

std::shared_ptr<const BundleFile> BundleFile::Read(const std::filesystem::path& path) {
    try {
        std::error_code unreadable;
        const auto size = std::filesystem::file_size(path, unreadable);
        // Caught below like the other errors, which adds the path and keeps the kind.
        if (unreadable) throw sulo::Error(sulo::ErrorKind::FileSystem, unreadable.message());
        // Checked before the file is read into memory.
        Require(size <= kMostBytes, "it is too large");
        return std::make_shared<BundleFile>(sulo::ReadFile(path));
    } catch (const sulo::Error& error) {
        throw sulo::Error(error.Kind(), sulo::Format("Cannot open {0}: {1}", path, error.what()));
    }
}

void BundleFile::Index(sulo::ByteView body) {
    sulo::ByteReader reader(body);
    mName = TakeName(reader);
    while (reader.Available() > 0) {
        const auto kind = static_cast<AssetKind>(reader.ReadByte());
        Require(kind <= AssetKind::Manifest, "it holds an unknown kind of asset");
        const std::string_view name = TakeName(reader);
        // Read as unsigned, so a size with the top bit set becomes a huge count that Take refuses,
        // not a negative one. An entry named 'hero' with 3 bytes of content takes 1 + 1 + 4 + 4 +
        // 3 = 13 bytes.
        const auto size = static_cast<std::uint32_t>(sulo::ByteReader(Take(reader, sizeof(std::int32_t))).ReadInt32());
        const Entry entry{kind, name, Take(reader, size)};

        // Strict order also rules out duplicates: 'Hero' and 'hero' of one kind cannot both be
        // present.
        Require(mEntries.empty() || Entry::Precedes(mEntries.back(), entry), "its assets are out of order");
        Require(mEntries.size() < kMostEntries, "it holds too many assets");
        mEntries.push_back(entry);
    }
}

std::span<const BundleFile::Entry> BundleFile::Entries(AssetKind kind) const {
    // Works because the entries are sorted by kind first.
    return std::ranges::equal_range(mEntries, kind, {}, &Entry::kind);
}

const BundleFile::Entry* BundleFile::Find(AssetKind kind, std::string_view name) const {
    // The probe needs no content, as the order looks only at kind and name.
    const auto found = std::ranges::equal_range(mEntries, Entry{kind, name}, &Entry::Precedes);
    return found.empty() ? nullptr : &found.front();
}

}  // namespace engine
