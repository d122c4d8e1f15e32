/*
 * Fuzzes the loading of asset bundles and the use of what they hold. Each input is wrapped into a
 * bundle and opened beside a known good one; its assets are loaded, scenes built, templates
 * instantiated and their events raised, so that damage which loading lets through can still show
 * later. The seeds use the same input format: the good bundle, each of its assets alone, and a
 * template for each registered component type.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Template.h"
#include "engine/scene/Clone.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/support/SampleComponents.h"
#include "fuzz/Fuzzer.h"
#include "sulo.CoreModule/Error.h"

// An input's first byte says what the rest is: with the number of a kind, the content of one such asset, and otherwise
// a whole bundle between its signature and its checksum. Either way the checksum is made to fit.
namespace fuzz {
namespace {

using namespace engine;

// Counts on Manifest being the last kind; a first byte from this number on selects a whole bundle.
constexpr int kKinds = static_cast<int>(AssetKind::Manifest) + 1;

constexpr std::string_view kTemplate = R"({
    "id": "root", "layer": "UI", "rect": {"sizeDelta": [200, 100]}, "rotation": [0, 0, 9], "scale": [1, 1, 0],
    "components": [{"component": "SampleView", "enabled": true, "fields": {
        "title": "t", "level": 2, "color": "#00FF00", "mask": ["UI"], "side": "Right", "limit": null, "slots": [null, 8],
        "curve": [[0, 2], [1, 4, 1, 1]], "sprite": "good:sprite", "other": "$root", "panel": "$root",
        "controls": ["$c:SampleControl", null], "row": {"rows": [{"node": "$c", "sprite": "sprite"}]}}}],
    "children": [{"name": "c", "id": "c", "shown": false, "components": [{"component": "SampleControl", "fields": {
        "onClick": ["Close", {"call": "OnControl", "on": "$root", "with": "$c"}, {"call": "OnNumber", "with": 1}],
        "onStep": "OnFloat", "onEdit": "OnText", "onSelect": "OnControl"}}]}]})";

constexpr std::string_view kController = R"({
    "states": [{"name": "idle", "length": 1, "loops": true, "sprites": [{"frames": ["good:sprite", null]}],
                "properties": [{"field": "position.y", "keys": [[0, [1]], [1, [2]]]}]}],
    "transitions": [{"to": "idle", "trigger": "again"}]})";

constexpr char kWav[] =
    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0data\4\0\0\0\1\0\2\0";

// Serves as a seed and, in Run, as the bundle that references such as good:sprite in fuzzed
// content can name. Its asset names must stay in step with those references.
sulo::Bytes GoodBundle() {
    return BundleWriter("good")
        .Add(AssetKind::Template, "template", kTemplate)
        .Add(AssetKind::Scene, "scene", R"({"roots": [{}, )" + std::string(kTemplate) + "]}")
        .AddTexture("texture", Picture({4, 4}).EncodePng())
        .Add(AssetKind::Sprite, "sprite", R"({"texture": "good:texture", "region": [0, 0, 2, 2], "border": [1]})")
        .Add(AssetKind::Sound, "sound", std::string_view(kWav, sizeof(kWav) - 1))
        .Add(AssetKind::Shader, "shader", "uniform float a; vec4 Shade() { return color; }\n#vertex\nvoid Place() {}")
        .Add(AssetKind::Material, "material", R"({"shader": "good:shader", "parameters": [["a", 1]]})")
        .Add(AssetKind::AnimationController, "animation controller", kController)
        .Add(AssetKind::Text, "text", "text")
        .AddManifest(Manifest({{"a", Manifest::HashOf({}), {"b"}}, {"b", Manifest::HashOf({})}}))
        .Write();
}

// Picks a JSON value by the kind of the type. A record becomes an array with just its first field,
// which goes through this function again, so a record needs at least one field and an enum at
// least one enumerator.
std::string SampleOf(const FieldType& type) {
    switch (type.Kind()) {
        case FieldKind::Bool: return "true";
        case FieldKind::Integer: return "2";
        case FieldKind::Float: return "1.5e1";
        case FieldKind::Text: return R"("text")";
        case FieldKind::Enum: return sulo::Format(R"("{0}")", type.As<EnumType>().Enumerators().back().name);
        case FieldKind::Asset: return sulo::Format(R"("good:{0}")", type.As<AssetType>().Target());
        case FieldKind::Record: return "[" + SampleOf(*type.As<RecordType>().Fields().front().type) + "]";
        case FieldKind::List: return "[]";
        default: return "null";
    }
}

/// The search could not guess the names of a component and its fields.
std::string TemplateWith(const ComponentType& type) {
    std::string fields;
    // Walks from the type up through its bases, so inherited fields get a value too. The comma
    // depends on the text so far, because a level may have no fields.
    for (const ComponentType* level = &type; level; level = level->Base()) {
        for (const Field& field : level->Members().Fields()) {
            sulo::AppendFormat(fields, R"({0}"{1}": {2})", fields.empty() ? "" : ", ", field.name,
                               SampleOf(*field.type));
        }
    }
    return R"({"rect": {}, "components": [{"component": ")" + std::string(type.Name()) + R"(", "fields": {)" + fields +
           "}}]}";
}

sulo::Bytes Input(int firstByte, sulo::ByteView rest) {
    sulo::Bytes input(rest.begin(), rest.end());
    input.insert(input.begin(), static_cast<std::uint8_t>(firstByte));
    return input;
}

sulo::Bytes ToBundle(int firstByte, sulo::ByteView rest) {
    if (firstByte < kKinds) return BundleWriter("fuzzed").Add(static_cast<AssetKind>(firstByte), "asset", rest).Write();
    std::string file = std::string(BundleFile::kSignature).append(sulo::AsText(rest));
    // The hash covers the signature as well as the rest, and is taken before it is appended
    // itself.
    file += Manifest::HashOf(sulo::AsBytes(file));
    return {file.begin(), file.end()};
}

void Use(const Template& made) {
    Node& root = made.Instantiate();
    // The copy is complete before it becomes a child of the root, so it does not contain itself,
    // and the search below finds the controls of both.
    root.Adopt(Clone(root));
    std::vector<test::SampleControl*> controls;
    root.GetComponentsInChildren(controls);
    for (auto* control : controls) {
        control->onClick.Raise();
        control->onStep.Raise(1);
        control->onEdit.Raise("text");
        control->onDrag.Raise({1, 2});
        control->onSelect.Raise(*control);
    }
}

}  // namespace

std::vector<sulo::Bytes> Seeds() {
    const sulo::Bytes bytes = GoodBundle();
    const auto body = sulo::ByteView(bytes).first(bytes.size() - BundleFile::kChecksumSize);
    // Strips the signature and the checksum that ToBundle puts back, so this seed turns into the
    // good bundle again.
    std::vector<sulo::Bytes> seeds{Input(kKinds, body.subspan(BundleFile::kSignature.size()))};

    const BundleFile file(bytes);
    for (int kind = 0; kind < kKinds; ++kind) {
        for (const auto& entry : file.Entries(static_cast<AssetKind>(kind))) {
            seeds.push_back(Input(kind, entry.content));
        }
    }
    for (const ComponentType* type : ComponentType::All()) {
        seeds.push_back(Input(static_cast<int>(AssetKind::Template), sulo::AsBytes(TemplateWith(*type))));
    }
    return seeds;
}

void Run(sulo::ByteView input) {
    if (input.empty()) return;
    Log::SetSink([](Log::Level, std::string_view) {});
    World world;
    const AssetLibrary library;
    // Built once, since Run is called for each input; the bundle opened from it is new each time.
    static const sulo::Bytes kGood = GoodBundle();
    const auto good = Bundle::Open(kGood);

    std::unique_ptr<Bundle> bundle;
    try {
        // Only here is sulo::Error an accepted answer to bad input; an exception from a later step
        // leaves Run.
        bundle = Bundle::Open(ToBundle(input[0], input.subspan(1)));
    } catch (const sulo::Error&) {
        return;
    }

    for (int kind = 0; kind < kKinds; ++kind) bundle->LoadAll(static_cast<AssetKind>(kind));
    for (const auto& manifest : bundle->LoadAll<Manifest>()) {
        for (const auto& entry : manifest->Bundles()) manifest->AllDependencies(entry.name);
    }
    for (const auto& scene : bundle->LoadAll<SceneTemplate>()) world.ReplaceScene(scene->Name(), scene->Build());
    world.RunFrame();

    const auto templates = bundle->LoadAll<Template>();
    for (const auto& made : templates) Use(*made);
    world.RunFrame();
    // Removes the nodes while the templates and bundles still exist. Locals are destroyed in
    // reverse order, so the world itself goes after them.
    world.Clear();

    // Compares two judgements of a template, loading and CheckContent. An input of this kind holds
    // a single template, so an empty list means that it did not load, and then the check must have
    // a problem to report.
    const bool isOneTemplate = static_cast<AssetKind>(input[0]) == AssetKind::Template;
    if (isOneTemplate && templates.empty() &&
        CheckContent(AssetKind::Template, sulo::AsText(input.subspan(1))).problems.empty()) {
        throw std::logic_error("A template that passes the check does not load");
    }
}

}  // namespace fuzz
