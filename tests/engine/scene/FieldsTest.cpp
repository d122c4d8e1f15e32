/*
 * Checks how components are reached by name: their types, bases and methods through ComponentType,
 * their fields as up to four numbers through FieldAccessor. Curves and gradients, which turn a
 * time into a value or colour, are tested here too.
 */
#include <limits>

#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldAccessor.h"
#include "engine/support/SampleComponents.h"
#include "support/Raises.h"

namespace engine {
namespace {

using test::SampleView;
using testing::ElementsAre;

TEST(ComponentType, KnowsBasesAndWhatCanBeMade) {
    const ComponentType& view = *ComponentType::Find("SampleView");
    const ComponentType& base = *ComponentType::Find("SampleBase");
    EXPECT_TRUE(view.IsA(typeid(test::SampleBase)));
    EXPECT_TRUE(view.IsA(typeid(Component)));
    EXPECT_FALSE(base.IsA(typeid(SampleView)));
    EXPECT_FALSE(base.CanCreate());

    Node node;
    node.AddComponent<test::SampleControl>();
    Component& made = node.AddComponent(view.Create());
    EXPECT_EQ(ComponentType::Of(made), &view);
    // A search by the base type finds the derived view, not the control that was added first.
    EXPECT_EQ(base.FindOn(node), &made);
}

TEST(ComponentType, CallsMethodsByNameWithCheckedArguments) {
    SampleView view;
    Component* owner = &view;
    const ComponentType& type = *ComponentType::Of(view);
    // Overloads share a name and are told apart by index; this one takes a number and a string.
    const Method& withTwo = *type.FindMethods("OnNumber").at(1);

    withTwo.Call(owner, std::array<Value, 2>{std::int64_t{3}, std::string("rings")});
    type.FindMethods("Close").at(0)->Call(owner, {});
    EXPECT_EQ(std::get<double>(type.FindMethods("FillAmount").at(0)->Call(owner, {})), 1);

    // Too few arguments, a wrong type, and 2^40, which is too large for the parameter. The list of
    // calls below shows that none of them reached the method.
    const std::vector<Value> misfits[] = {{}, {std::int64_t{3}, true}, {std::int64_t{1} << 40, std::string()}};
    for (const auto& arguments : misfits) {
        EXPECT_THAT([&] { withTwo.Call(owner, arguments); },
                    test::Raises(sulo::ErrorKind::InvalidArgument, "OnNumber"));
    }
    EXPECT_THAT(view.calls, ElementsAre("number 3 rings", "Close"));
}

TEST(FieldAccessor, WritesNumbersThatFit) {
    SampleView view;
    const auto write = [&](std::string_view path, Vec4 numbers) {
        FieldAccessor::Find(view, path)->SetNumbers(numbers);
    };
    write("fillAmount", Vec4(0.25F));
    write("flag", Vec4(1));
    write("level", Vec4(2.6F));
    write("color", {0.5F, 0, 1, 1});
    write("color.a", Vec4(0.75F));
    write("row.count", Vec4(-2));
    write("offset", {std::numeric_limits<float>::quiet_NaN(), 8, 9, 9});
    // Values out of range leave the field as it was, so level keeps the 3 rounded from 2.6 and
    // row.count keeps -2.
    write("level", Vec4(256));
    write("row.count", Vec4(1e30F));

    EXPECT_EQ(view.FillAmount(), 0.25F);
    EXPECT_TRUE(view.flag);
    EXPECT_EQ(view.level, 3);
    EXPECT_EQ(view.color, (Color{0.5F, 0, 1, 0.75F}));
    EXPECT_EQ(view.row.count, -2);
    // The NaN left x at its former 3. The field has two channels, so the nines were ignored and
    // read back as 0.
    EXPECT_EQ(FieldAccessor::Find(view, "offset")->Numbers(), Vec4(3, 8, 0, 0));

    EXPECT_EQ(FieldAccessor::Find(view, "title")->ChannelCount(), 0);
    // A colour's channels go by r, g, b and a, not x, and a flag has none.
    for (const char* path : {"", "calls", "mFillAmount", "color.", "color.x", "flag.x"}) {
        EXPECT_FALSE(FieldAccessor::Find(view, path)) << path;
    }
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    const Curve fade{{{1, 0}, {0, 0}, {0.25F, 1}, {0.75F, 1}}};
    // The keys are given out of order on purpose. With flat tangents a segment eases in and out:
    // 0.0625 is a quarter of the first one, giving 3 / 16 - 2 / 64 = 0.15625.
    const std::pair<float, float> cases[] = {{-1, 0}, {0.0625F, 0.15625F}, {0.125F, 0.5F}, {0.5F, 1}, {1, 0}, {2, 0}};
    for (const auto& [time, value] : cases) EXPECT_EQ(fade.Evaluate(time), value) << time;

    EXPECT_FLOAT_EQ(Curve::Linear(2, 6).Evaluate(0.3F), 3.2F);
    // Tangents are slopes per unit of time, so they must be scaled by the segment's length of 2.
    // Slope 3 at both ends then gives a straight line.
    EXPECT_FLOAT_EQ((Curve{{{0, 0, 0, 3}, {2, 6, 3, 0}}}.Evaluate(0.5F)), 1.5F);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Gradient, BlendsBetweenItsKeys) {
    const Gradient gradient{{{0.5F, kWhite}, {1, kTransparent}}};
    EXPECT_EQ(gradient.Evaluate(0), kWhite);
    EXPECT_EQ(gradient.Evaluate(0.75F), (Color{0.5F, 0.5F, 0.5F, 0.5F}));
    EXPECT_EQ(gradient.Evaluate(3), kTransparent);
}

}  // namespace
}  // namespace engine
