#include "packer/ui/TemplateBuilder.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "packer/BundlePlan.h"
#include "sulo.CoreModule/Format.h"

namespace packer::ui {

using Json = nlohmann::ordered_json;
using Path = std::filesystem::path;

/// A shared widget as its file gives it.
struct Widget {
    std::string name;
    Path file;
    YAML::Node root;
    /// By name, in the file's order.
    std::vector<std::pair<std::string, YAML::Node>> defaults;
    std::set<std::string, std::less<>> parameters;
    /// Those that the widget's own nodes carry; each instance gives them names of its own.
    std::set<std::string, std::less<>> ids;
    std::string rootId;

    std::string Stem() const { return Path(name).filename().string(); }
};

namespace {

/// Deeper than this, widgets or theme values refer to each other in a circle.
constexpr int kDeepest = 64;
constexpr std::string_view kChildren = "children";
const std::set<std::string, std::less<>> kNodeKeys{"name",     "tag",   "id",   "layer",    "shown",
                                                   "position", "scale", "rect", "children", "rotation"};

bool IsComponentKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

std::string Join(std::string_view pointer, std::string_view key) {
    std::string joined(pointer);
    joined += '/';
    for (const char letter : key) {
        if (letter == '~') {
            joined += "~0";
        } else if (letter == '/') {
            joined += "~1";
        } else {
            joined += letter;
        }
    }
    return joined;
}

std::string Join(std::string_view pointer, std::size_t index) {
    return Join(pointer, std::to_string(index));
}

bool IsQuoted(const YAML::Node& scalar) {
    return scalar.Tag() == "!";
}

/// What a plain scalar means besides text.
std::optional<Json> PlainValue(const std::string& text) {
    if (text == "true" || text == "True" || text == "TRUE") return Json(true);
    if (text == "false" || text == "False" || text == "FALSE") return Json(false);
    const bool looksNumeric =
        !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                          (text.size() > 1 && (text[0] == '-' || text[0] == '.') &&
                           (std::isdigit(static_cast<unsigned char>(text[1])) || text[1] == '.')));
    if (!looksNumeric) return std::nullopt;
    const char* end = text.data() + text.size();
    std::int64_t integer = 0;
    if (const auto read = std::from_chars(text.data(), end, integer); read.ec == std::errc() && read.ptr == end) {
        return Json(integer);
    }
    double number = 0;
    if (const auto read = std::from_chars(text.data(), end, number); read.ec == std::errc() && read.ptr == end) {
        return Json(number);
    }
    return std::nullopt;
}

void CollectIds(const YAML::Node& node, const Path& file, std::set<std::string, std::less<>>& ids) {
    if (!node.IsMap()) return;
    if (const YAML::Node id = node["id"]; id && id.IsScalar() && !ids.insert(id.Scalar()).second) {
        throw SourceError(file, LineOf(id), sulo::Format("two nodes are called '{0}'", id.Scalar()));
    }
    if (const YAML::Node children = node[std::string(kChildren)]; children && children.IsSequence()) {
        for (const auto& child : children) CollectIds(child, file, ids);
    }
}

/// Where values are read: a screen, an instance of a widget with its arguments, the defaults of one, or the theme.
struct Scope {
    struct Argument {
        YAML::Node value;
        const Scope* scope = nullptr;
    };

    const Path* file = nullptr;
    const Widget* widget = nullptr;
    /// What the ids of the widget's nodes begin with in this instance.
    std::string prefix;
    /// What the user called the instance's root, if anything.
    std::string rootId;
    /// None for the defaults, which may name no parameter.
    std::map<std::string, Argument, std::less<>> arguments;
    mutable bool placesChildren = false;

    /// Never by assignment, which would write the value into the node that the argument held before.
    void SetArgument(const std::string& name, const YAML::Node& value, const Scope& from) {
        arguments.erase(name);
        arguments.emplace(name, Argument{value, &from});
    }

    std::string Rename(std::string_view id) const {
        // A path into an instance of another widget starts with the instance's id, which this widget renames.
        if (const auto dot = id.find('.'); dot != std::string_view::npos) {
            return Rename(id.substr(0, dot)) + std::string(id.substr(dot));
        }
        if (!widget || !widget->ids.contains(id)) return std::string(id);
        if (id == widget->rootId && !rootId.empty()) return rootId;
        return sulo::Format("{0}.{1}", prefix, id);
    }
};

}  // namespace

