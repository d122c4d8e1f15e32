#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "gameCore/actors/PlayerFixture.h"
#include "gameCore/actors/logic/AutoFight.h"
#include "gameCore/actors/logic/AutoMoveToArea.h"
#include "gameCore/actors/logic/AutoPickItem.h"
#include "gameCore/app/StringConfig.h"

namespace game::test {
namespace {

using engine::Vec2;
using Code = CPlayerEntity::StateCode;

/// The interface as the automatic fight sees it: the message log, the fight's button and the joystick.
class AutoUI final : public GameWorldUI {
public:
    bool HasRoot() const override { return true; }
    bool FindView(std::string_view /*name*/) const override { return false; }
    void AfterGameSceneChanged(const data::config::SceneTmpl* /*st*/) override {}
    void BeforeGameSceneChanged(std::uint8_t /*crossType*/) override {}
    void RefreshAutoFightStateShow() override { ++buttonRefreshes; }
    void ShowRecord(std::string_view text, bool /*collapse*/) override { records.emplace_back(text); }
    CDirection GetControlMoveDirection2D(bool& jog) const override {
        jog = false;
        return direction;
    }
    bool IsControlMoving() const override { return direction != CDirection::None; }

    int buttonRefreshes = 0;
    std::vector<std::string> records;
    CDirection direction = CDirection::None;
};

class AutoFightTest : public PlayerFixture {
protected:
    AutoFightTest() {
        GameWorldUI::Install(autoUI);
        StringConfig::SetValue("E_Client_31", "fighting by itself");
        StringConfig::SetValue("E_Client_32", "fighting by hand");
    }
    ~AutoFightTest() override {
        StringConfig::SetValue("E_Client_31", std::nullopt);
        StringConfig::SetValue("E_Client_32", std::nullopt);
    }

    /// The player's frames on the real clock, which the ignore times and the give-up times read.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kDt) {
            engine::Clock::Instance().BeginFrame();
            player->OnPlayerActorUpdate(kDt);
        }
    }

    AutoFight& Fight() const { return *player->autoFight(); }

    std::shared_ptr<AutoUI> autoUI = std::make_shared<AutoUI>();
    AutoUI& ui = *autoUI;
};

TEST_F(AutoFightTest, TellsTheServerTheLogAndTheButtonEachTimeItStartsAndStops) {
    auto& p = Enter(CenterOf(5, 20));
    ConnectChannel();
    ui.buttonRefreshes = 0;
    for (int round = 0; round < 2; ++round) {
        p.StartAutoFight();
        EXPECT_TRUE(p.IsInAutoFight());
        const auto start = Read<nolt::NET_SIC_start_hang>();
        ASSERT_TRUE(start);
        EXPECT_TRUE(start->bStart);
        p.StopLogicState();
        EXPECT_FALSE(p.IsInAutoFight());
        const auto stop = Read<nolt::NET_SIC_start_hang>();
        ASSERT_TRUE(stop);
        EXPECT_FALSE(stop->bStart);
    }
    EXPECT_EQ(ui.buttonRefreshes, 4);
    EXPECT_EQ(ui.records, (std::vector<std::string>{"fighting by itself", "fighting by hand", "fighting by itself",
                                                    "fighting by hand"}));

    // The joystick takes over from it, and the button follows.
    p.StartAutoFight();
    ui.direction = CDirection::Up;
    Frames();
    EXPECT_FALSE(p.IsInAutoFight());
    EXPECT_EQ(ui.buttonRefreshes, 6);
}

TEST_F(AutoFightTest, WithNothingNearAndNoRoamingItStandsStillAndKeepsLooking) {
    config.enableAutoFightPath = 0;
    OpenMap();
    scene->AddFindMonsterPosition(CenterOf(20, 20));
    auto& p = Enter(CenterOf(5, 20));
    const Vec2 at = p.Position();
    p.StartAutoFight();
    Run(2);
    EXPECT_TRUE(p.IsInAutoFight());
    EXPECT_EQ(Fight().currentWorkState(), nullptr);
    EXPECT_EQ(p.Position(), at);

    // Roaming allowed, the next frame chooses the hunting ground and the one after walks off to it.
    config.enableAutoFightPath = 1;
    Frames();
    EXPECT_EQ(Fight().currentWorkState(), &Fight().moveToArea());
    EXPECT_EQ(Fight().moveToArea().destination(), CenterOf(20, 20));
    Frames();
    EXPECT_TRUE(p.IsInState(Code::moveTo));
}

TEST_F(AutoFightTest, RoamsFromHuntingGroundToHuntingGround) {
    config.enableAutoFightPath = 1;
    OpenMap();
    scene->AddFindMonsterPosition(CenterOf(12, 20));
    auto& p = Enter(CenterOf(5, 20));
    p.StartAutoFight();
    Run(5);
    EXPECT_LE(glm::distance(p.Position(), CenterOf(12, 20)), AutoMoveToArea::kAreaRange);
    // Arrived, it chooses again, and the only ground is where it stands.
    EXPECT_EQ(Fight().currentWorkState(), &Fight().moveToArea());
}

TEST_F(AutoFightTest, AHuntingGroundThatCannotBeReachedIsGivenUpForAnother) {
    config.enableAutoFightPath = 1;
    // A ring of walls around one of the two grounds.
    for (std::int32_t col = 18; col <= 22; ++col) {
        for (std::int32_t row = 14; row <= 26; ++row) {
            if (col == 18 || col == 22 || row <= 15 || row >= 25) Block(col, row);
        }
    }
    OpenMap();
    scene->AddFindMonsterPosition(CenterOf(20, 20));
    auto& p = Enter(CenterOf(5, 20));
    const Vec2 at = p.Position();
    p.StartAutoFight();
    Run(1);
    EXPECT_EQ(p.Position(), at);

    scene->AddFindMonsterPosition(CenterOf(5, 30));
    Run(10);
    EXPECT_LE(glm::distance(p.Position(), CenterOf(5, 30)), AutoMoveToArea::kAreaRange);
}

TEST_F(AutoFightTest, IgnoredItemsExpireOnTheirOwn) {
    Enter(CenterOf(5, 20));
    AutoPickItem pick(*player);
    pick.AddIgnorePickItem(11, 60);
    pick.AddIgnorePickItem(12, 10);
    pick.AddIgnorePickItem(12, 1);
    Run(2);
    pick.RemoveExpiredIgnorePickItems();
    ASSERT_EQ(pick.ignorePickItems().size(), 1U);
    EXPECT_TRUE(pick.ignorePickItems().contains(11));
}

}  // namespace
}  // namespace game::test
