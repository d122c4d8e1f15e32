// The world's answers to lookups and commands: the names of roles and guilds, and a game master's commands.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "gameConfigs/BuffTmpl.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "sandbox/CommandWords.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleState.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace sandbox {
namespace {

using namespace nolt;
using game::data::config::BuffTmpl;
using game::data::config::MonsterTmpl;

// The creatures that a game master calls up: how many at most, how far in front of the role, and how fast.
constexpr std::int32_t kMostSpawned = 20;
constexpr float kSpawnDistance = 1.2F;
constexpr float kSpawnedSpeed = 1.4F;
constexpr float kSpawnSpread = 0.7F;

struct Guild {
    std::int32_t id;
    std::string_view name;
};
constexpr std::array<Guild, 2> kGuilds{{{1, "Ember Guard"}, {2, "Night Owls"}}};

// Only the ASCII letters A to Z are folded, so "EMBER" matches "ember", while the bytes of any
// other letter must be equal as they stand. Texts of different length do not match.
bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

// Looks for each id among the online players, then the residents, then the store. An id without a
// name is left out, so the reply can be shorter than the request and its entries must be matched
// by dwID, not by position. The order of the request is kept, and an id asked for twice is
// answered twice.
NET_SIS_role_get_some_name World::Names(const NET_SIC_role_set_some_name& request) {
    NET_SIS_role_get_some_name names{};
    for (const std::int32_t id : request.dwAllID) {
        std::optional<std::string> name;
        if (const auto player = mPlayers.find(id); player != mPlayers.end()) {
            name = player->second.role.name;
        } else if (const auto resident = mResidents.find(id); resident != mResidents.end()) {
            // A resident that is no role ends the search without a name, because this branch is
            // taken and the store is not asked.
            if (resident->second.isRole) name = resident->second.name;
        } else if (id > 0 && id < mOptions.firstResidentId) {
            // The store is asked only for positive ids below firstResidentId. If that were 1000,
            // id 999 would be looked up and 1000 would not.
            if (const auto role = mStore.FindRole(id)) name = role->name;
        }
        if (!name) continue;
        tagRoleIDName entry{};
        entry.dwID = id;
        sulo::CodingHelper::EncodeUTF8(*name, entry.szName);
        names.IdName.push_back(entry);
    }
    return names;
}

// Unknown ids are skipped as in Names: with the two guilds above, a request for 2, 7 and 1 yields
// entries for 2 and 1, in that order.
NET_SIS_get_guild_name World::GuildNames(const NET_SIC_get_guild_name& request) const {
    NET_SIS_get_guild_name names{};
    for (const std::int32_t id : request.dwGuildID) {
        const auto guild = std::ranges::find(kGuilds, id, &Guild::id);
        if (guild == kGuilds.end()) continue;
        tagGuildIDName entry{};
        entry.dwID = id;
        // Guild names go through a different encoder from the role names in Names, so the two
        // calls must not be swapped.
        sulo::CodingHelper::EncodeUnicode(guild->name, entry.szName);
        names.szGuildName.push_back(entry);
    }
    return names;
}

// Tries the names of players, then those of residents, and last the text as an id. A unit named
// "12" therefore wins over the unit whose id is 12. Where several share a name, as creatures from
// one spawn do, the first that the map yields is taken, and the others can be reached by id.
std::optional<std::int32_t> World::FindByName(std::string_view name) const {
    const auto same = [name](std::string_view other) { return SameName(name, other); };
    for (const auto& [id, player] : mPlayers) {
        if (same(player.role.name)) return id;
    }
    for (const auto& [id, resident] : mResidents) {
        if (same(resident.name)) return id;
    }
    // A number counts only if that id is in the world now; an offline role is not found.
    if (const auto id = Parse<std::int32_t>(name); id && (mPlayers.contains(*id) || mResidents.contains(*id))) {
        return id;
    }
    return std::nullopt;
}

// The place is worked out from the unit's motion at the present moment, so a walking unit is
// reported where it is on its way, not at its goal.
std::optional<std::pair<std::int32_t, Point>> World::WhereIs(std::int32_t unitId) const {
    const Clock::time_point now = mOptions.now();
    if (const auto player = mPlayers.find(unitId); player != mPlayers.end()) {
        return std::pair{player->second.mapId, player->second.motion.At(now)};
    }
    if (const auto resident = mResidents.find(unitId); resident != mResidents.end()) {
        return std::pair{resident->second.mapId, resident->second.motion.At(now)};
    }
    return std::nullopt;
}

// Runs one command for an online role and returns the text to show. Each verb is tested together
// with its number of words, so a known verb with the wrong number falls through to the helpers
// below and, if none takes it, to the "unknown command" answer. Verbs must match in case, unlike
// the names that FindByName compares.
std::string World::Command(std::int32_t roleId, std::string_view command) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return "that role is not in the world";
    Player& player = found->second;
    const auto words = Words(command);
    if (words.empty()) return "an empty command";
    const std::string& verb = words[0];