/// Makes one template, a value at a time, and notes where each came from.
class Converter {
public:
    Converter(TemplateBuilder& builder, BuiltTemplate& built)
        : mBuilder(builder), mBuilt(built), mThemeScope{.file = &builder.mTheme.File()} {}

    Json MakeNode(const YAML::Node& yaml, const Scope& scope, const std::string& pointer, int depth,
                  bool isWidgetRoot = false) {
        if (depth > kDeepest) Fail(scope, yaml, "the widgets use each other in a circle");
        if (const auto* argument = ArgumentOf(yaml, scope)) {
            return MakeNode(argument->value, *argument->scope, pointer, depth + 1);
        }
        if (!yaml.IsMap()) Fail(scope, yaml, "a node is a mapping");
        Place(pointer, scope, yaml);
        if (yaml["use"]) return MakeInstance(yaml, scope, pointer, depth, isWidgetRoot);

        Json node = Json::object();
        for (const auto& entry : yaml) {
            const std::string& key = entry.first.Scalar();
            const std::string at = Join(pointer, key);
            if (isWidgetRoot && key == "parameters") continue;
            if (key == kChildren) {
                Json& children = node[key] = Json::array();
                AddChildren(entry.second, scope, children, pointer, depth);
            } else if (key == "rect") {
                node[key] = MakeRect(entry.second, scope, at, depth);
            } else if (key == "id") {
                node[key] = MakeId(entry.second, scope, at, depth);
            } else if (kNodeKeys.contains(key)) {
                node[key] = MakeValue(entry.second, scope, at, depth + 1);
            } else if (IsComponentKey(key)) {
                AddComponent(node, entry.first, entry.second, scope, pointer, depth);
            } else {
                Fail(scope, entry.first,
                     sulo::Format("a node has no '{0}': it takes use, name, tag, id, layer, shown, position, "
                                  "rotation, scale, rect, children and components, whose names begin with a capital",
                                  key));
            }
        }
        if (!node.contains("rect")) node["rect"] = Json::object();
        if (!node.contains("name") && node.contains("id")) node["name"] = WrittenId(node["id"]);
        return node;
    }

    Json MakeValue(const YAML::Node& yaml, const Scope& scope, const std::string& pointer, int depth) {
        if (depth > kDeepest) Fail(scope, yaml, "the values refer to each other in a circle");
        Place(pointer, scope, yaml);
        if (const auto* argument = ArgumentOf(yaml, scope)) {
            return MakeValue(argument->value, *argument->scope, pointer, depth + 1);
        }
        switch (yaml.Type()) {
            case YAML::NodeType::Undefined:
            case YAML::NodeType::Null: return nullptr;
            case YAML::NodeType::Scalar: return MakeScalar(yaml, scope, pointer, depth);
            case YAML::NodeType::Sequence: {
                Json list = Json::array();
                for (const auto& element : yaml) {
                    list.push_back(MakeValue(element, scope, Join(pointer, list.size()), depth + 1));
                }
                return list;
            }
            case YAML::NodeType::Map: return MakeRecord(yaml, scope, pointer, depth);
        }
        return nullptr;
    }

private:
    Json MakeScalar(const YAML::Node& yaml, const Scope& scope, const std::string& pointer, int depth) {
        const std::string& text = yaml.Scalar();
        // A quoted scalar is text, whatever it looks like.
        if (IsQuoted(yaml)) return text;
        if (text.size() > 1 && text[0] == '~') {
            const YAML::Node* value = mBuilder.mTheme.Find(std::string_view(text).substr(1));
            if (!value) Fail(scope, yaml, sulo::Format("the theme has no '{0}'", text.substr(1)));
            return MakeValue(*value, mThemeScope, pointer, depth + 1);
        }
        if (text.size() > 1 && text[0] == '$') {
            const std::size_t colon = std::min(text.find(':'), text.size());
            return "$" + scope.Rename(std::string_view(text).substr(1, colon - 1)) + text.substr(colon);
        }
        if (auto value = PlainValue(text)) return *std::move(value);
        return text;
    }

