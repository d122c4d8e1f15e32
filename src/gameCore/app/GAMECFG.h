#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

namespace game {

/// The game's tuning values, read directly where they are needed. Each has a default; the archive's "GAMECFG.json"
/// overwrites any of them, and the console's "setcfg" one by name. Some are read once, where noted.
struct GAMECFG {
    /// Made with the defaults on first use, and never replaced.
    static GAMECFG& Instance();

    /// From a JSON object named by field: a member replaces its field (a list the whole list), others are ignored.
    /// Null or empty text changes nothing. Text that is no JSON object, a value of the wrong type and a value out of
    /// its field's range raise a data Error that names it, and then nothing changes.
    void LoadConfig(std::string_view text);
    /// Sets a field by its exact name from text. None on success, else the console's text that says what failed.
    std::optional<std::string> Set(std::string_view var, std::string_view val);

    bool operator==(const GAMECFG&) const = default;

    /// Seconds between skills; nothing acts on it.
    float skill_gcd = 1;
    /// Percent of a sale in a stall or the trading house.
    std::int32_t trade_tax = 5;
    std::int32_t stallGridNum = 10;
    /// Slots of the item containers 0 to 6; the bag and the warehouse take theirs from the server.
    std::vector<std::int32_t> defaultItemContainerSize{8, 50, 16, 100, 100, 24, 8};
    /// The role's attribute types whose values are hundredths of a percent.
    std::vector<std::int32_t> showPercentAtt{19, 20, 21, 22, 27, 39, 40, 41, 43, 44, 46, 47, 48, 49, 50,  51, 52,
                                             53, 54, 55, 56, 57, 58, 59, 62, 63, 64, 65, 66, 67, 68, 69,  70, 78,
                                             79, 80, 82, 83, 85, 86, 87, 89, 90, 91, 92, 93, 94, 99, 101, 103};
    /// The same for the attributes of another player.
    std::vector<std::int32_t> showOtherPercentAtt{12, 13, 14, 15, 19, 34, 35, 36, 37, 40, 41, 42, 43, 44,
                                                  45, 46, 47, 48, 49, 50, 51, 52, 54, 55, 56, 57, 58, 59,
                                                  64, 66, 67, 68, 70, 71, 72, 73, 74, 75, 76, 78, 79};
    /// Seconds between two flushes of the player's movement and casts.
    float syncGap = 0.05f;
    std::int32_t teamMemberMaxNum = 10;
    std::int32_t worldChatCost = 2000;
    /// Read once; a negative number means 128.
    std::int32_t gameEffectMaxNum = 128;
    /// World units.
    float autoLockTargetArea = 8;
    std::int32_t durabilityLuckyCostMoney = 10000;
    std::int32_t durabilityLevelCostMoney = 5000;
    /// The share of durability below which the player is warned.
    float durabilityRemind = 0.15f;
    /// Nothing acts on it.
    float pickupRange = 0.25f;
    /// Ticks of 100 ns.
    std::int32_t pickupGapTicks = 10000000;
    std::int32_t redNamePKValue = 2;
    std::int32_t enablePlayerCollider = 0;
    /// Read once per player.
    float playerMovePredictedTolerance = 0.0001f;
    bool ignorePlayerPetCollider = true;
    bool ignoreOtherPetCollider = false;
    /// The level of the map's block display (1 blocked cells, 2 see-through too, 3 all); 0 or less draws none. Read
    /// when a map arrives and when the console sets it.
    std::int32_t debugShowMapGrid = 2;
    /// Cells of the path finder's work area, read once.
    std::int32_t findPathMaxWidth = 1000;
    std::int32_t findPathMaxHeight = 1600;
    /// Expansions of one search, read once.
    std::int32_t findPathMaxTimes = 50000;
    std::int32_t enableAutoFightPath = 0;
    std::int32_t enableAutoFightPick = 0;
    std::int32_t autoFightPickBagReserve = 10;
    bool autoFightExcludeOthersBelongingMonster = true;
    std::int32_t autoFightPickItemRange = 10;
    bool autoFightCanPickOtherBelongItem = false;
    /// Milliseconds, read when the game channel is made, like the next.
    std::int32_t heartbeatTimeout = 60000;
    std::int32_t pingTimeGap = 3000;
    bool enableQuest = true;
    bool enableGuide = false;
    bool enableDownloadABInBackground = true;
    std::int32_t tradeingManagerCostRatio = 500;
    std::int32_t tradeingManagerCostMax = 100000;
    std::int32_t tradeingItemLastTimeHour = 12;
    /// Skill ids for the automatic fight when the player has chosen none; read once per role.
    std::string autoFightSkills;
    /// The highest effect bit that gives a buff its own look.
    std::int32_t maxBuffEffectId = 4;
    float npcExchangeDistance = 0.5f;
    bool useFadeLoadingChangeScene = true;
    /// The depth offsets of the avatar's replacement parts, 8 × 8 by direction, row by row; read once.
    std::vector<float> avatarReplacementZorder = DefaultReplacementZorder();

private:
    static std::vector<float> DefaultReplacementZorder();
};

BOOST_DESCRIBE_STRUCT(GAMECFG, (),
                      (skill_gcd, trade_tax, stallGridNum, defaultItemContainerSize, showPercentAtt,
                       showOtherPercentAtt, syncGap, teamMemberMaxNum, worldChatCost, gameEffectMaxNum,
                       autoLockTargetArea, durabilityLuckyCostMoney, durabilityLevelCostMoney, durabilityRemind,
                       pickupRange, pickupGapTicks, redNamePKValue, enablePlayerCollider, playerMovePredictedTolerance,
                       ignorePlayerPetCollider, ignoreOtherPetCollider, debugShowMapGrid, findPathMaxWidth,
                       findPathMaxHeight, findPathMaxTimes, enableAutoFightPath, enableAutoFightPick,
                       autoFightPickBagReserve, autoFightExcludeOthersBelongingMonster, autoFightPickItemRange,
                       autoFightCanPickOtherBelongItem, heartbeatTimeout, pingTimeGap, enableQuest, enableGuide,
                       enableDownloadABInBackground, tradeingManagerCostRatio, tradeingManagerCostMax,
                       tradeingItemLastTimeHour, autoFightSkills, maxBuffEffectId, npcExchangeDistance,
                       useFadeLoadingChangeScene, avatarReplacementZorder))

}  // namespace game
