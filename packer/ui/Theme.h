#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <yaml-cpp/yaml.h>

#include "engine/base/Color.h"

namespace packer::ui {

/// The named values of the interface's look: colours, sizes and text styles, grouped in the theme file and written
/// `~name` in screens and widgets. The drawn art takes its colours from here too.
class Theme {
public:
    /// Raises a SourceError for a file that cannot be read, and for a name that two groups give.
    explicit Theme(std::filesystem::path file);

    const std::filesystem::path& File() const { return mFile; }

    /// Null when the theme has no such value.
    const YAML::Node* Find(std::string_view name) const;
    /// These raise a SourceError when the theme lacks the value or it is of another sort.
    engine::Color ColorOf(std::string_view name) const;
    float NumberOf(std::string_view name) const;

private:
    const YAML::Node& Get(std::string_view name) const;

    std::filesystem::path mFile;
    std::map<std::string, YAML::Node, std::less<>> mValues;
};

/// Reads a YAML file; a fault of its syntax becomes a SourceError at its line.
YAML::Node LoadYaml(const std::filesystem::path& file);

/// The line, counted from 1, on which a value begins; 0 for a value made by the program.
int LineOf(const YAML::Node& node);

}  // namespace packer::ui
