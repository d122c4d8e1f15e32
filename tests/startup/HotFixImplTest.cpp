/*
 * Drives the script bridge from the game's side: Lua text goes in through a file provider, the
 * bridge loads it, and the tests call its entries, deliver packets and look at results and logged
 * errors. The fixture installs the provider and the bridge's creator, which are process-wide, and
 * takes them out again after each test. The provider must hold its text before the bridge loads,
 * and the tests run frames between adding a listener and delivering to it. Two parameterised
 * suites repeat one sequence each, over faulty modules and over the answers that a module can give
 * to a packet.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "gameCore/app/ConfigsLoader.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameProtocal/login/RoleList.h"
#include "gameProtocal/skill/Skills.h"
#include "startup/HotFixImpl.h"
#include "sulo.CoreModule/Network/Packet.h"
#include "support/TempFolder.h"

namespace startup {
namespace {

using game::HotFix;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The code of the reply that the tests' requests wait for, so the native listener, the module and
// the waiting request all compete for the same packet.
constexpr std::int32_t kScriptCode = sulo::kTypeCode<nolt::NET_SIS_enum_role>;

/// Serves the module's text, when there is one, as the configuration does.
class ModuleProvider final : public game::ConfigsLoader::FileProvider {
public:
    std::optional<std::string> GetJsonFile(std::string_view) override { return std::nullopt; }
    std::optional<std::string> TryGetFileText(std::string_view) const override { return std::nullopt; }
    // Gives nothing for another file name or while `module` is unset. A module that is set but
    // empty would still be served, as zero bytes, so "no module" and "empty module" stay different
    // cases.
    std::optional<sulo::Bytes> TryGetHotFixScriptFileData(std::string_view fileName) const override {
        if (fileName != HotFixImpl::kModuleFile || !module) return std::nullopt;
        const sulo::ByteView bytes = sulo::AsBytes(*module);
        return sulo::Bytes(bytes.begin(), bytes.end());
    }

    std::optional<std::string> module;
};

/// A native listener, which takes the packets of one code.
class NativeListener final : public game::NetEventListener {
public:
    bool OnNetDisconnected(sulo::NetClient::ErrorCode) override { return false; }
    bool OnNetRecived(const sulo::Packet& p) override {
        // Counts each packet offered, taken or not, so a test can wait on it to know that a
        // delivery has come round.
        ++asked;
        return p.msgDataTypeCode == takes;
    }

    int asked = 0;
    std::int32_t takes = 0;
};

/// A module whose main class registers the script's message code twice and answers it with `dispatch`.
std::string Module(std::string_view dispatch = "return true") {
    // The raw string is cut where the code and the answer go in. Each `--@file` line starts a new
    // piece, whose name appears in error positions. `dispatched` goes up before the answer runs,
    // so a raising answer is counted too. `Count` is a table of functions that differ in their
    // number of parameters, which lets one name have several entries.
    return R"(--@file Main.lua
local Main = class("DAVOHotFix.Main")
Main.dispatched = 0
Main.ticks = 0
function Main.OnLoaded()
    HotFix.Current():AddDispatchPacket()" +
           std::to_string(kScriptCode) + R"()
    HotFix.Current():AddDispatchPacket()" +
           std::to_string(kScriptCode) + R"()
    File.WriteText("loaded.txt", "yes")
end
function Main.OnNetDispatch(p)
    Main.dispatched = Main.dispatched + 1
    )" + std::string(dispatch) +
           R"(
end
function Main.Dispatched() return Main.dispatched end
function Main.OnGameSceneUpdated() Main.ticks = Main.ticks + 1 end
function Main.Ticks() return Main.ticks end
Main.Count = { function() return "none" end, function(a) return a end }
function Main.Outer(a)
    local inner = HotFix.Current():InvokeMainMethod("Inner", 99)
    return a * 1000 + inner
end
function Main.Inner(b) return b end
function Main.OnRemoveSkill(msg) return msg.Skill.dwID * 10 + msg.Skill.nLevel end
function Main.FromCoroutine(a) return coroutine.wrap(function() return Main.Outer(a) end)() end
function Main.HandleMetatable() return getmetatable(HotFix.Current()) end
function Main.MakeView(n) return DAVOHotFix.ui.View.New(n) end
--@file guild.lua
local GuildMgr = class("DAVOHotFix.guild.GuildMgr")
function GuildMgr.SendJoinGuildRecruit(guildId) return guildId * 2 end
--@file ui.lua
local View = class("DAVOHotFix.ui.View")
function View.New(n) return setmetatable({ n = n }, View) end
function View:Get() return self.n end
)";
}

class HotFixImplTest : public test::GameChannelTest {
protected:
    // Members are initialised before this body runs, so `provider` already points to an object
    // when it is handed over.
    HotFixImplTest() {
        game::ConfigsLoader::Instance().fileProvider = provider;
        HotFix::SetHotFixCreator([] { return engine::Ref<HotFix::IHotFixImpl>(&HotFixImpl::Instance()); });
    }
    // Both settings outlive the fixture, so they are reset here; otherwise the next test would
    // begin with this one's provider and creator.
    ~HotFixImplTest() override {
        game::ConfigsLoader::Instance().fileProvider = nullptr;
        HotFix::SetHotFixCreator(nullptr);
    }

    /// The bridge, registered as a listener, with the module loaded from `module`.
    HotFixImpl& Load(std::optional<std::string> module) {
        // The order matters: the bridge is fetched first, the frames let it take its place among
        // the listeners, and the text is set before the load that reads it.
        HotFixImpl& bridge = HotFixImpl::Instance();
        RunFrames();
        provider->module = std::move(module);
        bridge.LoadHotFixAssembly();
        return bridge;
    }

    // Declared before `device`, which builds its data path from it, and therefore also destroyed
    // after it.
    test::TempFolder folder;
    engine::Device device{{.dataFolder = folder / "data"}};
    std::shared_ptr<ModuleProvider> provider = std::make_shared<ModuleProvider>();
};

TEST_F(HotFixImplTest, TheModuleLoadsAndItsEntriesAreFoundByNameAndNumberOfParameters) {
    HotFixImpl& bridge = Load(Module());
    EXPECT_EQ(&HotFixImpl::Instance(), &bridge);
    EXPECT_EQ(HotFix::Current(), &bridge);
    ASSERT_NE(bridge.appdomain(), nullptr);
    EXPECT_TRUE(bridge.HotfixMainEnter());
    // One element, although OnLoaded adds the code twice: registering a code again leaves a single
    // entry.
    EXPECT_THAT(bridge.Dispatches(), UnorderedElementsAre(kScriptCode));
    // The script wrote to the bare name "loaded.txt", and the file turns up in the script folder
    // below the device's data folder.
    std::ifstream loaded(folder / "data" / HotFixImpl::kScriptFolder / "loaded.txt");
    EXPECT_TRUE(loaded.good());

    // The fallback given to ResultOr differs from the expected value here and below, so a call
    // that gives nothing cannot pass by accident.
    EXPECT_EQ(HotFix::ResultOr<std::string>(bridge.InvokeMainMethod("Count"), ""), "none");
    EXPECT_EQ(HotFix::ResultOr(bridge.InvokeMainMethod("Count", std::int16_t{-4}), 0), -4);
    // `Count` has functions for no and for one parameter; with two arguments none fits, and the
    // result is empty.
    EXPECT_FALSE(bridge.InvokeMainMethod("Count", 1, 2).has_value());
    EXPECT_FALSE(bridge.InvokeMainMethod("Missing").has_value());
    // The empty braces stand where an instance would go, since this function has none. The 7 comes
    // back doubled as 14.
    EXPECT_EQ(HotFix::ResultOr(bridge.InvokeMethod("DAVOHotFix.guild.GuildMgr", "SendJoinGuildRecruit", {}, 7), 0), 14);
    EXPECT_FALSE(bridge.InvokeMethod("DAVOHotFix.guild.Nobody", "SendJoinGuildRecruit", {}, 7).has_value());
    EXPECT_TRUE(bridge.HasMethod("DAVOHotFix.guild.GuildMgr", "SendJoinGuildRecruit", 1));
    EXPECT_FALSE(bridge.HasMethod("DAVOHotFix.guild.GuildMgr", "SendJoinGuildRecruit", 0));

    // A message that a hook hands over by value.
    const nolt::NET_SIS_update_skill skill{.Skill = {.dwID = 12, .nLevel = 3}};
    // The script reads the nested fields by their names: 12 * 10 + 3 = 123.
    EXPECT_EQ(HotFix::ResultOr(HotFix::InvokeMain("OnRemoveSkill", skill), 0), 123);

    // An instance's method, with the instance that the module handed out.
    const std::any view = bridge.InvokeMainMethod("MakeView", 8);
    EXPECT_EQ(HotFix::ResultOr(bridge.InvokeMethod("DAVOHotFix.ui.View", "Get", view), 0), 8);

    // A handle's insides stay the client's.
    EXPECT_FALSE(bridge.InvokeMainMethod("HandleMetatable").has_value());

    // The inner call has the same number of arguments, and the outer keeps its own.
    EXPECT_EQ(HotFix::ResultOr(bridge.InvokeMainMethod("Outer", 5), 0), 5099);
    // The same nested call, made from inside a coroutine, so the bridge is entered again while a
    // Lua thread other than the main one is running: 6 * 1000 + 99 = 6099.
    EXPECT_EQ(HotFix::ResultOr(bridge.InvokeMainMethod("FromCoroutine", 6), 0), 6099);

    // The entry is looked up once and the handle is then invoked repeatedly. The `std::any(42)`
    // holds no such handle and is ignored, which is why the count ends at 2 and not 3.
    const std::any tick = bridge.GetMainMethodWithoutParam("OnGameSceneUpdated");
    ASSERT_TRUE(tick.has_value());
    HotFix::InvokeMainWithoutParam(tick);
    HotFix::InvokeMainWithoutParam(tick);
    HotFix::InvokeMainWithoutParam(std::any(42));
    EXPECT_EQ(HotFix::ResultOr(bridge.InvokeMainMethod("Ticks"), 0), 2);
    EXPECT_FALSE(bridge.GetMainMethodWithoutParam("Missing").has_value());
    // `Inner` exists but takes one parameter, so the lookup for entries without parameters does
    // not find it.
    EXPECT_FALSE(bridge.GetMainMethodWithoutParam("Inner").has_value());

    // A blank class name and an unknown class both give false.
    EXPECT_FALSE(bridge.CreateHotFixScriptObject(" \t", AddRoot("go")));
    EXPECT_FALSE(bridge.CreateHotFixScriptObject("DAVOHotFix.fame.Nobody", AddRoot("go2")));
}

/// What the game meets with a module that is missing or faulty.
struct FaultyModule {
    // Also becomes part of the test's name and selects the expectation about HotfixMainEnter, so
    // it must be unique and hold only characters that googletest accepts in names.
    const char* name;
    std::optional<std::string> module;
    /// Parts of the errors that loading and then the game's calls write, in order.
    std::vector<std::string> errors;

    // A hidden friend that googletest finds by argument lookup, so failures print the name and not
    // the raw contents.
    friend void PrintTo(const FaultyModule& module, std::ostream* out) { *out << module.name; }
};

class HotFixImplFaultTest : public HotFixImplTest, public testing::WithParamInterface<FaultyModule> {};

TEST_P(HotFixImplFaultTest, TheGamesCallsGiveNothingAndTheGameGoesOn) {
    HotFixImpl& bridge = Load(GetParam().module);
    // Only a module whose main class loaded keeps it, raising or not.
    EXPECT_EQ(static_cast<bool>(bridge.HotfixMainEnter()), std::string_view(GetParam().name) == "RaisingEverywhere");
    NativeListener& native = AddRoot("native").AddComponent<NativeListener>();
    RunFrames();

    // The three arguments match the three parameters of the raising module's OnMoneyChange. In the
    // other modules the entry is not there, and the call gives nothing without adding an error to
    // the expected list.
    EXPECT_FALSE(HotFix::InvokeMain("OnMoneyChange", std::uint8_t{1}, std::int64_t{5}, std::int64_t{2}).has_value());
    EXPECT_FALSE(HotFix::Invoke("DAVOHotFix.guild.GuildMgr", "SendInviteJoinGuild", std::int32_t{7}).has_value());
    // The lookup may give an empty handle here, and invoking that must do nothing.
    HotFix::InvokeMainWithoutParam(bridge.GetMainMethodWithoutParam("OnGameSceneUpdated"));
    EXPECT_FALSE(bridge.CreateHotFixScriptObject("DAVOHotFix.fame.HallOfFameView", AddRoot("go")));

    ConnectChannel();
    std::vector<std::int32_t> replies;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    ASSERT_TRUE((game::NetManager::Request<nolt::NET_SIC_enum_role, nolt::NET_SIS_enum_role>(
        {}, [&](sulo::Pooled<nolt::NET_SIS_enum_role> reply) { replies.push_back(reply->dw_error_code); })));
    Deliver(nolt::NET_SIS_enum_role{.dw_error_code = 3});
    // Once the native listener has been asked, the packet has come through. It declines it and no
    // faulty module takes it, so the request must get error code 3.
    RunUntil([&] { return native.asked > 0; });
    EXPECT_THAT(replies, ElementsAre(3));

    // Each text needs to be only a part of its error, but number and order must agree, so one
    // additional error fails the test as well.
    std::vector<testing::Matcher<std::string>> errors;
    for (const std::string& error : GetParam().errors) errors.push_back(HasSubstr(error));
    EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(errors));
}

constexpr const char* kRaisingModule = R"(--@file Main.lua
local Main = class("DAVOHotFix.Main")
function Main.OnLoaded() HotFix.Current():AddDispatchPacket()"
                                       "%CODE%"
                                       R"() error("not now") end
function Main.OnNetDispatch(p) error("no packets") end
function Main.OnMoneyChange(coin, value, change) error("no money") end
function Main.OnGameSceneUpdated() error("no scene") end
--@file guild.lua
local GuildMgr = class("DAVOHotFix.guild.GuildMgr")
function GuildMgr.SendInviteJoinGuild(roleId) error("no guild") end
)";

std::string RaisingModule() {
    std::string text = kRaisingModule;
    // The 6 is the length of `%CODE%`. The mark must stay in the text, as replace throws when find
    // returns npos.
    text.replace(text.find("%CODE%"), 6, std::to_string(kScriptCode));
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Modules, HotFixImplFaultTest,
    testing::Values(
        FaultyModule{"Missing", std::nullopt, {"LoadHotFixAssembly dll failed!"}},
        FaultyModule{"Unparsable",
                     Module() + "--@file Broken.lua\nlocal x = 1\nfunction Broken(\n",
                     {"LoadHotFixAssembly: the module did not load, and the game goes on without it: Broken.lua:3:"}},
        FaultyModule{"RaisingWhileLoading",
                     "--@file Main.lua\nlocal Main = class('DAVOHotFix.Main')\nMain.x = nil .. 'x'\n",
                     {"the game goes on without it: Main.lua:2: attempt to concatenate"}},
        FaultyModule{
            "WithoutMainClass", "local Other = class('DAVOHotFix.Other')", {"can't find method OnNetDispatch"}},
        FaultyModule{"RaisingEverywhere",
                     RaisingModule(),
                     {"script DAVOHotFix.Main.OnLoaded failed: Main.lua:2: not now",
                      "script DAVOHotFix.Main.OnMoneyChange failed: Main.lua:4: no money",
                      "script DAVOHotFix.guild.GuildMgr.SendInviteJoinGuild failed: guild.lua:2: no guild",
                      "Main.lua:5: no scene", "script DAVOHotFix.Main.OnNetDispatch failed: Main.lua:3: no packets"}}),
    [](const testing::TestParamInfo<FaultyModule>& param) { return param.param.name; });

/// How the module answers a packet of its code, and whether the waiting request gets it then.
struct Answer {
    const char* name;
    const char* dispatch;
    // True for every answer but the boolean true. The string 'true' counts as true in a Lua
    // condition, yet it does not keep the packet from the request.
    bool requestGetsIt;

    friend void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.name; }
};

class HotFixImplDispatchTest : public HotFixImplTest, public testing::WithParamInterface<Answer> {};

TEST_P(HotFixImplDispatchTest, APacketOfARegisteredCodeReachesTheModuleOnlyWhenTheNativeListenersLeaveIt) {
    HotFixImpl& bridge = Load(Module(GetParam().dispatch));
    NativeListener& native = AddRoot("native").AddComponent<NativeListener>();
    RunFrames();
    ConnectChannel();
    std::vector<std::int32_t> replies;
    // An ASSERT returns from the function around it, here only the lambda, which must therefore
    // return void.
    const auto request = [&] {
        ASSERT_TRUE((game::NetManager::Request<nolt::NET_SIC_enum_role, nolt::NET_SIS_enum_role>(
            {}, [&](sulo::Pooled<nolt::NET_SIS_enum_role> reply) { replies.push_back(reply->dw_error_code); })));
    };
    // The count is read before the delivery, so the wait ends on this packet and not on an earlier
    // one.
    const auto deliver = [&](std::int32_t errorCode) {
        const int asked = native.asked;
        Deliver(nolt::NET_SIS_enum_role{.dw_error_code = errorCode});
        RunUntil([&] { return native.asked > asked; });
    };

    // Taken by the native listener: the module never sees it, and the request neither.
    native.takes = kScriptCode;
    // One request serves both deliveries. The first packet is taken before it gets there, so it is
    // still waiting when the second arrives, and `replies` can hold 2 but never 1.
    request();
    deliver(1);
    EXPECT_EQ(HotFix::ResultOr(bridge.InvokeMainMethod("Dispatched"), -1), 0);

    // Left by it: the module sees it once, though it registered the code twice.
    native.takes = 0;
    deliver(2);
    EXPECT_EQ(HotFix::ResultOr(bridge.InvokeMainMethod("Dispatched"), -1), 1);
    EXPECT_EQ(replies, GetParam().requestGetsIt ? std::vector{2} : std::vector<std::int32_t>());

    if (std::string_view(GetParam().name) == "Raising") {
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("script DAVOHotFix.Main.OnNetDispatch failed: Main.lua:")));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, HotFixImplDispatchTest,
                         testing::Values(Answer{"True", "return true", false}, Answer{"False", "return false", true},
                                         Answer{"NotABool", "return 'true'", true}, Answer{"Nothing", "", true},
                                         Answer{"Raising", "error('no')", true}),
                         [](const testing::TestParamInfo<Answer>& param) { return param.param.name; });

// Instance is called first, which makes that bridge the established one. The added component then
// reports the error, and after the frames its whole object is gone from the scene, not just the
// component.
TEST_F(HotFixImplTest, ASecondBridgeIsRefusedAndGoes) {
    HotFixImpl& bridge = HotFixImpl::Instance();
    auto& other = AddRoot("other");
    other.AddComponent<HotFixImpl>();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("HotFixImpl is Singleton!"));
    EXPECT_TRUE(world.CurrentScene().Roots().empty());
    EXPECT_EQ(&HotFixImpl::Instance(), &bridge);
}

TEST_F(HotFixImplTest, PacketsOfCodesThatTheModuleDidNotRegisterStayWithTheClient) {
    HotFixImpl& bridge = Load(Module());
    const sulo::PacketPtr packet = sulo::Packet::Creat(false);
    // One above the registered code, which shows that the bridge compares codes and does not take
    // whatever comes once a module is loaded.
    packet->Put(kScriptCode + 1, {});
    EXPECT_FALSE(bridge.OnNetRecived(*packet));
    EXPECT_FALSE(bridge.OnNetDisconnected(sulo::NetClient::ErrorCode{}));
    // The fallback of -1 keeps an entry that was not found apart from a true count of 0.
    EXPECT_EQ(HotFix::ResultOr(bridge.InvokeMainMethod("Dispatched"), -1), 0);
}

}  // namespace
}  // namespace startup