    Json MakeRecord(const YAML::Node& yaml, const Scope& scope, const std::string& pointer, int depth) {
        Json record = Json::object();
        if (const YAML::Node like = yaml["like"]) {
            record = MakeValue(like, scope, pointer, depth + 1);
            if (!record.is_object()) Fail(scope, like, "'like' names a record, whose fields this one takes");
        }
        for (const auto& entry : yaml) {
            const std::string& key = entry.first.Scalar();
            if (key == "like") continue;
            const std::string at = Join(pointer, key);
            mBuilt.keyPlaces[at] = {*scope.file, LineOf(entry.first)};
            record[key] = MakeValue(entry.second, scope, at, depth + 1);
        }
        // A handler of a parameter that was left out.
        if (record.contains("call") && record["call"].is_null()) return nullptr;
        return record;
    }

    std::string MakeId(const YAML::Node& yaml, const Scope& scope, const std::string& pointer, int depth) {
        if (const auto* argument = ArgumentOf(yaml, scope)) {
            return MakeId(argument->value, *argument->scope, pointer, depth + 1);
        }
        if (!yaml.IsScalar()) Fail(scope, yaml, "an id is a name");
        Place(pointer, scope, yaml);
        return scope.Rename(yaml.Scalar());
    }

    Json MakeRect(const YAML::Node& yaml, const Scope& scope, const std::string& pointer, int depth) {
        Json rect = MakeValue(yaml, scope, pointer, depth + 1);
        if (rect.is_null()) return Json::object();
        if (!rect.is_object()) Fail(scope, yaml, "a rect is a mapping");
        if (const auto fault = ExpandRect(rect)) Fail(scope, yaml, *fault);
        // What the engine finds wrong with an expanded value is told where the short form was written.
        for (const auto& [from, to] : {std::pair("size", "sizeDelta"),
                                       {"anchor", "anchorMin"},
                                       {"anchor", "anchorMax"},
                                       {"anchor", "pivot"},
                                       {"fill", "sizeDelta"},
                                       {"fill", "position"}}) {
            CopyPlaces(Join(pointer, from), Join(pointer, to));
        }
        return rect;
    }

    /// The short forms: `fill` (a margin, or left, right, top and bottom), `anchor` and `size`.
    static std::optional<std::string> ExpandRect(Json& rect) {
        Json expanded = Json::object();
        if (rect.contains("fill")) {
            Json margins = rect["fill"];
            if (margins.is_number()) margins = Json::array({margins, margins, margins, margins});
            const auto isNumber = [](const Json& value) { return value.is_number(); };
            if (!margins.is_array() || margins.size() != 4 || !std::ranges::all_of(margins, isNumber)) {
                return "'fill' is a margin, or four: left, right, top and bottom";
            }
            const float left = margins[0].get<float>();
            const float right = margins[1].get<float>();
            const float top = margins[2].get<float>();
            const float bottom = margins[3].get<float>();
            expanded["anchorMin"] = {0, 0};
            expanded["anchorMax"] = {1, 1};
            expanded["pivot"] = {0.5, 0.5};
            expanded["position"] = {(left - right) / 2, (bottom - top) / 2};
            expanded["sizeDelta"] = {-(left + right), -(top + bottom)};
        }
        if (rect.contains("anchor")) {
            for (const char* key : {"anchorMin", "anchorMax", "pivot"}) expanded[key] = rect["anchor"];
        }
        if (rect.contains("size")) expanded["sizeDelta"] = rect["size"];
        for (auto& [key, value] : rect.items()) {
            if (key != "fill" && key != "anchor" && key != "size") expanded[key] = value;
        }
        rect = std::move(expanded);
        return std::nullopt;
    }