    if (verb == "where" && words.size() == 1) {
        return Describe(FindMap(player.mapId)->Name(), player.motion.At(mOptions.now()));
    }
    if (verb == "goto" && (words.size() == 2 || words.size() == 4)) {
        const auto mapId = Parse<std::int32_t>(words[1]);
        // A word that is no number and a number without a map both leave a null pointer here, so
        // they share one answer.
        const WorldMap* map = mapId ? FindMap(*mapId) : nullptr;
        if (!map) return "there is no map " + words[1];
        Point at = map->Born().at;
        if (words.size() == 4) {
            const auto x = Parse<float>(words[2]);
            const auto y = Parse<float>(words[3]);
            if (!x || !y) return "a point is two numbers";
            at = {*x, *y};
            // A chosen point must be walkable as given, whereas "move" below shortens the way with
            // Clip instead of refusing.
            if (!map->IsWalkable(at)) return Describe(map->Name(), at) + " is no place to stand";
        }
        Place(player, *map, at, player.facing, nullptr);
        return "went to " + Describe(map->Name(), at);
    }
    if (verb == "move" && words.size() == 4) {
        const auto id = FindByName(words[1]);
        // FindByName may return a player's id, which is not among the residents, so naming a
        // player ends in the refusal below.
        const auto resident = id ? mResidents.find(*id) : mResidents.end();
        if (resident == mResidents.end()) return "no creature or simulated player is called " + words[1];
        const auto x = Parse<float>(words[2]);
        const auto y = Parse<float>(words[3]);
        if (!x || !y) return "a point is two numbers";
        const Clock::time_point now = mOptions.now();
        const WorldMap* map = FindMap(resident->second.mapId);
        const Point to = map->Clip(resident->second.motion.At(now), {*x, *y});
        // It stays at its new place from now on.
        resident->second.home = to;
        // FightOf sends a hurt creature home once it is farther than radius + 1 from there, and
        // ReturnCreature spreads its return over the radius. Zero ties it closely to the new spot.
        resident->second.radius = 0;
        MoveResident(resident->second, to, now);
        return resident->second.name + " walks to " + Describe(map->Name(), to);
    }
    if (verb == "drop" && words.size() <= 2) {
        // Without a name the role drops itself. It was found above, so the lookup succeeds and
        // words[1] is not read when there is no such word.
        const auto id = words.size() == 2 ? FindByName(words[1]) : std::optional(roleId);
        const auto target = id ? mPlayers.find(*id) : mPlayers.end();
        if (target == mPlayers.end()) return "no player is called " + words[1];
        const std::string name = target->second.role.name;
        // The name and the link are copied out first, so that nothing after the drop depends on
        // the player's entry still being there.
        const auto link = target->second.link;
        link->Drop("a game master dropped it");
        return "dropped " + name;
    }
    if (verb == "hurt" && words.size() == 3) {
        const auto id = FindByName(words[1]);
        if (!id) return "no unit is called " + words[1];
        const auto amount = Parse<std::int32_t>(words[2]);
        if (!amount || *amount <= 0) return "the blow is a whole number above 0";
        const std::int32_t left = Hurt(*id, *amount, roleId);
        return sulo::Format("{0} has {1} health left", words[1], left);
    }
    // An empty result means that the helper does not know the command, and the next one is asked.
    // The first to return text wins, so a verb claimed by two helpers would go to the earlier one.
    if (auto result = FightCommand(player, words)) return *result;
    if (auto result = ItemCommand(player, words)) return *result;
    if (auto result = ProgressCommand(player, words)) return *result;
    if (auto result = TeamCommand(player, words)) return *result;
    if (auto result = TalkCommand(player, words)) return *result;
    if (auto result = QuestCommand(player, words)) return *result;
    if (auto result = TravelCommand(player, words)) return *result;
    if (auto result = SocialCommand(player, words)) return *result;
    if (auto result = TradingCommand(player, words)) return *result;
    if (auto result = StallCommand(player, words)) return *result;
    if (auto result = MallCommand(player, words)) return *result;
    return "unknown command: " + std::string(command);
}

