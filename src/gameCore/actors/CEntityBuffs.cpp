#include "gameCore/actors/CEntity.h"

namespace game {

void CEntity::InitBuffList(const std::vector<nolt::tagBuffMsgInfo>& data) {
    buffList = data;
}

void CEntity::AddBuff(const nolt::tagBuffMsgInfo& buff) {
    buffList.push_back(buff);
}

void CEntity::RemoveBuff(std::int32_t buffTmplId) {
    std::erase_if(buffList, [&](const nolt::tagBuffMsgInfo& b) { return b.dwBuffTypeID == buffTmplId; });
}

void CEntity::UpdateBuff(const nolt::tagBuffMsgInfo& buff) {
    (void)buff;
}

void CEntity::ClearBuffList() {
    buffList.clear();
}

bool CEntity::ExistedBuff(std::int32_t buffGroupId) const {
    constexpr std::int32_t kGroupSize = 100;
    return std::ranges::any_of(buffList, [&](const auto& b) { return b.dwBuffTypeID / kGroupSize == buffGroupId; });
}

void CEntity::RefreshBuffShow() {}

void CEntity::AddBuffEffect(const nolt::tagBuffMsgInfo& buff) {
    (void)buff;
}

}  // namespace game
