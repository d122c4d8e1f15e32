// The world's answers to lookups and commands: the names of roles and guilds, and a game master's commands.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "gameProtocal/combat/Casts.h"
#include "gameProtocal/role/Attributes.h"
#include "gameProtocal/world/RemoteChanges.h"
#include "sandbox/Messages.h"
#include "sandbox/RoleState.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace sandbox {
namespace {

using namespace nolt;

struct Guild {
    std::int32_t id;
    std::string_view name;
};
constexpr std::array<Guild, 2> kGuilds{{{1, "Ember Guard"}, {2, "Night Owls"}}};

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// The whole text as a number, or nothing.
template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

NET_SIS_role_get_some_name World::Names(const NET_SIC_role_set_some_name& request) {
    NET_SIS_role_get_some_name names{};
    for (const std::int32_t id : request.dwAllID) {
        std::optional<std::string> name;
        if (const auto player = mPlayers.find(id); player != mPlayers.end()) {
            name = player->second.role.name;
        } else if (const auto resident = mResidents.find(id); resident != mResidents.end()) {
            if (resident->second.isRole) name = resident->second.name;
        } else if (id > 0 && id < mOptions.firstResidentId) {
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

NET_SIS_get_guild_name World::GuildNames(const NET_SIC_get_guild_name& request) const {
    NET_SIS_get_guild_name names{};
    for (const std::int32_t id : request.dwGuildID) {
        const auto guild = std::ranges::find(kGuilds, id, &Guild::id);
        if (guild == kGuilds.end()) continue;
        tagGuildIDName entry{};
        entry.dwID = id;
        sulo::CodingHelper::EncodeUnicode(guild->name, entry.szName);
        names.szGuildName.push_back(entry);
    }
    return names;
}

std::optional<std::int32_t> World::FindByName(std::string_view name) const {
    const auto same = [name](std::string_view other) { return SameName(name, other); };
    for (const auto& [id, player] : mPlayers) {
        if (same(player.role.name)) return id;
    }
    for (const auto& [id, resident] : mResidents) {
        if (same(resident.name)) return id;
    }
    if (const auto id = Parse<std::int32_t>(name); id && (mPlayers.contains(*id) || mResidents.contains(*id))) {
        return id;
    }
    return std::nullopt;
}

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
        const WorldMap* map = mapId ? FindMap(*mapId) : nullptr;
        if (!map) return "there is no map " + words[1];
        Point at = map->Born().at;
        if (words.size() == 4) {
            const auto x = Parse<float>(words[2]);
            const auto y = Parse<float>(words[3]);
            if (!x || !y) return "a point is two numbers";
            at = {*x, *y};
            if (!map->IsWalkable(at)) return Describe(map->Name(), at) + " is no place to stand";
        }
        Place(player, *map, at, player.facing, nullptr);
        return "went to " + Describe(map->Name(), at);
    }
    if (verb == "move" && words.size() == 4) {
        const auto id = FindByName(words[1]);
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
        resident->second.radius = 0;
        MoveResident(resident->second, to, now);
        return resident->second.name + " walks to " + Describe(map->Name(), to);
    }
    if (verb == "drop" && words.size() <= 2) {
        const auto id = words.size() == 2 ? FindByName(words[1]) : std::optional(roleId);
        const auto target = id ? mPlayers.find(*id) : mPlayers.end();
        if (target == mPlayers.end()) return "no player is called " + words[1];
        const std::string name = target->second.role.name;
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
    return "unknown command: " + std::string(command);
}

std::int32_t World::Hurt(std::int32_t unitId, std::int32_t amount, std::int32_t fromId) {
    std::int32_t mapId = 0;
    std::int32_t maxHp = 0;
    std::int32_t* hurt = nullptr;
    Player* player = nullptr;
    if (const auto found = mPlayers.find(unitId); found != mPlayers.end()) {
        player = &found->second;
        mapId = player->mapId;
        maxHp = VitalsOf(player->role.classType, player->role.level).maxHp;
        hurt = &player->hurt;
    } else if (const auto resident = mResidents.find(unitId); resident != mResidents.end()) {
        mapId = resident->second.mapId;
        maxHp = resident->second.maxHp;
        hurt = &resident->second.hurt;
    } else {
        return 0;
    }
    // No blow kills: a unit that dies is more than a test of the bars needs.
    const std::int32_t before = maxHp - *hurt;
    const std::int32_t taken = std::clamp(amount, 0, std::max(before - 1, 0));
    *hurt += taken;
    const std::int32_t left = maxHp - *hurt;

    NET_SIS_role_hp_change blow{};
    blow.dw_role_id = unitId;
    blow.eCause = NET_SIS_role_hp_change::ERHPCC_Other;
    blow.nHPChange = -taken;
    blow.dwSrcRoleID = fromId;
    Replies toOthers;
    Messages::Reply(toOthers, blow);
    Messages::Reply(toOthers, NET_SIS_single_remote_att_change{unitId, RemoteAttribute::kHp, left});
    ToViewers(mapId, toOthers, unitId);
    if (player) {
        // The role's own client numbers its attributes otherwise.
        Replies toItself;
        Messages::Reply(toItself, blow);
        Messages::Reply(toItself, NET_SIS_single_role_att_change{unitId, OwnAttribute::kHp, left});
        player->link->Send(std::move(toItself));
    }
    return left;
}

}  // namespace sandbox
