/*
 * Reads the YAML files of a folder into entries and gives checked access to their fields.
 * ReadEntries makes an entry of every key in every file and refuses a key given twice, while
 * ReadFileEntries makes one entry of each whole file. An ArtEntry keeps its key, node, file and
 * line, so that its readers can raise a SourceError at the place of the fault. Optional fields
 * give a fallback or no value when absent, but a value that is present and wrong is always a
 * fault.
 */
#include "packer/art/ArtEntries.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "packer/BundlePlan.h"
#include "sulo.CoreModule/Format.h"

namespace packer {
namespace {

int LineOf(const YAML::Node& node) {
    // yaml-cpp counts lines from 0 and marks a node without a place with -1; SourceError gets
    // lines from 1, with 0 for none.
    return node.Mark().line >= 0 ? node.Mark().line + 1 : 0;
}

std::vector<std::filesystem::path> YamlFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (item.is_regular_file() && item.path().extension() == ".yaml") files.push_back(item.path());
    }
    // The folder gives its files in no set order. Sorted, the entries come out alike on each run,
    // and so does the choice of which of two equal keys counts as the first.
    std::ranges::sort(files);
    return files;
}

/// A map's key, which must be a plain text.
std::string KeyOf(const YAML::Node& key, const std::filesystem::path& file) {
    if (!key.IsScalar()) throw SourceError(file, LineOf(key), "a key is not a plain text");
    return key.Scalar();
}

YAML::Node Load(const std::filesystem::path& file) {
    try {
        return YAML::LoadFile(file.string());
    } catch (const YAML::Exception& fault) {
        throw SourceError(file, fault.mark.line >= 0 ? fault.mark.line + 1 : 0, fault.msg);
    }
}

}  // namespace

ArtEntry::ArtEntry(std::string key, YAML::Node node, std::filesystem::path file, int line)
    : mKey(std::move(key)), mNode(std::move(node)), mFile(std::move(file)), mLine(line) {}

std::string ArtEntry::Written() const {
    YAML::Emitter out;
    out << YAML::Flow << mNode;
    return mKey + ": " + out.c_str();
}

void ArtEntry::Fail(const YAML::Node& at, const std::string& message) const {
    // A node without a place of its own falls back to the line of the entry.
    const int line = LineOf(at);
    throw SourceError(mFile, line > 0 ? line : mLine, mKey + ": " + message);
}

int ArtEntry::Id() const {
    int id = 0;
    const auto [end, fault] = std::from_chars(mKey.data(), mKey.data() + mKey.size(), id);
    // The whole key must be used up: "12" passes, while "12a", "0", "-3" and a number too big for
    // an int fail.
    if (fault != std::errc() || end != mKey.data() + mKey.size() || id <= 0) {
        throw SourceError(mFile, mLine, sulo::Format("{0} is not an id: a whole number from 1 up", mKey));
    }
    return id;
}

// Makes a misspelled field a fault; otherwise Number or Seconds would quietly use the fallback for
// the field that was meant. It also proves that the entry is a map, which Flag, Number, Seconds
// and TextMap take for granted when they look up a key.
void ArtEntry::Allow(std::initializer_list<std::string_view> keys) const {
    if (!mNode.IsMap()) Fail("it is not a map of fields");
    for (const auto& item : mNode) {
        const std::string name = KeyOf(item.first, mFile);
        if (std::ranges::find(keys, name) == keys.end())
            Fail(item.first, sulo::Format("{0} is not a field here", name));
    }
}

std::string ArtEntry::Text(const std::string& key, const std::string& fallback) const {
    const YAML::Node value = mNode.IsMap() ? mNode[key] : YAML::Node();
    if (!value) {
        // An empty fallback marks the field as required. A field that is there but empty fails
        // below, even when a fallback is given.
        if (fallback.empty()) Fail(sulo::Format("it lacks {0}", key));
        return fallback;
    }
    if (!value.IsScalar() || value.Scalar().empty()) Fail(value, sulo::Format("{0} is not a text", key));
    return value.Scalar();
}

