/*
 * Collects assets and writes them as one bundle in the layout that BundleFile reads: signature,
 * bundle name, sorted entries, checksum. The Add methods only store copies and can be chained in
 * any order. Names, duplicates and size limits are checked in Write, which raises an error for the
 * first fault it meets.
 */
#include "engine/assets/BundleWriter.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/BundleFile.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Utils.h"

namespace engine {
namespace {

using Entry = BundleFile::Entry;

void Require(bool holds, std::string_view fault, std::string_view name) {
    if (!holds) throw sulo::Error(sulo::ErrorKind::InvalidArgument, sulo::Format(fault, name));
}

void Append(sulo::Bytes& bytes, sulo::ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

void AppendName(sulo::Bytes& bytes, std::string_view name) {
    Require(BundleFile::IsName(name), "'{0}' cannot be the name of a bundle or an asset", name);
    // The length fits into one byte, since IsName has just limited it to 255.
    bytes.push_back(static_cast<std::uint8_t>(name.size()));
    Append(bytes, sulo::AsBytes(name));
}

void AppendEntry(sulo::Bytes& bytes, const Entry& entry) {
    bytes.push_back(static_cast<std::uint8_t>(entry.kind));
    AppendName(bytes, entry.name);
    // Writes the size as four bytes, lowest first: 300 becomes 44, 1, 0, 0. A size that needs more
    // than 32 bits would also push the bundle over its limit, which Write refuses.
    for (const int shift : {0, 8, 16, 24}) bytes.push_back(static_cast<std::uint8_t>(entry.content.size() >> shift));
    Append(bytes, entry.content);
}

}  // namespace

BundleWriter& BundleWriter::Add(AssetKind kind, std::string name, sulo::ByteView content) {
    // Copies the content, so the caller's buffer may go right after the call.
    mAssets.push_back({kind, std::move(name), {content.begin(), content.end()}});
    return *this;
}

BundleWriter& BundleWriter::AddTexture(std::string name, sulo::ByteView picture, Filter filter, Wrap wrap) {
    sulo::Bytes content(picture.begin(), picture.end());
    // Two bytes go before the picture: the first is 1 for Nearest, the second is 1 for Repeat, and
    // otherwise they are 0.
    content.insert(content.begin(), {filter == Filter::Nearest, wrap == Wrap::Repeat});
    return Add(AssetKind::Texture, std::move(name), content);
}

BundleWriter& BundleWriter::AddManifest(const Manifest& manifest) {
    auto bundles = nlohmann::json::array();
    for (const auto& [name, hash, dependencies] : manifest.Bundles()) {
        bundles.push_back({{"name", name}, {"hash", hash}, {"dependencies", dependencies}});
    }
    // The manifest is stored as JSON text under its own name.
    return Add(AssetKind::Manifest, manifest.Name(), nlohmann::json{{"bundles", bundles}}.dump());
}

sulo::Bytes BundleWriter::Write() const {
    std::vector<Entry> entries;
    entries.reserve(mAssets.size());
    // These entries are views into mAssets, so sorting them moves no content and leaves the writer
    // unchanged.
    for (const Added& asset : mAssets) entries.push_back({asset.kind, asset.name, asset.content});
    std::ranges::sort(entries, &Entry::Precedes);
    // After sorting, a neighbour that does not strictly precede the next one must be equal to it,
    // apart from letter case.
    const auto twin = std::ranges::adjacent_find(entries, std::not_fn(&Entry::Precedes));
    if (twin != entries.end()) Require(false, "Two assets of one kind are named '{0}'", twin->name);

    sulo::Bytes bytes(BundleFile::kSignature.begin(), BundleFile::kSignature.end());
    AppendName(bytes, mName);
    for (const Entry& entry : entries) AppendEntry(bytes, entry);
    // Covers everything written so far, signature included, so nothing may be appended after it.
    Append(bytes, sulo::AsBytes(sulo::Utils::CalculateMD5(bytes)));

    // Measured at the end, so that the checksum counts towards the limit too.
    const bool fits = bytes.size() <= BundleFile::kMostBytes && entries.size() <= BundleFile::kMostEntries;
    Require(fits, "The bundle '{0}' is too large", mName);
    return bytes;
}

}  // namespace engine
