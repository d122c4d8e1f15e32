#include "gameCore/actors/CEntity.h"
#include "gameCore/world/GameScene.h"
#include "journeys/support/Combat.h"

namespace journey {
namespace {

constexpr std::int32_t kSilverTmpl = 8'999'999;
constexpr std::int32_t kGoblinEar = 1502;

struct Fighter {
    std::string_view role;
    std::string_view profession;
};

class EachClass : public CombatJourney, public testing::WithParamInterface<Fighter> {};

TEST_P(EachClass, KillsAGoblinAndLootsIt) {
    EnterFieldAs(GetParam().role, GetParam().profession);
    const std::int64_t silver = Silver();
    const std::int32_t goblin = Summon(kGoblin);
    KillWithBaseAttack(goblin);
    PickUpLoot();
    WaitUntil([&] { return CountInBag(kGoblinEar) == 1 && Silver() > silver; }, "the ear in the bag and the coins");
    if (GetParam().profession == "Warrior") Screenshot("combat");
}

INSTANTIATE_TEST_SUITE_P(Journey, EachClass,
                         testing::Values(Fighter{"Brann", "Warrior"}, Fighter{"Isolde", "Mage"},
                                         Fighter{"Oswin", "Taoist"}, Fighter{"Kestrel", "Assassin"}),
                         [](const auto& fighter) { return std::string(fighter.param.profession); });

}  // namespace
}  // namespace journey
