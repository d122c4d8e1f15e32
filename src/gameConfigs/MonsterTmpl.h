#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"
#include "gameConfigs/ViewTarget.h"

namespace game::data::config {

/// A monster, NPC or other world unit, under the template id of the server's unit data.
struct MonsterTmpl : ConfigTable<MonsterTmpl> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"MonsterTmpl"};

    /// Where the quest monster finder looks for the unit.
    struct SpawnPoint {
        std::int32_t posthouse{};
        std::int32_t x{};
        std::int32_t z{};
        bool operator==(const SpawnPoint&) const = default;
    };

    std::int32_t id{};
    std::string name;
    std::string dialogue;  // the NPC's greeting
    std::int32_t type{};   // 1 monster, 2 interactive element, 3 NPC
    std::int32_t type2{};  // 1 none, 12 summon, 13 pet, 14 skill body, 1000 and above ore and the like
    std::int32_t type3{};
    std::int32_t modelId{};
    std::int32_t icon{};  // the target panel's head picture
    std::int32_t isNameShow{};
    std::int32_t nameColour{};  // 0xRRGGBB
    std::int32_t lootId{};
    std::vector<std::int32_t> functionList;  // NpcFunction keys, in display order
    std::int32_t diedAudio{};
    std::int32_t attackAudio{};
    std::vector<std::int32_t> npcAudio;  // one is picked when the NPC speaks; 0 is silent
    float BoxSizeX{};
    float BodyHeight{};
    std::vector<std::int32_t> monsterPointId;  // triples of posthouse, x and z
    std::string clickOpenView;

    /// Interactive elements and NPCs are never enemies.
    bool CanBeEnemy() const;
    /// Whether the automatic choice of an enemy may take it: ore and the like it leaves.
    bool IsAutomaticTarget() const;
    /// Skill bodies have no shadow, collider or small-map mark.
    bool IsSkillBody() const;
    /// The body radius and height in world units, by default 0.3 and 1.
    float Radius() const;
    float Height() const;
    /// Six hexadecimal digits for the colour mark of the head text.
    std::string NameColourDigits() const;
    /// The sounds named by their numbers, when there are any.
    std::optional<std::string> DiedSound() const;
    std::optional<std::string> AttackSound() const;
    /// The sound that a random number picks among `npcAudio`, unless it picks silence.
    std::optional<std::string> NpcSound(std::uint32_t random) const;
    /// Logs a list whose length is not a multiple of 3, and then gives none.
    std::vector<SpawnPoint> SpawnPoints() const;
    std::optional<ViewTarget> ClickView() const { return ViewTarget::Parse(clickOpenView); }
};
BOOST_DESCRIBE_STRUCT(MonsterTmpl, (),
                      (id, name, dialogue, type, type2, type3, modelId, icon, isNameShow, nameColour, lootId,
                       functionList, diedAudio, attackAudio, npcAudio, BoxSizeX, BodyHeight, monsterPointId,
                       clickOpenView))

using MonsterTmplFileData = FileData<MonsterTmpl>;
extern template class ConfigTable<MonsterTmpl>;

}  // namespace game::data::config