    void AddChildren(const YAML::Node& list, const Scope& scope, Json& children, const std::string& pointer,
                     int depth) {
        if (depth > kDeepest) Fail(scope, list, "the widgets use each other in a circle");
        if (const auto* argument = ArgumentOf(list, scope)) {
            AddChildren(argument->value, *argument->scope, children, pointer, depth + 1);
            return;
        }
        if (list.IsNull()) return;
        if (!list.IsSequence()) Fail(scope, list, "'children' is a list of nodes");
        for (const auto& child : list) {
            // A parameter that holds a list of nodes puts them all here.
            if (const auto* argument = ArgumentOf(child, scope); argument && !argument->value.IsMap()) {
                AddChildren(argument->value, *argument->scope, children, pointer, depth + 1);
                continue;
            }
            const std::string at = Join(Join(pointer, kChildren), children.size());
            children.push_back(MakeNode(child, scope, at, depth + 1));
        }
    }

    void AddComponent(Json& node, const YAML::Node& key, const YAML::Node& yaml, const Scope& scope,
                      const std::string& pointer, int depth) {
        const std::string& name = key.Scalar();
        Json& components = node["components"];
        if (components.is_null()) components = Json::array();
        const auto same =
            std::ranges::find_if(components, [&](const Json& added) { return added["component"] == name; });
        const auto index = static_cast<std::size_t>(same - components.begin());
        const std::string at = Join(Join(pointer, "components"), index);
        Place(at, scope, yaml);
        // An unknown component is a fault of its name, which is the key.
        Place(Join(at, "component"), scope, key);

        Json fields = MakeValue(yaml, scope, Join(at, "fields"), depth + 1);
        if (fields.is_null()) fields = Json::object();
        if (!fields.is_object()) Fail(scope, yaml, sulo::Format("the fields of {0} are a mapping", name));
        if (same == components.end()) components.push_back({{"component", name}});
        Json& component = components[index];
        if (fields.contains("enabled")) {
            component["enabled"] = fields["enabled"];
            fields.erase("enabled");
        }
        if (fields.empty()) return;
        Json& merged = component["fields"];
        for (auto& [field, value] : fields.items()) merged[field] = value;
    }

    Json MakeInstance(const YAML::Node& yaml, const Scope& scope, const std::string& pointer, int depth,
                      bool isWidgetRoot) {
        const YAML::Node use = yaml["use"];
        if (!use.IsScalar()) Fail(scope, use, "'use' names a widget, such as widgets/button");
        const Widget* widget = mBuilder.FindWidget(use.Scalar());
        if (!widget) Fail(scope, use, sulo::Format("there is no widget '{0}'", use.Scalar()));
        mBuilt.inputs.insert(widget->file);

        const std::string userId = yaml["id"] ? MakeId(yaml["id"], scope, Join(pointer, "id"), depth) : "";
        Scope inner{.file = &widget->file, .widget = widget, .rootId = userId};
        inner.prefix = userId.empty() ? sulo::Format("{0}#{1}", widget->Stem(), ++mInstances) : userId;
        Scope defaults = inner;
        for (const auto& [name, value] : widget->defaults) inner.SetArgument(name, value, defaults);
        inner.SetArgument(std::string(kChildren), YAML::Node(YAML::NodeType::Sequence), defaults);

        std::vector<std::pair<std::string, YAML::Node>> nodeKeys;
        std::vector<std::pair<YAML::Node, YAML::Node>> components;
        for (const auto& entry : yaml) {
            const std::string& key = entry.first.Scalar();
            if (key == "use" || key == "id" || (isWidgetRoot && key == "parameters")) continue;
            if (key == kChildren || widget->parameters.contains(key)) {
                inner.SetArgument(key, entry.second, scope);
            } else if (kNodeKeys.contains(key)) {
                nodeKeys.emplace_back(key, entry.second);
            } else if (IsComponentKey(key)) {
                components.emplace_back(entry.first, entry.second);
            } else {
                Fail(scope, entry.first,
                     sulo::Format("{0} has no parameter '{1}'{2}", widget->name, key, ParameterList(*widget)));
            }
        }

        Json node = MakeNode(widget->root, inner, pointer, depth + 1, true);
        for (const auto& [key, value] : nodeKeys) {
            const std::string at = Join(pointer, key);
            if (key == "rect") {
                Json& rect = node["rect"];
                const Json given = MakeRect(value, scope, at, depth);
                for (const auto& [field, part] : given.items()) rect[field] = part;
            } else {
                node[key] = MakeValue(value, scope, at, depth + 1);
            }
        }
        if (!userId.empty()) {
            node["id"] = userId;
            if (!yaml["name"]) node["name"] = WrittenId(userId);
        }
        if (!node.contains("name")) node["name"] = widget->Stem();
        for (const auto& [key, value] : components) AddComponent(node, key, value, scope, pointer, depth);

        // Children that the widget puts nowhere go last under its root.
        const Scope::Argument& children = inner.arguments.find(kChildren)->second;
        if (!inner.placesChildren && children.scope == &scope) {
            Json& list = node[std::string(kChildren)];
            if (list.is_null()) list = Json::array();
            AddChildren(children.value, scope, list, pointer, depth);
        }
        return node;
    }

