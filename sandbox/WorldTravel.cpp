// Getting about and keeping up: travel by posthouse, an NPC's repairs, and the shrinking safe circles of the
// team-battle maps.
#include <algorithm>
#include <cmath>

#include "gameConfigs/ItemTmpl.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameProtocal/role/Money.h"
#include "sandbox/Chat.h"
#include "sandbox/CommandWords.h"
#include "sandbox/CrossServer.h"
#include "sandbox/ItemRules.h"
#include "sandbox/Messages.h"
#include "sandbox/World.h"
#include "sulo.CoreModule/Format.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

using namespace nolt;
using game::data::config::ItemTmpl;
using game::data::config::SceneTmpl;

// The refusals of a posthouse, as the client's texts number them.
constexpr std::int32_t kNoSuchPosthouse = 1;
constexpr std::int32_t kPosthouseWhileDead = 2;
// Only the hop between the servers leads to a map of the other server.
constexpr std::int32_t kPosthouseInOtherRealm = 3;
// A posthouse's id holds its map's id in the thousands.
constexpr std::int32_t kPosthousesPerMap = 1000;

// The refusals of a repair, numbered on from those of the luck oil under the same family of texts.
constexpr std::int32_t kNothingToRepair = 3;
constexpr std::int32_t kRepairTooDear = 4;
// A repair of every worn piece names this position.
constexpr std::uint8_t kAllPositions = 255;
// What the weapon's luck and upgrades add to its repair, a point or a level each, as the client's tuning reckons.
constexpr std::int64_t kLuckRepairCost = 10'000;
constexpr std::int64_t kLevelRepairCost = 5'000;

// The maps whose scene type is the team battle draw a safe circle when their first role comes in.
constexpr std::int32_t kBattleSceneType = 2;
// What the role that opens the battle reads scroll by.
constexpr std::string_view kBattleBegins = "The ring closes: stay inside the circle!";

/// What mending the piece costs: 0 for one without wear, nothing for one that cannot be mended that way.
std::optional<std::int64_t> RepairCost(const StoredItem& piece, std::int32_t repairType) {
    const ItemTmpl* row = ItemTmpl::Find(piece.item.dw_data_id);
    const auto price = row ? row->RepairCost(repairType) : std::nullopt;
    if (!price || *price <= 0) return std::nullopt;
    const std::int64_t worn = std::max(piece.item.nUseTimes / row->WearPerDurability(), 0);
    if (worn < 1) return 0;
    std::int64_t cost = worn * *price;
    if (piece.item.n16Index == ItemRules::kRightHand && piece.equip) {
        const std::int64_t luck = std::abs(static_cast<std::int8_t>(piece.equip->byLuck));
        cost += luck * kLuckRepairCost + std::int64_t{piece.equip->nLevel} * kLevelRepairCost;
    }
    return cost;
}

}  // namespace

void World::TravelByPosthouse(std::int32_t roleId, const NET_SIC_posthouse& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    const auto refuse = [&](std::int32_t code) { player.link->Send(Messages::Alone(NET_SIS_posthouse{code})); };
    const WorldMap* map = request.dwPosID > 0 ? FindMap(request.dwPosID / kPosthousesPerMap) : nullptr;
    if (!map) return refuse(kNoSuchPosthouse);
    if ((player.state & Combat::kDead) != 0) return refuse(kPosthouseWhileDead);
    if (CrossServer::RealmOfMap(map->Id()) != CrossServer::RealmOfMap(player.mapId))
        return refuse(kPosthouseInOtherRealm);
    // A posthouse that its map does not place stands at the map's born entrance.
    const Entrance* placed = map->FindPosthouse(request.dwPosID);
    const Entrance& posthouse = placed ? *placed : map->Born();
    const Point at = posthouse.at;
    const Point facing = posthouse.facing;
    sulo::Logger::Debug("game server: role {0} travels by the posthouse {1}", roleId, request.dwPosID);
    Replies told;
    Messages::Reply(told, NET_SIS_posthouse{0});
    player.link->Send(std::move(told));
    Place(player, *map, at, facing, nullptr);
}

