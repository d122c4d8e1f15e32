/*
 * Builds node trees from JSON templates, clones them and checks JSON content, comparing each
 * outcome with expected values. The template tests go from text through Template to live nodes,
 * whose fields, references and event bindings are then read or raised. The clone tests keep one
 * such tree as a fixture, change it in memory and look at the copy. The content tests compare the
 * places and messages that CheckContent reports, and one table also expects the Template
 * constructor to raise an error naming the same place.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Template.h"
#include "engine/scene/Clone.h"
#include "engine/support/SampleComponents.h"
#include "engine/support/WorldTest.h"
#include "support/Raises.h"

namespace engine {
namespace {

using test::SampleControl;
using test::SampleView;
using testing::ElementsAre;
using testing::HasSubstr;

class TemplateTest : public test::WorldTest {
protected:
    // The Template is a temporary that is gone when this returns, so the nodes it made must not
    // depend on it.
    static Node& Instantiate(std::string_view json) { return Template("made", json).Instantiate(); }
};

TEST_F(TemplateTest, BuildsTheTreeOfNodes) {
    const Template window("window", R"({
        "layer": "UI", "rect": {"sizeDelta": [200, 100]},
        "children": [
            {"name": "corner", "tag": "close", "position": [0, 0, -3],
             "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "position": [-10, -10]}},
            {"name": "plain", "shown": false, "layer": "Default", "scale": [2, 3], "rotation": {"z": 90},
             "components": [{"component": "SampleView", "enabled": false}]}
        ]})");
    Node& parent = AddRoot("parent");
    Node& root = window.Instantiate(&parent);

    EXPECT_EQ(root.Path(), "parent/window");
    const Node& corner = *root.Find("corner");
    // The anchors put the corner at the window's upper right, half of 200 by 100 away from the
    // middle: 100 - 10 = 90 and 50 - 10 = 40. The depth of -3 comes from the node's plain
    // position.
    EXPECT_EQ(corner.LocalPosition(), Vec3(90, 40, -3));
    EXPECT_EQ(corner.Tag(), "close");
    EXPECT_EQ(corner.GetLayer(), Layer::kUI);

    Node& plain = *root.Find("plain");
    EXPECT_EQ(RectNode::From(&plain), nullptr);
    EXPECT_FALSE(plain.IsShown());
    EXPECT_EQ(plain.GetLayer(), Layer::kDefault);
    EXPECT_EQ(plain.LocalScale(), Vec3(2, 3, 1));
    EXPECT_EQ(plain.LocalRotation(), EulerRotation({0, 0, 90}));
    EXPECT_FALSE(plain.GetComponent<SampleView>()->IsEnabled());
    EXPECT_EQ(window.Build()->GetScene(), nullptr);
}

TEST_F(TemplateTest, WritesEverySortOfFieldAndLeavesTheRest) {
    const auto& view = *Instantiate(R"({"components": [{"component": "SampleView", "fields": {
        "title": "$5", "flag": true, "level": 255, "fillAmount": 0.5, "offset": {"y": -1}, "area": [1, 2, 3, 4],
        "color": "#00FF00", "layer": "UI", "mask": ["Default", "UI"], "side": "Right", "limit": null,
        "slots": [null, 8], "row": {"rows": [null, {"count": 1, "rows": [{}]}]},
        "curve": [[0, 2], {"time": 1, "value": 4}], "gradient": [[0, "black"], [1, [1, 1, 1, 0]]]}}]})")
                            .GetComponent<SampleView>();

    // A text that starts with a dollar sign stays a text here, since the type of the field decides
    // whether it is read as a reference.
    EXPECT_EQ(view.title, "$5");
    EXPECT_TRUE(view.flag);
    EXPECT_EQ(view.level, 255);
    EXPECT_EQ(view.FillAmount(), 0.5F);
    EXPECT_EQ(view.offset, Vec2(3, -1));
    EXPECT_EQ(view.area, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(view.color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(view.layer, Layer::kUI);
    EXPECT_EQ(view.mask, (LayerMask{Layer::kDefault, Layer::kUI}));
    EXPECT_EQ(view.side, SampleView::Side::Right);
    EXPECT_EQ(view.limit, std::nullopt);
    // The null keeps the first default, 8 replaces the second, and the third lies beyond the given
    // list and stays 3. For the optional limit above, null is a value and empties it.
    EXPECT_THAT(view.slots, ElementsAre(1, 8, 3));
    ASSERT_EQ(view.row.rows.size(), 2);
    EXPECT_EQ(view.row.rows[0].count, 7);
    EXPECT_EQ(view.row.rows[1].count, 1);
    EXPECT_EQ(view.row.rows[1].rows.size(), 1);
    // The curve eases between its keys: at t = 0.25 the share is 3t² - 2t³ = 0.15625, and 2 +
    // 0.15625 * (4 - 2) = 2.3125. A straight line would give 2.5.
    EXPECT_EQ(view.curve.Evaluate(0.25F), 2.3125F);
    EXPECT_EQ(view.gradient.Evaluate(0.5F), (Color{0.5F, 0.5F, 0.5F, 0.5F}));
}

TEST_F(TemplateTest, ReferencesStandBeforeAnyHookAndSurvivePooling) {
    // The ids a and b stand further down than the fields that use them, so references cannot be
    // resolved in one pass from top to bottom.
    Node& root = Instantiate(R"({
        "components": [{"component": "SampleView", "fields": {
            "panel": "$b", "other": "$b", "controls": ["$b", null, "$a:SampleControl"], "row": {"node": "$a"}}}],
        "children": [
            {"id": "a", "components": [{"component": "SampleControl", "fields": {"onClick": "Close"}}]},
            {"id": "b", "rect": {}, "shown": false,
             "components": [{"component": "SampleControl"}, {"component": "SampleView"}]}
        ]})");
    const auto& view = *root.GetComponent<SampleView>();
    EXPECT_EQ(view.controlsAtCreation, 2);

    // Expiring the subtree turns ordinary references to its objects null, as pooling does, so what
    // the template wrote must be lasting references.
    root.ExpireSubtreeRefs();
    EXPECT_EQ(view.row.node.Get(), &root.Child(0));
    // The same $b yields the rect node for one field and its SampleView for the next, because the
    // field's type selects what is taken from the node.
    EXPECT_EQ(view.panel.Get(), &root.Child(1));
    EXPECT_EQ(view.other.Get(), root.Child(1).GetComponent<SampleView>());
    ASSERT_THAT(view.controls, ElementsAre(root.Child(1).GetComponent<SampleControl>(), nullptr,
                                           root.Child(0).GetComponent<SampleControl>()));
    view.controls[2]->onClick.Raise();
    EXPECT_THAT(view.calls, ElementsAre("Close"));
}

TEST_F(TemplateTest, BindsHandlersWithConstantsOrTheEventsValue) {
    // A handler without an "on" is looked up from the control upwards and so reaches the inner
    // view. The entry for $outer names its target and skips that search.
    Node& root = Instantiate(R"({"id": "outer", "components": [{"component": "SampleView"}], "children": [
        {"name": "inner", "components": [{"component": "SampleView"}], "children": [
            {"name": "tabs", "id": "tabs", "components": [{"component": "SampleControl", "fields": {
                "onClick": [{"call": "OnNumber", "with": 3}, {"call": "OnFloat", "with": 1.5},
                            {"call": "OnFlag", "with": false}, {"call": "OnText", "with": "hi"},
                            {"call": "OnSide", "with": "Right"}, {"call": "OnControl", "with": "$tabs"},
                            {"call": "Close", "on": "$outer"}],
                "onStep": ["OnNumber", "OnFloat", "Close", {"call": "OnNumber", "with": -1}],
                "onEdit": "OnText", "onDrag": "OnPoint", "onSelect": "OnControl"}}]}]}]})");
    auto& calls = root.Child(0).GetComponent<SampleView>()->calls;
    auto& tabs = *root.GetComponentInChildren<SampleControl>();

    tabs.onClick.Raise();
    EXPECT_THAT(std::exchange(calls, {}),
                ElementsAre("number 3", "float 1.5", "off", "text hi", "right", "control tabs"));
    EXPECT_THAT(root.GetComponent<SampleView>()->calls, ElementsAre("Close"));

    // OnNumber and OnFloat receive the event's 4, Close takes no value, and the entry with a
    // constant gets -1 instead of the 4.
    tabs.onStep.Raise(4);
    tabs.onEdit.Raise("typed");
    tabs.onDrag.Raise({1, 2});
    tabs.onSelect.Raise(tabs);
    EXPECT_THAT(calls,
                ElementsAre("number 4", "float 4", "Close", "number -1", "text typed", "point 1 2", "control tabs"));

    // calls refers into the view destroyed here and must not be read any more. The last raise has
    // to pass over bindings whose target is gone.
    root.Child(0).GetComponent<SampleView>()->Destroy();
    RunFrames();
    tabs.onStep.Raise(4);
}

class CloneTest : public TemplateTest {
protected:
    // Holds both kinds of reference: some lead to the list, outside the item that gets cloned, and
    // those to $button stay inside it. The members below are initialised in declaration order,
    // each from the one before, so they cannot be rearranged.
    Node& list = Instantiate(R"({"id": "list", "rect": {}, "components": [{"component": "SampleView"}], "children": [
        {"name": "item", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 20]}, "scale": [2],
         "components": [{"component": "SampleView", "fields": {
             "title": "old", "other": "$list", "controls": ["$button"], "row": {"rows": [{"node": "$button"}]}}}],
         "children": [{"name": "button", "id": "button", "components": [{"component": "SampleControl", "fields": {
             "onClick": ["Close", {"call": "OnNumber", "with": 1},
                         {"call": "OnControl", "on": "$list", "with": "$button"}]}}]}]}]})");
    Node& item = list.Child(0);
    SampleView& original = *item.GetComponent<SampleView>();
};

TEST_F(CloneTest, CopiesCurrentFieldsAndRemapsInnerReferences) {
    // Changes made after the tree was built must show in the copy, so cloning has to read the live
    // fields and not the JSON. calls is not a listed field and starts empty.
    original.title = "new";
    original.limit.reset();
    original.calls.emplace_back("not listed");
    original.SetEnabled(false);

    Node& copy = list.Adopt(Clone(item));
    const auto& view = *copy.GetComponent<SampleView>();
    EXPECT_EQ(RectNode::From(&copy)->GetRect(), RectNode::From(&item)->GetRect());
    EXPECT_EQ(copy.WorldMatrix(), item.WorldMatrix());
    EXPECT_EQ(view.title, "new");
    EXPECT_EQ(view.limit, std::nullopt);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(view.IsEnabled());
    EXPECT_EQ(view.controlsAtCreation, 1);

    copy.ExpireSubtreeRefs();
    EXPECT_EQ(view.other.Get(), list.GetComponent<SampleView>());
    EXPECT_EQ(view.row.rows.at(0).node.Get(), &copy.Child(0));
    EXPECT_EQ(view.controls.at(0).Get(), copy.Child(0).GetComponent<SampleControl>());
}

TEST_F(CloneTest, CopiesBoundHandlersButNotListeners) {
    original.controls[0]->onClick.Add(Unowned([] { ADD_FAILURE() << "a listener was copied"; }));

    // The inner clone lives until the end of this statement, so a binding that still led to it
    // would be dead when the click is raised.
    Node& copy = list.Adopt(Clone(*Clone(item)));
    // The new name proves that the $button constant now means the copied button, although its
    // target, the list, stays the same.
    copy.Child(0).SetName("copied button");
    copy.GetComponentInChildren<SampleControl>()->onClick.Raise();

    EXPECT_TRUE(original.calls.empty());
    EXPECT_THAT(copy.GetComponent<SampleView>()->calls, ElementsAre("Close", "number 1"));
    EXPECT_THAT(list.GetComponent<SampleView>()->calls, ElementsAre("control copied button"));
}

TEST_F(CloneTest, LeavesOutWhatIsDoomedOrUnregistered) {
    item.AddComponent<Component>();
    item.Child(0).Destroy();

    const auto copy = Clone(item);
    EXPECT_EQ(copy->ChildCount(), 0);
    EXPECT_EQ(copy->Components().size(), 1);
    // The entry for the doomed button becomes null instead of vanishing, so the list keeps its
    // length.
    EXPECT_THAT(copy->GetComponent<SampleView>()->controls, ElementsAre(nullptr));
}

TEST(ContentCheck, PlacesEachProblemOfAField) {
    struct Case {
        std::string component, fields, place, message;
    };
    // A slash inside a key is written ~1, as in JSON Pointer, so that ti/tle is not taken for two
    // steps. Numbers are held to the range of their field: 256 is one more than the 255 accepted
    // in an earlier test. Close fails with "on": "$self" because self carries just a
    // SampleControl, whereas Shut is not found in the nodes above either.
    const Case cases[] = {
        {"SampleView", R"("ti/tle": 1)", "ti~1tle", "unknown field 'ti/tle'"},
        {"SampleView", R"("title": 1)", "title", "a text"},
        {"SampleView", R"("level": 256)", "level", "whole number"},
        {"SampleView", R"("level": 1.5)", "level", "whole number"},
        {"SampleView", R"("fillAmount": 1e300)", "fillAmount", "a number"},
        {"SampleView", R"("offset": [1, 2, 3])", "offset", "up to 2"},
        {"SampleView", R"("slots": [1, 2, 3, 4])", "slots", "up to 3"},
        {"SampleView", R"("color": "#12")", "color", "colour"},
        {"SampleView", R"("side": "Up")", "side", "one of Left, Right"},
        {"SampleView", R"("mask": ["UI", "Nowhere"])", "mask/1", "a name"},
        {"SampleView", R"("row": {"rows": [{}, {"count": "x"}]})", "row/rows/1/count", "whole number"},
        {"SampleView", R"("sprite": "icons:")", "sprite", "name of the sprite"},
        {"SampleView", R"("other": "self")", "other", "a reference"},
        {"SampleView", R"("other": "$nobody")", "other", "unknown id 'nobody'"},
        {"SampleView", R"("other": "$self:Nothing")", "other", "unknown component 'Nothing'"},
        {"SampleView", R"("panel": "$self")", "panel", "has no rect"},
        {"SampleView", R"("controls": ["$self"])", "controls/0", "has no SampleControl"},
        {"SampleControl", R"("onClick": ["Close", "Shut"])", "onClick/1", "unknown handler 'Shut'"},
        {"SampleControl", R"("onClick": {"call": "Close", "on": "$self"})", "onClick/on", "unknown handler 'Close'"},
        {"SampleControl", R"("onClick": "OnNumber")", "onClick", "does not give"},
        {"SampleControl", R"("onEdit": "OnNumber")", "onEdit", "does not give"},
        {"SampleControl", R"("onClick": {"call": "Close", "with": 1})", "onClick/with", "takes no constant"},
        {"SampleControl", R"("onClick": {"call": "OnNumber", "with": "1"})", "onClick/with", "whole number"},
    };
    for (const auto& [component, fields, place, message] : cases) {
        SCOPED_TRACE(fields);
        // The parent's SampleView supplies the handlers a SampleControl binds to. self has no rect
        // and one component, so a reference to it fails for the single reason its case is about.
        const std::string json = R"({"components": [{"component": "SampleView"}],
            "children": [{"id": "self", "components": [{"component": ")" +
                                 component + R"(", "fields": {)" + fields + "}}]}]}";
        const auto problems = CheckContent(AssetKind::Template, json).problems;
        ASSERT_EQ(problems.size(), 1);
        EXPECT_EQ(problems[0].place, "/children/0/components/0/fields/" + place);
        EXPECT_THAT(problems[0].message, HasSubstr(message));
        EXPECT_THAT([&] { Template("bad", json); }, test::Raises(sulo::ErrorKind::Data, problems[0].place));
    }
}

TEST(ContentCheck, FindsAllProblemsAndReferencesInOneGo) {
    // The second root repeats an id and has a number for children, yet its components are still
    // checked: one fault must not end the walk.
    const ContentReport report = CheckContent(AssetKind::Scene, R"({"roots": [
        {"id": "a", "shwon": true, "components": [{"component": "Nothing"}, {"component": "SampleBase"}]},
        {"id": "a", "children": 3, "components": [{"component": "SampleView", "fields": {
            "sprite": "ui/common:frame", "row": {"sprite": "own"}}}]}]})");

    using testing::FieldsAre;
    EXPECT_THAT(report.problems,
                ElementsAre(FieldsAre("/roots/0/shwon", "unknown field 'shwon'"),
                            FieldsAre("/roots/0/components/0/component", "unknown component 'Nothing'"),
                            FieldsAre("/roots/0/components/1/component", HasSubstr("cannot be made")),
                            FieldsAre("/roots/1/id", HasSubstr("is taken")),
                            FieldsAre("/roots/1/children", "expected a list")));
    // The row comes first although the JSON gives sprite before it, so the order of the report is
    // not that of the text.
    EXPECT_THAT(report.references,
                ElementsAre(FieldsAre("/roots/1/components/0/fields/row/sprite", AssetKind::Sprite, "", "own"),
                            FieldsAre("/roots/1/components/0/fields/sprite", AssetKind::Sprite, "ui/common", "frame")));
}

TEST(ContentCheck, RefusesWholeDocuments) {
    // One child and 300,000 more make about 1.2 million characters of well-formed JSON, refused
    // for its size alone.
    std::string wide = R"({"children": [{})";
    for (int i = 0; i < 300'000; ++i) wide += ",{}";

    // The name holds an escaped quote on purpose: a depth scan that took it for the end of the
    // text would see the brackets after it as part of a string and overlook them. They are never
    // closed, so the depth must be noticed before the end of the text is.
    const std::tuple<AssetKind, std::string, std::string> cases[] = {
        {AssetKind::Template, "", "not JSON"},
        {AssetKind::Template, "[]", "a record"},
        {AssetKind::Template, R"({"name": "\"", "children": )" + std::string(100'000, '['), "too deeply"},
        {AssetKind::Template, wide + "]}", "too large"},
        {AssetKind::Sprite, "{}", "names no texture"},
        {AssetKind::AnimationController, R"({"states": [{"name": "a"}], "transitions": [{"to": "gone"}]})", "gone"},
    };
    for (const auto& [kind, json, message] : cases) {
        EXPECT_THAT(CheckContent(kind, json).problems, ElementsAre(testing::FieldsAre("", HasSubstr(message))));
    }
}

}  // namespace
}  // namespace engine
