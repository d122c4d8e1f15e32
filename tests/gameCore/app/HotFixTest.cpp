/*
 * Checks how HotFix obtains its bridge and passes calls to it. A registered creator is called on
 * first need, and the bridge it returns is reused until that object is destroyed. InvokeMain packs
 * its arguments into std::any values and hands them to the bridge's InvokeMainMethod. The creator
 * is static state shared by the whole process, so the fixture removes it after each test.
 */
#include <memory>

#include <gmock/gmock.h>

#include "gameCore/app/HotFix.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Writes down the main-class calls, with the kinds of their arguments.
class Bridge final : public engine::Object, public HotFix::IHotFixImpl {
public:
    void LoadHotFixAssembly() override {}
    std::any InvokeMethod(std::string_view, std::string_view, const std::any&, HotFix::Args) override { return {}; }
    std::any InvokeMainMethod(std::string_view methodName, HotFix::Args args) override {
        std::string call(methodName);
        // Notes the type of each argument rather than its value. The type names differ between
        // compilers, so the expected text is also built from typeid.
        for (const std::any& arg : args) call += std::string(" ") + arg.type().name();
        calls.push_back(call);
        return std::int32_t{7};
    }
    std::any GetMainMethodWithoutParam(std::string_view) override { return {}; }
    void InvokeMainMethodWithoutParam(const std::any&) override {}
    void AddDispatchPacket(std::int32_t) override {}
    bool HasMethod(std::string_view, std::string_view, int) override { return false; }

    std::vector<std::string> calls;
};

class HotFixTest : public testing::Test {
protected:
    // The creator in the second test captures local variables by reference. It must not stay
    // registered once the test has ended.
    ~HotFixTest() override { HotFix::SetHotFixCreator(nullptr); }
};

TEST_F(HotFixTest, WithoutACreatorThereIsNoBridgeAndCallsGiveNothing) {
    HotFix::SetHotFixCreator(nullptr);
    EXPECT_EQ(HotFix::Current(), nullptr);
    EXPECT_FALSE(HotFix::InvokeMain("OnLoaded").has_value());
}

TEST_F(HotFixTest, TheCreatorRunsOnceAndItsBridgeIsKeptWhileItLives) {
    int made = 0;
    auto bridge = std::make_unique<Bridge>();
    HotFix::SetHotFixCreator([&] {
        ++made;
        return engine::Ref<HotFix::IHotFixImpl>(bridge.get());
    });
    EXPECT_EQ(HotFix::Current(), bridge.get());
    EXPECT_EQ(HotFix::Current(), bridge.get());
    EXPECT_EQ(made, 1);

    // The arguments must arrive with exactly these types. A std::any_cast on the receiving side
    // fails if, say, the std::uint8_t has been widened to int.
    const std::any result = HotFix::InvokeMain("OnMoneyChange", std::uint8_t{1}, std::int64_t{-5}, true);
    EXPECT_EQ(std::any_cast<std::int32_t>(result), 7);
    EXPECT_THAT(bridge->calls, ElementsAre(std::string("OnMoneyChange ") + typeid(std::uint8_t).name() + " " +
                                           typeid(std::int64_t).name() + " " + typeid(bool).name()));

    bridge.reset();
    // The bridge is gone, so the creator is asked again. It now wraps a null pointer, which gives
    // no bridge but still raises the count to 2.
    EXPECT_EQ(HotFix::Current(), nullptr);
    EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace game
