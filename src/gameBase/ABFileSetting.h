#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "sulo.CoreModule/Bytes.h"

namespace gamebase {

/// What the download server says of its bundle files: the version data "ver" (the manifest's checksum and the size of
/// every file), and which bundles the game can start without.
class ABFileSetting {
public:
    static ABFileSetting& Instance();

    /// Adds the names of "ABNONESSENTIAL.txt", one a line.
    void LoadNonessentialConfig(std::string_view content);
    /// Unpacks and reads the version data. False when it is damaged, names a file twice, or holds a name or checksum
    /// that is not a plain file name, since those become local file names. What came before the fault stays.
    bool LoadVersionData(sulo::ByteView verData);

    /// 0 for a file that the version data does not list.
    std::int32_t TryGetFileSize(std::string_view fileName) const;
    /// True for a bundle that must be on the device before the game starts.
    bool IsBasisBundle(std::string_view ab_name) const { return !nonessential.contains(ab_name); }

    /// The name under which the downloaded manifest is kept.
    const std::string& ManifestFileMD5() const { return mManifestFileMD5; }
    void SetManifestFileMD5(std::string checksum) { mManifestFileMD5 = std::move(checksum); }

    /// Whether a name from the server may name a file in the save folder: a plain name, no path.
    static bool IsFileName(std::string_view name);

    /// The version data that the packer serves: LZMA-packed, each text after its length in 7-bit groups.
    static sulo::Bytes MakeVersionData(std::string_view manifestChecksum,
                                       const std::map<std::string, std::int32_t, std::less<>>& fileSizes);

    /// Forgets everything, as at the start.
    void Clear();

    std::map<std::string, std::int32_t, std::less<>> fileSizeDic;
    std::set<std::string, std::less<>> nonessential;

private:
    ABFileSetting() = default;

    std::string mManifestFileMD5;
};

}  // namespace gamebase
