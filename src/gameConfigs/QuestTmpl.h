#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "gameConfigs/ConfigTable.h"

namespace game::data::config {

/// A quest, under its id.
struct QuestTmpl : ConfigTable<QuestTmpl> {
    static constexpr std::array<std::string_view, 1> CONFIG_FILES{"QuestTmpl"};
    /// How many levels below `questLv` a quest shows as coming close.
    static constexpr std::int32_t kCloseLevels = 5;

    /// Monsters to kill.
    struct Goal {
        std::int32_t monsterId{};
        std::int32_t number{};
        bool operator==(const Goal&) const = default;
    };

    /// A reward shown to the player.
    struct Reward {
        std::int32_t itemId{};
        std::int32_t count{};
        bool operator==(const Reward&) const = default;
    };

    std::int32_t id{};
    std::string questTitle;
    std::int32_t questType{};
    std::int32_t questLv{};      // the role level from which the quest can be accepted
    std::string npcDesc0;        // while it can be accepted
    std::string npcDesc1;        // while it runs
    std::string npcDesc2;        // when it can be finished
    std::string questDuringDes;  // "{0}" to "{5}" take the kills of the first six monsters
    std::int32_t receiveNpcId{};
    std::int32_t CompleteNpcId{};
    std::string plotCompleteDes;
    std::vector<std::int32_t> monsterId;
    std::int32_t frontTask{};                 // the quest to complete first
    std::vector<std::int32_t> monsterNumber;  // one per entry of monsterId
    std::string reward;
    std::int32_t rewardItem1{};
    std::int32_t rewardItemNum1{};
    std::int32_t rewardProfessional1{};  // 0 or less for every class
    std::int32_t rewardSex1{};           // 0 woman, 1 man, 7 both
    std::int32_t rewardItem2{};
    std::int32_t rewardItemNum2{};
    std::int32_t rewardProfessional2{};
    std::int32_t rewardSex2{};
    std::int32_t rewardItem3{};
    std::int32_t rewardItemNum3{};
    std::int32_t rewardProfessional3{};
    std::int32_t rewardSex3{};
    std::int32_t rewardItem4{};
    std::int32_t rewardItemNum4{};
    std::int32_t rewardProfessional4{};
    std::int32_t rewardSex4{};
    std::int32_t sceneMoveId{};   // the teleport point towards the giving NPC
    std::int32_t sceneMoveId2{};  // and towards the finishing one
    std::int32_t maxAcceptLv{};   // 0 or less for no limit
    std::string openUi;
    std::string questView;  // opened when the quest is clicked in the quest panel
    std::int32_t autoStart{};

    bool AcceptsLevel(std::int32_t level) const;
    /// Within kCloseLevels below the accepting level.
    bool IsComingClose(std::int32_t level) const;
    /// The monsters to kill; a monster without its number needs none.
    std::vector<Goal> Goals() const;
    /// The progress text with the kills reached so far; missing counts are 0.
    std::string ProgressText(std::span<const std::int32_t> kills) const;
    /// The rewards that are shown to a role of that class and sex.
    std::vector<Reward> RewardsFor(std::int32_t profession, std::int32_t sex) const;
};
BOOST_DESCRIBE_STRUCT(QuestTmpl, (),
                      (id, questTitle, questType, questLv, npcDesc0, npcDesc1, npcDesc2, questDuringDes, receiveNpcId,
                       CompleteNpcId, plotCompleteDes, monsterId, frontTask, monsterNumber, reward, rewardItem1,
                       rewardItemNum1, rewardProfessional1, rewardSex1, rewardItem2, rewardItemNum2,
                       rewardProfessional2, rewardSex2, rewardItem3, rewardItemNum3, rewardProfessional3, rewardSex3,
                       rewardItem4, rewardItemNum4, rewardProfessional4, rewardSex4, sceneMoveId, sceneMoveId2,
                       maxAcceptLv, openUi, questView, autoStart))

using QuestTmplFileData = FileData<QuestTmpl>;
extern template class ConfigTable<QuestTmpl>;

}  // namespace game::data::config