void World::Repair(std::int32_t roleId, const NET_SIC_equip_repair& request) {
    const auto found = mPlayers.find(roleId);
    if (found == mPlayers.end()) return;
    Player& player = found->second;
    const auto answer = [&](std::int32_t code, std::int32_t tmpl) {
        player.link->Send(Messages::Alone(NET_SIS_equip_repair{code, tmpl}));
    };
    const std::int32_t repairType = request.isPerfect ? 1 : 0;
    const bool isOnePiece = request.byEquipPos != kAllPositions;
    std::vector<std::pair<const StoredItem*, std::int64_t>> mended;
    std::int64_t total = 0;
    for (const auto& slot : player.bag->Container(ItemRules::kWorn)) {
        if (!slot || (isOnePiece && slot->item.n16Index != request.byEquipPos)) continue;
        if (const auto cost = RepairCost(*slot, repairType); cost && *cost > 0) {
            mended.emplace_back(&*slot, *cost);
            total += *cost;
        }
    }
    if (mended.empty()) return answer(kNothingToRepair, 0);
    if (player.silver < total) return answer(kRepairTooDear, 0);
    const std::int32_t firstTmpl = mended.front().first->item.dw_data_id;
    Replies told;
    for (const auto& [piece, cost] : mended) player.bag->SetWear(piece->item.n64_serial, 0, told);
    player.silver -= total;
    Messages::Reply(told, NET_SIS_bag_silver{player.silver, -total, 0});
    player.link->Send(std::move(told));
    SaveItems(player);
    sulo::Logger::Debug("game server: role {0} repairs {1} pieces for {2} silver", roleId, mended.size(), total);
    answer(0, firstTmpl);
}

void World::WearDown(Player& player, std::int16_t position) {
    if (!player.bag) return;
    const StoredItem* piece = nullptr;
    if (position >= 0) {
        piece = player.bag->Worn(position);
    } else {
        // Only what a repair can mend wears.
        std::vector<const StoredItem*> armour;
        for (const auto& slot : player.bag->Container(ItemRules::kWorn)) {
            if (slot && slot->item.n16Index != ItemRules::kRightHand && RepairCost(*slot, 0)) armour.push_back(&*slot);
        }
        if (!armour.empty()) piece = armour[mRandom() % armour.size()];
    }
    const ItemTmpl* row = piece ? ItemTmpl::Find(piece->item.dw_data_id) : nullptr;
    if (!row || !RepairCost(*piece, 0) || piece->item.nUseTimes >= row->use_times) return;
    const std::int32_t wear = piece->item.nUseTimes + 1;
    Replies told;
    player.bag->SetWear(piece->item.n64_serial, wear, told);
    if (wear % row->WearPerDurability() != 0) return;
    player.link->Send(std::move(told));
    SaveItems(player);
}

void World::SendSafeCircles(const Player& player) {
    const Clock::time_point now = mOptions.now();
    auto circles = mSafeCircles.Live(player.mapId, now);
    const SceneTmpl* scene = SceneTmpl::Find(player.mapId);
    const WorldMap* map = FindMap(player.mapId);
    if (circles.empty() && scene && scene->SceneType == kBattleSceneType && map) {
        const Area& bounds = map->Bounds();
        const float radius = std::max(bounds.w, bounds.h) * 0.5F;
        const float speed = radius / static_cast<float>(SafeCircles::kBattleShrinkTime.count());
        circles.push_back(mSafeCircles.Draw(player.mapId, bounds.Centre(), radius, speed, now));
        player.link->Send(Messages::Alone(Chat::Announcement(kBattleBegins)));
    }
    Replies told;
    for (const auto& circle : circles) Messages::Reply(told, circle.MessageAt(now));
    if (!told.empty()) player.link->Send(std::move(told));
}

std::optional<std::string> World::TravelCommand(Player& player, const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    if (verb == "wear" && words.size() == 3) {
        // Wears a worn piece down, for a repair to mend.
        const auto position = Parse<std::int16_t>(words[1]);
        const auto wear = Parse<std::int32_t>(words[2]);
        const StoredItem* piece = position ? player.bag->Worn(*position) : nullptr;
        if (!piece) return "nothing is worn at " + words[1];
        if (!wear || *wear < 0) return "wear is a whole number from 0 up";
        Replies told;
        player.bag->SetWear(piece->item.n64_serial, *wear, told);
        player.link->Send(std::move(told));
        SaveItems(player);
        return sulo::Format("the piece at {0} has {1} wear", *position, *wear);
    }
    if (verb != "circle") return std::nullopt;
    const Clock::time_point now = mOptions.now();
    const Point at = player.motion.At(now);
    // "circle RADIUS SPEED" round the role, or "circle X Y RADIUS SPEED".
    std::vector<float> numbers;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto number = Parse<float>(words[i]);
        if (!number) return "circle [X Y] RADIUS SPEED";
        numbers.push_back(*number);
    }
    if (numbers.size() != 2 && numbers.size() != 4) return "circle [X Y] RADIUS SPEED";
    const Point centre = numbers.size() == 4 ? Point{numbers[0], numbers[1]} : at;
    const float radius = numbers[numbers.size() - 2];
    const float speed = numbers.back();
    if (radius <= 0 || speed < 0) return "the radius is above 0, and the speed 0 or more";
    const auto& circle = mSafeCircles.Draw(player.mapId, centre, radius, speed, now);
    ToViewers(player.mapId, Messages::Alone(circle.MessageAt(now)));
    return sulo::Format("a safe circle of {0:F2} round ({1:F2}, {2:F2}), shrinking {3:F2} a second", radius, centre.x,
                        centre.y, speed);
}

}  // namespace sandbox
