#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "journeys/support/World.h"

namespace game {
class CEntity;
}

namespace journey {

/// A journey that fights: creatures called up beside the player, targets tapped, skills tapped and aimed on the
/// skill bar, loot walked over, as a player fights. The world's clock keeps pace with the game's stepped one, so that
/// cooldowns, swings and walks agree on both sides.
class CombatJourney : public WorldJourney {
protected:
    void SetUp() override;
    /// What the sandbox starts with: the stepped clock, and whatever a journey adds. The stall keepers stay away: their
    /// plates stand where these journeys tap the ground.
    virtual std::vector<std::string> SandboxOptions() const { return {"--stepped-clock", "--stall-keepers", "0"}; }

    /// The creature templates of a goblin and of the crypt's warden.
    static constexpr std::int32_t kGoblin = 101;
    static constexpr std::int32_t kWarden = 108;

    /// Into the town with a new role of that class and sex, on a new account of its name, once the role's items
    /// have come.
    void EnterTownAs(std::string_view role, std::string_view profession = "Warrior", std::string_view sex = "Male");
    /// Into the field's quiet south, where no monster roams, with a new role of that class.
    void EnterFieldAs(std::string_view role, std::string_view profession);
    /// A creature of that template in front of the player, once its unit is in the scene; its unit id.
    std::int32_t Summon(std::int32_t tmpl);
    /// A game master's command for the player's role; its answer.
    std::string Command(std::string_view command);

    /// Taps the unit on the screen, which makes it the target.
    void TapUnit(std::int32_t unitId);
    /// The screen point where a tap on the unit's figure is likeliest to land on it.
    static engine::Vec2 BodyOf(std::int32_t unitId);
    /// Taps the skill button of that slot, 0 being the base attack.
    void TapSkill(int slot) { TapNode("slot" + std::to_string(slot)); }
    /// Taps the creature and then the base attack, and again while the creature lives, until it is dead.
    void KillWithBaseAttack(std::int32_t unitId);
    /// Walks over every item on the ground that belongs to the player, until the ground has none left.
    void PickUpLoot();

    static game::CEntity* Unit(std::int32_t unitId);
    /// A unit that the scene no longer holds counts as dead.
    static bool IsDead(std::int32_t unitId);
    static std::int32_t ShownHealth();
    static std::int64_t Silver();
    static std::int32_t CountInBag(std::int32_t tmpl);

    std::string mRole;
    /// Game time that the world has not been given yet, in seconds.
    double mWorldBehind = 0;
};

}  // namespace journey
