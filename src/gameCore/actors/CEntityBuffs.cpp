/*
 * Keeps the unit's list of buffs and shows them through effects, sounds and flags on the avatar.
 * Whenever records are added or removed one by one, RefreshBuffShow rebuilds the flags from the
 * whole list, so no flag has to be undone by hand. GameEffectManager finds a buff's effect by its
 * type and unit, so it has to be told when a record goes.
 */
#include <algorithm>

#include "gameConfigs/BuffTmpl.h"
#include "gameCore/actors/CEntity.h"
#include "gameCore/world/GameEffectManager.h"

namespace game {
namespace {

using data::config::BuffTmpl;

// The group is the id divided by 100, without the remainder.
constexpr std::int32_t kBuffsInGroup = 100;
constexpr std::int32_t kTintBits = 32;

float TimeLeft(const nolt::tagBuffMsgInfo& buff) {
    return static_cast<float>(buff.nPersistTimeLeft);
}

}  // namespace

void CEntity::InitBuffList(const std::vector<nolt::tagBuffMsgInfo>& data) {
    buffList.clear();
    if (data.empty()) return;
    // Walked from the back, so the list holds the records in the reverse of the message's order.
    // Only the lasting effect is started, without the opening sound and effect that AddBuff plays.
    for (auto it = data.rbegin(); it != data.rend(); ++it) {
        if (const BuffTmpl* tmpl = BuffTmpl::Find(it->dwBuffTypeID)) {
            GameEffectManager::Instance().PlayBuffEffect(tmpl, TimeLeft(*it), this);
        }
        buffList.push_back(*it);
    }
    RefreshBuffShow();
}

void CEntity::AddBuff(const nolt::tagBuffMsgInfo& buff) {
    if (const BuffTmpl* tmpl = BuffTmpl::Find(buff.dwBuffTypeID)) {
        if (!tmpl->buffBeginAudio.empty()) PlayAtUnit(tmpl->buffBeginAudio);
        if (tmpl->buffBeginEffectId != 0) GameEffectManager::Instance().PlayInActor(tmpl->buffBeginEffectId, this, 1);
        GameEffectManager::Instance().PlayBuffEffect(tmpl, TimeLeft(buff), this);
    }
    buffList.push_back(buff);
    RefreshBuffShow();
}

void CEntity::RemoveBuff(std::int32_t buffTmplId) {
    GameEffectManager::Instance().StopPlayBuffEffect(buffTmplId, this);
    const BuffTmpl* tmpl = BuffTmpl::Find(buffTmplId);
    if (!tmpl) return;
    // Takes out all records of this type at once, so the closing effect and sound play once
    // however many there were.
    const auto removed = std::erase_if(buffList, [&](const auto& b) { return b.dwBuffTypeID == buffTmplId; });
    if (removed == 0) return;
    if (tmpl->buffEndEffectId != 0) GameEffectManager::Instance().PlayInActor(tmpl->buffEndEffectId, this, 1);
    if (!tmpl->buffEndAudio.empty()) PlayAtUnit(tmpl->buffEndAudio);
    RefreshBuffShow();
}

void CEntity::UpdateBuff(const nolt::tagBuffMsgInfo& buff) {
    GameEffectManager::Instance().UpdateBuff(buff.dwBuffTypeID, TimeLeft(buff), this);
    for (auto& record : buffList) {
        if (record.dwBuffTypeID != buff.dwBuffTypeID) continue;
        record.nPersistTimeLeft = buff.nPersistTimeLeft;
        record.nWarpTimes = buff.nWarpTimes;
        record.nMaxPersistTime = buff.nMaxPersistTime;
    }
}

void CEntity::ClearBuffList() {
    while (!buffList.empty()) {
        if (GameEffectManager::HadInstance()) {
            // The id is read from the last record, so this has to come before pop_back.
            GameEffectManager::Instance().StopPlayBuffEffect(buffList.back().dwBuffTypeID, this);
        }
        buffList.pop_back();
    }
}

bool CEntity::ExistedBuff(std::int32_t buffGroupId) const {
    // Id 1203 belongs to group 12, since 1203 / 100 is 12.
    return std::ranges::any_of(buffList, [&](const auto& b) { return b.dwBuffTypeID / kBuffsInGroup == buffGroupId; });
}

void CEntity::RefreshBuffShow() {
    std::uint32_t flags = inAlphaZone ? static_cast<std::uint32_t>(GameAvatar::kShowEffectFlagAlpha) : 0;
    for (const auto& record : buffList) {
        const BuffTmpl* tmpl = BuffTmpl::Find(record.dwBuffTypeID);
        // Leaving out 0 and negative numbers also keeps the shift below from being negative.
        if (!tmpl || tmpl->buffSpecialEffect <= 0) continue;
        // Effects 3 and 5 give 8 + 32 = 40. The remainder keeps the shift under 32, so effect 33
        // shares bit 1 with effect 1.
        flags |= 1U << (tmpl->buffSpecialEffect % kTintBits);
    }
    Avatar().ShowBuffEffect(static_cast<std::int32_t>(flags));
}

}  // namespace game
