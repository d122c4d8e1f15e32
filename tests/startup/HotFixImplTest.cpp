#include <gmock/gmock.h>

#include "engine/support/WorldTest.h"
#include "gameCore/app/ConfigsLoader.h"
#include "gameCore/app/NetManager.h"
#include "startup/HotFixImpl.h"
#include "sulo.CoreModule/Network/Packet.h"

namespace startup {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class HotFixImplTest : public test::WorldTest {
protected:
    HotFixImplTest() {
        game::NetManager::InitInstance();
        // No built-in resources: the provider finds no file of the module.
        game::ConfigsLoader::Instance().fileProvider =
            std::make_shared<game::ConfigsLoader::ConfigsFileProviderForResources>();
    }
    ~HotFixImplTest() override { game::ConfigsLoader::Instance().fileProvider = nullptr; }
};

TEST_F(HotFixImplTest, WithoutTheModuleEveryEntryGivesNothingAndNoPacketIsTaken) {
    HotFixImpl& bridge = HotFixImpl::Instance();
    EXPECT_EQ(&HotFixImpl::Instance(), &bridge);
    RunFrames();

    bridge.LoadHotFixAssembly();
    EXPECT_THAT(TakeErrors(), ElementsAre("LoadHotFixAssembly dll failed!"));

    EXPECT_FALSE(bridge.InvokeMainMethod("OnLoaded").has_value());
    EXPECT_FALSE(
        bridge.InvokeMainMethod("OnMoneyChange", std::uint8_t{1}, std::int64_t{5}, std::int64_t{2}).has_value());
    EXPECT_FALSE(bridge.InvokeMethod("DAVOHotFix.guild.GuildMgr", "SendJoinGuildRecruit", {}, 7).has_value());
    const std::any handle = bridge.GetMainMethodWithoutParam("OnGameSceneUpdated");
    EXPECT_FALSE(handle.has_value());
    bridge.InvokeMainMethodWithoutParam(handle);

    bridge.AddDispatchPacket(42);
    bridge.AddDispatchPacket(42);
    bridge.AddDispatchPacket(-3);
    EXPECT_THAT(bridge.Dispatches(), UnorderedElementsAre(42, -3));
    const sulo::PacketPtr packet = sulo::Packet::Creat(false);
    packet->Put(42, {});
    EXPECT_FALSE(bridge.OnNetRecived(*packet));
    EXPECT_FALSE(bridge.OnNetDisconnected(sulo::NetClient::ErrorCode{}));
}

TEST_F(HotFixImplTest, ASecondBridgeIsRefusedAndGoes) {
    HotFixImpl& bridge = HotFixImpl::Instance();
    auto& other = AddRoot("other");
    other.AddComponent<HotFixImpl>();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("HotFixImpl is Singleton!"));
    EXPECT_TRUE(world.CurrentScene().Roots().empty());
    EXPECT_EQ(&HotFixImpl::Instance(), &bridge);
}

}  // namespace
}  // namespace startup
