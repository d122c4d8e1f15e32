#include <gmock/gmock.h>

#include "engine/support/WorldTest.h"
#include "startup/script/HotFixBehaviour.h"
#include "startup/script/HotFixMainMethodInvoker.h"
#include "startup/script/HotFixMethod.h"
#include "startup/script/ScriptModuleFixture.h"

namespace startup::script {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kBehaviours = R"(--@file Behaviour.lua
local Main = DAVOHotFix.Main
local Note = Main.Note
local Door = class("DAVOHotFix.test.Door")
function Door:ctor(go) self.name = go:Name() end
function Door:OnEnable() Note("enable " .. self.name) end
function Door:OnStart() Note("start " .. self.name) end
function Door:OnDisable() Note("disable " .. self.name) end
function Door:OnDestroy() Note("destroy " .. self.name) end
function Door:Knock() Note("knock " .. self.name) end
function Door:Act(method) Note("act " .. method.methodName .. " on " .. self.name) end
function Door:Crash() error("the door is stuck") end

-- Later calls of what was resolved before reach the first version still.
function Main.Rewrite()
    Door.Act = function(self, method) Note("rewritten on " .. self.name) end
    Main.Ring = function(go) Note("rewritten ring") end
end
function Main.Ring(go) Note("ring " .. go:Name()) end
)";

class HotFixBehaviourTest : public script::test::ScriptModuleFixture<::test::WorldTest> {
protected:
    /// A behaviour of that class on a new root, created at the next frame.
    HotFixBehaviour& AddBehaviour(std::string name, std::string_view className = "DAVOHotFix.test.Door") {
        auto& node = AddRoot(std::move(name));
        node.SetShown(false);
        auto& behaviour = node.AddComponent<HotFixBehaviour>();
        behaviour.AttachHotFixClassFullName = className;
        node.SetShown(true);
        return behaviour;
    }
};

TEST_F(HotFixBehaviourTest, TheScriptHearsTheLifeOfItsComponent) {
    LoadModule(kBehaviours);
    HotFixBehaviour& door = AddBehaviour("front");
    RunFrames();
    door.SetEnabled(false);
    door.InvokeMethodWithoutParam("Knock");
    door.InvokeMethodWithoutParam("Nothing");
    door.GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(Heard(), "enable front, start front, disable front, knock front, destroy front");
}

TEST_F(HotFixBehaviourTest, AComponentMadeBeforeTheModuleOrOfAnUnknownClassStaysInert) {
    HotFixBehaviour& early = AddBehaviour("early");
    RunFrames();
    LoadModule(kBehaviours);
    early.InvokeMethodWithoutParam("Knock");
    HotFixBehaviour& unknown = AddBehaviour("unknown", "DAVOHotFix.test.Window");
    RunFrames();
    unknown.InvokeMethodWithoutParam("Knock");
    EXPECT_FALSE(early.GetHotFixScriptObject()->HasInstance());
    EXPECT_FALSE(unknown.GetHotFixScriptObject()->HasInstance());
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(HotFixBehaviourTest, AMethodComponentIsResolvedOnceForEachScriptObject) {
    LoadModule(kBehaviours);
    HotFixBehaviour& front = AddBehaviour("front");
    HotFixBehaviour& back = AddBehaviour("back");
    auto& method = AddRoot("method").AddComponent<HotFixMethod>();
    method.methodName = "Act";
    RunFrames();
    Heard();

    front.InvokeHotMethod(&method);
    HotFixImpl::Instance().InvokeMainMethod("Rewrite");
    front.InvokeHotMethod(&method);
    back.InvokeHotMethod(&method);
    front.InvokeHotMethod(nullptr);
    EXPECT_EQ(Heard(), "act Act on front, act Act on front, rewritten on back");

    method.methodName = "Missing";
    HotFixBehaviour& side = AddBehaviour("side");
    RunFrames();
    Heard();
    side.InvokeHotMethod(&method);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(HotFixBehaviourTest, AMainInvokerResolvesItsMethodOnce) {
    LoadModule(kBehaviours);
    auto& invoker = AddRoot("bell").AddComponent<HotFixMainMethodInvoker>();
    invoker.methodName = "Ring";
    invoker.Invoke();
    HotFixImpl::Instance().InvokeMainMethod("Rewrite");
    invoker.Invoke();
    EXPECT_EQ(Heard(), "ring bell, ring bell");
}

TEST_F(HotFixBehaviourTest, AFailingMethodIsLoggedWithItsPlaceAndTheComponentGoesOn) {
    LoadModule(kBehaviours);
    HotFixBehaviour& door = AddBehaviour("front");
    RunFrames();
    Heard();
    door.InvokeMethodWithoutParam("Crash");
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(HasSubstr("script DAVOHotFix.test.Door.Crash failed: Behaviour.lua:11: the door is stuck")));
    door.InvokeMethodWithoutParam("Knock");
    EXPECT_EQ(Heard(), "knock front");
}

}  // namespace
}  // namespace startup::script
