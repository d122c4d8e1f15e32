#include "engine/render/Camera.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameSceneManager.h"
#include "gameCore/support/GameChannelTest.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameCore/world/HeadTextPool.h"
#include "gameProtocal/role/Attributes.h"

namespace game {
namespace {

/// The interface as the experience numbers see it.
class ExpUI final : public GameWorldUI {
public:
    bool HasRoot() const override { return false; }
    bool FindView(std::string_view /*name*/) const override { return false; }
    void AfterGameSceneChanged(const data::config::SceneTmpl* /*st*/) override {}
    void BeforeGameSceneChanged(std::uint8_t /*crossType*/) override {}
    void RefreshAutoFightStateShow() override {}
    void ShowRecord(std::string_view /*text*/, bool /*collapse*/) override {}
    void ShowExpNumber(std::int32_t expNum, engine::Vec2 /*screenPosition*/) override { shown.push_back(expNum); }

    std::vector<std::int32_t> shown;
};

/// The player on a map, with its experience gains dispatched as the channel hands them.
class RoleRowsTest : public test::GameChannelTest {
protected:
    RoleRowsTest() {
        SceneTmpl::ClearConfigs();
        SceneTmpl::AddConfigsByJson(R"({"data": [{"id": 3, "sceneAsset": "town"}]})");
        DataCache::ClearInstance();
        GameWorldUI::Install(ui);
        world.PersistentScene().AddRoot("gamestatic").AddChild("headTexts").AddComponent<HeadTextPool>();
        AddRoot("MainCamera").AddComponent<engine::Camera>().GetNode().SetTag(std::string(engine::Camera::kMainTag));
        const nolt::NET_SIS_goto_new_map map{.dwMapID = 3, .pos0 = 4, .pos2 = 5};
        DataCache::Instance().SetGoToNewMapData(map);
        GameScene::InitSceneScript(&world.CurrentScene(), map);
        nolt::NET_SIS_get_role_init_state_att att{};
        att.dwRoleId = 5000;
        att.nAtt.assign(120, 0);
        Receive(att);
        RunFrames();
    }

    ~RoleRowsTest() override {
        for (const std::string& error : TakeErrors()) {
            if (!error.starts_with("load units/")) ADD_FAILURE() << error;
        }
        GameWorldUI::Install(nullptr);
        SceneTmpl::ClearConfigs();
        DataCache::ClearInstance();
        DataPool::ClearInstance();
    }

    template <sulo::DataObject T>
    static bool Receive(const T& message) {
        return GameSceneManager::Instance().OnNetRecived(*sulo::Packet::Creat(message, false));
    }

    using SceneTmpl = data::config::SceneTmpl;
    std::shared_ptr<ExpUI> ui = std::make_shared<ExpUI>();
};

TEST_F(RoleRowsTest, SmallExperienceGainsFloatOverThePlayerAndOthersDoNot) {
    ASSERT_NE(GameScene::Current()->playerActor(), nullptr);
    // The last is a 32-bit gain of a negative size.
    for (const std::int64_t gain : {0LL, 42LL, 99'999LL, 100'000LL, 3'000'000'000LL}) {
        Receive(nolt::NET_SIS_change_role_exp{.nExp = 10, .nChange = gain});
    }
    EXPECT_THAT(ui->shown, testing::ElementsAre(42, 99'999));
}

}  // namespace
}  // namespace game
