/*
 * Packs small screens, widgets and scenes written as YAML and checks what comes out: the nodes and
 * components when the text is right, the file and line of the fault when it is wrong. Each test
 * writes its sources below a temporary content folder, and Pack plans that folder and builds one
 * bundle from it. The good cases open the bundle and instantiate its template or load its scene;
 * the bad ones expect a SourceError.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/support/SampleComponents.h"
#include "engine/support/WorldTest.h"
#include "engine/ui/Canvas.h"
#include "packer/ui/InterfacePlans.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace packer {
namespace {

using engine::Node;
using engine::RectNode;
using test::SampleControl;
using test::SampleView;

/// A content folder with the game's theme and two widgets of its own, to which each test adds screens.
class ScreenLanguage : public test::WorldTest {
protected:
    ScreenLanguage() {
        // Copying a file does not make the folders on its way, so they are created first; the
        // inner path makes ui as well.
        std::filesystem::create_directories(folder / "ui" / "widgets");
        std::filesystem::copy_file(std::filesystem::path(DAVO_CONTENT_DIR) / "ui" / "theme.yaml",
                                   folder / "ui" / "theme.yaml");
        // The panel covers the main forms of the language: $name stands for a parameter or for the
        // node of that id, ~name for a value of the theme, and $children for what the user puts
        // inside. onStep shows a handler that is called with a fixed value in place of the one
        // raised.
        Write("widgets/panel.yaml", R"(# A titled panel.
parameters:
  title: ""
  width: ~boxWidth
  onClose: null
  onStep: null
rect: { size: [$width, 200] }
SampleView: { title: $title, panel: $inner }
children:
  - id: inner
    rect: { fill: [1, 2, 3, 4] }
    children: $children
  - id: close
    SampleControl: { onClick: $onClose, onStep: { call: $onStep, with: 2 } }
)");
        // Holds two panels, one with an id and one without. $left.inner reaches through the
        // instance's id to a node inside it.
        Write("widgets/pair.yaml", R"(parameters: { first: "", second: "" }
SampleView: { panel: $left.inner }
children:
  - { use: widgets/panel, id: left, title: $first }
  - { use: widgets/panel, title: $second, width: 10 }
)");
    }

    void Write(const std::filesystem::path& name, std::string_view text) const {
        sulo::WriteFile(folder / "ui" / name, sulo::AsBytes(text));
    }

    /// Packs the bundle of that name.
    sulo::Bytes Pack(std::string_view name) const {
        // The folder is planned anew on each call, so a file written, changed or removed since the
        // last Pack counts at once. A SourceError from the planning or the building passes through
        // to the caller.
        for (const BundlePlan& plan : PlanInterface(folder.Path())) {
            if (plan.name != name) continue;
            engine::BundleWriter writer(plan.name);
            plan.build(writer);
            return writer.Write();
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so empty bytes are returned
        // to the caller.
        ADD_FAILURE() << "No plan for " << name;
        return {};
    }

    test::TempFolder folder;
    engine::AssetLibrary library;
};

TEST_F(ScreenLanguage, ExpandsWidgetsWithTheirParametersTheThemeAndTheChildren) {
    // The screen uses the panel as its root and adds a field of its own to the panel's SampleView.
    // Its label tries the values that are easily confused: ~gold from the theme, a lone ~ for
    // null, and "$5", which is plain text.
    Write("views/Sample.yaml", R"(use: widgets/panel
title: Split stack
onClose: Close
onStep: OnNumber
SampleView: { flag: true }
children:
  - { use: widgets/pair, first: One, second: Two }
  - name: label
    SampleView: { color: ~gold, title: "$5", limit: ~, offset: { like: { x: 1, y: 2 }, y: 3 } }
)");
    // Nothing below reads kit; the variable keeps the bundle open until the test ends.
    const auto kit = engine::Bundle::Open(Pack("ui/kit"));
    // The bundle's name is in lower case, while the template in it keeps the spelling of the file,
    // Sample.
    const auto bundle = engine::Bundle::Open(Pack("ui/sample"));
    Node& root = bundle->Load<engine::Template>("Sample")->Instantiate();
    const auto& view = *root.GetComponent<SampleView>();

    EXPECT_EQ(root.Name(), "Sample");
    EXPECT_EQ(root.GetLayer(), engine::Layer::kUI);
    // The title was set by the widget and the flag by the screen, and both are found on one
    // component: the fields are merged, and no second SampleView is added.
    EXPECT_EQ(view.title, "Split stack");
    EXPECT_TRUE(view.flag);
    // The screen gives no width, so the parameter's default applies, which is the theme's boxWidth
    // of 460.
    EXPECT_EQ(RectNode::From(&root)->GetLayout().sizeDelta, engine::Vec2(460, 200));
    const auto& inner = *RectNode::From(root.Find("inner"));
    EXPECT_EQ(view.panel.Get(), &inner);
    // The fill of [1, 2, 3, 4] acts as insets from the left, right, top and bottom. The width
    // shrinks by 1 + 2 = 3 and the height by 3 + 4 = 7, and the middle moves by (1 - 2) / 2 = -0.5
    // across and (4 - 3) / 2 = 0.5 up.
    EXPECT_EQ(inner.GetLayout().position, engine::Vec2(-0.5F, 0.5F));
    EXPECT_EQ(inner.GetLayout().sizeDelta, engine::Vec2(-3, -7));

    // The pair and the label went into the panel's inner node; each panel's ids are its own.
    ASSERT_EQ(inner.ChildCount(), 2);
    const Node& pair = inner.Child(0);
    EXPECT_EQ(pair.Name(), "pair");
    EXPECT_EQ(pair.Child(0).Name(), "left");
    EXPECT_EQ(pair.Child(0).GetComponent<SampleView>()->title, "One");
    EXPECT_EQ(pair.Child(1).GetComponent<SampleView>()->title, "Two");
    // The width that the pair passes wins over the default from the theme.
    EXPECT_EQ(RectNode::From(&pair.Child(1))->GetLayout().sizeDelta.x, 10);
    // Both panels have a node with the id inner; the second must point to its own and not to that
    // of its sibling.
    EXPECT_EQ(pair.Child(1).GetComponent<SampleView>()->panel.Get(), &pair.Child(1).Child(0));
    // A widget reaches into an instance that it holds by the instance's id.
    EXPECT_EQ(pair.GetComponent<SampleView>()->panel.Get(), &pair.Child(0).Child(0));

    const auto& label = *inner.Child(1).GetComponent<SampleView>();
    EXPECT_EQ(label.color, engine::Color::Parse("#DDB96E"));
    EXPECT_EQ(label.title, "$5");
    // A tilde with no name after it is YAML's null and leaves the optional empty.
    EXPECT_EQ(label.limit, std::nullopt);
    // The value starts as the one under like, (1, 2), and the y beside it then replaces the 2 with
    // 3.
    EXPECT_EQ(label.offset, engine::Vec2(1, 3));

    // Handlers given to the panel reach the screen's component; those left out are none.
    auto& close = *root.Find("close")->GetComponent<SampleControl>();
    close.onClick.Raise();
    // The 7 that is raised does not arrive: the widget's with: 2 takes its place, so the view
    // notes "number 2".
    close.onStep.Raise(7);
    EXPECT_THAT(view.calls, testing::ElementsAre("Close", "number 2"));
    // The pair gave its panels no onClose, so the default of null applies and the click calls
    // nothing.
    pair.Child(0).Find("close")->GetComponent<SampleControl>()->onClick.Raise();
    EXPECT_THAT(pair.Child(0).GetComponent<SampleView>()->calls, testing::IsEmpty());
}

TEST_F(ScreenLanguage, TellsEachFaultAtItsFileAndLine) {
    const struct {
        std::string_view screen;
        std::string_view file;
        int line;
        std::string_view message;
        /// widgets/typo, when the case has one.
        std::string_view widget = {};
    } cases[] = {
        {"name: a\ncolour: red\n", "views/Bad.yaml", 2, "a node has no 'colour'"},
        {"use: widgets/panel\n\ntitel: x\n", "views/Bad.yaml", 3, "widgets/panel has no parameter 'titel'"},
        {"children:\n  - use: widgets/panle\n", "views/Bad.yaml", 2, "there is no widget 'widgets/panle'"},
        {"SampleView:\n  color: ~golden\n", "views/Bad.yaml", 2, "the theme has no 'golden'"},
        {"children:\n  - SampleVeiw: {}\n", "views/Bad.yaml", 2, "SampleVeiw"},
        {"SampleView:\n  flag: true\n  titel: x\n", "views/Bad.yaml", 3, "titel"},
        {"use: widgets/panel\nwidth: wide\n", "views/Bad.yaml", 2, ""},
        {"use: widgets/panel\nonClose: Shut\n", "views/Bad.yaml", 2, "Shut"},
        {"use: widgets/panel\nonClose: Close\n\nonStep: OnNothing\n", "views/Bad.yaml", 4, "OnNothing"},
        {"SampleView: { sprite: ui/kit:nothing }\n", "views/Bad.yaml", 1, "ui/kit has no sprite 'nothing'"},
        {"SampleView: { sprite: nothing }\n", "views/Bad.yaml", 1, "ui/kit:nothing"},
        {"SampleView: { panel: $nobody }\n", "views/Bad.yaml", 1, "nobody"},
        {"children:\n  - { name: a\n", "views/Bad.yaml", 3, ""},
        {"use: widgets/pair\nfirst: [1]\n", "views/Bad.yaml", 2, ""},
        // A misspelt key is told where the widget wrote it, though the user gave its value.
        {"use: widgets/typo\n\nonClose: Close\n", "widgets/typo.yaml", 2, "unknown field 'onClock'",
         "parameters: { onClose: null }\nSampleControl: { onClock: $onClose }\n"},
        {"use: widgets/typo\n\ntitle: x\n", "widgets/typo.yaml", 2, "SampleVeiw",
         "parameters: { title: \"\" }\nSampleVeiw:\n  title: $title\n"},
    };
    for (const auto& [screen, file, line, message, widget] : cases) {
        SCOPED_TRACE(screen);
        // The same file is written over each time, so no fault of an earlier case is left in it.
        Write("views/Bad.yaml", screen);
        if (!widget.empty()) Write("widgets/typo.yaml", widget);
        try {
            Pack("ui/bad");
            // Reached only when Pack returns without throwing. The failure is noted and the loop
            // goes on to the next case.
            ADD_FAILURE() << "No fault found";
        } catch (const SourceError& error) {
            EXPECT_EQ(error.File(), folder / "ui" / file);
            EXPECT_EQ(error.Line(), line);
            EXPECT_THAT(error.what(), testing::HasSubstr(std::string(message)));
        }
        // A faulty widget must not stay for the cases after it. For a case without one there is
        // nothing to delete, which remove reports by its result and not by an exception.
        std::filesystem::remove(folder / "ui" / "widgets" / "typo.yaml");
    }
}

TEST_F(ScreenLanguage, MakesScenesWhoseRootsShareTheirIds) {
    // The references cross the scene: canvas names the camera of another root, and gate names
    // sign, which is written after it. So ids have to be known for the whole scene before they are
    // resolved.
    Write("scenes/town.yaml", R"(roots:
  - { id: eye, rect: null, Camera: { order: 2 } }
  - name: canvas
    Canvas: { camera: $eye }
    children:
      - { use: widgets/panel, id: gate, title: Town gate, SampleView: { panel: $sign } }
      - { id: sign, layer: Default }
)");
    const auto kit = engine::Bundle::Open(Pack("ui/kit"));
    const auto bundle = engine::Bundle::Open(Pack("scenes/town"));
    std::vector<std::string> loaded;
    // The scene comes through the callback, which holds loaded by reference; the wait below keeps
    // the list alive until the call has come.
    library.LoadScene("town", engine::Unowned([&](engine::Scene* scene) { loaded.push_back(scene->Name()); }));
    RunUntil([&] { return !loaded.empty(); });
    EXPECT_THAT(loaded, testing::ElementsAre("town"));

    const auto roots = world.CurrentScene().Roots();
    ASSERT_EQ(roots.size(), 2);
    Node& eye = *roots[0];
    Node& canvas = *roots[1];
    EXPECT_EQ(eye.Name(), "eye");
    EXPECT_EQ(eye.GetComponent<engine::Camera>()->Order(), 2);
    EXPECT_EQ(canvas.GetComponent<engine::Canvas>()->GetCamera(), eye.GetComponent<engine::Camera>());
    // The canvas names no layer and is on the UI layer by default; sign, below it, asks for
    // another and gets it.
    EXPECT_EQ(canvas.GetLayer(), engine::Layer::kUI);
    const auto& gate = *canvas.Find("gate")->GetComponent<SampleView>();
    EXPECT_EQ(gate.title, "Town gate");
    // The panel's own text points this field to its inner node; what the scene writes where it
    // uses the widget wins over that.
    EXPECT_EQ(gate.panel.Get(), canvas.Find("sign"));
    EXPECT_EQ(canvas.Find("sign")->GetLayer(), engine::Layer::kDefault);
}

TEST_F(ScreenLanguage, TellsTheFaultsOfAScene) {
    // The last case is at fault in the name of its file and not in its text, so it has no line and
    // is told at 0.
    const struct {
        std::string_view file;
        std::string_view scene;
        int line;
        std::string_view message;
    } cases[] = {
        {"bad", "roots: []\nname: bad\n", 2, "a scene has no 'name'"},
        {"bad", "roots: { name: a }\n", 1, "a list of nodes"},
        {"bad", "roots:\n  - name: a\n    colour: red\n", 3, "a node has no 'colour'"},
        {"bad", "roots:\n  - name: a\n  - SampleView: { sprite: nothing }\n", 3, "ui/kit:nothing"},
        {"bad", "roots:\n  - name: a\n  - SampleView: { panel: $nobody }\n", 3, "nobody"},
        {"Bad", "roots: []\n", 0, "lower case"},
    };
    for (const auto& [file, scene, line, message] : cases) {
        SCOPED_TRACE(scene);
        // The file is named by the case, though Pack is asked for scenes/bad each time. For
        // Bad.yaml the fault has to be thrown before Pack gives up looking for that plan.
        const auto path = std::filesystem::path("scenes") / (std::string(file) + ".yaml");
        Write(path, scene);
        try {
            Pack("scenes/bad");
            ADD_FAILURE() << "No fault found";
        } catch (const SourceError& error) {
            EXPECT_EQ(error.File(), folder / "ui" / path);
            EXPECT_EQ(error.Line(), line);
            EXPECT_THAT(error.what(), testing::HasSubstr(std::string(message)));
        }
        // Without this the broken bad.yaml of one case could still be planned beside the Bad.yaml
        // of the last.
        std::filesystem::remove(folder / "ui" / path);
    }
}

TEST_F(ScreenLanguage, TheKitComesOutTheSameEachTimeAndInTheThemesColours) {
    const sulo::Bytes first = Pack("ui/kit");
    // Two runs over the same sources must agree byte for byte, so nothing that changes from run to
    // run may get into the bundle.
    EXPECT_EQ(Pack("ui/kit"), first);

    const auto theme = folder / "ui" / "theme.yaml";
    std::string text(sulo::AsText(sulo::ReadFile(theme)));
    // 15 is the length of the text that is replaced, from the g of gold to the closing quote.
    // Should the theme's gold change, find gives npos and replace throws, so this text must follow
    // the theme.
    text.replace(text.find("gold: \"#DDB96E\""), 15, "gold: \"#40A0FF\"");
    sulo::WriteFile(theme, sulo::AsBytes(text));
    EXPECT_NE(Pack("ui/kit"), first);
}

TEST_F(ScreenLanguage, LocatesWhatThePackerFindsInTheFinishedScreen) {
    Write("views/Icons.yaml", "name: icons\nSampleView:\n  flag: true\n  sprite: global/icons:thing\n");
    const auto plans = PlanInterface(folder.Path());
    const auto plan = std::ranges::find(plans, "ui/icons", &BundlePlan::name);
    ASSERT_NE(plan, plans.end());
    engine::BundleWriter writer(plan->name);
    // Building goes through although the folder has no global/icons: a reference to another bundle
    // is not checked at this stage, which is why locate is needed afterwards.
    plan->build(writer);

    const SourceError error = plan->locate(engine::AssetKind::Template, "Icons",
                                           {"/components/0/fields/sprite", "global/icons has no sprite thing"});
    EXPECT_EQ(error.File(), folder / "ui" / "views" / "Icons.yaml");
    EXPECT_EQ(error.Line(), 4);
    EXPECT_STREQ(error.what(), "global/icons has no sprite thing");
}

}  // namespace
}  // namespace packer
