/*
 * Checks the CTools helpers in four groups: building text, parsing and comparing values, searching
 * or changing node trees, and finding directories. Text and value tests are plain tables or single
 * calls, while the tree tests build small hierarchies in a test world, which also collects logged
 * errors. Many cases sit at a limit, such as the smallest integer, an empty range or a hidden
 * node, where a simpler implementation would give another result.
 */
#include <climits>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/WorldTest.h"
#include "engine/ui/Label.h"
#include "gameBase/CTools.h"
#include "support/TempFolder.h"

namespace gamebase::Util {
namespace {

using engine::Layer;
using engine::Node;
using testing::ElementsAre;
using testing::IsEmpty;

// The zeros inside 10203 and at the end of 1000000000 must not be lost. INT32_MIN has no positive
// counterpart in 32 bits, so it can't simply be negated. The "hp " prefix shows that text is
// appended, not replaced.
TEST(CToolsTextTest, AppendIntWritesEveryDigitOnce) {
    const std::pair<std::int32_t, std::string_view> cases[] = {
        {0, "0"},
        {7, "7"},
        {-5, "-5"},
        {1000000000, "1000000000"},
        {10203, "10203"},
        {INT32_MAX, "2147483647"},
        {INT32_MIN, "-2147483648"},
    };
    for (const auto& [value, text] : cases) {
        std::string builder = "hp ";
        EXPECT_EQ(CTools::AppendInt(builder, value), "hp " + std::string(text)) << value;
    }
}

TEST(CToolsTextTest, AppendNumChineseWritesNumerals) {
    // Ten drops its leading one, as 十, but 110 keeps it, as 一百一十. An empty tens place is read as
    // 零, as in 101. The last case, 255, is the largest value the byte parameter holds.
    const std::pair<int, std::string_view> cases[] = {
        {0, "零"},      {7, "七"},     {10, "十"},        {15, "十五"},      {20, "二十"},
        {99, "九十九"}, {100, "一百"}, {101, "一百零一"}, {110, "一百一十"}, {255, "二百五十五"},
    };
    for (const auto& [value, text] : cases) {
        std::string builder;
        EXPECT_EQ(CTools::AppendNumChinese(builder, static_cast<std::uint8_t>(value)), text) << value;
    }
    // The argument is a count: 3 writes 0, 1 and 2, each followed by a line break.
    EXPECT_EQ(CTools::TestAppendNumChinese(3), "零\n一\n二\n");
}

TEST(CToolsTextTest, AppendHexColorTakesTheLowThreeBytes) {
    std::string builder = "<color=#";
    // The top byte, AB, is dropped. Small values are padded with zeros to six digits, as the next
    // case shows.
    EXPECT_EQ(CTools::AppendHexColor(builder, 0xAB12CDEF), "<color=#12CDEF");
    builder.clear();
    EXPECT_EQ(CTools::AppendHexColor(builder, 0x00000A), "00000A");
}

TEST(CToolsTextTest, KVToJsonQuotesAndEscapesPairs) {
    const std::vector<std::string> pairs{"name", "Ayla", "say", "a \"b\" \\ c\n"};
    // The result is a bare list of pairs without outer braces. In the raw string \n is a backslash
    // and an n, while the input holds a real line break.
    EXPECT_EQ(CTools::KVToJson(pairs), R"("name":"Ayla","say":"a \"b\" \\ c\n")");
    EXPECT_EQ(CTools::KVToJson({}), "");
}

class CToolsTreeTest : public test::WorldTest {};

// Uses the world fixture because TakeErrors reads the logged message.
TEST_F(CToolsTreeTest, KVToJsonRefusesAnOddCount) {
    const std::vector<std::string> odd{"key"};
    EXPECT_EQ(CTools::KVToJson(odd), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("数据必须成对!"));
}

TEST(CToolsValueTest, TryParseIntArraySkipsWhatIsNoNumber) {
    // In the last case spaces around a number and a plus sign are accepted, while the empty part
    // is skipped, as is 2147483648, one more than INT32_MAX. A bad part does not stop the ones
    // after it from being read.
    const std::pair<std::string_view, std::vector<std::int32_t>> cases[] = {
        {"1;x", {1}}, {"a;b", {}}, {"  ", {}}, {"", {}}, {" 3 ;-4;+5;;2147483648;7", {3, -4, 5, 7}},
    };
    for (const auto& [text, values] : cases) EXPECT_EQ(CTools::TryParseIntArray(text), values) << text;
}

TEST(CToolsValueTest, FlagsAndNumbers) {
    // One shared bit is enough: the values have 0010 in common, though 0001 is missing from the
    // first.
    EXPECT_TRUE(CTools::CheckFlag(0b1010, 0b0011));
    EXPECT_FALSE(CTools::CheckFlag(std::int64_t{1} << 40, std::int64_t{1} << 41));
    // The cases fit a comparison of the first two values in just the bits of the third. 1010 and
    // 0110 agree in bit 0001 but differ in bit 0100, and an empty mask leaves nothing to differ.
    EXPECT_TRUE(CTools::CompareFlag(0b1010, 0b0110, 0b0001));
    EXPECT_FALSE(CTools::CompareFlag(std::int64_t{0b1010}, std::int64_t{0b0110}, std::int64_t{0b0100}));
    EXPECT_TRUE(CTools::CompareFlag(-1, 0, 0));

    EXPECT_EQ(CTools::InverseLerpUnclamped(2, 2, 2), 0);
    // An empty range would mean dividing by zero, so a value below it gives the lowest float, and
    // a value equal to both ends gives 0. The ordinary case is (5 - 2) / (4 - 2) = 1.5, not
    // clamped to 1.
    EXPECT_EQ(CTools::InverseLerpUnclamped(2, 2, 1), -std::numeric_limits<float>::max());
    EXPECT_EQ(CTools::InverseLerpUnclamped(2, 4, 5), 1.5F);

    EXPECT_TRUE(CTools::Approximately({0.1F, -0.1F, 0}, 0.3F));
    // The components count together: three times 0.1 reaches the limit of 0.3 and fails, though
    // each one, and the vector's length of about 0.17, is below it.
    EXPECT_FALSE(CTools::Approximately({0.1F, 0.1F, 0.1F}, 0.3F));
    // A quaternion and its negation describe the same rotation, so comparing component by
    // component would wrongly fail.
    EXPECT_TRUE(CTools::IsApproximate(engine::kNoRotation, -engine::kNoRotation, 0.001F));

    // Red is in the highest byte and alpha in the lowest. Comparing as Color32 avoids depending on
    // the exact float for 128 / 255.
    const engine::Color color = CTools::ConvertIntToColor(0xFF8000FF);
    EXPECT_EQ(engine::Color32(color), engine::Color32(255, 128, 0, 255));
}

TEST_F(CToolsTreeTest, LayersChangeOnWholeBranches) {
    const Layer hidden = Layer::Define("Hidden");
    Node& figure = AddRoot("figure");
    Node& body = figure.AddChild("body");
    body.AddComponent<engine::SpriteRenderer>();
    Node& glow = figure.AddChild("glow");
    glow.AddComponent<engine::Animator>();
    Node& spark = body.AddChild("spark");
    spark.SetLayer(Layer::kTransparentFX);
    spark.SetShown(false);

    // With true, glow, which has an animator, and spark, which is hidden and on kTransparentFX,
    // keep their layers. The root itself changes too.
    CTools::ChangeAllChildNodeLayer(figure, hidden, true);
    EXPECT_EQ(figure.GetLayer(), hidden);
    EXPECT_EQ(body.GetLayer(), hidden);
    EXPECT_EQ(glow.GetLayer(), Layer::kDefault);
    EXPECT_EQ(spark.GetLayer(), Layer::kTransparentFX);

    CTools::ChangeAllChildNodeLayer(figure, Layer::kDefault, false);
    EXPECT_EQ(spark.GetLayer(), Layer::kDefault);
    // Only nodes with a renderer change here, so body moves and figure stays.
    CTools::ChangeAllChildRenderNodeLayer(figure, Layer::kUI);
    EXPECT_EQ(body.GetLayer(), Layer::kUI);
    EXPECT_EQ(figure.GetLayer(), Layer::kDefault);
}

TEST_F(CToolsTreeTest, FindsNodesAndComponents) {
    using enum CTools::StringComparison;
    Node& panel = AddRoot("panel");
    Node& row = panel.AddChild("Row");
    auto& label = row.AddChild("Title").AddComponent<engine::Label>();
    Node& hidden = panel.AddChild("Hidden");
    auto& hiddenLabel = hidden.AddChild("title").AddComponent<engine::Label>();
    hidden.SetShown(false);

    EXPECT_EQ(CTools::TryGetChildComponent<engine::Label>(panel, "title", OrdinalIgnoreCase, false), &label);
    // The only exact match lies under a hidden node, so it is found only when the last argument is
    // true.
    EXPECT_EQ(CTools::TryGetChildComponent<engine::Label>(panel, "title", Ordinal, false), nullptr);
    EXPECT_EQ(CTools::TryGetChildComponent<engine::Label>(panel, "title", Ordinal, true), &hiddenLabel);

    EXPECT_EQ(CTools::FindChildGetComponet<engine::Label>(panel, "Row/Title", false), &label);
    EXPECT_EQ(CTools::FindChildGetComponet<engine::Label>(panel, "Row", false), nullptr);
    EXPECT_EQ(row.GetComponent<engine::Label>(), nullptr);
    // The last argument allows a missing component to be added to a node that exists. A path
    // without a node still gives null, as with "None" below.
    auto* added = CTools::FindChildGetComponet<engine::Label>(panel, "Row", true);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(row.GetComponent<engine::Label>(), added);
    EXPECT_EQ(CTools::FindChildGetComponet<engine::Label>(panel, "None", true), nullptr);

    std::vector<engine::Label*> labels;
    // The filter leaves out the label just added to Row, and true lets the hidden one in. The
    // results come in tree order, which ElementsAre checks.
    CTools::GetChildNodes<engine::Label>(
        panel, labels, [](engine::Label* each) { return each->GetNode().Name() != "Row"; }, true);
    EXPECT_THAT(labels, ElementsAre(&label, &hiddenLabel));
    int count = 0;
    CTools::ForEachChildNode<engine::Label>(
        panel, [&](engine::Label&) { ++count; }, false);
    EXPECT_EQ(count, 2) << "the added one and the shown title";
    EXPECT_EQ(CTools::Find(labels, [](engine::Label* each) { return each->GetNode().Name() == "title"; }),
              &hiddenLabel);
    EXPECT_EQ(CTools::Find(labels, [](engine::Label*) { return false; }), nullptr);
}

TEST_F(CToolsTreeTest, FindsAmongTheSceneRoots) {
    auto& scene = world.CurrentScene();
    AddRoot("ui");
    Node& ground = AddRoot("ground");
    auto& terrain = ground.AddComponent<engine::MeshRenderer>();
    AddRoot("other camera").AddComponent<engine::Camera>();
    Node& mainNode = AddRoot("camera");
    // The untagged camera comes earlier among the roots, so taking the first camera found would
    // fail the check below.
    mainNode.SetTag(std::string(engine::Camera::kMainTag));
    auto& main = mainNode.AddComponent<engine::Camera>();

    EXPECT_EQ(CTools::GetSceneRootObject(scene, "ground"), &ground);
    EXPECT_EQ(CTools::GetSceneRootObject(scene, "Ground"), nullptr);
    EXPECT_EQ(CTools::FindSceneTerrain(scene), &terrain);
    EXPECT_EQ(CTools::FindSceneMainCamera(scene), &main);
    EXPECT_EQ(CTools::FindInSceneRootObjects<engine::Label>(scene), nullptr);
}

TEST(CToolsFilesTest, FindUpDirectoryLooksUpwards) {
    const test::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "res" / "a" / "b");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path() / "res" / "a" / "b");
    // Counting the current directory b as the first level, the search passes a and res and reaches
    // the folder that contains res at the fourth. Three levels are therefore too few.
    const std::string found = CTools::FindUpDirectory("res", 4);
    const std::string tooFar = CTools::FindUpDirectory("res", 3);
    // The current directory belongs to the whole process, so it is put back before the checks and
    // before the temporary folder goes away.
    std::filesystem::current_path(previous);

    EXPECT_TRUE(std::filesystem::equivalent(found, folder / "res")) << found;
    EXPECT_EQ(tooFar, "");
}

}  // namespace
}  // namespace gamebase::Util
