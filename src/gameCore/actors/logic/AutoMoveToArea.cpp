/*
 * Picks a monster ground and walks the player there, as one of the works that the automatic fight
 * and the automatic quest take turns running. Each start method chooses a point in its own way and
 * passes it to Aim; OnUpdate then advances the walk, whichever of them chose it. A result other
 * than none tells the owner to choose its work again.
 */
#include "gameCore/actors/logic/AutoMoveToArea.h"

#include <array>

#include "engine/base/Clock.h"
#include "gameConfigs/QuestTmpl.h"
#include "gameCore/actors/logic/WalkFlag.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameMonsterFinder.h"
#include "gameCore/world/GameScene.h"

namespace game {

void AutoMoveToArea::Aim(engine::Vec2 point) {
    mDestination = point;
    mAreaRange = kAreaRange;
    // The clock restarts with each point, so the time limit in OnUpdate covers one walk and not
    // the whole roaming.
    mStartTime = engine::Clock::RealTime();
}

bool AutoMoveToArea::TryStartInAutoFight(AutoFight& /*af*/) {
    if (GAMECFG::Instance().enableAutoFightPath <= 0) return false;
    const GameScene* scene = host.Scene();
    engine::Vec2 point{0};
    if (!scene || !scene->RandomNextFindMonsterPosition(point)) return false;
    Aim(point);
    return true;
}

bool AutoMoveToArea::TryStartInAutoQuest(AutoQuest& af, const data::config::QuestTmpl& questTmpl,
                                         std::uint8_t questState) {
    if (questState != Constants::kQuestState_progressing) return false;
    std::array<std::int32_t, GameMonsterFinder::kQuestMonsterSlots> needKills{};
    DataCache::Instance().TryGetQuestNeedKillMonsterNum(questTmpl, needKills);
    engine::Vec3 point{0};
    const std::int32_t posthouse =
        GameMonsterFinder::Instance().RandomQuestMonsterPosition(questTmpl, needKills, point);
    // Zero means that no ground is known. Returning false lets the quest ask its later works in
    // the same pass, but the pause stops it from the next update on.
    if (posthouse == 0) {
        Tip::Show(StringConfig::GetValue("E_QuestC_1"), Tip::kShowTime);
        af.SetPause(true);
        return false;
    }
    const GameScene* scene = host.Scene();
    if (scene && scene->ContainsPosthouse(posthouse)) {
        Aim(engine::Vec2(point.x, point.y));
        return true;
    }
    // The player's own spot leaves nothing to walk if the quest resumes here, as it does when
    // TravelBy only waits instead of pausing.
    Aim(host.Position());
    af.TravelBy(posthouse);
    return true;
}

CPlayerEntity::LogicStateUpdateFlag AutoMoveToArea::OnUpdate(bool isLockState) {
    using Flag = CPlayerEntity::LogicStateUpdateFlag;
    if (isLockState) return Flag::none;
    if (const Flag walk = FlagOfWalk(host.GoToPointRange(mDestination, mAreaRange, kCollisionTimeout));
        walk != Flag::none) {
        return walk;
    }
    // A walk that keeps stopping short of the point, or a player who may not move, tries another point.
    if (engine::Clock::RealTime() - mStartTime > kGiveUpTime) return Flag::finished;
    return Flag::none;
}

}  // namespace game
