/*
 * Manages the life of the single model, empties its sections and turns role values into text for
 * placeholders. GetValue tries the named keys first and then reads the key as an index into the
 * role's attributes, using the role and money records that the server's blocks fill. The level
 * experience cache at the end stands apart from the model and outlives its replacement.
 */
#include "gameCore/state/DataCache.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "gameConfigs/RoleLevelUp.h"
#include "gameConfigs/WorldLevel.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/GAMECFG.h"
#include "gameProtocal/role/InitState.h"

namespace game {

using game::data::config::RoleLevelUp;
using game::data::config::WorldLevel;

DataCache& DataCache::Instance() {
    if (!sInstance) sInstance.reset(new DataCache());
    return *sInstance;
}

void DataCache::ClearInstance() {
    // The new model, with the next data version, is built before the old one is destroyed;
    // references into the old one dangle afterwards.
    sInstance.reset(new DataCache());
}

// The object itself stays, unlike in ClearInstance, so references to it and its data version
// remain good.
void DataCache::ClearData() {
    ClearBrotherList();
    ClearBlackList();
    ClearFoeList();
    ClearFriendList();
    ClearMentorList();
    ClearBuffList();
    ClearCoinData();
    ClearRoleData();
    ClearItemsData();
    ClearPetData();
    ClearTitleData();
    ClearQuestData();
    ClearSkillData();
    // Last: the team window hears of it, and then finds the other sections empty already.
    ClearTeamData();
}

std::optional<std::string> DataCache::GetValue(std::string_view key) const {
    if (!_playerRoleAttData) return std::nullopt;
    const auto& role = *_playerRoleAttData;
    const auto text = [](std::int64_t value) { return std::optional<std::string>(std::to_string(value)); };
    if (key == "prof") {
        const auto name = Constants::TryGetProfName(role.eClassType);
        return name ? std::optional<std::string>(*name) : std::nullopt;
    }
    if (key == "pkv") return text(role.iPKValue);
    // Money is a separate record, so these two keys can give nothing while the role's own keys
    // already work.
    if (key == "credit") return _playerMoney ? text(_playerMoney->n32Exploit) : std::nullopt;
    if (key == "bindyuanbao") return _playerMoney ? text(_playerMoney->nBagDiamond) : std::nullopt;
    if (key == "lv") return text(role.nLevel);
    if (key == "w_lv") return text(role.nWorldLevel);
    if (key == "curExp") return text(role.nCurLevelExp);
    if (key == "expRatio") {
        // The world level lifts the experience of the roles that lag behind it.
        if (static_cast<std::int64_t>(role.nWorldLevel) - role.nLevel < 1) return "100";
        // With world level 50, a role of level 50 got "100" above, while one of level 49 takes
        // upExp from row 49.
        const WorldLevel* row = WorldLevel::Find(role.nLevel);
        return row ? text(row->upExp) : std::nullopt;
    }
    if (key == "maxExp") {
        const RoleLevelUp* row = RoleLevelUp::Find(role.nLevel);
        return row ? std::optional<std::string>(row->exp) : std::nullopt;
    }
    if (key == "roleWeight") return text(mCurrentRoleWeight);
    if (key == "bagWeight") return text(mCurrentBagWeight);
    if (key == "brotherhood") return text(role.nBrotherhood);
    if (key == "nBrotherFriendship") return text(role.nBrotherFriendship);
    if (key == "brotherDesc") {
        std::string desc = GetOtherBrotherDesc(role.byBrotherPos, role.Avatar.bySex);
        return desc.empty() ? std::nullopt : std::optional<std::string>(std::move(desc));
    }

    std::int32_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    // The whole key must be a number: "12" passes, "12a" and an empty key do not. "-1" parses and
    // falls to the range check below.
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    if (index < 0 || static_cast<std::size_t>(index) >= role.nAtt.size()) return std::nullopt;
    const std::int32_t value = role.nAtt[static_cast<std::size_t>(index)];
    const auto& percent = GAMECFG::Instance().showPercentAtt;
    const bool isPercent = std::find(percent.begin(), percent.end(), index) != percent.end();
    // Attributes listed as percentages are divided by 100 with the fraction cut off: 1250 shows as
    // 12.
    return text(isPercent ? value / 100 : value);
}

std::int64_t UpLevelExp::GetUpLevelExp(std::int32_t lev) {
    // Shared by the whole program and never emptied, so a level's first result, even 0, is final.
    static std::unordered_map<std::int32_t, std::int64_t> cache;
    if (const auto found = cache.find(lev); found != cache.end()) return found->second;
    const std::int64_t exp = RoleLevelUp::ExpToNext(lev);
    cache.emplace(lev, exp);
    return exp;
}

}  // namespace game
