/*
 * Works out from the raw columns of a monster's row what the game asks of it: whether it can be
 * fought, its size, name colour, sounds and spawn points. The methods read the row and change
 * nothing, so they can be called in any order. Sizes and sound numbers of zero or below count as
 * unset.
 */
#include "gameConfigs/MonsterTmpl.h"

#include "gameConfigs/ConfigTableImpl.h"
#include "sulo.CoreModule/Logger.h"

namespace game::data::config {
namespace {

constexpr std::int32_t kInteractiveElement = 2;
constexpr std::int32_t kNpc = 3;
constexpr std::int32_t kSkillBody = 14;
constexpr std::int32_t kFirstOre = 1000;
constexpr float kDefaultRadius = 0.3f;
constexpr float kDefaultHeight = 1.0f;
constexpr std::size_t kPointSize = 3;

std::optional<std::string> SoundNamed(std::int32_t number) {
    if (number <= 0) return std::nullopt;
    return std::to_string(number);
}

}  // namespace

// Generates the table's members for this row type here, from the definitions in ConfigTableImpl.h.
template class ConfigTable<MonsterTmpl>;

bool MonsterTmpl::CanBeEnemy() const {
    return type != kInteractiveElement && type != kNpc;
}

// Rows with a type2 of 1000 or more are left out here, though CanBeEnemy may still hold for them.
bool MonsterTmpl::IsAutomaticTarget() const {
    return CanBeEnemy() && type2 < kFirstOre;
}

bool MonsterTmpl::IsSkillBody() const {
    return type2 == kSkillBody;
}

// A size below zero would give a body that no collider can take, so it counts as unset too.
float MonsterTmpl::Radius() const {
    return BoxSizeX > 0.0f ? BoxSizeX : kDefaultRadius;
}

float MonsterTmpl::Height() const {
    return BodyHeight > 0.0f ? BodyHeight : kDefaultHeight;
}

std::string MonsterTmpl::NameColourDigits() const {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    constexpr int kDigitCount = 6;
    const auto rgb = static_cast<std::uint32_t>(nameColour);
    std::string digits(kDigitCount, '0');
    for (int index = 0; index < kDigitCount; ++index) {
        // Takes four bits at a time from the highest of 24 down, so 255 gives "0000FF". Bits above
        // the 24 are dropped.
        digits[static_cast<std::size_t>(index)] = kDigits[(rgb >> (4 * (kDigitCount - 1 - index))) & 0xF];
    }
    return digits;
}

std::optional<std::string> MonsterTmpl::DiedSound() const {
    return SoundNamed(diedAudio);
}

std::optional<std::string> MonsterTmpl::AttackSound() const {
    return SoundNamed(attackAudio);
}

std::optional<std::string> MonsterTmpl::NpcSound(std::uint32_t random) const {
    // Has to come before the remainder below, which would divide by zero on an empty list.
    if (npcAudio.empty()) return std::nullopt;
    return SoundNamed(npcAudio[random % npcAudio.size()]);
}

std::vector<MonsterTmpl::SpawnPoint> MonsterTmpl::SpawnPoints() const {
    // The list is flat, three numbers to a point: 6 give two points, while 7 are logged and give
    // none.
    if (monsterPointId.size() % kPointSize != 0) {
        sulo::Logger::Error("monsterPoints[{0}] error! len = {1}", id, monsterPointId.size());
        return {};
    }
    std::vector<SpawnPoint> points;
    points.reserve(monsterPointId.size() / kPointSize);
    for (std::size_t index = 0; index < monsterPointId.size(); index += kPointSize) {
        points.push_back({monsterPointId[index], monsterPointId[index + 1], monsterPointId[index + 2]});
    }
    return points;
}

}  // namespace game::data::config