    /// Gives the value at `to`, and all within it, the places of those at `from`.
    void CopyPlaces(const std::string& from, const std::string& to) {
        std::vector<std::pair<std::string, SourcePlace>> copies;
        for (auto found = mBuilt.places.lower_bound(from); found != mBuilt.places.end(); ++found) {
            const std::string_view pointer = found->first;
            if (!pointer.starts_with(from)) break;
            if (pointer.size() > from.size() && pointer[from.size()] != '/') continue;
            copies.emplace_back(to + std::string(pointer.substr(from.size())), found->second);
        }
        for (auto& [pointer, place] : copies) mBuilt.places[pointer] = std::move(place);
    }

    /// An id as its widget wrote it, without what the instance put before it.
    static std::string WrittenId(const Json& id) {
        const std::string text = id.is_string() ? id.get<std::string>() : "";
        return text.substr(text.rfind('.') + 1);
    }

    static std::string ParameterList(const Widget& widget) {
        if (widget.parameters.empty()) return ": it takes none";
        std::string list;
        for (const auto& [name, value] : widget.defaults) list += (list.empty() ? "" : ", ") + name;
        return ": it takes " + list;
    }

    /// The argument that a `$name` stands for, when the name is a parameter of the scope's widget.
    const Scope::Argument* ArgumentOf(const YAML::Node& yaml, const Scope& scope) const {
        if (!scope.widget || !yaml.IsScalar() || IsQuoted(yaml)) return nullptr;
        const std::string& text = yaml.Scalar();
        if (text.size() < 2 || text[0] != '$') return nullptr;
        const std::string_view name = std::string_view(text).substr(1);
        if (name != kChildren && !scope.widget->parameters.contains(name)) return nullptr;
        const auto found = scope.arguments.find(name);
        if (found == scope.arguments.end()) Fail(scope, yaml, "a default cannot name a parameter");
        if (name == kChildren) scope.placesChildren = true;
        return &found->second;
    }

    void Place(const std::string& pointer, const Scope& scope, const YAML::Node& yaml) {
        if (const int line = LineOf(yaml); line > 0 || !mBuilt.places.contains(pointer)) {
            mBuilt.places[pointer] = {*scope.file, line};
        }
    }

    [[noreturn]] static void Fail(const Scope& scope, const YAML::Node& yaml, const std::string& message) {
        throw SourceError(*scope.file, LineOf(yaml), message);
    }

    TemplateBuilder& mBuilder;
    BuiltTemplate& mBuilt;
    const Scope mThemeScope;
    int mInstances = 0;
};

SourcePlace BuiltTemplate::PlaceOf(std::string_view pointer, std::string_view problem) const {
    if (problem.starts_with("unknown field")) {
        if (const auto key = keyPlaces.find(pointer); key != keyPlaces.end()) return key->second;
    }
    // What is wrong with a handler is nearly always its name, which a parameter may have brought from elsewhere.
    if (const auto call = places.find(std::string(pointer) + "/call"); call != places.end()) return call->second;
    while (true) {
        if (const auto found = places.find(pointer); found != places.end()) return found->second;
        if (pointer.empty()) return {};
        pointer = pointer.substr(0, pointer.rfind('/'));
    }
}

TemplateBuilder::TemplateBuilder(std::filesystem::path folder, const Theme& theme)
    : mFolder(std::move(folder)), mTheme(theme) {}

TemplateBuilder::~TemplateBuilder() = default;

