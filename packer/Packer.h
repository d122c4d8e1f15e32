#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "packer/BundlePlan.h"

namespace packer {

/// What the planners read.
struct Sources {
    std::filesystem::path content;
    /// The unpacked art package.
    std::filesystem::path art;
};

/// Says which bundles to make from the sources.
using Planner = std::function<std::vector<BundlePlan>(const Sources& sources)>;

struct PackSettings {
    Sources sources;
    /// Where the program lies: the built-in resources and the package go beside it.
    std::filesystem::path bin;
    /// The download servers' tree.
    std::filesystem::path files;
    /// Where the packer keeps what it made for the next run. Empty for "pack-cache" beside `files`.
    std::filesystem::path cache;
    std::vector<Planner> planners;
    /// How many bundles are made at the same time.
    int jobs = 4;
    /// Receives a line for each step, on any thread but one at a time; may be left out.
    std::function<void(const std::string& line)> progress;
};

struct PackReport {
    /// The bundles that were made afresh, the built-in one included; the others came from the last run.
    std::vector<std::string> packed;
};

/// Makes everything that the game and its download servers hold. Raises a SourceError for a fault in the content, and
/// then leaves the last good output as it was: nothing names a new file before all of them are in place.
PackReport Pack(const PackSettings& settings);

/// Where the output lies.
namespace layout {

inline constexpr std::array<std::string_view, 3> kPlatforms = {"android", "ios", "windows"};
/// The tag and version by which the game names its folders on the download servers.
inline constexpr std::string_view kClientTag = "davo_reks";
inline constexpr std::string_view kProgramVersion = "1.0.1";
/// The name of the program update on the server, as the desktop platform asks for it, without ".bin".
inline constexpr std::string_view kUpdateFileName = "pc";

/// "ver", the manifest under the platform's name and every bundle file under its hash.
std::filesystem::path ServerBundleFolder(const std::filesystem::path& files, std::string_view platform);
/// "config.md5" and "config.bin".
std::filesystem::path ConfigFolder(const std::filesystem::path& files);
/// The archive of the program update to `version`.
std::filesystem::path ProgramUpdatePath(const std::filesystem::path& files, std::string_view version);
/// The manifest of the shipped bundles under the platform's name, and their files under their hashes.
std::filesystem::path ShippedBundleFolder(const std::filesystem::path& bin, std::string_view platform);
std::filesystem::path BuiltInPath(const std::filesystem::path& bin);
/// The script module as a file of its own, where the desktop's "HotFixPath" looks from the game's working folder.
std::filesystem::path LooseScriptModulePath(const std::filesystem::path& bin);

}  // namespace layout

}  // namespace packer
