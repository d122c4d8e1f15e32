/*
 * Steers with the on-screen joystick and reads the result back through the player controller,
 * first with whole pointer drags and then by setting the rocker position directly. The stick turns
 * an offset from its pivot into a unit direction, a flag for lying inside the walk area and a
 * rotation of the rocker. The last test covers the controller's single slot for a pending skill
 * cast, which is emptied by reading it.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/RectNode.h"
#include "gameConfigs/SkillTmpl.h"
#include "gameCore/ui/GameUIFixture.h"
#include "gameCore/ui/PlayerController.h"
#include "gameCore/ui/PlayerMoveJoyStick.h"

namespace game::test {
namespace {

/// The joystick's pivot on the screen.
constexpr engine::Vec2 kStick(200, 200);

class PlayerControllerTest : public GameUIFixture {
protected:
    PlayerController& controller = *root.playerController;
    PlayerMoveJoyStick& stick = Get<PlayerMoveJoyStick>("Canvas/mainui/joystick");

    bool RockerShows() const { return Shows("Canvas/mainui/joystick/rocker"); }
    // The rocker's angle about the z axis, in degrees counted from the positive x axis: a drag
    // straight up gives 90.
    float RockerDegrees() const {
        return glm::degrees(glm::eulerAngles(Find("Canvas/mainui/joystick/rocker").LocalRotation()).z);
    }
};

TEST_F(PlayerControllerTest, ADragSteersTheWayItPointsWalkingInsideTheAreaAndRunningBeyondIt) {
    EXPECT_FALSE(RockerShows());
    // Starts as true so that the check below proves the idle call writes false and does not just
    // leave the variable alone.
    bool jog = true;
    EXPECT_EQ(controller.GetControlMoveDirection2D(jog), CDirection::None);
    EXPECT_FALSE(jog);

    // The offset of 60 lies within the area's radius of 100, so jog comes back true, meaning a
    // walk.
    DragAndHold(kStick + engine::Vec2(-5, 0), kStick + engine::Vec2(-60, 0));
    EXPECT_TRUE(controller.IsControlMoving());
    EXPECT_EQ(controller.GetControlMoveDirection2D(jog), CDirection::Left);
    EXPECT_TRUE(jog);
    EXPECT_TRUE(RockerShows());
    // Pointing left may come out as 180 or -180, which are the same rotation, so only the size is
    // compared.
    EXPECT_NEAR(std::abs(RockerDegrees()), 180, 0.01F);

    // At 150 the finger is beyond the radius. The direction still has length 1, since distance
    // affects only the jog flag.
    DragAndHold(kStick, kStick + engine::Vec2(0, 150));
    const engine::Vec2 direction = controller.GetControlMoveDirection(jog);
    EXPECT_NEAR(direction.x, 0, 1e-5F);
    EXPECT_NEAR(direction.y, 1, 1e-5F);
    EXPECT_FALSE(jog);
    EXPECT_NEAR(RockerDegrees(), 90, 0.01F);

    Release(kStick + engine::Vec2(0, 150));
    EXPECT_FALSE(controller.IsControlMoving());
    EXPECT_FALSE(RockerShows());
}

TEST_F(PlayerControllerTest, TheWalkAreaEndsJustInsideItsRadiusAndThePivotItselfIsIdle) {
    stick.SetRockerPosition({99.99F, 0});
    EXPECT_TRUE(stick.rockerInArea());
    // The length is exactly 100 (60² + 80² = 100²), and the edge itself already counts as outside.
    // Dividing by that length gives the direction (0.6, 0.8).
    stick.SetRockerPosition({60, 80});
    EXPECT_FALSE(stick.rockerInArea());
    EXPECT_NEAR(stick.rockerDircetion().x, 0.6F, 1e-6F);
    EXPECT_NEAR(stick.rockerDircetion().y, 0.8F, 1e-6F);
    // Goes back inside first, so that the false below comes from the step to 100 and is not left
    // over from the earlier position.
    stick.SetRockerPosition({99.99F, 0});
    stick.SetRockerPosition({100, 0});
    EXPECT_FALSE(stick.rockerInArea());

    // A zero offset has no direction to normalise, so the stick reports a zero vector and hides
    // the rocker.
    stick.SetRockerPosition({0, 0});
    EXPECT_EQ(stick.rockerDircetion(), engine::Vec2(0));
    EXPECT_FALSE(RockerShows());
    // What it said of the area stays, though nothing steers.
    EXPECT_FALSE(stick.rockerInArea());
}

TEST_F(PlayerControllerTest, OnlyTheLastPendingCastIsTakenAndOnlyOnce) {
    data::config::SkillTmpl fire;
    data::config::SkillTmpl ice;
    SkillCastParam atUnit;
    atUnit.targetUnitId = 42;
    controller.SetCastSkill(&fire, SkillCastParam::Empty);
    controller.SetCastSkill(&ice, atUnit);

    const data::config::SkillTmpl* skill = nullptr;
    SkillCastParam param;
    ASSERT_TRUE(controller.GetCastSkill(skill, param));
    // The controller gives back the very pointer it was handed, so a template has to outlive its
    // pending cast.
    EXPECT_EQ(skill, &ice);
    EXPECT_EQ(param, atUnit);
    // The first read emptied the slot. A failed read also resets both out parameters, so no caller
    // goes on with the old skill.
    EXPECT_FALSE(controller.GetCastSkill(skill, param));
    EXPECT_EQ(skill, nullptr);
    EXPECT_EQ(param, SkillCastParam::Empty);
}

}  // namespace
}  // namespace game::test
