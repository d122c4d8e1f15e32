/*
 * Keeps the role's buff list in step with incoming buff messages and notifies roleBuffListeners. A
 * full list replaces mBuffList, while later messages append, refresh or erase single entries.
 * Several entries may share a type id, so updates, removals and group lookups work from the newest
 * end. Listeners run after the list has changed, so they can read the new state.
 */
#include <ranges>

#include "gameConfigs/BuffTmpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/world/GameWorldUI.h"

namespace game {
namespace {

using data::config::BuffTmpl;

constexpr std::uint8_t kSystemChannel = 8;

/// The latest buff of that type; the list's end when none.
DataCache::BuffList::iterator FindLatest(DataCache::BuffList& buffs, std::int32_t buffId) {
    const auto latest = std::ranges::find(std::views::reverse(buffs), buffId, &GameBuffData::buffID);
    // A reverse iterator's base() sits one past its element: for ids 5, 7, 5 and buffId 5 the hit
    // is index 2, base() is index 3, and prev returns to 2.
    return latest == std::views::reverse(buffs).end() ? buffs.end() : std::prev(latest.base());
}

}  // namespace

void DataCache::InitBuffList(std::span<const nolt::tagBuffMsgInfo> buffs) {
    // Drops earlier entries and leaves the list engaged even if no buffs follow.
    mBuffList.emplace();
    for (const auto& buff : buffs) {
        // Types without a template are skipped.
        if (const BuffTmpl* tmpl = BuffTmpl::Find(buff.dwBuffTypeID)) {
            mBuffList->push_back(std::make_shared<GameBuffData>(buff, *tmpl));
        }
    }
    OnBuffListDataInited();
}

void DataCache::UpdateRoleBuff(const nolt::NET_SIS_add_role_buffer& data) {
    // An add may arrive before the full list.
    if (!mBuffList) mBuffList.emplace();
    if (const BuffTmpl* tmpl = BuffTmpl::Find(data.Buff.dwBuffTypeID)) {
        mBuffList->push_back(std::make_shared<GameBuffData>(data.Buff, *tmpl));
        GameWorldUI* ui = GameWorldUI::Installed();
        if (ui && !tmpl->channelRemind.empty()) ui->AddChatItem(tmpl->channelRemind, kSystemChannel);
    }
    OnBuffListUpdated();
}

void DataCache::UpdateRoleBuff(const nolt::NET_SIS_update_role_buffer& data) {
    if (!mBuffList) return;
    const auto buff = FindLatest(*mBuffList, data.Buff.dwBuffTypeID);
    if (buff == mBuffList->end()) return;
    (*buff)->Init(data.Buff);
    // The entry was refreshed in place, so holders of its shared_ptr see the new data.
    OnBuffChanged((*buff)->buffID);
}

void DataCache::UpdateRoleBuff(const nolt::NET_SIS_remove_role_buffer& data) {
    if (!mBuffList) return;
    const auto buff = FindLatest(*mBuffList, data.dwBuffTypeID);
    if (buff != mBuffList->end()) mBuffList->erase(buff);
    // Sent even when nothing matched.
    OnBuffListUpdated();
}

std::shared_ptr<GameBuffData> DataCache::GetRoleBuffByGroupId(std::int32_t buffGroupId) const {
    if (!mBuffList) return nullptr;
    for (const auto& buff : std::views::reverse(*mBuffList)) {
        if (buff->GroupId() == buffGroupId) return buff;
    }
    return nullptr;
}

void DataCache::OnBuffListDataInited() {
    roleBuffListeners.ForEach([](BuffListener& listener) { listener.OnBuffListDataInited(); });
}

void DataCache::OnBuffListUpdated() {
    roleBuffListeners.ForEach([](BuffListener& listener) { listener.OnBuffListUpdated(); });
}

void DataCache::OnBuffChanged(std::int32_t buffId) {
    roleBuffListeners.ForEach([buffId](BuffListener& listener) { listener.OnBuffChanged(buffId); });
}

}  // namespace game
