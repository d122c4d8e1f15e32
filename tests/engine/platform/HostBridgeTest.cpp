/*
 * Covers both directions between the engine and its host. Calls to a HostObject pick a method by
 * name and argument types, and failures come back as HostError. Messages sent through a HostBridge
 * wait until frames run and then call a method on the components of the root node with the given
 * name.
 */
#include <thread>

#include "engine/platform/HostBridge.h"
#include "engine/support/SampleComponents.h"
#include "engine/support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SampleHost : public HostObject {
public:
    SampleHost() {
        // Define reads the parameter types from the std::function's signature, so one name can
        // hold several methods that differ only in these.
        Define("describe", std::function([](std::int32_t number) { return "int " + std::to_string(number); }));
        Define("describe", std::function([](std::int64_t number) { return "long " + std::to_string(number); }));
        Define("describe", std::function([](std::string text, bool flag) { return text + (flag ? "!" : "?"); }));
        Define("nothing", std::function([] { return HostValue(); }));
        Define("fail", std::function([]() -> bool { throw std::runtime_error("the host broke"); }));
    }
};

template <class... Args>
HostValue CallHost(HostObject& host, std::string_view method, Args... args) {
    // Each argument becomes a HostValue of its exact type, so callers have to spell out
    // std::int32_t or std::int64_t to choose an overload.
    const std::array<HostValue, sizeof...(Args)> arguments{HostValue(args)...};
    return host.Call(method, arguments);
}

TEST(HostObjectTest, TheArgumentTypesPickTheMethod) {
    SampleHost host;
    EXPECT_EQ(CallHost(host, "describe", std::int32_t{7}), HostValue("int 7"));
    EXPECT_EQ(CallHost(host, "describe", std::int64_t{7}), HostValue("long 7"));
    EXPECT_EQ(CallHost(host, "describe", std::string("yes"), true), HostValue("yes!"));
    EXPECT_EQ(CallHost(host, "nothing"), HostValue());
}

TEST(HostObjectTest, AMissingOrFailingMethodRaisesItsText) {
    SampleHost host;
    // Catches HostError alone; an exception of another type that got through would fail the test.
    const auto errorOf = [&](auto call) -> std::string {
        try {
            call();
        } catch (const HostError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(errorOf([&] { CallHost(host, "absent"); }), "The host has no method absent");
    // A bool is not converted to a number, as C++ itself would do, so neither one-argument
    // overload fits.
    EXPECT_EQ(errorOf([&] { CallHost(host, "describe", true); }), "The host's method describe takes other arguments");
    EXPECT_THAT(errorOf([&] { CallHost(host, "fail"); }), HasSubstr("the host broke"));
}

class HostBridgeTest : public test::WorldTest {
protected:
    HostBridge host;
};

TEST_F(HostBridgeTest, AMessageFromAnyThreadReachesTheNamedRootBetweenFrames) {
    auto& view = world.PersistentScene().AddRoot("Receiver").AddComponent<test::SampleView>();
    auto& other = AddRoot("Other").AddComponent<test::SampleView>();

    std::thread([&] {
        host.SendMessage("Receiver", "OnText", "first");
        // Neither the method that takes no text nor the unknown root may keep the later message
        // from arriving.
        host.SendMessage("Receiver", "OnNumber", "no method of one text");
        host.SendMessage("Nobody", "OnText", "lost");
        host.SendMessage("Receiver", "OnText", "second");
    }).join();
    // The thread has ended, so all messages are sent; that none has arrived shows that they wait
    // for a frame and do not run on the sender's thread.
    EXPECT_THAT(view.calls, IsEmpty());

    RunFrames();
    EXPECT_THAT(view.calls, ElementsAre("text first", "text second"));
    EXPECT_THAT(other.calls, IsEmpty());

    // Other's root is in the current scene and Receiver's in the persistent one; names are looked
    // up in both.
    host.SendMessage("Other", "OnText", "current scene");
    RunFrames();
    EXPECT_THAT(other.calls, ElementsAre("text current scene"));
}

}  // namespace
}  // namespace engine
