#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "packer/ui/Theme.h"

namespace packer::ui {

/// Where a value of a built template was written.
struct SourcePlace {
    std::filesystem::path file;
    int line = 0;
};

/// A screen or a shared widget as the engine's template JSON, with the place of each of its values.
struct BuiltTemplate {
    std::string json;
    /// The files it was made from, the theme's included.
    std::set<std::filesystem::path> inputs;
    /// By JSON pointer.
    std::map<std::string, SourcePlace, std::less<>> places;
    /// By JSON pointer to the value, where the key of a record's field was written: a widget may write the key and
    /// take the value from whoever uses it.
    std::map<std::string, SourcePlace, std::less<>> keyPlaces;

    /// The place of the value at the pointer, or of the nearest value that holds it; for a field that the engine
    /// does not know (its `problem` says so), the place of the field's key.
    SourcePlace PlaceOf(std::string_view pointer, std::string_view problem = {}) const;
};

struct Widget;

/// Turns the interface's YAML into templates (docs/content-formats.md tells the language). Shared widgets are read
/// once, from `widgets/NAME.yaml` under the interface folder.
class TemplateBuilder {
public:
    TemplateBuilder(std::filesystem::path folder, const Theme& theme);
    ~TemplateBuilder();

    /// These raise a SourceError at the first fault.
    BuiltTemplate BuildScreen(const std::filesystem::path& file);
    /// A scene: the engine's scene JSON from a mapping whose one key, `roots`, lists nodes written like a screen's.
    /// The roots share their ids, and each is on the layer `UI` unless it names another.
    BuiltTemplate BuildScene(const std::filesystem::path& file);
    /// "widgets/button", with the defaults of its parameters.
    BuiltTemplate BuildWidget(std::string_view name);

private:
    friend class Converter;

    /// Null when there is no such widget.
    const Widget* FindWidget(std::string_view name);

    std::filesystem::path mFolder;
    const Theme& mTheme;
    std::map<std::string, std::unique_ptr<Widget>, std::less<>> mWidgets;
};

}  // namespace packer::ui
