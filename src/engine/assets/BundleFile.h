#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/assets/Asset.h"
#include "sulo.CoreModule/Bytes.h"

namespace engine {

/// The bytes of a bundle, checked and indexed. It never changes, so any thread may read it.
class BundleFile {
public:
    static constexpr std::string_view kSignature = "DAVOBDL1";
    static constexpr std::size_t kChecksumSize = 32;
    static constexpr std::size_t kMostBytes = 512 << 20;
    static constexpr std::size_t kMostEntries = 1 << 16;

    struct Entry {
        /// By kind, and then by name without regard to letter case.
        static bool Precedes(const Entry& left, const Entry& right);

        AssetKind kind{};
        std::string_view name;
        sulo::ByteView content;
    };

    /// Whether a bundle or an asset may be called that.
    static bool IsName(std::string_view name);

    /// Raises a data Error that says what is wrong.
    explicit BundleFile(sulo::Bytes bytes);
    BundleFile(const BundleFile&) = delete;
    /// Raises an Error that names the path.
    static std::shared_ptr<const BundleFile> Read(const std::filesystem::path& path);

    std::string_view Name() const { return mName; }
    std::string_view Checksum() const { return sulo::AsText(sulo::ByteView(mBytes).last(kChecksumSize)); }

    std::span<const Entry> Entries(AssetKind kind) const;
    const Entry* Find(AssetKind kind, std::string_view name) const;

private:
    void Index(sulo::ByteView body);

    sulo::Bytes mBytes;
    std::string_view mName;
    std::vector<Entry> mEntries;
};

}  // namespace engine
