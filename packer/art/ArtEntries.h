#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

namespace packer {

/// One entry of a file in a folder of content/: a key and what it says, with the place to blame for its faults.
class ArtEntry {
public:
    ArtEntry(std::string key, YAML::Node node, std::filesystem::path file, int line);

    const std::string& Key() const { return mKey; }
    const YAML::Node& Node() const { return mNode; }
    const std::filesystem::path& File() const { return mFile; }
    int Line() const { return mLine; }
    /// The entry as it is written, which decides the content that is made of it.
    std::string Written() const;

    /// Raises a SourceError at the node's line.
    [[noreturn]] void Fail(const YAML::Node& at, const std::string& message) const;
    [[noreturn]] void Fail(const std::string& message) const { Fail(mNode, message); }

    /// The key as a whole number from 1 up.
    int Id() const;
    /// Fails for a key of the entry's map that is not among these.
    void Allow(std::initializer_list<std::string_view> keys) const;
    /// A text field; the fallback when it is absent, and a failure when there is none.
    std::string Text(const std::string& key, const std::string& fallback = {}) const;
    /// A map's keys and texts, in the order they are written.
    std::vector<std::pair<std::string, std::string>> TextMap(const std::string& key) const;
    std::optional<bool> Flag(const std::string& key) const;
    int Number(const std::string& key, int fallback, int least, int most) const;
    /// A length of time in seconds, from 0 to `most`; the fallback when it is absent.
    float Seconds(const std::string& key, float fallback, float most) const;

    /// Fails unless the file exists in the art package.
    std::filesystem::path ArtFile(const std::filesystem::path& art, const std::string& path) const;

private:
    std::string mKey;
    YAML::Node mNode;
    std::filesystem::path mFile;
    int mLine;
};

/// Every entry of the YAML files in the folder, file by file in order of name. Each file is a map from keys to
/// entries; a key given twice fails. A missing folder has none.
std::vector<ArtEntry> ReadEntries(const std::filesystem::path& folder);

/// A whole YAML file as one entry, whose key is its name without ".yaml": for the icon sets.
std::vector<ArtEntry> ReadFileEntries(const std::filesystem::path& folder);

}  // namespace packer