std::vector<std::pair<std::string, std::string>> ArtEntry::TextMap(const std::string& key) const {
    const YAML::Node value = mNode[key];
    if (!value || !value.IsMap() || value.size() == 0)
        Fail(value ? value : mNode, sulo::Format("{0} is not a map", key));
    // Pairs in a vector keep the order of the file, which a std::map would lose.
    std::vector<std::pair<std::string, std::string>> items;
    for (const auto& item : value) {
        if (!item.second.IsScalar())
            Fail(item.second, sulo::Format("{0} of {1} is not a text", KeyOf(item.first, mFile), key));
        items.emplace_back(KeyOf(item.first, mFile), item.second.Scalar());
    }
    return items;
}

// No value means that the field is absent, so a caller can tell that from a plain false. Besides
// true and false, yaml-cpp takes words such as yes and off.
std::optional<bool> ArtEntry::Flag(const std::string& key) const {
    const YAML::Node value = mNode[key];
    if (!value) return std::nullopt;
    bool flag = false;
    if (!value.IsScalar() || !YAML::convert<bool>::decode(value, flag)) Fail(value, key + " is not true or false");
    return flag;
}

int ArtEntry::Number(const std::string& key, int fallback, int least, int most) const {
    const YAML::Node value = mNode[key];
    // The fallback is returned as it is, without a test against `least` and `most`, so it may lie
    // outside them to mean "not given". Both bounds belong to the range.
    if (!value) return fallback;
    int number = 0;
    if (!value.IsScalar() || !YAML::convert<int>::decode(value, number) || number < least || number > most) {
        Fail(value, sulo::Format("{0} is not a whole number from {1} to {2}", key, least, most));
    }
    return number;
}

float ArtEntry::Seconds(const std::string& key, float fallback, float most) const {
    const YAML::Node value = mNode[key];
    if (!value) return fallback;
    float seconds = 0;
    // The comparison also turns away what is not a number at all.
    if (!value.IsScalar() || !YAML::convert<float>::decode(value, seconds) || !(seconds >= 0 && seconds <= most)) {
        Fail(value, sulo::Format("{0} is not a number of seconds from 0 to {1}", key, most));
    }
    return seconds;
}

std::filesystem::path ArtEntry::ArtFile(const std::filesystem::path& art, const std::string& path) const {
    const std::filesystem::path relative(path);
    // An absolute path would replace `art` when joined to it. The search compares whole steps of
    // the path: "a/../b.png" is refused, even though it would end up inside, and "a..b.png" is
    // not.
    const bool staysInside = relative.is_relative() && std::ranges::find(relative, "..") == relative.end();
    if (!staysInside || !std::filesystem::is_regular_file(art / relative)) {
        Fail(sulo::Format("the art package has no file {0}", path));
    }
    return art / relative;
}

std::vector<ArtEntry> ReadEntries(const std::filesystem::path& folder) {
    std::vector<ArtEntry> entries;
    std::map<std::string, const ArtEntry*> byKey;
    for (const auto& file : YamlFiles(folder)) {
        const YAML::Node root = Load(file);
        // An empty file, or one with comments only, simply adds no entries; ReadFileEntries
        // refuses such a file.
        if (!root || root.IsNull()) continue;
        if (!root.IsMap()) throw SourceError(file, LineOf(root), "the file is not a map of entries");
        for (const auto& item : root) {
            entries.emplace_back(KeyOf(item.first, file), item.second, file, LineOf(item.first));
        }
    }
    // A pass of its own, because the map holds pointers into `entries`: adding more entries could
    // move them and leave those pointers dangling.
    for (const auto& entry : entries) {
        const auto [earlier, isNew] = byKey.emplace(entry.Key(), &entry);
        // emplace leaves the entry already there in place, so `earlier` leads to the first use of
        // the key.
        if (!isNew) {
            throw SourceError(entry.File(), entry.Line(),
                              sulo::Format("{0} is given twice, first in {1} at line {2}", entry.Key(),
                                           earlier->second->File().filename().string(), earlier->second->Line()));
        }
    }
    return entries;
}

std::vector<ArtEntry> ReadFileEntries(const std::filesystem::path& folder) {
    std::vector<ArtEntry> entries;
    for (const auto& file : YamlFiles(folder)) {
        const YAML::Node root = Load(file);
        if (!root.IsMap()) throw SourceError(file, LineOf(root), "the file is not a map of fields");
        // The file's name without ".yaml" is the key. A folder can't hold the same name twice, so
        // no search for duplicates is needed here.
        entries.emplace_back(file.stem().string(), root, file, 1);
    }
    return entries;
}

}  // namespace packer
