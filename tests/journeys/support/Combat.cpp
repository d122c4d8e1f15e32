#include "journeys/support/Combat.h"

#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "engine/ui/Toolkit.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameItemGrid.h"
#include "gameCore/ui/SceneTouch.h"
#include "gameCore/world/GameLootItem.h"
#include "gameCore/world/GameLootList.h"
#include "gameCore/world/GameScene.h"

namespace journey {
namespace {

constexpr std::int32_t kBag = 1;
/// Where on a unit's figure a tap may land: up from its feet, as shares of its height, the likeliest first; and
/// across, as shares of its half width.
constexpr std::array<float, 4> kBodyTaps{0.35F, 0.6F, 0.15F, 0.8F};
constexpr std::array<float, 5> kAcrossTaps{0, -0.5F, 0.5F, -0.8F, 0.8F};
/// How long a tap waits for a unit to come out from behind another before it taps where the unit stands.
constexpr int kHiddenFrames = 3 * 64;
/// How long the base attack is given between taps while it works on its own.
constexpr double kBetweenAttacks = 2;
constexpr int kMostAttacks = 40;
/// How far into the reach of a pickup the role walks to an item: a unit may stand on the item itself.
constexpr float kIntoThePickupReach = 0.8F;
/// The world's clock is moved on in steps of about a tick of the world.
constexpr double kClockStep = 0.09;

}  // namespace

void CombatJourney::SetUp() {
    WorldJourney::SetUp();
    StartSandbox(SandboxOptions());
    AfterEachFrame([this] {
        mWorldBehind += kFrame;
        if (mWorldBehind < kClockStep) return;
        const auto step = std::chrono::milliseconds(static_cast<std::int64_t>(mWorldBehind * 1000));
        mWorldBehind -= static_cast<double>(step.count()) / 1000;
        Servers().Advance(step);
    });
}

void CombatJourney::EnterTownAs(std::string_view role, std::string_view profession, std::string_view sex) {
    std::string account(role);
    for (char& c : account) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EnterWorldAs(account, role, profession, sex);
    mRole = role;
    WaitUntil([] { return game::DataCache::Instance().GetItemsContainer(kBag) != nullptr; }, "the role's items");
}

void CombatJourney::EnterFieldAs(std::string_view role, std::string_view profession) {
    EnterTownAs(role, profession);
    WalkThroughGateTo(kField);
}

std::string CombatJourney::Command(std::string_view command) {
    return Servers().Command(mRole, command);
}

std::int32_t CombatJourney::Summon(std::int32_t tmpl) {
    std::set<std::int32_t> before;
    for (const auto& [id, unit] : Scene()->Units()) before.insert(id);
    Command("spawn " + std::to_string(tmpl));
    std::int32_t summoned = 0;
    WaitUntil(
        [&] {
            for (const auto& [id, unit] : Scene()->Units()) {
                if (unit && !before.contains(id) && unit->IsMonster()) summoned = id;
            }
            return summoned != 0;
        },
        "the summoned creature in view");
    return summoned;
}

game::CEntity* CombatJourney::Unit(std::int32_t unitId) {
    game::GameScene* scene = Scene();
    return scene ? scene->GetUnit(unitId) : nullptr;
}

bool CombatJourney::IsDead(std::int32_t unitId) {
    const game::CEntity* unit = Unit(unitId);
    return !unit || unit->Dead();
}

void CombatJourney::TapUnit(std::int32_t unitId) {
    if (!Unit(unitId)) throw JourneyFailure("No unit " + std::to_string(unitId) + " to tap.");
    // A point of the unit's figure where a tap is its click: not under a panel of the interface, nor on another
    // unit that stands in front of it.
    const auto clearPoint = [unitId]() -> std::optional<engine::Vec2> {
        const game::CEntity* unit = Unit(unitId);
        if (!unit) return std::nullopt;
        for (const float up : kBodyTaps) {
            for (const float across : kAcrossTaps) {
                const engine::Vec2 at = unit->GetScreenPosition({unit->bodyRadius * across, unit->bodyHeight * up, 0});
                const engine::Node* hit = engine::Toolkit::Instance().HitAt(at);
                const auto touched = game::SceneTouch::UnitAt(at);
                if (hit && hit->GetComponent<game::SceneTouch>() && touched && touched->first->uid == unitId) {
                    return at;
                }
            }
        }
        return std::nullopt;
    };
    // As a player would, wait until the unit walks out from under the panels and from behind the others; one that
    // stays hidden behind another is tapped where it stands, and the other takes the tap, as it would a player's.
    std::optional<engine::Vec2> at;
    int frames = 0;
    WaitUntil(
        [&] {
            at = clearPoint();
            const engine::Node* hit = engine::Toolkit::Instance().HitAt(BodyOf(unitId));
            return at || (++frames > kHiddenFrames && hit && hit->GetComponent<game::SceneTouch>());
        },
        "the unit out from under the interface");
    GetPlayer().TapAt(at.value_or(BodyOf(unitId)));
}

engine::Vec2 CombatJourney::BodyOf(std::int32_t unitId) {
    const game::CEntity* unit = Unit(unitId);
    return unit ? unit->GetScreenPosition({0, unit->bodyHeight * kBodyTaps.front(), 0}) : engine::Vec2{};
}

void CombatJourney::KillWithBaseAttack(std::int32_t unitId) {
    for (int attack = 0; !IsDead(unitId); ++attack) {
        if (attack == kMostAttacks) throw JourneyFailure("The creature outlived every attack.");
        auto* me = dynamic_cast<game::CPlayerEntity*>(Me());
        if (me && me->currentTarget() != Unit(unitId)) TapUnit(unitId);
        TapSkill(0);
        int frames = 0;
        WaitUntil([&] { return IsDead(unitId) || ++frames > kBetweenAttacks / kFrame; }, "the attack to work");
    }
}

void CombatJourney::PickUpLoot() {
    const auto mine = [] {
        std::vector<engine::Vec2> found;
        const game::CEntity* me = Me();
        for (const auto& item : Scene()->lootList().Items()) {
            if (item && me && item->IsBelongTo(*me)) found.push_back(item->Position());
        }
        return found;
    };
    WaitUntil([&] { return !mine().empty(); }, "loot on the ground");
    // The tuned range is a squared distance.
    const float reach = std::sqrt(game::GAMECFG::Instance().pickupRange) * kIntoThePickupReach;
    for (int round = 0; round < 10 && !mine().empty(); ++round) {
        WalkTo(mine().front(), reach);
        const std::size_t left = mine().size();
        int frames = 0;
        WaitUntil([&] { return mine().size() < left || ++frames > 3 / kFrame; }, "the item to be picked up");
    }
    if (!mine().empty()) throw JourneyFailure("Loot was left on the ground.");
}

std::int32_t CombatJourney::ShownHealth() {
    const game::CEntity* me = Me();
    return me ? me->hp : 0;
}

std::int64_t CombatJourney::Silver() {
    const auto* money = game::DataCache::Instance().PlayerMoney();
    return money ? money->n64BagSilver : 0;
}

std::int32_t CombatJourney::CountInBag(std::int32_t tmpl) {
    const auto* bag = game::DataCache::Instance().GetItemsContainer(kBag);
    std::int32_t count = 0;
    if (!bag) return 0;
    for (const auto& slot : *bag) {
        if (slot && slot->item() && slot->TmplId() == tmpl) count += slot->item()->n16Num;
    }
    return count;
}

}  // namespace journey
