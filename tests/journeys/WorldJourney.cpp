#include "gameCore/actors/CEntity.h"
#include "gameCore/world/GameScene.h"
#include "journeys/support/World.h"

namespace journey {
namespace {

/// How far a step of the joystick or a short walk must carry a unit for it to count as moved.
constexpr float kMoved = 0.5F;
/// How near the monsters' spawn point the role goes to see them.
constexpr float kNearMonsters = 1.5F;

class WalkingJourney : public WorldJourney {
protected:
    /// To the nearest place where monsters roam, until some show on the screen.
    void WalkNearMonsters() {
        const auto spawn = NearestMonsterSpawn();
        ASSERT_TRUE(spawn) << "The map has no monsters";
        WalkTo(*spawn, kNearMonsters);
        WaitUntil(
            [] {
                for (const auto& [id, unit] : Scene()->Units()) {
                    if (unit && unit->IsMonster() && IsOnScreen(unit->Position())) return true;
                }
                return false;
            },
            "monsters on the screen");
        LetThePlaceSettle();
    }
};

TEST_F(WalkingJourney, ARoleWalksFromTheTownThroughTheFieldIntoTheCave) {
    EnterWorldAs("brann", "Brann");
    // The role only looks at the monsters; a fight would keep it from walking on.
    Servers().Command("Brann", "unnoticed on");
    LetThePlaceSettle();
    Screenshot("town");

    // The joystick walks the role, and letting go stops it.
    const engine::Vec2 start = MyPosition();
    PushJoystick({0, -1}, 1.5);
    EXPECT_GT(glm::distance(MyPosition(), start), kMoved);

    // In the field and in the cave the role goes to see the nearest monsters before it walks on.
    WalkThroughGateTo(kField);
    WalkNearMonsters();
    Screenshot("field");
    WalkThroughGateTo(kCave);
    WalkNearMonsters();
    Screenshot("cave");
}

TEST_F(WorldJourney, TwoPlayersSeeEachOtherMove) {
    StartSecondPlayer([this] {
        EnterWorldAs("cora", "Cora", "Mage", "Female");
        Signal("cora in the town");
        WaitUntil([] { return UnitNamed("Brann") != nullptr; }, "Brann in view");
        const engine::Vec2 seen = UnitNamed("Brann")->Position();
        Signal("cora sees brann");
        WaitUntil([&] { return UnitNamed("Brann") && glm::distance(UnitNamed("Brann")->Position(), seen) > kMoved; },
                  "Brann to walk");
        WalkTo(OpenGroundNear(MyPosition() + engine::Vec2(1.5F, 0)));
        Signal("cora walked");
        WaitForSignal("brann saw it");
    });

    EnterWorldAs("brann", "Brann");
    WaitForSignal("cora in the town");
    WaitUntil([] { return UnitNamed("Cora") != nullptr; }, "Cora in view");
    WaitForSignal("cora sees brann");
    const engine::Vec2 seen = UnitNamed("Cora")->Position();
    WalkTo(OpenGroundNear(MyPosition() + engine::Vec2(-1.5F, 0)));
    WaitForSignal("cora walked");
    WaitUntil([&] { return UnitNamed("Cora") && glm::distance(UnitNamed("Cora")->Position(), seen) > kMoved; },
              "Cora to walk");
    Signal("brann saw it");
    WaitForSecondPlayer();
}

TEST_F(WorldJourney, ALostConnectionShowsItsDialogAndTheRoleGoesOnWhereItStood) {
    EnterWorldAs("dara", "Dara", "Taoist", "Female");
    WalkTo(OpenGroundNear(MyPosition() + engine::Vec2(0, 3)));
    const engine::Vec2 stood = MyPosition();
    RunSeconds(1);

    // The servers go down under the player, and come back.
    ExpectError("SocketError");
    ExpectError("OnNetError");
    Servers().Restart();
    WaitToSee("The connection to the game server was lost");
    Screenshot("connection-lost");
    Tap("OK");
    SignIn("dara", "amber-gate");
    Tap("Enter");
    WaitForRoleScreen();
    Tap("Dara");
    Tap("Enter the world");
    WaitForMap(kTown);
    EXPECT_LT(glm::distance(MyPosition(), stood), kMoved);
}

}  // namespace
}  // namespace journey
