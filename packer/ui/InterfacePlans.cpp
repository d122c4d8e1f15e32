/*
 * Turns the YAML files under content/ui into bundle plans: one for the shared kit, one for each
 * screen and one for each scene. PlanInterface only finds the files, checks their names and lists
 * the inputs; the work waits in the build and locate callbacks of each plan. A build reads the
 * theme and the folder afresh, lets TemplateBuilder make the JSON, checks it against the names
 * that the kit holds and writes it. A locate callback builds the same template again to trace a
 * problem back to its line in the YAML. The callbacks share no state and hold their paths by
 * value.
 */
#include "packer/ui/InterfacePlans.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ContentCheck.h"
#include "packer/ui/KitArt.h"
#include "packer/ui/KitMotion.h"
#include "packer/ui/TemplateBuilder.h"
#include "packer/ui/WorldArt.h"
#include "sulo.CoreModule/Format.h"

namespace packer {

namespace {

using Path = std::filesystem::path;
using ui::BuiltTemplate;

/// Changes whenever the screen language does, so that every screen is packed again.
constexpr std::string_view kLanguageVersion = "screen language 1";
// These folder names are compared with the first part of a path below the interface's folder, so a
// folder "widgets" deeper down has no special meaning.
const Path kWidgetFolder = "widgets";
const Path kSceneFolder = "scenes";
/// The panels of the in-game interface, each in a file of its own that the interface uses as a widget; they make no
/// bundle by themselves.
const Path kHudFolder = "hud";
/// Screens here go into bundles "static/{name}": the roots that outlive the maps.
const Path kStaticFolder = "static";
// Only the theme at the top of the folder is left out of the search; a file of the same name in
// widgets/ counts as a widget.
const Path kThemeFile = "theme.yaml";

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// plain char can give for bytes outside ASCII.
std::string LowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

/// The kit's assets, by kind and by name in lower case.
using AssetNames = std::set<std::pair<engine::AssetKind, std::string>>;

// The paths begin with the searched folder, so take them relative to it before reading names from
// them. Screens include those of the static folder.
struct Files {
    std::vector<Path> widgets;
    std::vector<Path> panels;
    std::vector<Path> screens;
    std::vector<Path> scenes;
};

Files FindFiles(const Path& folder) {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const Path relative = entry.path().lexically_relative(folder);
        // One part with a leading dot hides the file, so everything inside a hidden folder is
        // skipped too.
        const bool isHidden =
            std::ranges::any_of(relative, [](const Path& part) { return part.string().starts_with('.'); });
        if (!entry.is_regular_file() || isHidden || entry.path().extension() != ".yaml" || relative == kThemeFile) {
            continue;
        }
        const Path& top = *relative.begin();
        (top == kWidgetFolder  ? files.widgets
         : top == kHudFolder   ? files.panels
         : top == kSceneFolder ? files.scenes
                               : files.screens)
            .push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the plans and their inputs come out
    // the same on each run.
    std::ranges::sort(files.widgets);
    std::ranges::sort(files.panels);
    std::ranges::sort(files.screens);
    std::ranges::sort(files.scenes);
    return files;
}

/// "widgets/button" for widgets/button.yaml.
std::string WidgetName(const Path& folder, const Path& file) {
    // The result depends on the folder given. From the interface's folder it is "widgets/button",
    // as the builder wants it; from the widget folder it is "button", as the kit stores it.
    // Subfolders stay in the name, with forward slashes on every platform.
    return file.lexically_relative(folder).replace_extension().generic_string();
}

// Lists what BuildKit writes, without writing it. The two must change together: an asset that is
// added there but not here would be refused by Check when a screen refers to it.
AssetNames KitAssets(const Path& folder, const ui::Theme& theme, const std::vector<ui::DrawnSprite>& sprites,
                     const Files& files) {
    AssetNames names;
    // A drawn sprite has a texture of its own with the same name, so both kinds are entered. A
    // sheet below is one texture, and only its pieces are sprites.
    for (const auto& sprite : sprites) {
        names.emplace(engine::AssetKind::Sprite, LowerCase(sprite.name));
        names.emplace(engine::AssetKind::Texture, LowerCase(sprite.name));
    }
    for (const auto& sheet : ui::DrawWorldArt(theme)) {
        names.emplace(engine::AssetKind::Texture, LowerCase(sheet.name));
        for (const auto& piece : sheet.pieces) names.emplace(engine::AssetKind::Sprite, LowerCase(piece.name));
    }
    for (const Path& widget : files.widgets) {
        names.emplace(engine::AssetKind::Template, LowerCase(WidgetName(folder / kWidgetFolder, widget)));
    }
    for (const auto& controller : ui::KitControllers()) {
        names.emplace(engine::AssetKind::AnimationController, LowerCase(controller.name));
    }
    return names;
}

/// The fault in a finished template, told at its place in the YAML.
SourceError Locate(const BuiltTemplate& built, const engine::ContentProblem& problem) {
    const ui::SourcePlace place = built.PlaceOf(problem.place, problem.message);
    return SourceError(place.file, place.line, problem.message);
}

/// What the engine would find wrong with the template or scene, told at the place in the YAML that made it.
void Check(const BuiltTemplate& built, const AssetNames& kit, engine::AssetKind kind = engine::AssetKind::Template) {
    // Stops at the first problem, and looks at references only once the content itself has none.
    const engine::ContentReport report = engine::CheckContent(kind, built.json);
    if (!report.problems.empty()) throw Locate(built, report.problems.front());
    for (const engine::AssetReference& reference : report.references) {
        const ui::SourcePlace place = built.PlaceOf(reference.place);
        if (reference.bundle.empty()) {
            throw SourceError(
                place.file, place.line,
                sulo::Format("a screen's or scene's bundle holds it alone: name the bundle, as in {0}:{1}",
                             kInterfaceKitBundle, reference.name));
        }
        // Only references into the kit are looked up here; those to other bundles pass. The
        // asset's name is compared without regard to case, the bundle's name exactly.
        if (reference.bundle == kInterfaceKitBundle && !kit.contains({reference.kind, LowerCase(reference.name)})) {
            throw SourceError(place.file, place.line,
                              sulo::Format("{0} has no {1} '{2}'", kInterfaceKitBundle,
                                           engine::ToString(reference.kind), reference.name));
        }
    }
}

SourceError LocateInKit(const Path& folder, engine::AssetKind kind, const std::string& asset,
                        const engine::ContentProblem& problem) {
    const ui::Theme theme(folder / kThemeFile);
    if (kind != engine::AssetKind::Template) return SourceError(theme.File(), 0, problem.message);
    ui::TemplateBuilder builder(folder, theme);
    // The kit stores a widget without its folder, so the folder is put back: "button" becomes
    // "widgets/button".
    return Locate(builder.BuildWidget((kWidgetFolder / asset).generic_string()), problem);
}

// A screen's bundle holds a single template, so the file alone is enough to find the fault.
// Building it again brings back the record of which YAML line made which part.
SourceError LocateInScreen(const Path& folder, const Path& file, const engine::ContentProblem& problem) {
    const ui::Theme theme(folder / kThemeFile);
    ui::TemplateBuilder builder(folder, theme);
    return Locate(builder.BuildScreen(file), problem);
}

// Like LocateInScreen, but through BuildScene, so that the places match those of the scene's own
// JSON.
SourceError LocateInScene(const Path& folder, const Path& file, const engine::ContentProblem& problem) {
    const ui::Theme theme(folder / kThemeFile);
    ui::TemplateBuilder builder(folder, theme);
    return Locate(builder.BuildScene(file), problem);
}

// Writes the art first, then the controllers, then the widgets. The folder is searched again here,
// at the time of building.
void BuildKit(const Path& folder, engine::BundleWriter& writer) {
    const ui::Theme theme(folder / kThemeFile);
    const Files files = FindFiles(folder);
    const std::vector<ui::DrawnSprite> sprites = ui::DrawKitArt(theme);
    for (const auto& sprite : sprites) {
        writer.AddTexture(sprite.name, sprite.picture.EncodePng());
        // The ordered JSON keeps its keys as written, so the same art gives the same text. The
        // sprite "panel" with a border of 32 becomes a texture "panel" and four border values of
        // 32.
        const nlohmann::ordered_json shape{
            {"texture", sprite.name}, {"border", {sprite.border.x, sprite.border.y, sprite.border.z, sprite.border.w}}};
        writer.Add(engine::AssetKind::Sprite, sprite.name, shape.dump());
    }
    for (const auto& sheet : ui::DrawWorldArt(theme)) {
        writer.AddTexture(sheet.name, sheet.picture.EncodePng());
        for (const auto& piece : sheet.pieces) {
            const engine::Rect& r = piece.region;
            const engine::Vec4& b = piece.border;
            // A piece names the sheet as its texture and adds the region that it covers, because
            // many pieces share one picture.
            const nlohmann::ordered_json shape{
                {"texture", sheet.name}, {"region", {r.x, r.y, r.width, r.height}}, {"border", {b.x, b.y, b.z, b.w}}};
            writer.Add(engine::AssetKind::Sprite, piece.name, shape.dump());
        }
    }

    for (const auto& controller : ui::KitControllers()) {
        writer.Add(engine::AssetKind::AnimationController, controller.name, controller.json);
    }

    // The full set of names is ready before the first widget is checked, so a widget may refer to
    // one that comes later in the list.
    const AssetNames kit = KitAssets(folder, theme, sprites, files);
    ui::TemplateBuilder builder(folder, theme);
    for (const Path& file : files.widgets) {
        const BuiltTemplate built = builder.BuildWidget(WidgetName(folder, file));
        Check(built, kit);
        // Stored under the short name, which is what references of the form ui/kit:button must
        // use.
        writer.Add(engine::AssetKind::Template, WidgetName(folder / kWidgetFolder, file), built.json);
    }
}

void BuildScreen(const Path& folder, const Path& file, engine::BundleWriter& writer) {
    const ui::Theme theme(folder / kThemeFile);
    const Files files = FindFiles(folder);
    ui::TemplateBuilder builder(folder, theme);
    const BuiltTemplate built = builder.BuildScreen(file);
    // The kit's art is drawn here only for its names; none of it goes into the screen's bundle.
    Check(built, KitAssets(folder, theme, ui::DrawKitArt(theme), files));
    // The template keeps the case of the file's name, though the bundle's name is in lower case:
    // Login.yaml gives the template "Login" in "ui/login".
    writer.Add(engine::AssetKind::Template, file.stem().string(), built.json);
}

void BuildScene(const Path& folder, const Path& file, engine::BundleWriter& writer) {
    const ui::Theme theme(folder / kThemeFile);
    const Files files = FindFiles(folder);
    ui::TemplateBuilder builder(folder, theme);
    const BuiltTemplate built = builder.BuildScene(file);
    // The kind is passed on so that the engine checks the JSON as a scene; left out, it would be
    // checked as a template.
    Check(built, KitAssets(folder, theme, ui::DrawKitArt(theme), files), engine::AssetKind::Scene);
    writer.Add(engine::AssetKind::Scene, file.stem().string(), built.json);
}

}  // namespace

// Gives no plans when the content has no "ui" folder. Otherwise the kit comes first, then the
// screens, then the scenes, each group in sorted order. Name clashes are raised here, before
// anything is built.
std::vector<BundlePlan> PlanInterface(const std::filesystem::path& content) {
    const Path folder = content / "ui";
    if (!std::filesystem::is_directory(folder)) return {};
    const Files files = FindFiles(folder);
    std::vector<Path> shared = files.widgets;
    // A panel may be in any screen, so every screen is packed again when one changes; the kit does not hold them.
    std::vector<Path> screenShared = shared;
    // With 2 widgets, 3 panels and 4 screens the kit has 3 inputs, the widgets and the theme,
    // while this list has 10.
    screenShared.insert(screenShared.end(), files.panels.begin(), files.panels.end());
    // So may a view that the interface keeps from the start, which is a screen of its own as well.
    screenShared.insert(screenShared.end(), files.screens.begin(), files.screens.end());
    screenShared.push_back(folder / kThemeFile);
    shared.push_back(folder / kThemeFile);

    std::vector<BundlePlan> plans;
    // The art and the motion are made by code, so no input file shows when they change; their
    // versions stand in the recipe for that. The callbacks copy the folder because they run after
    // this function's locals are gone.
    plans.push_back(
        {.name = std::string(kInterfaceKitBundle),
         .inputs = shared,
         .recipe = sulo::Format("{0}, {1}, {2}, {3}", kLanguageVersion, ui::kKitArtVersion, ui::kWorldArtVersion,
                                ui::kKitMotionVersion),
         .build = [folder](engine::BundleWriter& writer) { BuildKit(folder, writer); },
         .locate = [folder](
                       engine::AssetKind kind, const std::string& asset,
                       const engine::ContentProblem& problem) { return LocateInKit(folder, kind, asset, problem); }});

    std::map<std::string, Path> screens;
    for (const Path& file : files.screens) {
        const bool isStatic = *file.lexically_relative(folder).begin() == kStaticFolder;
        const std::string name = (isStatic ? "static/" : "ui/") + LowerCase(file.stem().string());
        // When the name is taken, emplace leaves the map as it was and returns the earlier entry,
        // whose file the message then names. A top-level kit.yaml is refused as well, since it
        // would take the kit's own name.
        if (const auto [other, isNew] = screens.emplace(name, file); !isNew || name == kInterfaceKitBundle) {
            throw SourceError(file, 0, sulo::Format("{0} would be made from {1} too", name, other->second.string()));
        }
        std::vector<Path> inputs{file};
        inputs.insert(inputs.end(), screenShared.begin(), screenShared.end());
        plans.push_back(
            {.name = name,
             .inputs = std::move(inputs),
             .recipe = sulo::Format("{0}, {1}", kLanguageVersion, ui::kKitArtVersion),
             .build = [folder, file](engine::BundleWriter& writer) { BuildScreen(folder, file, writer); },
             .locate = [folder, file](
                           engine::AssetKind, const std::string&,
                           const engine::ContentProblem& problem) { return LocateInScreen(folder, file, problem); }});
    }

    for (const Path& file : files.scenes) {
        // The game names a scene's bundle after the scene, so the file's name must be one that it can write.
        const std::string scene = file.stem().string();
        // Since scenes lie directly in one folder, no two can have the same name, and no check for
        // clashes is needed as with screens. Both scenes/Login.yaml and scenes/old/login.yaml are
        // refused.
        if (scene != LowerCase(scene) || file.parent_path() != folder / kSceneFolder) {
            throw SourceError(file, 0, "a scene lies in scenes/ under a name in lower case, such as scenes/login.yaml");
        }
        std::vector<Path> inputs{file};
        // Scenes take the shorter list, the widgets and the theme, so a change to a panel or a
        // screen does not count as a change to a scene.
        inputs.insert(inputs.end(), shared.begin(), shared.end());
        plans.push_back(
            {.name = std::string(kSceneBundlePrefix) + scene,
             .inputs = std::move(inputs),
             .recipe = sulo::Format("{0}, {1}", kLanguageVersion, ui::kKitArtVersion),
             .build = [folder, file](engine::BundleWriter& writer) { BuildScene(folder, file, writer); },
             .locate = [folder, file](
                           engine::AssetKind, const std::string&,
                           const engine::ContentProblem& problem) { return LocateInScene(folder, file, problem); }});
    }
    return plans;
}

}  // namespace packer
