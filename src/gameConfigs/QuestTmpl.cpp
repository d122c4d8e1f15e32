/*
 * Answers what the quest views ask of a quest row: whether a level may accept it, what must be
 * killed, how far that has come and which rewards to show. The row keeps goals as two parallel
 * lists and rewards as four numbered groups of columns, and the methods here join them into small
 * structs.
 */
#include "gameConfigs/QuestTmpl.h"

#include "gameConfigs/ConfigTableImpl.h"
#include "sulo.CoreModule/Format.h"

namespace game::data::config {
namespace {

constexpr std::int32_t kBothSexes = 7;
constexpr std::size_t kCountedMonsters = 6;

}  // namespace

template class ConfigTable<QuestTmpl>;

bool QuestTmpl::AcceptsLevel(std::int32_t level) const {
    return level >= questLv && (maxAcceptLv <= 0 || level <= maxAcceptLv);
}

bool QuestTmpl::IsComingClose(std::int32_t level) const {
    // The subtraction is done in 64 bits so that a very low questLv cannot overflow. With questLv
    // 20, levels 15 to 19 are close.
    return level < questLv && std::int64_t{level} >= std::int64_t{questLv} - kCloseLevels;
}

std::vector<QuestTmpl::Goal> QuestTmpl::Goals() const {
    std::vector<Goal> goals;
    goals.reserve(monsterId.size());
    for (std::size_t index = 0; index < monsterId.size(); ++index) {
        // The lists pair by index; numbers beyond the last monster are dropped.
        goals.push_back({monsterId[index], index < monsterNumber.size() ? monsterNumber[index] : 0});
    }
    return goals;
}

std::string QuestTmpl::ProgressText(std::span<const std::int32_t> kills) const {
    // Six zeroed counts give every placeholder a value however short `kills` is; kills after the
    // sixth are not shown.
    std::array<std::int32_t, kCountedMonsters> counts{};
    for (std::size_t index = 0; index < counts.size() && index < kills.size(); ++index) counts[index] = kills[index];
    return sulo::Format(questDuringDes, counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]);
}

std::vector<QuestTmpl::Reward> QuestTmpl::RewardsFor(std::int32_t profession, std::int32_t sex) const {
    struct Column {
        std::int32_t item, count, profession, sex;
    };
    const Column columns[] = {{rewardItem1, rewardItemNum1, rewardProfessional1, rewardSex1},
                              {rewardItem2, rewardItemNum2, rewardProfessional2, rewardSex2},
                              {rewardItem3, rewardItemNum3, rewardProfessional3, rewardSex3},
                              {rewardItem4, rewardItemNum4, rewardProfessional4, rewardSex4}};
    std::vector<Reward> rewards;
    for (const auto& column : columns) {
        if (column.item == 0 || column.count == 0) continue;
        if (column.profession > 0 && column.profession != profession) continue;
        // Sex 0 is a real value, unlike class 0, so only 7 lifts this test.
        if (column.sex != kBothSexes && column.sex != sex) continue;
        rewards.push_back({column.item, column.count});
    }
    return rewards;
}

}  // namespace game::data::config
