#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameSceneManager.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/world/Movement.h"
#include "gameProtocal/world/Names.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "gameProtocal/world/RemoteUnits.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {
namespace {

using data::config::SceneTmpl;
using engine::Vec2;

constexpr std::int32_t kPlayerId = 5000;

/// The rows of the units in view, handed their messages as the channel hands them, on a map with the player in it.
class WorldRowsTest : public test::GameChannelTest {
protected:
    WorldRowsTest() {
        SceneTmpl::ClearConfigs();
        SceneTmpl::AddConfigsByJson(R"({"data": [{"id": 3, "sceneAsset": "town"}]})");
        DataCache::ClearInstance();
        DataPool::ClearInstance();
        ConnectChannel();
        world.PersistentScene().AddRoot("gamestatic").AddChild("headTexts").AddComponent<HeadTextPool>();
        auto& camera = AddRoot("MainCamera").AddComponent<engine::Camera>();
        camera.GetNode().SetTag(std::string(engine::Camera::kMainTag));

        nolt::NET_SIS_goto_new_map map{.dwMapID = 3, .pos0 = 4, .pos2 = 5};
        DataCache::Instance().SetGoToNewMapData(map);
        GameScene::InitSceneScript(&world.CurrentScene(), map);
        nolt::NET_SIS_get_role_init_state_att att{};
        att.dwRoleId = kPlayerId;
        att.nAtt.assign(120, 0);
        Receive(att);
        RunFrames();
    }

    ~WorldRowsTest() override {
        // No figure is shipped here.
        for (const std::string& error : TakeErrors()) {
            if (!error.starts_with("load units/")) ADD_FAILURE() << error;
        }
        SceneTmpl::ClearConfigs();
        DataCache::ClearInstance();
        DataPool::ClearInstance();
    }

    template <sulo::DataObject T>
    static bool Receive(const T& message) {
        return GameSceneManager::Instance().OnNetRecived(*sulo::Packet::Creat(message, false));
    }

    static nolt::NET_SIS_get_remote_role_state Role(std::int32_t id, Vec2 at) {
        nolt::NET_SIS_get_remote_role_state data{};
        data.RoleData.dwID = id;
        data.RoleData.fPos0 = at.x;
        data.RoleData.fPos2 = at.y;
        data.RoleData.destfPos0 = at.x;
        data.RoleData.destfPos2 = at.y;
        return data;
    }

    static nolt::NET_SIS_synchronize_walk Walk(std::int32_t id, Vec2 to) {
        return {.dw_role_id = id, .dstPos0 = to.x, .dstPos2 = to.y, .curTime = 0.25F};
    }

    static GameScene& Scene() { return *GameScene::Current(); }
};

TEST_F(WorldRowsTest, OtherRolesWalkAsTheServerSaysAndThePlayerWalksOnlyByItself) {
    ASSERT_NE(Scene().playerActor(), nullptr);
    EXPECT_TRUE(Receive(Role(7, {2, 2})));
    ASSERT_NE(Scene().GetUnit(7), nullptr);

    EXPECT_TRUE(Receive(Walk(7, {3, 2})));
    EXPECT_TRUE(Receive(Walk(kPlayerId, {9, 9})));
    RunSeconds(0.5);
    EXPECT_GT(Scene().GetUnit(7)->Position().x, 2.5F);
    EXPECT_EQ(Scene().GetUnit(kPlayerId)->Position(), Vec2(4, 5));

    nolt::NET_SIS_synchronize_stand stand{.dw_role_id = 7, .curPos0 = 1, .curPos2 = 1};
    EXPECT_TRUE(Receive(stand));
    RunSeconds(2);
    EXPECT_LT(glm::distance(Scene().GetUnit(7)->Position(), Vec2(1, 1)), 0.1F);
}

TEST_F(WorldRowsTest, UnitsLeaveTheViewAndNamesReachTheCacheAndTheScene) {
    Receive(Role(7, {2, 2}));
    Receive(Role(8, {3, 3}));
    nolt::NET_SIS_role_get_some_name names{};
    names.IdName.resize(1);
    names.IdName[0].dwID = 7;
    sulo::CodingHelper::EncodeUTF8("Kestrel", names.IdName[0].szName);
    EXPECT_TRUE(Receive(names));
    EXPECT_EQ(DataPool::Instance().TryGetRoleName(7), "Kestrel");

    nolt::NET_SIS_remove_remote gone{};
    gone.dw_role_id = {8, 7, 404};
    EXPECT_TRUE(Receive(gone));
    EXPECT_EQ(Scene().GetUnit(7), nullptr);
    EXPECT_EQ(Scene().GetUnit(8), nullptr);
    EXPECT_NE(Scene().GetUnit(kPlayerId), nullptr);
}

/// The interface as the target panel and the floating numbers see it.
class PanelUI final : public GameWorldUI {
public:
    bool HasRoot() const override { return false; }
    bool FindView(std::string_view /*name*/) const override { return false; }
    void AfterGameSceneChanged(const data::config::SceneTmpl* /*st*/) override {}
    void BeforeGameSceneChanged(std::uint8_t /*crossType*/) override {}
    void RefreshAutoFightStateShow() override {}
    void ShowRecord(std::string_view /*text*/, bool /*collapse*/) override {}
    void ShowBattleNum(BattleNum /*kind*/, bool /*isFriend*/, std::int32_t amount, engine::Vec2 /*at*/) override {
        numbers.push_back(amount);
    }
    void RefreshTargetPanel(std::int32_t unitId) override { refreshed.push_back(unitId); }

    std::vector<std::int32_t> numbers;
    std::vector<std::int32_t> refreshed;
};

TEST_F(WorldRowsTest, AUnitsHealthChangesWithItsAttributesWhileTheBlowOnlyShows) {
    const auto ui = std::make_shared<PanelUI>();
    GameWorldUI::Install(ui);
    Receive(Role(7, {2, 2}));
    const CEntity& unit = *Scene().GetUnit(7);
    EXPECT_TRUE(Receive(nolt::NET_SIS_single_remote_att_change{7, Constants::ERRA_MaxHP, 120}));
    EXPECT_TRUE(Receive(nolt::NET_SIS_single_remote_att_change{7, Constants::ERRA_HP, 120}));

    EXPECT_TRUE(Receive(nolt::NET_SIS_role_hp_change{
        .dw_role_id = 7, .eCause = nolt::NET_SIS_role_hp_change::ERHPCC_Other, .nHPChange = -20}));
    EXPECT_EQ(unit.hp, 120);
    nolt::NET_SIS_mutiple_remote_att_change after{.dw_role_id = 7};
    after.value.push_back({Constants::ERRA_HP, 100});
    EXPECT_TRUE(Receive(after));
    EXPECT_EQ(unit.hp, 100);
    EXPECT_FLOAT_EQ(unit.hpPercent, 100.0F / 120);
    GameWorldUI::Install(nullptr);

    EXPECT_EQ(ui->numbers, std::vector<std::int32_t>{-20});
    // Each attribute change, and only those, has the target panel read the unit again.
    EXPECT_EQ(ui->refreshed, (std::vector<std::int32_t>{7, 7, 7}));
}

}  // namespace
}  // namespace game
