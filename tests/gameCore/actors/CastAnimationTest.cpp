#include "gameConfigs/SkillTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/FigureShelf.h"
#include "gameCore/actors/behaviours/BehaviourCast.h"
#include "gameCore/actors/behaviours/BehaviourIdle.h"
#include "gameCore/app/Constants.h"
#include "gameCore/world/GameEffectManager.h"
#include "gameCore/world/GameSceneFrameUpdatedData.h"
#include "gameProtocal/combat/Casts.h"

namespace game {
namespace {

using data::config::SkillTmpl;

constexpr std::int32_t kArrow = 77;

/// A shot at a unit whose arrow leaves at half of the action, which lasts a second at speed 2.
constexpr std::string_view kSkills = R"({"data": [
    {"id": 100101, "action": 2, "actionPlaySpeed": 2, "skillTarget": 0, "ballisticEffect": 77, "ReadyTime": 0.5,
     "ballisticSpeed": 10}
]})";

/// A creature with the figure.
class CastAnimationTest : public test::FigureShelf {
protected:
    CastAnimationTest() {
        SkillTmpl::AddConfigsByJson(kSkills);

        unit.mActorType = Constants::kActorTypeMonster;
        unit.Avatar().InitMonsterAvatar(kFigure);
        unit.Avatar().UpdateAllReplacement();
        unit.InitBehaviour({0, 0});
        for (int frame = 0; frame < 10 && !unit.Avatar().BodyRenderer(); ++frame) Frames();
    }

    ~CastAnimationTest() override {
        SkillTmpl::ClearConfigs();
        // The arrow has no bundle here.
        for (const std::string& error : TakeErrors()) {
            if (!error.starts_with("load effects/")) ADD_FAILURE() << error;
        }
    }

    /// One frame of the world and of the unit.
    void Frame() {
        Frames();
        unit.OnSceneUpdate(static_cast<float>(kFrame), frameData);
    }

    std::size_t Arrows() const {
        std::size_t count = 0;
        const GameEffectManager& effects = GameEffectManager::Instance();
        for (std::size_t i = 0; i < effects.SlotCount(); ++i) count += effects.Slot(i).effectId == kArrow ? 1 : 0;
        return count;
    }

    CEntity& unit = AddRoot("unit").AddComponent<CEntity>();
    GameSceneFrameUpdatedData frameData;
};

TEST_F(CastAnimationTest, ACastLaunchesItsArrowOnceHalfwayAndEndsWithItsAction) {
    ASSERT_NE(unit.Avatar().BodyRenderer(), nullptr);
    nolt::NET_SIS_skill cast;
    cast.dwSkillID = 100101;
    unit.PushBevCast(cast);
    Frame();
    ASSERT_NE(dynamic_cast<BehaviourCast*>(unit.CurrentBehaviour()), nullptr);
    EXPECT_FLOAT_EQ(unit.Avatar().GetAnimSpeed(), 2);

    // At speed 2 the action takes half a second, and the arrow leaves after a quarter.
    double seconds = kFrame;
    std::vector<std::size_t> arrows;
    while (seconds < 0.45) {
        Frame();
        seconds += kFrame;
        if (seconds > 0.2 && seconds < 0.21) arrows.push_back(Arrows());
    }
    EXPECT_THAT(arrows, testing::ElementsAre(0));
    EXPECT_EQ(Arrows(), 1);
    // Past the grace for an action that never plays: this one plays, so the cast waits for its end.
    EXPECT_NE(dynamic_cast<BehaviourCast*>(unit.CurrentBehaviour()), nullptr);
    for (int frame = 0; frame < 8; ++frame) Frame();
    EXPECT_EQ(unit.CurrentBehaviour(), &BehaviourIdle::Instance());
    EXPECT_EQ(Arrows(), 1);
    EXPECT_FLOAT_EQ(unit.Avatar().GetAnimSpeed(), 1);
}

}  // namespace
}  // namespace game
