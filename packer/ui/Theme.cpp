/*
 * Flattens a YAML file of groups into one map from name to node, and turns a node into a colour or
 * a number only when asked. The constructor fills the map; group names serve its error texts
 * alone, so a name must be unique across the whole file. ColorOf and NumberOf go through Get,
 * which throws for a missing name, while Find leaves that case to its caller. A malformed value
 * therefore goes unnoticed until something reads it.
 */
#include "packer/ui/Theme.h"

#include <charconv>

#include "packer/BundlePlan.h"
#include "sulo.CoreModule/Format.h"

namespace packer::ui {

YAML::Node LoadYaml(const std::filesystem::path& file) {
    try {
        return YAML::LoadFile(file.string());
    } catch (const YAML::BadFile&) {
        // BadFile is itself a YAML::Exception, so its handler has to stand before the general one.
        throw SourceError(file, 0, "the file cannot be read");
    } catch (const YAML::Exception& error) {
        throw SourceError(file, error.mark.is_null() ? 0 : error.mark.line + 1, error.msg);
    }
}

int LineOf(const YAML::Node& node) {
    const YAML::Mark mark = node.Mark();
    return mark.is_null() ? 0 : mark.line + 1;
}

Theme::Theme(std::filesystem::path file) : mFile(std::move(file)) {
    const YAML::Node root = LoadYaml(mFile);
    if (!root.IsMap()) throw SourceError(mFile, LineOf(root), "the theme is a mapping of groups");
    for (const auto& group : root) {
        if (!group.second.IsMap()) {
            throw SourceError(mFile, LineOf(group.second),
                              sulo::Format("the group '{0}' is a mapping of names", group.first.Scalar()));
        }
        for (const auto& entry : group.second) {
            const std::string& name = entry.first.Scalar();
            if (!mValues.emplace(name, entry.second).second) {
                throw SourceError(mFile, LineOf(entry.first), sulo::Format("'{0}' is named twice", name));
            }
        }
    }
}

const YAML::Node* Theme::Find(std::string_view name) const {
    const auto found = mValues.find(name);
    return found != mValues.end() ? &found->second : nullptr;
}

const YAML::Node& Theme::Get(std::string_view name) const {
    const YAML::Node* value = Find(name);
    if (!value) throw SourceError(mFile, 0, sulo::Format("the theme lacks '{0}', which the drawn art needs", name));
    return *value;
}

engine::Color Theme::ColorOf(std::string_view name) const {
    const YAML::Node& value = Get(name);
    const auto color = value.IsScalar() ? engine::Color::Parse(value.Scalar()) : std::nullopt;
    if (!color) throw SourceError(mFile, LineOf(value), sulo::Format("'{0}' is no colour", name));
    return *color;
}

float Theme::NumberOf(std::string_view name) const {
    const YAML::Node& value = Get(name);
    float number = 0;
    const std::string_view text = value.IsScalar() ? std::string_view(value.Scalar()) : std::string_view();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the whole text must be consumed:
    // `12px` yields 12 with `px` left over and is refused. A list or a mapping counts as empty
    // text.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw SourceError(mFile, LineOf(value), sulo::Format("'{0}' is no number", name));
    }
    return number;
}

}  // namespace packer::ui