// Returns the health left after the blow, or 0 if the id belongs to no fighter.
std::int32_t World::Hurt(std::int32_t unitId, std::int32_t amount, std::int32_t fromId) {
    const Fighter unit = FindFighter(unitId);
    if (!unit) return 0;
    // No blow kills: a unit that dies is more than a test of the bars needs.
    const std::int32_t before = MaxHpOf(unit) - unit.Hurt();
    // With 100 at most and 70 lost, before is 30, so a blow of 50 is cut to 29 and 1 is left. The
    // inner max keeps the upper bound at 0 or more when before is 0, as std::clamp needs a lower
    // bound that is not above the upper one.
    const std::int32_t taken = std::clamp(amount, 0, std::max(before - 1, 0));
    ChangeHp(unit, -taken, NET_SIS_role_hp_change::ERHPCC_Other, fromId, 0, false, false);
    return before - taken;
}

// Returns text for a command it handles, refusals included, and nullopt for the rest. It reads
// words[0] at once, so the list must not be empty; Command sees to that.
std::optional<std::string> World::FightCommand(Player& player, const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    const Clock::time_point now = mOptions.now();
    // A missing word counts as 1, but a word that is no number gives nullopt, so the callers can
    // refuse a mistyped count rather than take it for 1.
    const auto count = [&](std::size_t at) {
        return words.size() > at ? Parse<std::int32_t>(words[at]) : std::optional(1);
    };
    if (verb == "spawn" && (words.size() == 2 || words.size() == 3)) {
        const auto tmplId = Parse<std::int32_t>(words[1]);
        const MonsterTmpl* tmpl = tmplId ? MonsterTmpl::Find(*tmplId) : nullptr;
        const auto many = count(2);
        if (!tmpl) return "there is no creature " + words[1];
        if (!many || *many < 1 || *many > kMostSpawned) return sulo::Format("spawn 1 to {0} at a time", kMostSpawned);
        const WorldMap* map = FindMap(player.mapId);
        const Point at = player.motion.At(now);
        for (std::int32_t i = 0; i < *many; ++i) {
            Resident creature;
            // Summon draws pet ids from the same counter, so spawned creatures and pets do not
            // share an id.
            creature.id = mNextResidentId++;
            creature.mapId = player.mapId;
            creature.tmpl = tmpl->id;
            creature.name = tmpl->name;
            creature.stats = Combat::StatsOf(tmpl->id);
            creature.maxHp = creature.stats.maxHp;
            creature.level = static_cast<std::uint8_t>(creature.stats.level);
            creature.speed = kSpawnedSpeed;
            // FightOf brings back only creatures that are not summoned, so a spawned one stays
            // gone after its death.
            creature.isSummoned = true;
            // Beside the role, in front of it where there is room.
            const Point near =
                map->Clip(at, {at.x + player.facing.x * kSpawnDistance, at.y + player.facing.y * kSpawnDistance});
            // Apart from one another, so that a pack does not stand in one spot.
            const Point spot = OpenPointNear(*map, near, kSpawnSpread);
            // The spot is also the home from which FightOf measures how far a foe may be.
            creature.home = spot;
            creature.motion = {spot, spot, now, 0};
            creature.facing = DirectionTo(spot, at, creature.facing);
            creature.nextMove = now;
            // The id is kept apart because the creature is moved away on the next line; the
            // message to the viewers is then built from the stored resident.
            const std::int32_t id = creature.id;
            AddResident(std::move(creature));
            ToViewers(player.mapId, {EnteringView(mResidents.at(id), now)});
        }
        return sulo::Format("{0} x{1} next to {2}", tmpl->name, *many, player.role.name);
    }
    if (verb == "level" && words.size() == 2) {
        const auto level = Parse<std::int32_t>(words[1]);
        if (!level || *level < 1 || *level > Combat::kHighestLevel)
            return sulo::Format("a level is 1 to {0}", Combat::kHighestLevel);
        SetLevel(player, *level, 0);
        return sulo::Format("{0} is level {1}", player.role.name, *level);
    }
    if (verb == "exp" && words.size() == 2) {
        const auto gain = Parse<std::int32_t>(words[1]);
        if (!gain || *gain < 0) return "experience is a whole number from 0 up";
        GainExp(player, *gain, false);
        // Level and experience are read after the gain, so the answer shows what GainExp made of
        // them.
        return sulo::Format("{0} is level {1} with {2} experience", player.role.name, player.role.level,
                            player.role.exp);
    }
    if (verb == "give" && (words.size() == 2 || words.size() == 3)) {
        const auto tmpl = Parse<std::int32_t>(words[1]);
        const auto many = count(2);
        // The count is narrowed to 16 bits for the bag. Without the upper limit of 32767, 40000
        // would turn into -25536.
        if (!tmpl || !many || *many < 1 || *many > std::numeric_limits<std::int16_t>::max()) return "give TMPL [COUNT]";
        Replies told;
        if (!player.bag->Add(*tmpl, static_cast<std::int16_t>(*many), 0, 0, told))
            return "that does not go into the bag";
        // Add fills this list with what the client has to hear. On a refusal it is thrown away
        // with the early return.
        player.link->Send(std::move(told));
        return sulo::Format("{0} has {1} of {2}", player.role.name, player.bag->CountOf(*tmpl), words[1]);
    }
    if ((verb == "hp" && words.size() == 3) || (verb == "kill" && (words.size() == 2 || words.size() == 3))) {
        const auto id = FindByName(words[1]);
        const Fighter unit = id ? FindFighter(*id) : Fighter{};
        if (!unit) return "no role or creature is called " + words[1];
        // This stands before both verbs, so "hp" cannot bring back the dead.
        if (unit.IsDead()) return words[1] + " is dead already";
        const std::int32_t hp = MaxHpOf(unit) - unit.Hurt();
        if (verb == "kill") {
            const auto killer = words.size() == 3 ? FindByName(words[2]) : std::optional(player.role.id);
            if (!killer) return "no unit is called " + words[2];
            // Taking exactly the health that is left brings it to zero, which Hurt avoids. The
            // death is put down to the named killer, or to the game master if none is named.
            ChangeHp(unit, -hp, NET_SIS_role_hp_change::ERHPCC_SkillDamage, *killer, 0, false, false);
            return words[1] + " is dead";
        }
        const auto wanted = Parse<std::int32_t>(words[2]);
        if (!wanted || *wanted < 1 || *wanted > MaxHpOf(unit)) return sulo::Format("health is 1 to {0}", MaxHpOf(unit));
        // ChangeHp takes a difference, not a new value: at 50 health, a wish for 120 passes 70 and
        // a wish for 20 passes -30.
        ChangeHp(unit, *wanted - hp, NET_SIS_role_hp_change::ERHPCC_Other, player.role.id, 0, false, false);
        return sulo::Format("{0} has {1} health", words[1], *wanted);
    }
    if (verb == "buff" && words.size() == 2) {
        const auto buffId = Parse<std::int32_t>(words[1]);
        const Fighter self = FindFighter(player.role.id);
        if (!buffId || !BuffTmpl::Find(*buffId)) return "there is no buff " + words[1];
        if (self.IsDead()) return "the dead take no buffs";
        AddBuff(self, *buffId, player.role.id, now);
        return sulo::Format("{0} has the buff {1}", player.role.name, *buffId);
    }
    if (verb == "calm" && words.size() == 1) {
        for (auto& [id, resident] : mResidents) {
            // Pets are passed over because FightOf takes their foe from the master's lastFoe,
            // which is cleared below for this player. A monster may pick a new foe on its next
            // turn if someone is in sight.
            if (resident.mapId == player.mapId && resident.ownerId == 0) resident.enemyId = 0;
        }
        player.lastFoe = 0;
        return "the creatures forget their foes";
    }
    if (verb == "unnoticed" && words.size() == 2 && (words[1] == "on" || words[1] == "off")) {
        // FightOf reads this flag when a monster looks for a new foe. An enemyId already set is
        // left alone here; "calm" clears those.
        player.isUnnoticed = words[1] == "on";
        return player.isUnnoticed ? "the creatures leave you be" : "the creatures see you again";
    }
    // Tells Command to ask the next helper.
    return std::nullopt;
}

}  // namespace sandbox