BuiltTemplate TemplateBuilder::BuildScreen(const std::filesystem::path& file) {
    BuiltTemplate built{.inputs = {file, mTheme.File()}};
    const YAML::Node root = LoadYaml(file);
    const Scope scope{.file = &file};
    Json node = Converter(*this, built).MakeNode(root, scope, "", 0);
    // The root takes the template's name unless the screen gives it one.
    if (root.IsMap() && !root["name"]) node.erase("name");
    if (!node.contains("layer")) node["layer"] = "UI";
    built.json = node.dump();
    return built;
}

BuiltTemplate TemplateBuilder::BuildScene(const std::filesystem::path& file) {
    BuiltTemplate built{.inputs = {file, mTheme.File()}};
    const YAML::Node document = LoadYaml(file);
    if (!document.IsMap()) throw SourceError(file, LineOf(document), "a scene is a mapping with its 'roots'");
    for (const auto& entry : document) {
        if (entry.first.Scalar() != "roots") {
            throw SourceError(
                file, LineOf(entry.first),
                sulo::Format("a scene has no '{0}': it takes 'roots', a list of nodes", entry.first.Scalar()));
        }
    }
    const YAML::Node roots = document["roots"];
    if (!roots || !roots.IsSequence()) {
        throw SourceError(file, LineOf(roots ? roots : document), "a scene's 'roots' are a list of nodes");
    }
    const Scope scope{.file = &file};
    Converter converter(*this, built);
    Json list = Json::array();
    for (const auto& root : roots) {
        Json node = converter.MakeNode(root, scope, Join("/roots", list.size()), 0);
        if (!node.contains("layer")) node["layer"] = "UI";
        list.push_back(std::move(node));
    }
    built.json = Json{{"roots", std::move(list)}}.dump();
    return built;
}

BuiltTemplate TemplateBuilder::BuildWidget(std::string_view name) {
    const Widget* widget = FindWidget(name);
    if (!widget) throw SourceError(mFolder / name, 0, sulo::Format("there is no widget '{0}'", name));
    BuiltTemplate built{.inputs = {widget->file, mTheme.File()}};
    YAML::Node use(YAML::NodeType::Map);
    use["use"] = std::string(name);
    const Scope scope{.file = &widget->file};
    Json node = Converter(*this, built).MakeNode(use, scope, "", 0);
    node.erase("name");
    if (!node.contains("layer")) node["layer"] = "UI";
    built.json = node.dump();
    return built;
}

const Widget* TemplateBuilder::FindWidget(std::string_view name) {
    if (const auto found = mWidgets.find(name); found != mWidgets.end()) return found->second.get();
    const Path relative = Path(name).lexically_normal();
    const bool staysInside = !relative.empty() && relative.is_relative() && *relative.begin() != "..";
    const Path file = mFolder / (relative.string() + ".yaml");
    if (!staysInside || !std::filesystem::is_regular_file(file)) return nullptr;

    auto widget = std::make_unique<Widget>(Widget{.name = std::string(name), .file = file, .root = LoadYaml(file)});
    if (!widget->root.IsMap()) throw SourceError(file, LineOf(widget->root), "a widget is a node: a mapping");
    if (const YAML::Node parameters = widget->root["parameters"]) {
        if (!parameters.IsMap()) throw SourceError(file, LineOf(parameters), "the parameters are a mapping");
        for (const auto& entry : parameters) {
            const std::string& parameter = entry.first.Scalar();
            if (kNodeKeys.contains(parameter) || parameter == "use" || IsComponentKey(parameter)) {
                throw SourceError(file, LineOf(entry.first),
                                  sulo::Format("'{0}' cannot be a parameter: it is a node's own", parameter));
            }
            widget->parameters.insert(parameter);
            widget->defaults.emplace_back(parameter, entry.second);
        }
    }
    CollectIds(widget->root, file, widget->ids);
    for (const std::string& id : widget->ids) {
        if (widget->parameters.contains(id)) {
            throw SourceError(file, 0, sulo::Format("'{0}' is both an id and a parameter", id));
        }
    }
    if (const YAML::Node id = widget->root["id"]; id && id.IsScalar()) widget->rootId = id.Scalar();
    return mWidgets.emplace(std::string(name), std::move(widget)).first->second.get();
}

}  // namespace packer::ui
